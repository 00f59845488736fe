// The timeline of every level, 1 to 12: the instruction voice once at 0.7 s,
// touch from 2.7 s (level 5) or 3.7 s, the countdown's "59" one second after
// it starts (3.0 s in levels 1-4, 2.2 s in level 9, else 3.2 s), red from 20
// (10 in level 10), and the level-failed panel at 0 with touch off and the
// countdown stopped.
#include <gtest/gtest.h>

#include "level_scenario.h"

using namespace engine;
using namespace level_test;

namespace {

constexpr double kFrame = 1.0 / 60;

// A mark a player can see: on the screen, at a scale above 0 and not faded out.
bool shows(const Sprite* mark) {
    Vec2 p = mark->getPosition();
    return mark->getScaleX() > 0 && mark->getOpacity() > 0 && p.x >= 0 && p.x <= 1024 && p.y >= 0 && p.y <= 768;
}

class TimelineTest : public ::testing::TestWithParam<LevelCase> {};

}  // namespace

TEST_P(TimelineTest, VoiceTouchCountdownRedAndFailure) {
    const LevelCase& c = GetParam();
    LevelScenario s(c);
    EXPECT_EQ(s.level()->className(), c.layerClass());
    if (c.tableDriven) {
        const phase_1_2_3_4_data::LevelTables& tables = *phase_1_2_3_4_data::tablesOf(c.level);
        EXPECT_NE(s.sprite(tables.background, {255, 383}), nullptr) << "another level was built";
    }
    s.until(0.7 - kFrame);
    EXPECT_FALSE(s.played(c.voice));
    EXPECT_EQ(s.scoreLabel()->getString(), "0/10");
    s.until(0.7);
    ASSERT_EQ(s.started(c.voice).size(), 1u);
    for (const Json& e : s.trace().ofKind("effect")) {
        if (e["file"] != c.voice) continue;
        EXPECT_EQ(e["loop"], false);
    }

    const double start = c.countdownFrom;
    auto firstStep = [&] {
        s.until(start + 1 - kFrame);
        EXPECT_EQ(s.timeLabel()->getString(), "60");
        s.until(start + 1);
        EXPECT_EQ(s.timeLabel()->getString(), "59");
    };
    // Level 9's countdown takes its first step before touch comes on.
    const bool stepsBeforeTouch = start + 1 < c.touchFrom;
    if (stepsBeforeTouch) firstStep();

    // A touch before touch comes on does nothing at all.
    s.until(c.touchFrom - kFrame);
    EXPECT_FALSE(s.level()->isTouchEnabled());
    s.trace().clear();
    s.tapPair(1, true);
    s.frames(1);
    EXPECT_TRUE(s.level()->isTouchEnabled());
    EXPECT_EQ(s.found(), 0);
    EXPECT_FALSE(s.played("wrong tap.mp3"));
    EXPECT_FALSE(s.played("particle.mp3"));
    EXPECT_FALSE(s.played("object tap sparkle.mp3"));
    EXPECT_FALSE(shows(s.wrongMark()));
    EXPECT_FALSE(shows(s.foundMark()));
    s.until(c.touchFrom);
    s.tapPair(1, true);
    EXPECT_EQ(s.found(), 1);

    if (!stepsBeforeTouch) firstStep();
    s.until(10);
    EXPECT_FALSE(s.played(c.voice)) << "the instruction voice played twice";

    struct Mark {
        double at;
        const char* label;
        bool red;
    };
    const double red = start + 60 - c.redAt;
    const std::string beforeRed = std::to_string(c.redAt + 1), atRed = std::to_string(c.redAt);
    for (Mark m : {Mark{red - 1, beforeRed.c_str(), false}, Mark{red - kFrame, beforeRed.c_str(), false},
                   Mark{red, atRed.c_str(), true}, Mark{start + 59, "1", true}, Mark{start + 60 - kFrame, "1", true}}) {
        s.until(m.at);
        SCOPED_TRACE(m.at);
        EXPECT_EQ(s.timeLabel()->getString(), m.label);
        EXPECT_EQ(s.timeLabel()->getColor(), m.red ? colors::red : colors::white);
        EXPECT_TRUE(s.popups().empty());
        EXPECT_TRUE(s.level()->isTouchEnabled());
    }

    s.until(start + 60);
    EXPECT_EQ(s.timeLabel()->getString(), "0");
    EXPECT_EQ(s.timeLabel()->getColor(), colors::red);
    ASSERT_EQ(s.popups().size(), 1u);
    EXPECT_EQ(s.popups()[0]->getZOrder(), 500);
    EXPECT_FALSE(isTimerAllowed);
    EXPECT_FALSE(s.level()->isTouchEnabled());
    s.frames(1);
    EXPECT_EQ(shownPanel(s.popups()[0]), 1);
    // It stops stepping at 0.
    s.until(70);
    EXPECT_EQ(s.timeLabel()->getString(), "0");
    EXPECT_EQ(s.popups().size(), 1u);
    EXPECT_EQ(shownPanel(s.popups()[0]), 1);
}

INSTANTIATE_TEST_SUITE_P(Levels, TimelineTest, ::testing::ValuesIn(allLevelCases()), LevelName());
