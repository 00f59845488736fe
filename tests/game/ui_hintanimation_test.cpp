/*
 * Runs a HintAnimation layer through simulated frames and touches and reads its hand and round
 * markers after each stretch. The fixture stacks scene, touch-counting level and hint layer, so a
 * touch has to pass the hints to be counted below. Show calls start actions on the sprites,
 * frames() advances them, and hide calls must leave a sprite in the state that parked()
 * recognises. The last test uses no fixture, because it checks the scene that HintAnimation builds
 * for itself and what happens to the global pointer when that scene is freed.
 */
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "app/Globals.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/Sprite.h"
#include "ui/HintAnimation.h"
#include "widget_harness.h"

using namespace engine;
using widget_test::Finger;
using widget_test::frames;

namespace {

// Republishes inherited members as public, so the tests can read the sprites without the widget
// having to expose them.
class HintProbe : public HintAnimation {
public:
    using HintAnimation::hand;
    using HintAnimation::roundMarker;
    using HintAnimation::roundMarker1;
    using HintAnimation::roundMarker2;
    using HintAnimation::touchPoint;
    // The order matters: the hide test indexes into this list, and the picture test compares names
    // position by position.
    std::vector<Sprite*> sprites() const { return {hand, roundMarker, roundMarker1, roundMarker2}; }
};

// A level scene's layer under the hint layer: counts the touches that reach it.
class LevelLayer : public Layer {
public:
    static LevelLayer* create() { return createWithInit<LevelLayer>(); }
    void ccTouchesBegan(const TouchSet&, Event*) override { ++began; }
    void ccTouchesMoved(const TouchSet&, Event*) override { ++moved; }
    void ccTouchesEnded(const TouchSet&, Event*) override { ++ended; }
    int began = 0, moved = 0, ended = 0;
};

// level and layer are plain pointers into the scene tree. They are valid until the next reset, and
// a repeated SetUp replaces both.
class HintAnimationTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Resetting first lets a test call SetUp again halfway through without a TearDown in
        // between.
        Engine::shared().reset();
        widget_test::installPictures();
        Scene* scene = Scene::create();
        level = LevelLayer::create();
        level->setTouchEnabled(true);
        scene->addChild(level);
        layer = createWithInit<HintProbe>();
        level->addChild(layer, 200);
        widget_test::start(scene);
    }
    void TearDown() override {
        // The scene goes before the picture source does, so no sprite outlives the source its
        // picture came from.
        Engine::shared().reset();
        PictureSource::install(nullptr);
    }
    // The parking place differs from the (1000000, 1000000) where sprites are built, so this tells
    // a sprite that was hidden from one that was never used.
    static bool parked(const Sprite* s) {
        return s->getPosition() == Vec2(10000, 100000) && s->getOpacity() == 0 && s->numberOfRunningActions() == 0;
    }
    // Renders the scene into a fresh list and counts its commands; zero means that nothing at all
    // was drawn.
    size_t quadsDrawn() const {
        DrawList list;
        Director::shared().drawScene(list);
        return list.commands().size();
    }
    LevelLayer* level = nullptr;
    HintProbe* layer = nullptr;
};

}  // namespace

TEST_F(HintAnimationTest, BuildsFourInvisibleSpritesFarOffScreen) {
    ASSERT_EQ(layer->getChildrenCount(), 4u);
    std::vector<std::string> pictures;
    for (Sprite* s : layer->sprites()) {
        pictures.push_back(s->getPictureName());
        EXPECT_EQ(s->getParent(), layer);
        EXPECT_EQ(s->getZOrder(), 0);
        EXPECT_EQ(s->getPosition(), Vec2(1000000, 1000000));
        EXPECT_EQ(s->getOpacity(), 0);
        EXPECT_FLOAT_EQ(s->getScale(), 1);
    }
    EXPECT_EQ(pictures, (std::vector<std::string>{"Indication_Hand.png", "Round_Indication.png", "Round_Indication.png",
                                                  "Round_Indication.png"}));
    EXPECT_TRUE(layer->isTouchEnabled());
    EXPECT_EQ(quadsDrawn(), 0u);
}

// HideRoundHint2 clears the marker shown by RoundHint1, and HideRoundHint1 the one shown by
// RoundHint2. So the marker placed at (300, 300) disappears on HideRoundHint2.
TEST_F(HintAnimationTest, HideOperationsAreCrossedWithTheShowOperations) {
    using Op = std::function<void(HintAnimation*)>;
    struct Case {
        const char* hide;
        Op run;
        size_t hidden;  // index into sprites(): 0 hand, 1 roundMarker, 2 roundMarker1, 3 roundMarker2
    };
    const Case cases[] = {
        {"HideHint", [](HintAnimation* h) { h->HideHint(); }, 0},
        {"HideRoundHint", [](HintAnimation* h) { h->HideRoundHint(); }, 1},
        {"HideRoundHint2", [](HintAnimation* h) { h->HideRoundHint2(); }, 2},
        {"HideRoundHint1", [](HintAnimation* h) { h->HideRoundHint1(); }, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.hide);
        // A new layer for each case keeps a sprite parked by the previous case from counting in
        // this one.
        SetUp();
        layer->BlinkHint({100, 100});
        layer->RoundHint({200, 200}, 0);
        layer->RoundHint1({300, 300}, 0);
        layer->RoundHint2({400, 400}, 0);
        // Lets the actions get under way, so that a parked sprite with no running actions proves
        // the hide stopped them.
        frames(10);
        c.run(layer);
        std::vector<Sprite*> all = layer->sprites();
        for (size_t i = 0; i < all.size(); ++i) {
            SCOPED_TRACE(i);
            // Checks both directions: the expected sprite must be parked and the other three must
            // not be.
            EXPECT_EQ(parked(all[i]), i == c.hidden);
        }
    }
}

TEST_F(HintAnimationTest, HidesOnMarkersNeverShownChangeNothingVisible) {
    // Repeats the hides frame after frame, since calling them on markers already parked must be
    // harmless too.
    for (int i = 0; i < 50; ++i) {
        layer->HideRoundHint();
        layer->HideRoundHint2();
        frames(1);
    }
    EXPECT_TRUE(parked(layer->roundMarker));
    EXPECT_TRUE(parked(layer->roundMarker1));
    // No call here concerns the hand, so it keeps the place it was built at.
    EXPECT_EQ(layer->hand->getPosition(), Vec2(1000000, 1000000));
    EXPECT_EQ(quadsDrawn(), 0u);
}

TEST_F(HintAnimationTest, TouchesReachTheLevelBelowAndAreNoted) {
    // The offset shows that touchPoint is in the layer's own coordinates: a finger at (300, 400)
    // is noted as (290, 380).
    layer->setPosition(10, 20);
    Finger f;
    f.down({300, 400});
    EXPECT_EQ(layer->touchPoint, Vec2(290, 380));
    f.move({350, 400});
    EXPECT_EQ(layer->touchPoint, Vec2(340, 380));
    f.up({360, 410});
    EXPECT_EQ(layer->touchPoint, Vec2(350, 390));
    EXPECT_EQ(level->began, 1);
    EXPECT_EQ(level->moved, 1);
    EXPECT_EQ(level->ended, 1);
}

TEST_F(HintAnimationTest, RoundHintPulsesAMarkerAfterItsDelay) {
    layer->RoundHint1({300, 200}, 0.5f);
    Sprite* m = layer->roundMarker1;
    EXPECT_EQ(m->getZOrder(), 100000);
    EXPECT_TRUE(m->isVisible());
    EXPECT_EQ(m->getPosition(), Vec2(300, 200));
    // Thirty frames are the 0.5 s delay, at sixty frames a second.
    frames(30);
    EXPECT_FLOAT_EQ(m->getScale(), 0.3f);  // the pulse's first half, from scale 0
    EXPECT_EQ(m->getOpacity(), 0);
    // One frame lasts about 0.017 s, longer than the whole fade, so opacity goes from 0 to 255 in
    // a single step.
    frames(1);
    EXPECT_EQ(m->getOpacity(), 255);  // faded in over 0.01 s
    frames(60);
    EXPECT_EQ(m->numberOfRunningActions(), 1u);  // the endless pulse
    // Both start outside the expected range of 0.3 to 0.8, so the first sample replaces them.
    float low = 10, high = 0;
    for (int i = 0; i < 62; ++i) {
        frames(1);
        low = std::min(low, m->getScale());
        high = std::max(high, m->getScale());
    }
    EXPECT_FLOAT_EQ(low, 0.3f);
    EXPECT_FLOAT_EQ(high, 0.8f);
    layer->HideRoundHint2();
    EXPECT_TRUE(parked(m));
}

TEST_F(HintAnimationTest, HandBlinksAndSlides) {
    Sprite* hand = layer->hand;
    // Blink with a delay: grows to full size after the delay and keeps blinking.
    layer->BlinkHint({500, 500}, 0.25f);
    EXPECT_FLOAT_EQ(hand->getScale(), 0);
    frames(15);
    EXPECT_FLOAT_EQ(hand->getScale(), 1);
    frames(15);
    EXPECT_EQ(hand->getOpacity(), 255);  // faded in over 0.5 s
    EXPECT_EQ(hand->getPosition(), Vec2(500, 500));

    // One way, twice: slide to the end, vanish, reappear at the start 0.2 s later.
    layer->OneWayHintAnimation(0.5f, 100, 100, 300, 100, 2, 1);
    // The hand jumps to its start at once, before the 0.5 s delay, and 50 to the right of the
    // given x of 100.
    EXPECT_EQ(hand->getPosition(), Vec2(150, 100));
    // Thirty frames of delay, then sixty for the 1 s slide.
    frames(30 + 60);
    EXPECT_EQ(hand->getPosition(), Vec2(150, 100));  // the hide and the jump back follow the move at once
    EXPECT_FALSE(hand->isVisible());
    frames(12);
    EXPECT_TRUE(hand->isVisible());
    // Half of the second slide: 250 lies midway between 150 and 350, the given ends 100 and 300
    // each moved right by 50.
    frames(30);
    EXPECT_EQ(hand->getPosition(), Vec2(250, 100));
    // The rest of the second slide, its 0.2 s pause and ten spare frames, after which a third
    // round would still be running.
    frames(60 + 12 + 10);
    EXPECT_EQ(hand->numberOfRunningActions(), 0u);

    // Two way, once: out and back.
    layer->TwoWayHintAnimation(0, 100, 100, 300, 300, 1, 1);
    frames(60);
    EXPECT_EQ(hand->getPosition(), Vec2(300, 300));
    frames(60);
    EXPECT_EQ(hand->getPosition(), Vec2(100, 100));
    EXPECT_EQ(hand->numberOfRunningActions(), 0u);
}

TEST(HintAnimationLife, SceneHoldsOneAndFreeingItClearsTheLevelGlobal) {
    Director::shared().reset();
    Scene* scene = HintAnimation::scene();
    ASSERT_EQ(scene->getChildrenCount(), 1u);
    // Children are stored as plain nodes; the cast gives null for another type, which the next
    // line catches.
    hint = dynamic_cast<HintAnimation*>(scene->getChildren()[0]);
    ASSERT_NE(hint, nullptr);
    widget_test::start(scene);
    // Freeing the scene frees the layer, and that must null the global, or later users would
    // follow a dangling pointer.
    Director::shared().reset();
    EXPECT_EQ(hint, nullptr);
}
