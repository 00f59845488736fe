// Pause, the back key and the routes out of the levels 1-4 scene through its
// popup (the pause panel and the back key's two steps as every level has them
// are in levels_popup_test.cpp), with the mends: the back key with no popup to remove changes nothing
// (and the popup pointer is never left dangling), a second pause press before
// the first panel covers the button opens no second panel, a completed level
// never runs out of time, and the hint layer's global is cleared with its scene.
#include "levels14_harness.h"
#include "ui/HintAnimation.h"

namespace levels14 {
namespace {

const Vec2 kPauseButton{511, 583};
const Vec2 kPauseReplay{730, 350};
const Vec2 kResume{520, 452};
const Vec2 kPauseMenu{310, 350};

// The scene change asked for takes effect at the end of the next frame.
bool leavesInTheNextFrame() {
    frames(1);
    return Director::shared().isTransitionRunning();
}

class PauseAndBack : public LevelTest, public ::testing::WithParamInterface<int> {};
std::string levelName(const ::testing::TestParamInfo<int>& info) { return "Level" + std::to_string(info.param); }

TEST_P(PauseAndBack, TheBackKeyLeavesAtOnceWhileTouchIsStillOff) {
    start(GetParam());
    frames(1);
    back();
    EXPECT_TRUE(leavesInTheNextFrame());
    runUntil(2.0);
    EXPECT_EQ(runningLayer()->className(), "Level_Selection");
}

TEST_P(PauseAndBack, PausedAtOneSecondLeftTheLevelNeverFails) {
    startPlaying(GetParam());
    runUntil(62.5);
    EXPECT_EQ(level->timeLabel()->getString(), "1");
    tap(kPauseButton);
    runUntil(80);
    EXPECT_EQ(level->timeLabel()->getString(), "1");
    EXPECT_EQ(popupsOf(level).size(), 1u);
    EXPECT_EQ(shownPanel(level->currentPopup), Panel::Pause);
}

// Mend: a second press on the pause button before the first panel covers it opens no second
// popup, so the back key leaves no pause panel behind with the countdown running under it.
TEST_P(PauseAndBack, ASecondPausePressOpensNoSecondPanel) {
    startPlaying(GetParam());
    tap(kPauseButton);
    tap(kPauseButton);  // the same frame: the first panel's dimmer has no size yet
    frames(6);
    tap(kPauseButton);  // 0.1 s later: the dimmer does not reach the button yet
    EXPECT_EQ(popupsOf(level).size(), 1u);
    back();
    EXPECT_TRUE(popupsOf(level).empty());
    EXPECT_TRUE(isTimerAllowed);
    // Resumed from the panel, a new pause press opens a new one.
    tap(kPauseButton);
    runUntil(Clock::nowSeconds() + 1.5);
    tap(kResume);
    EXPECT_TRUE(isTimerAllowed);
    EXPECT_TRUE(mang_push_but) << "resume leaves the flag set";
    tap(kPauseButton);
    EXPECT_EQ(popupsOf(level).size(), 2u);
    back();
    EXPECT_EQ(popupsOf(level).size(), 1u) << "only the latest popup goes";
    EXPECT_EQ(level->currentPopup, nullptr);
}

// Mend: once all ten are found the countdown stops for good, even when a pause popup opened
// over the completed one is taken away by the back key and opens the gate.
TEST_P(PauseAndBack, ACompletedLevelNeverFails) {
    startPlaying(GetParam());
    for (int i = 0; i < 10; ++i) tap(level->diffPosition(i));
    ASSERT_EQ(level->foundCount, 10);
    poping* completed = level->currentPopup;
    std::string held = level->timeLabel()->getString();
    tap(kPauseButton);  // before the completed panel has grown: a pause popup over it
    ASSERT_NE(level->currentPopup, completed);
    back();
    EXPECT_TRUE(isTimerAllowed);
    runUntil(Clock::nowSeconds() + 70);
    EXPECT_EQ(level->timeLabel()->getString(), held);
    std::vector<poping*> popups = popupsOf(level);
    ASSERT_EQ(popups.size(), 1u);
    EXPECT_EQ(shownPanel(popups[0]), Panel::Completed);
}

// Mend: with the flag set and no popup to take away, the back key changes nothing else
// (no crash, the countdown as it was), and the next back key leaves.
TEST_P(PauseAndBack, TheBackKeyWithNoPopupToRemoveChangesNothing) {
    startPlaying(GetParam());
    tap(kPauseButton);
    back();
    ASSERT_EQ(level->currentPopup, nullptr);
    isTimerAllowed = false;
    mang_push_but = true;
    back();
    EXPECT_FALSE(mang_push_but);
    EXPECT_FALSE(isTimerAllowed);
    EXPECT_TRUE(level->isTouchEnabled());
    EXPECT_FALSE(leavesInTheNextFrame());
    back();
    EXPECT_TRUE(leavesInTheNextFrame());
}

TEST_P(PauseAndBack, ReplayFromThePausePanelBuildsTheLevelAfreshWithTheFlagCleared) {
    startPlaying(GetParam());
    tap(level->diffPosition(0));
    tap(kPauseButton);
    runUntil(Clock::nowSeconds() + 1.5);
    HintAnimation* oldHint = hint;
    tap(kPauseReplay);
    EXPECT_NE(hint, oldHint) << "the new level's build has not set its hint layer";
    frames(1);
    auto* replayed = dynamic_cast<phase_1_2_3_4*>(runningLayer());
    ASSERT_NE(replayed, nullptr);
    EXPECT_NE(static_cast<Node*>(replayed), static_cast<Node*>(level));
    EXPECT_FALSE(mang_push_but);
    EXPECT_TRUE(isTimerAllowed);
    ASSERT_NE(hint, nullptr);
    EXPECT_TRUE(hasChild(replayed, hint)) << "the hint global points at a freed scene's layer";
    level = nullptr;
    back();
    EXPECT_TRUE(leavesInTheNextFrame());
}

TEST_P(PauseAndBack, MenuFromThePausePanelLeavesForTheLevelSelection) {
    startPlaying(GetParam());
    tap(kPauseButton);
    runUntil(Clock::nowSeconds() + 1.5);
    tap(kPauseMenu);
    EXPECT_TRUE(leavesInTheNextFrame());
    EXPECT_FALSE(isTimerAllowed) << "the countdown gate stays closed";
    runUntil(Clock::nowSeconds() + 2.0);
    EXPECT_EQ(runningLayer()->className(), "Level_Selection");
    EXPECT_EQ(hint, nullptr);
}

INSTANTIATE_TEST_SUITE_P(Levels, PauseAndBack, ::testing::Values(1, 2, 3, 4), levelName);

}  // namespace
}  // namespace levels14
