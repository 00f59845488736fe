// The round-fade scene change, frame by frame: the disc's scale, the swap at
// half time, both scenes' timers and actions, replaces asked for meanwhile,
// and the "scene" trace events.
#include <map>
#include <string>
#include <vector>

#include "engine/actions/Interval.h"
#include "engine/core/Trace.h"
#include "engine/runtime/TransitionRoundFade.h"
#include "engine/scene/Sprite.h"
#include "tests/engine/fixture.h"

using namespace enginetest;

// Game-style layer classes (the trace names the scene by its layer's class).
class TitleScreenLayer : public engine::Layer {
public:
    static TitleScreenLayer* create() { return engine::createWithInit<TitleScreenLayer>(); }
};
// Both layer classes stand outside the unnamed namespace below, and the trace is expected to give
// their bare names.
class LevelOneLayer : public engine::Layer {
public:
    static LevelOneLayer* create() { return engine::createWithInit<LevelOneLayer>(); }
};

namespace {

using Notes = std::vector<std::string>;

// A layer that notes its ticks and its end.
class Stage : public Layer {
public:
    static Stage* make(const std::string& name) {
        Stage* s = createWithInit<Stage>();
        s->name = name;
        return s;
    }
    // Noting in the destructor dates the moment the layer is freed: "out gone@91" means that it
    // went during frame 91.
    ~Stage() override { note(name + " gone"); }
    void tick(float) { note(name + " tick"); }
    void everyFrame(float) { lastFrame = frameNow(); }
    std::string name;
    long lastFrame = -1;
};

// Builds a chain of three nodes (scene, layer, sprite), which is where the live count of 3 after
// the fade comes from.
Scene* sceneWith(Node* layer, const char* picture) {
    Scene* scene = Scene::create();
    scene->addChild(layer);
    layer->addChild(Sprite::create(picture));
    return scene;
}

// Tells what is on screen by mapping each draw command's texture back to its picture's name, in
// drawing order, so the disc drawn over a scene comes last. A texture that is not among
// pictureSizes() gives an empty name, because operator[] adds the missing key.
std::vector<std::string> drawnPictures() {
    std::map<const Texture*, std::string> names;
    for (const auto& [name, size] : pictureSizes()) names[textureOf(name)] = name;
    DrawList list;
    Director::shared().drawScene(list);
    std::vector<std::string> out;
    for (const DrawCommand& c : list.commands()) out.push_back(names[c.quad.texture]);
    return out;
}

class RoundFade : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        outgoing = sceneWith(outLayer = Stage::make("out"), "b.png");
        incoming = sceneWith(inLayer = Stage::make("in"), "c.png");
        holdIncoming = incoming;  // until the fade takes it over
        start(outgoing);
    }
    void TearDown() override {
        // Released here because the member itself is destroyed only after TearDown, when the base
        // class has already cleaned up.
        holdIncoming = nullptr;
        EngineTest::TearDown();
    }
    // Asks for the fade and runs the frame that starts it; returns the transition.
    TransitionRoundFade* beginFade() {
        Director::shared().replaceScene(TransitionRoundFade::create(1.5f, incoming));
        // Let go only once the transition has been given the scene; dropped sooner, the scene
        // could be freed before the handover.
        holdIncoming = nullptr;
        frames(1);
        // During the fade the transition itself is the running scene; the incoming scene becomes
        // it when the fade ends.
        auto* t = dynamic_cast<TransitionRoundFade*>(Director::shared().getRunningScene());
        EXPECT_NE(t, nullptr);
        return t;
    }
    Scene *outgoing = nullptr, *incoming = nullptr;
    Stage *outLayer = nullptr, *inLayer = nullptr;
    RefPtr<Scene> holdIncoming;
};

struct FadeStep {
    int frame;  // frames since the transition started
    float discScale;
    bool incomingShown;
};

const std::string kDisc = TransitionRoundFade::pictureFile();

TEST_F(RoundFade, DiscShrinksThenTheScenesSwapThenItGrows) {
    // At 60 frames a second, 1.5 s are 90 frames, 45 for each half. The scale falls from 17 to 1
    // and rises again by 16/45 a frame: frame 15 gives 17 - 16 * 15 / 45 = 11.67, frame 46 gives 1
    // + 16 / 45 = 1.36. The swap falls on frame 45, where the disc is smallest.
    const FadeStep steps[] = {
        {0, 17, false}, {15, 17 - 16.0f / 3, false}, {44, 17 - 16 * 44 / 45.0f, false},
        {45, 1, true},  {46, 1 + 16 / 45.0f, true},  {89, 17 - 16 / 45.0f, true},
    };
    TransitionRoundFade* t = beginFade();
    ASSERT_NE(t, nullptr);
    const Node* disc = t->getChildren().at(0);
    int frame = 0;
    for (const FadeStep& s : steps) {
        // Runs only the frames since the previous row, so the rows must stay in rising order; the
        // first row runs none.
        frames(s.frame - frame);
        frame = s.frame;
        EXPECT_NEAR(disc->getScale(), s.discScale, 1e-4f) << "frame " << s.frame;
        EXPECT_EQ(t->showsIncoming(), s.incomingShown) << "frame " << s.frame;
        EXPECT_EQ(outgoing->isVisible(), !s.incomingShown) << "frame " << s.frame;
        EXPECT_EQ(incoming->isVisible(), s.incomingShown) << "frame " << s.frame;
        EXPECT_EQ(drawnPictures(), (std::vector<std::string>{s.incomingShown ? "c.png" : "b.png", kDisc}))
            << "frame " << s.frame;
        EXPECT_TRUE(Director::shared().isTransitionRunning());
    }
    // Frame 90 ends the fade: the transition hands over to the incoming scene and is no longer
    // drawn.
    frames(1);
    EXPECT_FALSE(Director::shared().isTransitionRunning());
    EXPECT_EQ(Director::shared().getRunningScene(), incoming);
    EXPECT_TRUE(incoming->isVisible());
    EXPECT_EQ(drawnPictures(), (std::vector<std::string>{"c.png"}));
    EXPECT_EQ(Node::liveCount(), 3) << "only the incoming scene, its layer and its sprite are left";
}

TEST_F(RoundFade, BothScenesRunThroughoutAndTheOutgoingIsFreedAtTheEndWithoutStops) {
    inLayer->schedule(&Stage::tick, 0.5f);  // made before the incoming scene runs
    outLayer->schedule(&Stage::everyFrame);
    // The expected notes hold this action's start but no stop, although its layer is freed at
    // frame 91.
    outLayer->runAction(RecordingAction::create("out sound", 10));
    inLayer->runAction(MoveBy::create(1, {60, 0}));
    beginFade();  // starts at the end of frame 1
    frames(90);
    EXPECT_EQ(Director::shared().getRunningScene(), incoming);
    // Half a second is 30 frames, counted from the fade's start in frame 1, hence 31, 61 and 91.
    // In frame 91 the incoming layer still ticks before the outgoing one is freed.
    EXPECT_EQ(notes(), (Notes{"out sound start@0", "in tick@31", "in tick@61", "in tick@91", "out gone@91"}));
    EXPECT_EQ(inLayer->getPositionX(), 60);
}

TEST_F(RoundFade, TheOutgoingSceneTicksUntilTheLastFrameOfTheFade) {
    outLayer->schedule(&Stage::everyFrame);
    long* last = &outLayer->lastFrame;
    // The fade's end would free the layer, and lastFrame with it, before it is read below; the
    // release at the end balances this.
    outLayer->retain();
    beginFade();
    frames(90);
    EXPECT_EQ(*last, 91);
    outLayer->release();
}

TEST_F(RoundFade, AReplaceAskedForDuringTheFadeIsIgnoredAndLogged) {
    TraceRecorder trace;
    beginFade();
    frames(30);
    Director::shared().replaceScene(sceneWith(Stage::make("ignored"), "d.png"));
    // This scene has no Stage, so it leaves no note, only the second of the two log lines counted
    // below.
    Director::shared().runWithScene(Scene::create());
    frames(60);
    EXPECT_EQ(Director::shared().getRunningScene(), incoming);
    size_t ignored = 0;
    for (const Json& e : trace.ofKind("log"))
        if (e["text"].get<std::string>().find("ignored") != std::string::npos) ++ignored;
    EXPECT_EQ(ignored, 2u);
    EXPECT_EQ(notes(), (Notes{"ignored gone@32", "out gone@91"}));
}

TEST_F(RoundFade, EachNewSceneIsTracedWithItsLayersClassAndHowItCame) {
    // SetUp has already started a scene. The reset and the cleared notes come before the recorder,
    // so the trace holds just this test's three scenes.
    Director::shared().reset();
    notes().clear();
    TraceRecorder trace;
    Scene* title = Scene::create();
    title->addChild(TitleScreenLayer::create());
    start(title);
    Scene* level = Scene::create();
    level->addChild(LevelOneLayer::create());
    level->addChild(Layer::create(), 5);  // a popup above the level layer
    Director::shared().replaceScene(TransitionRoundFade::create(1.5f, level));
    frames(91);
    Scene* again = Scene::create();
    again->addChild(TitleScreenLayer::create());
    Director::shared().replaceScene(again);
    frames(1);
    std::vector<Json> scenes = trace.ofKind("scene");
    ASSERT_EQ(scenes.size(), 3u);
    EXPECT_EQ(scenes[0]["class"], "TitleScreenLayer");
    EXPECT_EQ(scenes[0]["transition"], "none");
    EXPECT_EQ(scenes[0]["t"], 0.0);
    EXPECT_EQ(scenes[1]["class"], "LevelOneLayer");
    EXPECT_EQ(scenes[1]["transition"], "fade");
    // The fade is traced when it starts, after frame 1 (1/60 s), and not again when it ends. The
    // last scene comes in frame 92, and 92/60 gives 1.533.
    EXPECT_EQ(scenes[1]["t"], 0.017);
    EXPECT_EQ(scenes[2]["class"], "TitleScreenLayer");
    EXPECT_EQ(scenes[2]["transition"], "none");
    EXPECT_EQ(scenes[2]["t"], 1.533);
}

}  // namespace
