/*
 * Runs two short scenes through the shared Director, one with a timer and a sequence of actions,
 * the other replaced through a timed transition. Each test resets the Director first, steps whole
 * frames and resets again, after which no node may be left alive. The first frame carries no time,
 * so it is always stepped separately.
 */
#include <gtest/gtest.h>

#include "engine/actions/Composite.h"
#include "engine/actions/Instant.h"
#include "engine/actions/Interval.h"
#include "engine/runtime/Director.h"
#include "engine/runtime/TransitionRoundFade.h"
#include "engine/scene/Layer.h"
#include "support/Frames.h"

using namespace engine;

namespace {
// Counts its timer calls and ignores the time passed in.
struct Ticker : Layer {
    static Ticker* create() { return createWithInit<Ticker>(); }
    int fired = 0;
    void tick(float) { ++fired; }
};

using testsupport::frames;
}  // namespace

TEST(Smoke, SceneRunsScheduleAndSequence) {
    Director::shared().reset();
    Scene* scene = Scene::create();
    Ticker* layer = Ticker::create();
    scene->addChild(layer);
    layer->schedule(&Ticker::tick, 1.0f);
    bool called = false;
    layer->runAction(Sequence::create({MoveTo::create(1.0f, {100, 0}), CallFunc::create([&] { called = true; })}));
    Director::shared().runWithScene(scene);
    frames(1);  // zero-delta first frame: the scene enters at t = 0
    EXPECT_EQ(Clock::now(), 0);
    frames(30);
    // 30 of 60 frames put the one-second move halfway, at 50, so the callback behind it must still
    // wait.
    EXPECT_FLOAT_EQ(layer->getPositionX(), 50);
    EXPECT_FALSE(called);
    frames(30);
    EXPECT_TRUE(called);
    EXPECT_FLOAT_EQ(layer->getPositionX(), 100);
    EXPECT_EQ(layer->fired, 1);
    frames(120);
    // 180 timed frames make 3 s, one call for each second.
    EXPECT_EQ(layer->fired, 3);
    Director::shared().reset();
    EXPECT_EQ(Node::liveCount(), 0);
}

TEST(Smoke, RoundFadeSwapsScenesAtHalfTime) {
    Director::shared().reset();
    Scene* first = Scene::create();
    first->addChild(Layer::create());
    Director::shared().runWithScene(first);
    frames(1);
    Scene* second = Scene::create();
    second->addChild(Ticker::create());
    Director::shared().replaceScene(TransitionRoundFade::create(1.5f, second));
    frames(1);
    EXPECT_TRUE(Director::shared().isTransitionRunning());
    // 1.5 s is 90 frames, so after 89 the transition still runs and the next frame ends it.
    frames(89);
    EXPECT_TRUE(Director::shared().isTransitionRunning());
    frames(1);
    EXPECT_FALSE(Director::shared().isTransitionRunning());
    EXPECT_EQ(Director::shared().getRunningScene(), second);
    Director::shared().reset();
    EXPECT_EQ(Node::liveCount(), 0);
}
