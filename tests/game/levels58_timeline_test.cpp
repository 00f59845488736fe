// The timeline of levels 5 to 8: the instruction voice at 0.7 s, touch from
// 2.7 s (level 5) or 3.7 s, the countdown's "59" at 4.2 s, red from 20, and
// the level-failed panel at 0 with touch off.
#include <gtest/gtest.h>

#include "levels58_scenario.h"

using namespace engine;
using namespace levels58_test;

namespace {

constexpr double kFrame = 1.0 / 60;

class TimelineTest : public ::testing::TestWithParam<LevelCase> {};

}  // namespace

TEST_P(TimelineTest, VoiceTouchCountdownRedAndFailure) {
    const LevelCase& c = GetParam();
    LevelScenario s(c);
    s.until(0.7 - kFrame);
    EXPECT_FALSE(s.played(c.voice));
    s.until(0.7);
    EXPECT_EQ(s.started(c.voice).size(), 1u);

    // A touch before touch comes on does nothing at all.
    s.until(c.touchFrom - kFrame);
    s.trace().clear();
    s.tapPair(1, true);
    s.frames(1);
    EXPECT_EQ(s.found(), 0);
    EXPECT_FALSE(s.played("wrong tap.mp3"));
    EXPECT_FALSE(s.played("particle.mp3"));
    EXPECT_EQ(s.wrongMark()->getScaleX(), 0);
    EXPECT_EQ(s.foundMark()->getScaleX(), 0);
    s.until(c.touchFrom);
    s.tapPair(1, true);
    EXPECT_EQ(s.found(), 1);

    s.until(4.2 - kFrame);
    EXPECT_EQ(s.timeLabel()->getString(), "60");
    s.until(4.2);
    EXPECT_EQ(s.timeLabel()->getString(), "59");

    s.until(43.2 - kFrame);
    EXPECT_EQ(s.timeLabel()->getString(), "21");
    EXPECT_EQ(s.timeLabel()->getColor(), colors::white);
    s.until(43.2);
    EXPECT_EQ(s.timeLabel()->getString(), "20");
    EXPECT_EQ(s.timeLabel()->getColor(), colors::red);

    s.until(63.2 - kFrame);
    EXPECT_EQ(s.timeLabel()->getString(), "1");
    EXPECT_TRUE(s.popups().empty());
    s.until(63.2);
    EXPECT_EQ(s.timeLabel()->getString(), "0");
    EXPECT_EQ(s.timeLabel()->getColor(), colors::red);
    ASSERT_EQ(s.popups().size(), 1u);
    EXPECT_EQ(s.popups()[0]->getZOrder(), 500);
    EXPECT_FALSE(s.level()->isTouchEnabled());
    s.frames(1);
    EXPECT_EQ(shownPanel(s.popups()[0]), 1);
    // It stops stepping at 0.
    s.until(70);
    EXPECT_EQ(s.timeLabel()->getString(), "0");
    EXPECT_EQ(s.popups().size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(Levels58, TimelineTest, ::testing::ValuesIn(levelCases()), LevelName());
