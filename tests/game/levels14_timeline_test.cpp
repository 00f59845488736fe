// The levels 1-4 scene's timeline, the same in every level: the instruction
// voice at 0.7 s, taps from 3.7 s, the countdown from 4.0 s, red at 20
// seconds left, the level-failed panel at 0.
#include "levels14_harness.h"

namespace levels14 {
namespace {

// Runs each level on the simulated clock and checks its state on the frame of an event and, for
// the start of touch and of the countdown, on the frame before. A case supplies the level number
// and its instruction voice; the times are the same for the four levels. One test covers the voice
// and the start of touch, the other follows the countdown until the failed panel has replaced
// play.
struct TimelineCase {
    const char* name;
    int level;
    const char* voice;
};
const TimelineCase kTimelineCases[] = {
    {"Level1", 1, "can you see some  differnces in both the pictures.mp3"},
    {"Level2", 2, "can you spot the differnce in both the pictures.mp3"},
    {"Level3", 3, "hey lets find out differnces in both the pictures.mp3"},
    {"Level4", 4, "can you spot the differnce in both the pictures.mp3"},
};

class Timeline : public LevelTest, public ::testing::WithParamInterface<TimelineCase> {};

std::string caseName(const ::testing::TestParamInfo<TimelineCase>& info) { return info.param.name; }

TEST_P(Timeline, InstructionVoiceAtPointSevenSecondsAndTapsFromThreePointSeven) {
    const TimelineCase& c = GetParam();
    start(c.level);
    EXPECT_EQ(level->levelNumber, c.level);
    // Running well past 0.7 s shows that the voice is played once and not repeated later.
    runUntil(10);
    std::vector<Json> voices;
    for (const Json& e : trace.ofKind("effect"))
        if (e["file"] == c.voice) voices.push_back(e);
    ASSERT_EQ(voices.size(), 1u);
    EXPECT_DOUBLE_EQ(voices[0]["t"].get<double>(), 0.7);
    EXPECT_EQ(voices[0]["loop"], false);

    // The first run already stands at 10 s, past the 3.7 s to be examined, so the touch check
    // needs a fresh scene.
    Director::shared().reset();
    start(c.level);
    Vec2 pair0 = tablesOf(c.level).diffs[0].left;
    runUntil(3.7 - 1.0 / 60);
    EXPECT_FALSE(level->isTouchEnabled());
    tap(pair0);
    EXPECT_EQ(level->foundCount, 0) << "a tap before 3.7 s reaches the level";
    frames(1);
    EXPECT_TRUE(level->isTouchEnabled());
    tap(pair0);
    EXPECT_EQ(level->foundCount, 1);
}

TEST_P(Timeline, CountdownFromFourSecondsRedAtTwentyFailedPanelAtZero) {
    start(GetParam().level);
    frames(1);  // the first frame the scene's schedules run in
    EXPECT_EQ(level->scoreLabel->getString(), "0/10");
    runUntil(4.0 - 1.0 / 60);
    EXPECT_EQ(level->timeLabel->getString(), "60");
    frames(1);
    EXPECT_EQ(level->timeLabel->getString(), "59");

    struct Mark {
        double at;
        const char* label;
        bool red;
    };
    // The label drops by one each second from 59 at 4.0 s, so at 42.0 s it shows 59 - 38 = 21, the
    // last value before red, and at 43.0 s it shows 20.
    for (Mark m : {Mark{42.0, "21", false}, Mark{43.0, "20", true}, Mark{62.0, "1", true}}) {
        runUntil(m.at);
        SCOPED_TRACE(m.at);
        EXPECT_EQ(level->timeLabel->getString(), m.label);
        EXPECT_EQ(level->timeLabel->getColor() == colors::red, m.red);
        EXPECT_EQ(level->currentPopup, nullptr);
        EXPECT_TRUE(level->isTouchEnabled());
    }

    runUntil(63.0);
    EXPECT_EQ(level->timeLabel->getString(), "0");
    ASSERT_NE(level->currentPopup, nullptr);
    EXPECT_TRUE(hasChild(level, level->currentPopup));
    EXPECT_EQ(level->currentPopup->getZOrder(), 500);
    EXPECT_FALSE(isTimerAllowed);
    EXPECT_FALSE(level->isTouchEnabled());
    EXPECT_FALSE(level->isScheduled(&phase_1_2_3_4::timer_fun));
    // Two seconds more let the panel show which kind it is, and prove that the label stays at 0
    // and no second popup is added.
    runUntil(65.0);
    EXPECT_EQ(shownPanel(level->currentPopup), Panel::Failed);
    EXPECT_EQ(level->timeLabel->getString(), "0");
    EXPECT_EQ(popupsOf(level).size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(Levels, Timeline, ::testing::ValuesIn(kTimelineCases), caseName);

}  // namespace
}  // namespace levels14
