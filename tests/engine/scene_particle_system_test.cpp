/*
 * Drives particle nodes through whole frames at 60 a second and checks how many particles live,
 * where their quads are drawn and which picture they use. Each test sets up a running scene, adds
 * a node built from a config or a file, steps some frames, then reads the node's counts or the
 * draw list the director fills. The director and the texture cache are shared by the whole
 * process, so the stage resets the director at both ends and the file test empties the cache
 * before it loads. Expected counts rest on the emission rate, which is the maximum number of
 * particles divided by their lifespan.
 */
#include <gtest/gtest.h>

#include "AssetFixtures.h"
#include "engine/assets/ParticleConfig.h"
#include "engine/assets/TextureCache.h"
#include "engine/core/Trace.h"
#include "engine/runtime/Director.h"
#include "engine/scene/Layer.h"
#include "engine/scene/ParticleSystem.h"
#include "support/Frames.h"

using namespace engine;

namespace {

using testsupport::frames;

// One motionless particle a frame, each living 1 s, for `duration` seconds.
ParticleConfig stillSparks(float duration) {
    ParticleConfig c;
    // 60 particles over a lifespan of 1 s make 60 births a second, one in each frame of 1/60 s.
    // Changing either value breaks the frame counts in the tests below.
    c.maxParticles = 60;
    c.lifespan = 1.0f;
    c.duration = duration;
    c.startColor = c.finishColor = {1, 0.5f, 0.25f, 1};
    c.startSize = c.finishSize = 10;
    c.blendSource = 0x0302;
    c.blendDestination = 0x0001;
    return c;
}

// A running scene with one layer. The first frame passes no time, so it is used up here and each
// later frame counts as a full 1/60 s; the tests can then equate frames with births.
struct Stage {
    Scene* scene;
    Layer* layer;
    Stage() {
        Director::shared().reset();
        scene = Scene::create();
        layer = Layer::create();
        scene->addChild(layer);
        Director::shared().runWithScene(scene);
        frames(1);  // the zero-delta first frame
    }
    ~Stage() { Director::shared().reset(); }
};

Texture* whitePixel() { return Texture::createWithPixels(1, 1, {255, 255, 255, 255}); }

}  // namespace

TEST(ParticleSystemNode, StepsOnlyInTheRunningSceneAndStaysWhenFinished) {
    Stage stage;
    ParticleSystem* sparks = ParticleSystem::createWithConfig(stillSparks(0.5f), whitePixel());
    sparks->retain();  // outlives the frames' pool drains until it is added
    frames(10);        // not in the tree yet: nothing moves
    EXPECT_EQ(sparks->getParticleCount(), 0u);
    stage.layer->addChild(sparks, 15);
    sparks->release();
    // Emission lasts 0.5 s, so 30 frames give 30 births and then the node turns inactive, while
    // its particles live on.
    frames(30);
    EXPECT_EQ(sparks->getParticleCount(), 30u);
    EXPECT_FALSE(sparks->isActive());
    // A particle is gone 59 frames after the frame of its birth. At frame 88 those born on frames
    // 1 to 29 have gone and the one from frame 30 remains; one more frame removes it and the node
    // is finished.
    frames(58);
    EXPECT_EQ(sparks->getParticleCount(), 1u);
    frames(1);
    EXPECT_TRUE(sparks->isFinished());
    EXPECT_EQ(sparks->getParent(), stage.layer);  // still in the tree, with no particles
    frames(120);
    EXPECT_EQ(sparks->getParticleCount(), 0u);

    // A reset starts a finished node again at one birth a frame.
    sparks->resetSystem();
    frames(3);
    EXPECT_EQ(sparks->getParticleCount(), 3u);
    // Stopping ends the births but leaves living particles alone: three more frames would
    // otherwise have made six.
    sparks->stopSystem();
    frames(3);
    EXPECT_EQ(sparks->getParticleCount(), 3u);
}

TEST(ParticleSystemNode, DrawsOneQuadPerParticleAtItsBirthPlaceScaledByTheNode) {
    Stage stage;
    Texture* picture = whitePixel();
    ParticleSystem* sparks = ParticleSystem::createWithConfig(stillSparks(-1), picture);
    sparks->setPosition({100, 200});
    sparks->setScale(2.0f, 3.0f);
    stage.layer->addChild(sparks);
    frames(1);
    // The node moves between two births. The first particle has to stay around (100, 200) and only
    // the second appear around (300, 300), so particles do not follow the node.
    sparks->setPosition({300, 300});
    frames(1);
    DrawList list;
    Director::shared().drawScene(list);
    ASSERT_EQ(list.commands().size(), 2u);
    const DrawQuad& first = list.commands()[0].quad;
    const DrawQuad& second = list.commands()[1].quad;
    EXPECT_EQ(first.texture, picture);
    EXPECT_EQ(first.blend, (BlendFunc{0x0302, 0x0001}));
    EXPECT_EQ(first.color, (Color4F{1, 0.5f, 0.25f, 1}));
    // Size 10 at scale (2, 3): 20 x 30 around the place where each was born.
    EXPECT_EQ(first.corners[0].position, Vec2(90, 185));
    EXPECT_EQ(first.corners[3].position, Vec2(110, 215));
    // Corner 0 is the bottom left and corner 3 the top right. V is 1 at the bottom, so the
    // picture's first row is drawn at the top.
    EXPECT_EQ(first.corners[0].uv, Vec2(0, 1));
    EXPECT_EQ(first.corners[3].uv, Vec2(1, 0));
    EXPECT_EQ(second.corners[0].position, Vec2(290, 285));
    EXPECT_EQ(second.corners[3].position, Vec2(310, 315));
}

TEST(ParticleSystemNode, MotionAndRotationFollowTheNodeScale) {
    Stage stage;
    ParticleConfig c = stillSparks(-1);
    // A maximum of 1 over 1 s is one birth a second, so 60 frames are needed before there is
    // anything to draw.
    c.maxParticles = 1;  // one particle, born on the 60th frame
    c.speed = 60;        // one unit a frame to the right
    c.rotationStart = c.rotationEnd = 90;
    ParticleSystem* sparks = ParticleSystem::createWithConfig(c, whitePixel());
    sparks->setScale(2.0f);
    stage.layer->addChild(sparks);
    frames(60);
    ASSERT_EQ(sparks->getParticleCount(), 1u);
    DrawList list;
    Director::shared().drawScene(list);
    ASSERT_EQ(list.commands().size(), 1u);
    const DrawQuad& q = list.commands()[0].quad;
    // Centre 2 units right (1 unit at scale 2); turned 90 degrees clockwise the
    // bottom-left corner lies top-left.
    EXPECT_NEAR(q.corners[0].position.x, 2 - 10, 1e-4);
    EXPECT_NEAR(q.corners[0].position.y, 10, 1e-4);
}

TEST(ParticleSystemNode, LoadsItsFileAndKeepsItsPictureThroughACachePurge) {
    fixtures::TempResources res;
    // With the cache empty and no hint_particle.png among the resources, the 6 x 4 picture can
    // only come from the data embedded in the plist.
    TextureCache::shared().removeAllTextures();
    std::string embedded = fixtures::base64(fixtures::gzip(fixtures::makePng(6, 4)));
    res.addResource("hint.plist",
                    "<?xml version=\"1.0\"?><plist version=\"1.0\"><dict>"
                    "<key>maxParticles</key><real>30</real>"
                    "<key>particleLifespan</key><real>0.5</real>"
                    "<key>duration</key><real>-1</real>"
                    "<key>startParticleSize</key><real>8</real>"
                    "<key>finishParticleSize</key><real>-1</real>"
                    "<key>startColorAlpha</key><real>1</real>"
                    "<key>textureFileName</key><string>hint_particle.png</string>"
                    "<key>textureImageData</key><string>" +
                        embedded +
                        "</string>"
                        "</dict></plist>");
    Stage stage;
    // Recording starts before the nodes are made, because the missing file is logged while its
    // node is created.
    TraceRecorder rec;
    ParticleSystem* hint = ParticleSystem::create("hint.plist");
    // A missing file still gives a node that can be added and stepped; it just never has a
    // particle.
    ParticleSystem* missing = ParticleSystem::create("absent-5e.plist");
    ASSERT_NE(hint, nullptr);
    ASSERT_NE(missing, nullptr);
    EXPECT_EQ(hint->getFileName(), "hint.plist");
    ASSERT_NE(hint->getTexture(), nullptr);
    EXPECT_EQ(hint->getTexture()->contentSize(), Size(6, 4));
    stage.layer->addChild(hint);
    stage.layer->addChild(missing);
    // The purge drops the cache's hold on the picture, so the size check after the frames shows
    // that the node keeps its own.
    TextureCache::shared().removeAllTextures();
    frames(10);
    EXPECT_EQ(hint->getParticleCount(), 10u);  // 30 over 0.5 s: one a frame
    EXPECT_EQ(hint->getTexture()->contentSize(), Size(6, 4));
    EXPECT_EQ(missing->getParticleCount(), 0u);
    DrawList list;
    Director::shared().drawScene(list);
    EXPECT_EQ(list.commands().size(), 10u);
    // Exactly one line is logged: the missing file is reported once, and the good one adds
    // nothing.
    ASSERT_EQ(rec.ofKind("log").size(), 1u);
    EXPECT_NE(rec.ofKind("log")[0]["text"].get<std::string>().find("absent-5e.plist"), std::string::npos);
}
