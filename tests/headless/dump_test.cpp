/*
 * Builds small scene trees and checks what dumpNodes lists for them: one flat array of JSON nodes
 * in drawing order, where a node names its parent by index. The first tests assemble scenes by
 * hand and read the array directly. The later ones start a ProbeApp through the Runner, to see the
 * tree during a scene transition and to see it written to the trace by the dump command. The
 * fixture resets the shared engine around each test, since the director and its running scene are
 * global.
 */
#include <gtest/gtest.h>

#include <tuple>

#include "ProbeApp.h"
#include "engine/core/Trace.h"
#include "engine/runtime/Engine.h"
#include "engine/runtime/TransitionRoundFade.h"
#include "engine/scene/Label.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/scene/SkeletonNode.h"
#include "engine/scene/Sprite.h"
#include "host/headless/Runner.h"
#include "host/headless/TreeDump.h"

using namespace headless;
using engine::Director;
using engine::Json;

// A game class, at global scope like the game's own.
class DumpLayer : public engine::Layer {
public:
    // The class adds nothing but its own name, which is what the dump should show beside the
    // library type "Layer".
    static DumpLayer* create() { return engine::createWithInit<DumpLayer>(); }
};

namespace {

class DumpTest : public ::testing::Test {
protected:
    void SetUp() override { engine::Engine::shared().reset(); }
    void TearDown() override { engine::Engine::shared().reset(); }

    // The content size is set by hand, so the expected boxes do not depend on the size of a
    // picture.
    static engine::Sprite* sprite(const char* picture, engine::Size size, engine::Vec2 position) {
        engine::Sprite* s = engine::Sprite::create(picture);
        s->setContentSize(size);
        s->setPosition(position);
        return s;
    }
};

// Left, bottom, width and height in scene coordinates, after the position, scale and rotation of
// the node and its parents.
Json box(double x, double y, double w, double h) { return Json::array({x, y, w, h}); }

}  // namespace

TEST_F(DumpTest, ASkeletonShowsTheFileItWasMadeFrom) {
    engine::Scene* scene = engine::Scene::create();
    scene->addChild(engine::SkeletonNode::create("dump_boy.json", "dump_boy.atlas", 1.0f));
    Json nodes = dumpNodes(scene);
    ASSERT_EQ(nodes.size(), 2u);
    EXPECT_EQ(nodes[1]["type"], "SkeletonNode");
    // Two file names go in, and the skeleton's JSON is the one shown, not the atlas. Node 0 is the
    // scene itself.
    EXPECT_EQ(nodes[1]["picture"], "dump_boy.json");
}

TEST_F(DumpTest, ListsEveryNodeInDrawingOrderWithItsFields) {
    engine::Scene* scene = engine::Scene::create();
    DumpLayer* layer = DumpLayer::create();
    layer->setPosition({10, 20});
    scene->addChild(layer);

    engine::Sprite* hidden = sprite("c.png", {40, 20}, {500, 400});
    hidden->setVisible(false);
    hidden->setOpacity(100);
    hidden->setColor({1, 2, 3});
    hidden->setScale(0.5f, 0.25f);
    // Scale applies before rotation: 40 x 20 becomes 20 x 5, and the quarter turn makes it 5 x 20.
    // The centre is at 510,420 once the layer's 10,20 is added, so the box starts at 507.5,410.
    hidden->setRotation(90);
    layer->addChild(hidden);
    hidden->addChild(engine::Node::create());  // under an invisible parent: still listed
    engine::Sprite* flat = sprite("d.png", {30, 30}, {700, 100});
    // A zero scale collapses the box to the point 710,120, but the node must stay in the list.
    flat->setScale(0);
    layer->addChild(flat);
    engine::Label* label = engine::Label::create("Hi", "font.ttf", 10);
    label->setPosition({600, 300});
    layer->addChild(label);
    engine::Sprite* a = sprite("a.png", {50, 40}, {100, 200});
    a->setScale(2);
    // The z order of 3 draws this sprite after its siblings, so it comes last in the list; 5 is
    // its tag.
    layer->addChild(a, 3, 5);
    // The position 0,0 is the parent's lower left corner, 60,180 in the scene. Doubled by the
    // parent's scale, the 10 x 10 sprite covers 20 x 20 around that corner, so its box starts at
    // 50,170.
    a->addChild(sprite("b.png", {10, 10}, {0, 0}), -1);  // drawn before its parent

    Json nodes = dumpNodes(scene);
    ASSERT_EQ(nodes.size(), 8u);
    struct Row {
        Json parent;
        const char* type;
        Json cls;
        Json picture;
        Json text;
        int z;
        Json box;
    };
    // A parent index may point forward: b.png at 6 is drawn before its parent a.png at 7. The bare
    // node at 3 sits on the corner of its rotated parent, which the clockwise quarter turn carries
    // to the upper left, 507.5,430.
    const Row rows[] = {
        {nullptr, "Scene", nullptr, nullptr, nullptr, 0, box(0, 0, 1024, 768)},
        {0, "Layer", "DumpLayer", nullptr, nullptr, 0, box(10, 20, 1024, 768)},
        {1, "Sprite", nullptr, "c.png", nullptr, 0, box(507.5, 410, 5, 20)},
        {2, "Node", nullptr, nullptr, nullptr, 0, box(507.5, 430, 0, 0)},
        {1, "Sprite", nullptr, "d.png", nullptr, 0, box(710, 120, 0, 0)},
        {1, "Label", nullptr, nullptr, "Hi", 0, box(604, 315, 12, 10)},
        {7, "Sprite", nullptr, "b.png", nullptr, -1, box(50, 170, 20, 20)},
        {1, "Sprite", nullptr, "a.png", nullptr, 3, box(60, 180, 100, 80)},
    };
    for (size_t i = 0; i < std::size(rows); ++i) {
        SCOPED_TRACE(i);
        const Json& n = nodes[i];
        EXPECT_EQ(n["parent"], rows[i].parent);
        EXPECT_EQ(n["type"], rows[i].type);
        EXPECT_EQ(n["class"], rows[i].cls);
        EXPECT_EQ(n["picture"], rows[i].picture);
        EXPECT_EQ(n["text"], rows[i].text);
        EXPECT_EQ(n["z"], rows[i].z);
        EXPECT_EQ(n["box"], rows[i].box);
    }
    // Row 2 is the hidden sprite. Its opacity, colour and scale must come out as set, not as zero
    // for being invisible.
    const Json& h = nodes[2];
    EXPECT_EQ(h["visible"], false);
    EXPECT_EQ(h["opacity"], 100);
    EXPECT_EQ(h["color"], Json::array({1, 2, 3}));
    EXPECT_EQ(h["scalex"], 0.5);
    EXPECT_EQ(h["scaley"], 0.25);
    EXPECT_EQ(h["rotation"], 90);
    EXPECT_EQ(h["x"], 500);
    EXPECT_EQ(h["y"], 400);
    EXPECT_EQ(h["tag"], engine::Node::kInvalidTag);
    const Json& top = nodes[7];
    EXPECT_EQ(top["tag"], 5);
    EXPECT_EQ(top["visible"], true);
    EXPECT_EQ(top["opacity"], 255);
    EXPECT_EQ(top["color"], Json::array({255, 255, 255}));
    EXPECT_EQ(top["scalex"], 2);
}

TEST_F(DumpTest, AParticleSystemShowsTheFileItWasMadeFrom) {
    engine::Scene* scene = engine::Scene::create();
    scene->addChild(engine::ParticleSystem::create("dump_sparkle.plist"));
    Json nodes = dumpNodes(scene);
    ASSERT_EQ(nodes.size(), 2u);
    EXPECT_EQ(nodes[1]["type"], "ParticleSystem");
    EXPECT_EQ(nodes[1]["picture"], "dump_sparkle.plist");
}

TEST_F(DumpTest, ARoundFadeListsBothScenesUnderTheTransitionEachMarked) {
    ProbeApp app;
    Runner runner(app);
    runner.start(1024, 768);
    engine::Scene* second = engine::Scene::create();
    second->addChild(DumpLayer::create());
    Director::shared().replaceScene(engine::TransitionRoundFade::create(1.5f, second));
    // The replacement takes effect in a frame, so one has to run before the transition can be
    // seen.
    runner.frame();
    ASSERT_TRUE(Director::shared().isTransitionRunning());

    // Asks for the running scene on each call, because that is the transition at first and the
    // second scene afterwards.
    auto shape = [] {
        Json nodes = dumpNodes(Director::shared().getRunningScene());
        std::vector<std::tuple<Json, Json, Json>> out;  // (parent, class or type, scene)
        for (const Json& n : nodes)
            out.emplace_back(n["parent"], n["class"].is_null() ? n["type"] : n["class"], n["scene"]);
        return out;
    };
    using Shape = std::vector<std::tuple<Json, Json, Json>>;
    // The transition comes after both scenes, at index 4, and both name it as their parent. The
    // list is the same in either half of the fade, whichever scene shows.
    const Shape bothScenes = {
        {4, "Scene", "outgoing"},
        {0, "ProbeLayer", "outgoing"},
        {4, "Scene", "incoming"},
        {2, "DumpLayer", "incoming"},
        {nullptr, "TransitionRoundFade", "transition"},
        {4, "Sprite", "transition"},
    };
    EXPECT_EQ(shape(), bothScenes) << "while the outgoing scene shows";
    runner.wait(1.0);  // past the half: the incoming scene shows
    ASSERT_TRUE(Director::shared().isTransitionRunning());
    EXPECT_EQ(shape(), bothScenes) << "while the incoming scene shows";
    // About 2 s have now passed, beyond the fade's 1.5 s, so the second scene runs alone.
    runner.wait(1.0);
    ASSERT_FALSE(Director::shared().isTransitionRunning());
    EXPECT_EQ(shape(), (Shape{{nullptr, "Scene", "running"}, {0, "DumpLayer", "running"}}));
}

TEST_F(DumpTest, TheDumpCommandWritesTheTreeIntoTheTrace) {
    // Exists before the app starts, so it hears the whole run.
    engine::TraceRecorder recorder;
    ProbeApp app;
    Runner runner(app);
    runner.start(1024, 768);
    runner.wait(0.5);
    ScriptResult script = parseScript("dump", "s");
    ASSERT_TRUE(script.ok());
    runner.run(script.script);

    std::vector<Json> trees = recorder.ofKind("tree");
    ASSERT_EQ(trees.size(), 1u);
    EXPECT_EQ(trees[0]["t"], 0.5);
    // The dump command runs no frame, so a direct dump taken now must equal the recorded one.
    EXPECT_EQ(trees[0]["nodes"], dumpNodes(Director::shared().getRunningScene()));
    EXPECT_EQ(trees[0]["nodes"][1]["class"], "ProbeLayer");
    EXPECT_TRUE(recorder.ofKind("log").empty());
}
