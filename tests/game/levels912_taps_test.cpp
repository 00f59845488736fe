// Taps in the single-level scenes of levels 9 to 12: the wide tap
// rectangle's reach, a tap over two pairs not found, the HUD column's
// buttons and their order, hints and their points, and completion when the
// finger that made the tenth find lifts.
#include "engine/input/Touch.h"
#include "engine/input/TouchDispatcher.h"
#include "level_scenario.h"

using namespace engine;
using namespace level_test;

namespace {

class Levels912Taps : public ::testing::TestWithParam<LevelCase> {
protected:
    // Every pair but `skipped` found, each by a tap at its left place, in test order.
    static void findAllBut(LevelScenario& s, int skipped) {
        for (int k = 1; k <= 10; ++k)
            if (k != skipped) s.tapPair(k, true);
    }
    // The box of the sprite a tap on a pair's side is tested against.
    static Rect box(LevelScenario& s, int k, bool left) {
        engine::Sprite* tapped = s.tapSprite(k, left);
        EXPECT_NE(tapped, nullptr) << "no sprite at pair " << k;
        return tapped ? tapped->boundingBox() : Rect();
    }
};

TEST_P(Levels912Taps, TheWideTapRectangleReachesFiftyUnitsLeftAndBelowWherePairsUseIt) {
    const LevelCase& c = GetParam();
    for (int k = 1; k <= 10; ++k) {
        for (bool left : {true, false}) {
            SCOPED_TRACE(testing::Message() << "pair " << k << (left ? " left" : " right"));
            bool wide = left ? c.pairs[static_cast<size_t>(k - 1)].wideLeft
                             : c.pairs[static_cast<size_t>(k - 1)].wideRight;
            LevelScenario s(c);
            s.until(3.7);
            for (int earlier = 1; earlier < k; ++earlier) s.tapPair(earlier, true);
            Rect b = box(s, k, left);
            // 45 units left of the box, and 45 below it: only the wide rectangle gets there.
            s.tap({b.minX() - 45, b.minY() + b.size.height / 2});
            EXPECT_EQ(s.revealedNow(k), wide);
            if (!wide) {
                s.tap({b.minX() + b.size.width / 2, b.minY() - 45});
                EXPECT_FALSE(s.revealedNow(k)) << "found from below without the wide rectangle";
            }
        }
    }
}

TEST_P(Levels912Taps, ATapOverTwoPairsNotFoundFindsTheFirstInTestOrder) {
    const LevelCase& c = GetParam();
    LevelScenario s(c);
    s.until(3.7);
    s.tap(c.overTwo);
    EXPECT_EQ(s.found(), 1);
    EXPECT_TRUE(s.revealed(c.firstOfTwo)->isVisible());
    EXPECT_EQ(s.revealed(c.firstOfTwo)->getPictureName(), s.pair(c.firstOfTwo).revealAfter);
    const PairCase& second = s.pair(c.secondOfTwo);
    EXPECT_EQ(s.revealed(c.secondOfTwo)->getPictureName(), second.revealBefore);
    EXPECT_EQ(s.revealed(c.secondOfTwo)->isVisible(), !second.hiddenBefore);
    s.tap(c.overTwo);
    EXPECT_EQ(s.found(), 2);
    EXPECT_EQ(s.revealed(c.secondOfTwo)->getPictureName(), second.revealAfter);
    EXPECT_TRUE(s.revealed(c.secondOfTwo)->isVisible());
}

TEST_P(Levels912Taps, AWrongTapShowsTheWrongMarkForHalfASecondAndHidesTheFoundMark) {
    const LevelCase& c = GetParam();
    LevelScenario s(c);
    s.until(3.7);
    s.tapPair(1, true);
    EXPECT_GT(s.foundMark()->getScaleX(), 0);
    s.trace().clear();
    s.tap({20, 20});
    EXPECT_EQ(s.foundMark()->getScaleX(), 0);
    EXPECT_EQ(s.count("wrong tap.mp3"), 1);
    EXPECT_TRUE(near(s.wrongMark()->getPosition(), {20, 20}));
    double at = s.now();
    s.until(at + 0.5 - 2.0 / 60);
    EXPECT_GT(s.wrongMark()->getScaleX(), 0);
    s.until(at + 0.5 + 2.0 / 60);
    EXPECT_EQ(s.wrongMark()->getScaleX(), 0);
    // Any touch began hides the wrong mark first, a HUD button's included.
    s.tap({20, 20});
    s.tap({511, 734});
    EXPECT_EQ(s.wrongMark()->getScaleX(), 0);
}

TEST_P(Levels912Taps, TheTimerPlateTakesATapAndDoesNothing) {
    LevelScenario s(GetParam());
    s.until(3.7);
    s.trace().clear();
    s.tap({511, 734});
    EXPECT_TRUE(s.effects().empty());
    EXPECT_TRUE(s.popups().empty());
    EXPECT_EQ(s.found(), 0);
}

TEST_P(Levels912Taps, AHintMarksTheFirstPairNotFoundOnBothPictures) {
    const LevelCase& c = GetParam();
    for (int k = 1; k <= 10; ++k) {
        SCOPED_TRACE(testing::Message() << "pair " << k);
        LevelScenario s(c);
        s.until(3.7);
        for (int earlier = 1; earlier < k; ++earlier) s.tapPair(earlier, true);
        s.trace().clear();
        s.tap({511, 660});
        EXPECT_EQ(s.effects(), std::vector<std::string>{"Other button.mp3"});
        std::vector<ParticleSystem*> hints = s.particles("hint.plist");
        ASSERT_EQ(hints.size(), 2u);
        const PairCase& p = s.pair(k);
        Vec2 left = p.hintLeft.value_or(p.left);
        Vec2 right = p.hintRight.value_or(plus512(left));
        EXPECT_TRUE(near(hints[0]->getPosition(), left));
        EXPECT_TRUE(near(hints[1]->getPosition(), right));
        EXPECT_EQ(hints[0]->getZOrder(), 100);
        EXPECT_FLOAT_EQ(hints[0]->getScaleX(), 0.5f);
        EXPECT_EQ(s.found(), k - 1) << "a hint finds nothing";
    }
}

TEST_P(Levels912Taps, HintsRepeatWithTwoNewParticlesEachAndDoNothingOnceAllAreFound) {
    using single_level::Levels912Form;
    const LevelCase& c = GetParam();
    LevelScenario s(c);
    s.until(3.7);
    s.tap({511, 660});
    s.tap({511, 660});
    EXPECT_EQ(s.particles("hint.plist").size(), 4u);
    // The hint layer's markers are hidden 2 s after the first hint.
    double at = s.now();
    EXPECT_TRUE(s.level()->isScheduled(&Levels912Form::hint_offf));
    s.until(at + 2.1);
    EXPECT_FALSE(s.level()->isScheduled(&Levels912Form::hint_offf));

    // All ten found, the tenth find's finger still down: a second finger on the hint button.
    findAllBut(s, 10);
    s.down(s.pairPlace(10, true));
    size_t before = s.particles("hint.plist").size();
    s.trace().clear();
    Touch second(2, Director::shared().convertToUI({511, 660}));
    Director::shared().touchDispatcher().dispatch(TouchPhase::Began, {&second});
    s.frames(1);
    EXPECT_EQ(s.effects(), std::vector<std::string>{"Other button.mp3"});
    EXPECT_EQ(s.particles("hint.plist").size(), before);
    EXPECT_FALSE(s.level()->isScheduled(&Levels912Form::hint_offf));
}

TEST_P(Levels912Taps, TheLevelCompletesWhenTheFingerOfTheTenthFindLifts) {
    const LevelCase& c = GetParam();
    LevelScenario s(c);
    s.until(3.7);
    findAllBut(s, 10);
    s.trace().clear();
    s.down(s.pairPlace(10, false));
    s.frames(30);
    EXPECT_EQ(s.found(), 10);
    EXPECT_TRUE(s.popups().empty()) << "no popup before the finger lifts";
    EXPECT_TRUE(s.particles("PhaseCompleteParticle.plist").empty());
    EXPECT_FALSE(s.played("aha you found out all objects.mp3"));

    s.up(s.pairPlace(10, false));
    ASSERT_EQ(s.popups().size(), 1u);
    std::vector<ParticleSystem*> bursts = s.particles("PhaseCompleteParticle.plist");
    ASSERT_EQ(bursts.size(), 1u);
    EXPECT_TRUE(near(bursts[0]->getPosition(), {256, 384}));
    EXPECT_EQ(bursts[0]->getZOrder(), c.burstZ);
    EXPECT_EQ(s.count("aha you found out all objects.mp3"), 1);
    EXPECT_EQ(s.count("particle.mp3"), 1);
    EXPECT_FALSE(s.level()->isTouchEnabled());
    double at = s.now();
    s.until(at + 1.0 - 2.0 / 60);
    EXPECT_EQ(panelTitle(s.popups()[0]), "");
    s.until(at + 2.1);
    EXPECT_EQ(panelTitle(s.popups()[0]), "Level Completed");
    s.tap({100, 700});  // on the panel's dimmer, off its buttons
    EXPECT_EQ(s.popups().size(), 1u) << "exactly one popup";
}

// The countdown reaches 0 while the finger of the tenth find is still down: a completed level
// does not count down, so the lift completes it and no level-failed panel opens.
TEST_P(Levels912Taps, ACountdownRunningOutUnderTheTenthFindsFingerLeavesTheLevelToComplete) {
    const LevelCase& c = GetParam();
    LevelScenario s(c);
    s.until(3.7);
    findAllBut(s, 10);
    s.until(c.countdownFrom + 58.5);
    std::string shown = s.timeLabel()->getString();
    s.down(s.pairPlace(10, true));
    s.until(c.countdownFrom + 62);
    EXPECT_EQ(s.timeLabel()->getString(), shown) << "the countdown stood still";
    EXPECT_TRUE(s.popups().empty());
    EXPECT_TRUE(s.level()->isTouchEnabled());
    s.up(s.pairPlace(10, true));
    ASSERT_EQ(s.popups().size(), 1u);
    s.until(c.countdownFrom + 64);
    EXPECT_EQ(panelTitle(s.popups()[0]), "Level Completed");
}

INSTANTIATE_TEST_SUITE_P(Levels912, Levels912Taps, ::testing::ValuesIn(formLevelCases()),
                         ::testing::PrintToStringParamName());

}  // namespace
