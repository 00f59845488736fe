// The timeline of each single-level scene of levels 9 to 12: its voice at
// 0.7 s, touch from 3.7 s, the countdown from the class's start with its red
// threshold, and the level-failed panel at 0.
#include "level_scenario.h"

using namespace engine;
using namespace level_test;

namespace {

constexpr double kFrame = 1.0 / 60;  // until(t - kFrame) stops on the frame before t

class Levels912Timeline : public ::testing::TestWithParam<LevelCase> {};

TEST_P(Levels912Timeline, VoiceAtSevenTenthsThenTouchThreeSecondsLater) {
    const LevelCase& c = GetParam();
    LevelScenario s(c);
    s.until(0.7 - kFrame);
    EXPECT_FALSE(s.played(c.voice));
    s.until(0.7);
    EXPECT_EQ(s.count(c.voice), 1);

    s.until(3.7 - kFrame);
    s.tapPair(1, true);  // not received yet
    EXPECT_EQ(s.found(), 0);
    s.until(3.7);
    s.tapPair(1, true);
    EXPECT_EQ(s.found(), 1);
}

TEST_P(Levels912Timeline, CountdownStepsFromItsStartAndTurnsRedAtItsThreshold) {
    const LevelCase& c = GetParam();
    LevelScenario s(c);
    EXPECT_EQ(s.timeLabel()->getString(), "60");
    s.until(c.countdownFrom + 1 - kFrame);
    EXPECT_EQ(s.timeLabel()->getString(), "60");
    s.until(c.countdownFrom + 1.0);
    EXPECT_EQ(s.timeLabel()->getString(), "59");

    s.until(c.countdownFrom + 60 - c.redAt - 0.5);
    EXPECT_EQ(s.timeLabel()->getString(), std::to_string(c.redAt + 1));
    EXPECT_EQ(s.timeLabel()->getColor(), colors::white);
    s.until(c.countdownFrom + 60 - c.redAt);
    EXPECT_EQ(s.timeLabel()->getString(), std::to_string(c.redAt));
    EXPECT_EQ(s.timeLabel()->getColor(), colors::red);
}

TEST_P(Levels912Timeline, TheLevelFailsAtZeroAndTheCountdownStopsThere) {
    const LevelCase& c = GetParam();
    LevelScenario s(c);
    s.until(c.countdownFrom + 59.5);
    EXPECT_TRUE(s.popups().empty());
    s.until(c.countdownFrom + 60);
    EXPECT_EQ(s.timeLabel()->getString(), "0");
    ASSERT_EQ(s.popups().size(), 1u);
    EXPECT_FALSE(s.level()->isTouchEnabled());
    EXPECT_FALSE(isTimerAllowed);
    s.until(c.countdownFrom + 65);
    EXPECT_EQ(s.timeLabel()->getString(), "0");
    EXPECT_EQ(panelTitle(s.popups().front()), "Level Failed");
    EXPECT_EQ(s.popups().size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(Levels912, Levels912Timeline, ::testing::ValuesIn(formLevelCases()),
                         ::testing::PrintToStringParamName());

}  // namespace
