/*
 * Applies the NodeEffects animations to a sprite or a menu item and compares scale, position,
 * rotation, visibility and grid with expected values at chosen moments. Times are counted from the
 * start of an effect: runTo converts them to frames and remembers how many have already run.
 * Expected scales are built from the window's design factors, which the fixture reads afresh in
 * SetUp. Tests that try several effects call SetUp between them to get a new sprite and a clock
 * back at zero.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <vector>

#include "engine/runtime/Engine.h"
#include "engine/scene/Grid.h"
#include "engine/scene/Menu.h"
#include "engine/scene/Sprite.h"
#include "ui/DesignFactors.h"
#include "ui/NodeEffects.h"
#include "widget_harness.h"

using namespace engine;
using widget_test::frames;

namespace {

// A 1280 x 800 window with no design resolution, so that sx, sy and their mean all differ.
class NodeEffectsTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::shared().reset();
        // The window size has to be set before DesignFactors::current() reads it, and after the
        // reset.
        Director::shared().setFrameSize(1280, 800);
        widget_test::installPictures();
        f = DesignFactors::current();
        // Restarts the clock for tests that call SetUp again; otherwise runTo would subtract
        // frames that belonged to the previous effect.
        done = 0;
        scene = Scene::create();
        sprite = Sprite::create("title.png");
        // No effect here settles at 3, so a scale still at 3 shows that an effect is waiting out
        // its initial delay.
        sprite->setScale(3);
        sprite->setPosition(400, 300);
        scene->addChild(sprite);
        widget_test::start(scene);
    }
    void TearDown() override {
        Engine::shared().reset();
        PictureSource::install(nullptr);
    }
    // Runs frames until `seconds` after the start of the test's effect.
    void runTo(double seconds) {
        // Rounding to the nearest frame keeps a small floating-point error in the product from
        // costing a frame. Times must not decrease within one effect: runTo(0.45) then runTo(0.5)
        // runs 27 frames and then 3 more.
        int target = static_cast<int>(std::lround(seconds * 60));
        frames(target - done);
        done = target;
    }
    // Allows a small tolerance, because the scales come out of float interpolation.
    void expectScale(const Node* n, float x, float y) {
        EXPECT_NEAR(n->getScaleX(), x, 1e-5f);
        EXPECT_NEAR(n->getScaleY(), y, 1e-5f);
    }

    DesignFactors f;
    Scene* scene = nullptr;
    Sprite* sprite = nullptr;
    int done = 0;
};

}  // namespace

TEST_F(NodeEffectsTest, DesignFactorsOfTheWindow) {
    // 1280 / 1024 is 1.25 and 800 / 768 is about 1.042, which makes the mean about 1.146. With
    // three distinct values, an effect that used the wrong factor on an axis would miss its
    // expected scale.
    EXPECT_FLOAT_EQ(f.sx, 1.25f);
    EXPECT_FLOAT_EQ(f.sy, 800.0f / 768);
    EXPECT_FLOAT_EQ(f.mean, (1.25f + 800.0f / 768) / 2);
}

TEST_F(NodeEffectsTest, ShakingJellySquareTakesFiveEvenStepsOf0Point3Seconds) {
    // The first number is the length of a step in seconds and the second the size of the stretch,
    // so 0.2 gives peaks of 1.2 times the design factor.
    NodeEffects::ShakingJelly_Square(sprite, 0.3f, 0.2f);
    struct Step {
        double at;
        float x, y;
    };
    // The first target is 1.2 * 1.146 = 1.375 on both axes. Half way there from 3 is 2.1875, which
    // a curve with easing would generally not hit at half time.
    const Step steps[] = {
        {0.15, (3 + 1.2f * f.mean) / 2, (3 + 1.2f * f.mean) / 2},  // no easing: half way at half time
        {0.3, 1.2f * f.mean, 1.2f * f.mean},
        {0.6, f.sx, 1.2f * f.sy},
        {0.9, 1.2f * f.sx, f.sy},
        {1.2, f.sx, 1.2f * f.sy},
        {1.5, f.sx, f.sy},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.at);
        runTo(s.at);
        expectScale(sprite, s.x, s.y);
    }
    EXPECT_EQ(sprite->numberOfRunningActions(), 0u);
}

// A wobble lasts 5 * 0.3 = 1.5 s. Starting another does not stop the first, so the first ends at
// 1.5 s and the one started at 0.45 s ends at 1.95 s.
TEST_F(NodeEffectsTest, ASecondWobbleRunsAlongsideAndBothEndAtTheDesignFactors) {
    NodeEffects::ShakingJelly_Square(sprite, 0.3f, 0.2f);
    runTo(0.45);
    NodeEffects::ShakingJelly_Square(sprite, 0.3f, 0.2f);
    runTo(0.5);
    EXPECT_EQ(sprite->numberOfRunningActions(), 2u);
    runTo(1.5);
    EXPECT_EQ(sprite->numberOfRunningActions(), 1u);
    runTo(1.95);
    EXPECT_EQ(sprite->numberOfRunningActions(), 0u);
    // Both actions write the same scale while they overlap, but the one that finishes last still
    // lands on the design factors.
    expectScale(sprite, f.sx, f.sy);
}

// Walks a table of effects, giving each a fresh scene and checking the scale where its steps meet.
// Between those moments easing may bend the curve, so the table leaves them out.
TEST_F(NodeEffectsTest, EveryEffectAtItsStepBoundaries) {
    using Run = std::function<void(Sprite*, MenuItemImage*)>;
    struct Check {
        // Seconds since the effect began. Entries within a case must be in rising order, because
        // runTo can only go forward.
        double at;
        float x, y;
    };
    struct Case {
        const char* name;
        Run run;
        // Selects the node that is both animated and measured: the menu item or the sprite.
        bool onMenuItem;
        std::vector<Check> checks;
        // True for effects that repeat without end and so still own one running action long after
        // their first round.
        bool forever;
    };
    // Cases that end on m, m settle at the same scale on both axes, while those ending on f.sx,
    // f.sy follow the window's proportions. In BouncingJelly the scale stays 3 during the 0.2 s
    // wait, then reaches 1.2 * 1.25 = 1.5 across and 0.9 * 1.042 = 0.9375 up at 0.5 s.
    const float m = f.mean;
    // d = 0.3 and b = 0.2 throughout.
    const Case cases[] = {
        {"BouncingJelly",
         [](Sprite* s, MenuItemImage*) { NodeEffects::BouncingJelly(s, 0.3f, 0.2f); },
         false,
         {{0.2, 3, 3},
          {0.5, 1.2f * f.sx, 0.9f * f.sy},
          {0.8, 0.85f * f.sx, f.sy},
          {1.4, 0.85f * f.sx, f.sy},
          {1.7, f.sx, f.sy}},
         false},
        {"BouncingJelly_Square",
         [](Sprite* s, MenuItemImage*) { NodeEffects::BouncingJelly_Square(s, 0.3f, 0.2f); },
         false,
         {{0.2, 3, 3}, {0.5, 1.2f * f.sx, 0.9f * f.sy}, {0.8, 0.85f * f.sx, f.sy}, {1.1, f.sx, f.sy}},
         false},
        {"BouncingJelly_Circle",
         [](Sprite* s, MenuItemImage*) { NodeEffects::BouncingJelly_Circle(s, 0.3f, 0.2f); },
         false,
         {{0.8, 0.85f * f.sx, f.sy}, {1.1, m, m}},
         false},
        {"SmartJelly",
         [](Sprite* s, MenuItemImage*) { NodeEffects::SmartJelly(s, 0.3f, 0.2f); },
         false,
         {{0.2, f.sx, 0.4f * f.sy}, {0.5, f.sx, f.sy}},
         false},
        {"SmartJelly_Square",
         [](Sprite* s, MenuItemImage*) { NodeEffects::SmartJelly_Square(s, 0.3f, 0.2f); },
         false,
         {{0.2, f.sx, 0.4f * f.sy}, {0.5, f.sx, f.sy}},
         false},
        {"SmartJelly_Circle",
         [](Sprite* s, MenuItemImage*) { NodeEffects::SmartJelly_Circle(s, 0.3f, 0.2f); },
         false,
         {{0.2, f.sx, 0.4f * f.sy}, {0.5, m, m}},
         false},
        {"SimpleJelly",
         [](Sprite* s, MenuItemImage*) { NodeEffects::SimpleJelly(s, 0.3f, 0.2f); },
         false,
         {{0.3, 1.2f, 1.2f}, {0.6, 1, 1.2f}, {0.9, 1.2f, 1}, {1.2, 1, 1.2f}, {1.5, 1, 1}},
         false},
        {"ShakingJelly",
         [](Sprite* s, MenuItemImage*) { NodeEffects::ShakingJelly(s, 0.3f, 0.2f); },
         false,
         {{0.3, 1.2f * m, 1.2f * m}, {0.6, f.sx, 1.2f * f.sy}, {0.9, 1.2f * f.sx, f.sy}, {1.5, m, m}},
         false},
        {"ShakingJelly_Circle",
         [](Sprite* s, MenuItemImage*) { NodeEffects::ShakingJelly_Circle(s, 0.3f, 0.2f); },
         false,
         {{0.9, 1.2f * f.sx, f.sy}, {1.5, m, m}},
         false},
        {"ShakingJelly_Square_inner",
         [](Sprite*, MenuItemImage* i) { NodeEffects::ShakingJelly_Square_inner(i, 0.3f, 0.2f); },
         true,
         {{0.2, 1, 1.4f}, {0.5, 1, 1}},
         false},
        {"ShakingJelly_Square_menu",
         [](Sprite*, MenuItemImage* i) { NodeEffects::ShakingJelly_Square_menu(i, 0.3f, 0.2f); },
         true,
         {{0.2, f.sx, 1.4f * f.sy}, {0.5, f.sx, f.sy}},
         false},
        {"ShakingJelly_Circle_Inner",
         [](Sprite*, MenuItemImage* i) { NodeEffects::ShakingJelly_Circle_Inner(i, 0.3f, 0.2f); },
         true,
         {{0.6, f.sx, 1.2f * f.sy}, {1.5, m, m}},
         false},
        {"Jumping_Circle",
         [](Sprite* s, MenuItemImage*) { NodeEffects::Jumping_Circle(s, 0.3f, 0.2f); },
         false,
         {{0.2, 3, 3}, {0.5, f.sx, 1.1f * f.sy}, {0.8, 1.1f * f.sx, f.sy}, {1.3, f.sx, 1.1f * f.sy}},
         true},
        {"Indication_Square",
         [](Sprite* s, MenuItemImage*) { NodeEffects::Indication_Square(s, 0.3f, 0.2f); },
         false,
         {{0.5, 1.05f * f.sx, 1.05f * f.sy}, {0.8, f.sx, f.sy}, {1.3, 1.05f * f.sx, 1.05f * f.sy}},
         true},
        {"Indication_Square1",
         [](Sprite* s, MenuItemImage*) { NodeEffects::Indication_Square1(s, 0.3f, 0.2f); },
         false,
         {{0.5, 1.15f * f.sx, 1.15f * f.sy}, {0.8, f.sx, f.sy}},
         true},
        {"Indication_Circle",
         [](Sprite* s, MenuItemImage*) { NodeEffects::Indication_Circle(s, 0.3f, 0.2f); },
         false,
         {{0.5, 1.05f * f.sx, 1.05f * f.sy}, {0.8, f.sx, f.sy}},
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Replaces scene and sprite and zeroes the clock, so the pointers must be read after this
        // call.
        SetUp();
        // Built for sprite cases too, so that all the lambdas can be called with the same two
        // arguments.
        MenuItemImage* item = MenuItemImage::create("button.png", "button_pressed.png", nullptr);
        scene->addChild(item);
        // The cast gives both branches a common type; a menu item pointer and a sprite pointer do
        // not convert to each other.
        Node* target = c.onMenuItem ? static_cast<Node*>(item) : sprite;
        // The sprite already has this scale from SetUp; the new menu item needs it to start from
        // the same state.
        target->setScale(3);
        c.run(sprite, item);
        for (const Check& k : c.checks) {
            SCOPED_TRACE(k.at);
            runTo(k.at);
            expectScale(target, k.x, k.y);
        }
        // Ten seconds is well past the last finite effect in the table, which ends at 1.7 s, so an
        // action still running belongs to an endless one.
        runTo(10);
        EXPECT_EQ(target->numberOfRunningActions(), c.forever ? 1u : 0u);
    }
}

TEST_F(NodeEffectsTest, JumpsTiltsEasesShowAndShake) {
    // BouncingJelly hops 25 sy high in place, in the middle of its 0.6 s jump.
    NodeEffects::BouncingJelly(sprite, 0.3f, 0.2f);
    // The jump starts at 0.8 s, after the 0.2 s wait and two steps of 0.3 s, so its middle is at
    // 1.1 s.
    runTo(1.1);
    EXPECT_NEAR(sprite->getPositionY(), 300 + 25 * f.sy, 1e-3f);
    runTo(1.4);
    EXPECT_EQ(sprite->getPosition(), Vec2(400, 300));

    // Jumping_Circle tilts to -5 then 5 degrees while hopping 10 sy.
    SetUp();
    NodeEffects::Jumping_Circle(sprite, 0.3f, 0.2f);
    // The first 0.3 s hop follows the 0.2 s wait and peaks half way, at 0.35 s, about 10.4 units
    // above 300.
    runTo(0.35);
    EXPECT_NEAR(sprite->getPositionY(), 300 + 10 * f.sy, 1e-3f);
    runTo(0.5);
    EXPECT_FLOAT_EQ(sprite->getRotation(), -5);
    runTo(0.8);
    EXPECT_FLOAT_EQ(sprite->getRotation(), 5);

    // SmartJelly's spring back overshoots (back-out ease).
    SetUp();
    NodeEffects::SmartJelly(sprite, 0.3f, 0.2f);
    float highest = 0;
    // Samples every frame of the 0.5 s effect, because the overshoot lies between the step
    // boundaries and is gone by the end.
    for (int i = 0; i < 30; ++i) {
        frames(1);
        highest = std::max(highest, sprite->getScaleY());
    }
    EXPECT_GT(highest, f.sy * 1.01f);

    // Visible_Effect shows the target after b.
    SetUp();
    // Hidden beforehand, so that the change made by the effect can be seen.
    sprite->setVisible(false);
    NodeEffects::Visible_Effect(sprite, 0.3f, 0.2f);
    // Frame 11, the last one before the sprite is shown; 0.2 s is frame 12.
    runTo(0.18);
    EXPECT_FALSE(sprite->isVisible());
    runTo(0.2);
    EXPECT_TRUE(sprite->isVisible());

    // Shaky shakes the sprite on a 10 x 10 grid for d, then it is drawn flat.
    SetUp();
    NodeEffects::Shaky(sprite, 0.3f, 0.2f);
    runTo(0.1);
    ASSERT_NE(sprite->getGrid(), nullptr);
    EXPECT_EQ(sprite->getGrid()->cols(), 10);
    EXPECT_EQ(sprite->getGrid()->rows(), 10);
    // Ten cells have eleven corner points in each direction, hence the inclusive bound.
    for (int j = 0; j <= 10; ++j)
        for (int i = 0; i <= 10; ++i) {
            // Corners may move up to 2 units either way, and depth stays flat.
            EXPECT_LE(std::fabs(sprite->getGrid()->offset(i, j).x), 2.0f);
            EXPECT_EQ(sprite->getGrid()->offset(i, j).z, 0.0f);
        }
    // The grid has to be gone once d has passed, or the sprite would go on being drawn through it.
    runTo(0.3);
    EXPECT_EQ(sprite->getGrid(), nullptr);
}
