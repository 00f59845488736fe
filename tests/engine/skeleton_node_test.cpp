// The skeleton node in a running scene: made from resource files, stepping
// itself every frame, drawing its slots as quads; missing and refused files.
#include <gtest/gtest.h>

#include <set>

#include "engine/assets/SkeletonCache.h"
#include "engine/core/Paths.h"
#include "engine/core/Trace.h"
#include "engine/runtime/Director.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/Layer.h"
#include "engine/scene/SkeletonNode.h"
#include "skeleton_fixture.h"
#include "support/Frames.h"

using namespace engine;

namespace {

// Stands in for the texture cache: any picture whose name ends in ".png" exists.
struct FakePictures {
    // Only the address of this byte matters: it is handed out as the texture pointer, so a test
    // can compare a quad's texture with it.
    char texture = 0;
    std::set<std::string> asked;
    FakePictures() {
        // The installed function holds a pointer to this object, so the object must stay in place
        // for as long as the source is installed.
        PictureSource::install([this](const std::string& name) {
            asked.insert(name);
            Picture p;
            // The size matches the 64 x 32 page in the fixture atlas. Any other name gives back a
            // default Picture, and the name is still recorded in the set.
            if (name.ends_with(".png")) p.texture = reinterpret_cast<const Texture*>(&texture), p.size = {64, 32};
            return p;
        });
    }
    // The source is shared by the whole process. Installing an empty one drops the captured
    // pointer before this object is gone.
    ~FakePictures() { PictureSource::install({}); }
};

using testsupport::frames;

// True when at least one recorded log text contains the part. The recorder has to be made before
// the call under test.
bool logged(const TraceRecorder& trace, const std::string& part) {
    for (const auto& e : trace.ofKind("log"))
        if (e["text"].get<std::string>().find(part) != std::string::npos) return true;
    return false;
}

// Gives each test a reset engine, a folder of resource files and a picture source. TearDown runs
// before the members are destroyed, so the engine is reset while the pictures and the folder
// object still exist.
class SkeletonNodeTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::shared().reset();
        dir.write("hero.json", skeleton_fixture::kJson);
        dir.write("hero.atlas", skeleton_fixture::kAtlas);
        // The same atlas text in a subfolder shows whether page names follow the atlas's own
        // folder.
        dir.write("chars/hero.atlas", skeleton_fixture::kAtlas);
        // Same content as hero.json under a second name, so the cache test can tell the two files
        // apart by count alone.
        dir.write("keeper.json", skeleton_fixture::kJson);
        Paths::setResourceRoot(dir.path());
    }
    void TearDown() override {
        Engine::shared().reset();
        // The root is shared state, so it is put back for tests that run later in the same
        // process.
        Paths::setResourceRoot("resources");
    }
    skeleton_fixture::TempDir dir{"skeleton_node"};
    FakePictures pictures;
};

}  // namespace

TEST_F(SkeletonNodeTest, StepsItselfInTheRunningSceneAndDrawsItsSlots) {
    Scene* scene = Scene::create();
    SkeletonNode* hero = SkeletonNode::create("hero.json", "hero.atlas", 1.0f);
    ASSERT_NE(hero, nullptr);
    EXPECT_EQ(hero->getSkeletonFile(), "hero.json");
    hero->setAnimation(0, "wave", false);
    // A delay of 0 queues jump behind wave, to start when wave has played its 1.0 s.
    hero->addAnimation(0, "jump", true, 0);
    hero->setPosition({100, 50});
    // 51 of 255 is an opacity of 0.2, the factor used in the arm's alpha below.
    hero->setOpacity(51);
    scene->addChild(hero);
    Director::shared().runWithScene(scene);
    frames(1);  // the first frame has no time
    frames(30);
    ASSERT_TRUE(hero->getAnimationState().current(0).has_value());
    // 30 frames at 1/60 s make 0.5 s; the zero-time first frame adds nothing.
    EXPECT_NEAR(hero->getAnimationState().current(0)->time, 0.5, 1e-6);

    DrawList list;
    Director::shared().drawScene(list);
    // Three slots but two quads: the hat slot has no attachment in the setup pose, and wave does
    // not give it one. The quads come in slot order, body first.
    ASSERT_EQ(list.commands().size(), 2u);
    // The bone's own x of 10 plus the 10 from the wave key gives 20. The picture is 16 x 32,
    // centred 16 above the bone, so its lower left corner is at 100 + 20 - 8 = 112 and 50 + 16 -
    // 16 = 50.
    const DrawQuad& body = list.commands()[0].quad;
    EXPECT_EQ(body.texture, reinterpret_cast<const Texture*>(&pictures.texture));
    // wave at 0.5 s: the body bone stands at x 20; the node at (100, 50).
    EXPECT_NEAR(body.corners[0].position.x, 112, 1e-3);
    EXPECT_NEAR(body.corners[0].position.y, 50, 1e-3);
    // Corner 0 is at the bottom of the picture. The body region fills the page's height of 32, so
    // its lower edge has v = 32 / 32 = 1.
    EXPECT_FLOAT_EQ(body.corners[0].uv.y, 1);
    const DrawQuad& arm = list.commands()[1].quad;
    EXPECT_NEAR(arm.color.a, 0.5f * 0.2f, 1e-4);  // slot alpha x node opacity
    // The colour fades from ffffffff to 00000000, so red is 0.5 halfway. It is not multiplied by
    // alpha; that would give 0.05.
    EXPECT_NEAR(arm.color.r, 0.5f, 1e-4);

    frames(30);  // wave ends on the frame reaching 1.0 s; jump follows
    EXPECT_EQ(hero->getAnimationState().current(0)->name, "jump");

    // Taken out with cleanup and put back, it steps again.
    hero->retain();
    // The retain above keeps the node alive once the scene lets go of it. Outside a scene nothing
    // steps it, so ten frames leave jump at time 0.
    hero->removeFromParentAndCleanup(true);
    frames(10);
    EXPECT_NEAR(hero->getAnimationState().current(0)->time, 0, 1e-6);
    scene->addChild(hero);
    // Released only after addChild, when the scene holds the node again.
    hero->release();
    frames(10);
    EXPECT_NEAR(hero->getAnimationState().current(0)->time, 10.0 / 60, 1e-6);
}

// The skeleton cache keeps what is in use: once a scene is freed, the data only
// its nodes held goes; data a live node still holds stays and is shared again.
TEST_F(SkeletonNodeTest, AFreedScenesSkeletonDataIsDroppedAndHeldDataStays) {
    SkeletonCache& cache = SkeletonCache::shared();
    Scene* first = Scene::create();
    first->addChild(SkeletonNode::create("hero.json", "hero.atlas", 1.0f));
    first->addChild(SkeletonNode::create("keeper.json", "hero.atlas", 1.0f));
    Director::shared().runWithScene(first);
    frames(1);
    // Two JSON names with one atlas count as two entries.
    EXPECT_EQ(cache.count(), 2u);

    // The second scene is built while the first still holds keeper.json, so the data is in use
    // throughout the change of scenes.
    Scene* second = Scene::create();
    second->addChild(SkeletonNode::create("keeper.json", "hero.atlas", 1.0f));
    EXPECT_EQ(cache.count(), 2u) << "keeper.json is shared, not read again";
    Director::shared().replaceScene(second);
    // The count is read after a frame, by which time the first scene has been replaced and freed.
    frames(1);
    EXPECT_EQ(cache.count(), 1u) << "hero.json went with the first scene";

    second->addChild(SkeletonNode::create("keeper.json", "hero.atlas", 1.0f));
    EXPECT_EQ(cache.count(), 1u) << "keeper.json stayed";
    second->addChild(SkeletonNode::create("hero.json", "hero.atlas", 1.0f));
    EXPECT_EQ(cache.count(), 2u) << "hero.json is read again";
}

TEST_F(SkeletonNodeTest, SetupPoseCallsAndTimeScale) {
    SkeletonNode* hero = SkeletonNode::create("hero.json", "hero.atlas", 1.0f);
    Scene* scene = Scene::create();
    scene->addChild(hero);
    Director::shared().runWithScene(scene);
    frames(1);
    hero->setTimeScale(0.5f);
    EXPECT_FLOAT_EQ(hero->getTimeScale(), 0.5f);
    hero->setAnimation(0, "jump", false);
    // 60 frames x 1/60 s x 0.5 is 0.5 s, which is also past the hat key at 0.25 s.
    frames(60);  // half speed: jump reaches its 0.5 s end
    EXPECT_FLOAT_EQ(hero->getPose().findBone("body")->scaleX, 2);
    EXPECT_NE(hero->getPose().findSlot("hat")->attachment, nullptr);
    // A finished one-shot stays current and would pose the bones again on the next frame, so the
    // track is emptied before the reset is checked.
    hero->clearTrack(0);
    hero->addEmptyAnimation(0, 0);
    hero->setBonesToSetupPose();
    frames(1);
    EXPECT_FLOAT_EQ(hero->getPose().findBone("body")->scaleX, 1);
    // Resetting the bones leaves the slots alone: the hat from jump is still shown until the slots
    // are reset too.
    EXPECT_NE(hero->getPose().findSlot("hat")->attachment, nullptr);
    hero->setSlotsToSetupPose();
    EXPECT_EQ(hero->getPose().findSlot("hat")->attachment, nullptr);
    // Playing jump again sets both the scale and the hat, so the combined reset below has both to
    // undo.
    hero->setAnimation(0, "jump", false);
    frames(60);
    hero->clearTracks();
    hero->setToSetupPose();
    frames(1);
    EXPECT_FLOAT_EQ(hero->getPose().findBone("body")->scaleX, 1);
    EXPECT_EQ(hero->getPose().findSlot("hat")->attachment, nullptr);
}

TEST_F(SkeletonNodeTest, PagesAreNamedFromTheAtlasFolder) {
    SkeletonNode* hero = SkeletonNode::create("hero.json", "chars/hero.atlas", 1.0f);
    ASSERT_NE(hero, nullptr);
    // The atlas names its page "hero.png"; the folder "chars/" is put in front. Creating the node
    // is enough to ask for the picture, with no drawing.
    EXPECT_TRUE(pictures.asked.count("chars/hero.png"));
}

TEST_F(SkeletonNodeTest, MissingOrRefusedFilesGiveAnEmptySkeleton) {
    // Names made new for each run: a missing file is logged only once per process.
    const std::string nobody = "nobody" + skeleton_fixture::uniqueSuffix();
    // A missing or refused JSON leaves nothing to animate. A missing or refused atlas takes away
    // only the pictures, so the bones still move.
    const struct {
        std::string json;
        std::string atlas;
        std::string log;
        bool animates;  // without its atlas a skeleton still moves, unseen
    } cases[] = {
        {nobody + ".json", "hero.atlas", "Missing skeleton file \"" + nobody + ".json\"", false},
        {"hero.json", nobody + ".atlas", "Missing skeleton file \"" + nobody + ".atlas\"", true},
        {"../" + nobody + ".json", "hero.atlas", "Refused resource file name \"../" + nobody + ".json\"", false},
        {"/abs/" + nobody + ".json", "hero.atlas", "Refused resource file name \"/abs/" + nobody + ".json\"", false},
        {"hero.json", "chars/../../" + nobody + ".atlas",
         "Refused resource file name \"chars/../../" + nobody + ".atlas\"", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.json + " " + c.atlas);
        // A new recorder for each case, so a message from an earlier case cannot satisfy this one.
        TraceRecorder trace;
        SkeletonNode* node = SkeletonNode::create(c.json, c.atlas, 1.0f);
        ASSERT_NE(node, nullptr);
        EXPECT_TRUE(logged(trace, c.log));
        node->setAnimation(0, "wave", true);
        node->addAnimation(0, "wave", true, 0);
        node->setToSetupPose();
        // The node is in no scene, so it is stepped and drawn by hand here.
        node->update(1.0f);
        EXPECT_EQ(node->getAnimationState().current(0).has_value(), c.animates);
        // The name "wave" is reported as not found exactly when the JSON could not be read.
        EXPECT_EQ(logged(trace, "\"wave\" not found"), !c.animates);
        DrawList list;
        node->visit(list, AffineTransform::identity());
        EXPECT_TRUE(list.commands().empty());
    }
    // A missing file is logged once.
    TraceRecorder trace;
    // The first case already reported this name, so the new recorder must see no message about it.
    SkeletonNode::create(nobody + ".json", "hero.atlas", 1.0f);
    EXPECT_FALSE(logged(trace, nobody + ".json"));
}

TEST_F(SkeletonNodeTest, CharactersShareTheirFilesDataOnlyWhileTheFilesAreTheSame) {
    SkeletonNode* before = SkeletonNode::create("hero.json", "hero.atlas", 1.0f);
    std::string renamed = skeleton_fixture::kJson;
    // Both names have the same length, so the rewritten file has the same size as before; a change
    // of size cannot be what reveals the new content.
    renamed.replace(renamed.find("\"jump\""), 6, "\"leap\"");
    dir.write("hero.json", renamed);
    SkeletonNode* after = SkeletonNode::create("hero.json", "hero.atlas", 1.0f);
    SkeletonNode* again = SkeletonNode::create("hero.json", "hero.atlas", 1.0f);
    // The node made before the rewrite keeps the old data, while both made after it get the new.
    const struct {
        SkeletonNode* node;
        bool jump, leap;
    } cases[] = {{before, true, false}, {after, false, true}, {again, false, true}};
    for (const auto& c : cases) {
        c.node->setAnimation(0, "jump", false);
        EXPECT_EQ(c.node->getAnimationState().current(0).has_value(), c.jump);
        // An unknown name leaves the track as it was. Without this clear, "jump" would still be
        // current on the first node and the check for "leap" would be wrong.
        c.node->clearTrack(0);
        c.node->setAnimation(0, "leap", false);
        EXPECT_EQ(c.node->getAnimationState().current(0).has_value(), c.leap);
    }
}
