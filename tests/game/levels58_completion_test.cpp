// Completion in levels 5 to 8: touch goes off in the frame that sees the
// tenth find, the level-completed popup and its burst follow 0.5 s later,
// and a completed level never fails, even when its tenth find comes in the
// last second of the countdown.
#include <gtest/gtest.h>

#include "levels58_scenario.h"

using namespace engine;
using namespace levels58_test;

namespace {

constexpr double kFrame = 1.0 / 60;

class CompletionTest : public ::testing::TestWithParam<LevelCase> {};

// Finds pairs first..last from the left.
void findPairs(LevelScenario& s, int first, int last) {
    for (int k = first; k <= last; ++k) s.tapPair(k, true);
}

}  // namespace

TEST_P(CompletionTest, TheCompletedPanelComesHalfASecondAfterTheTenthFind) {
    const LevelCase& c = GetParam();
    LevelScenario s(c);
    s.until(c.touchFrom);
    findPairs(s, 1, 9);
    EXPECT_TRUE(s.level()->isTouchEnabled());
    s.trace().clear();
    s.tapPair(10, true);
    // The tap's frame ran the completion check.
    double checkedAt = s.now();
    EXPECT_EQ(s.found(), 10);
    EXPECT_FALSE(s.level()->isTouchEnabled());
    s.until(checkedAt + 0.5 - kFrame);
    EXPECT_TRUE(s.popups().empty());
    EXPECT_FALSE(s.played("aha you found out all objects.mp3"));
    s.until(checkedAt + 0.5);
    ASSERT_EQ(s.popups().size(), 1u);
    EXPECT_EQ(s.popups()[0]->getZOrder(), 500);
    EXPECT_TRUE(s.played("aha you found out all objects.mp3"));
    EXPECT_TRUE(s.played("particle.mp3"));
    std::vector<ParticleSystem*> bursts = screens_test::particlesOf(s.level(), "PhaseCompleteParticle.plist");
    ASSERT_EQ(bursts.size(), 1u);
    EXPECT_EQ(bursts[0]->getZOrder(), 100);
    EXPECT_FALSE(isTimerAllowed);
    s.until(checkedAt + 1.6);
    EXPECT_EQ(shownPanel(s.popups()[0]), 2);
}

TEST_P(CompletionTest, ATenthFindInTheLastSecondNeverFails) {
    const LevelCase& c = GetParam();
    LevelScenario s(c);
    s.until(c.touchFrom);
    findPairs(s, 1, 9);
    // The countdown shows 1 from 62.2 s and would reach 0 at 63.2 s, before the completion at 63.5 s.
    s.until(63.0);
    ASSERT_EQ(s.timeLabel()->getString(), "1");
    s.tapPair(10, true);
    s.until(63.2);
    EXPECT_EQ(s.timeLabel()->getString(), "1");
    EXPECT_TRUE(s.popups().empty());
    s.until(70);
    ASSERT_EQ(s.popups().size(), 1u) << "the completed popup only";
    EXPECT_EQ(shownPanel(s.popups()[0]), 2);
    EXPECT_EQ(s.timeLabel()->getString(), "1");
}

INSTANTIATE_TEST_SUITE_P(Levels58, CompletionTest, ::testing::ValuesIn(levelCases()), LevelName());
