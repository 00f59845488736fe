// The pause popup, the back key and the popup's replay in the single-level
// scenes of levels 9 to 12, and what the level hands the popup (its four HUD
// sprites).
#include "levels912_scenario.h"

using namespace engine;
using namespace levels912_test;

namespace {

const Vec2 kPause{511, 585}, kResume{520, 452}, kPauseReplay{730, 350};

class Levels912Popup : public ::testing::TestWithParam<ClassCase> {};

TEST_P(Levels912Popup, ThePauseButtonStopsTheCountdownUntilResume) {
    const ClassCase& c = GetParam();
    Level912 s(c);
    s.until(10);
    s.trace().clear();
    s.tap(kPause);
    EXPECT_EQ(s.effects(), std::vector<std::string>{"Other button.mp3"});
    ASSERT_EQ(s.popups().size(), 1u);
    EXPECT_TRUE(mang_push_but);
    EXPECT_FALSE(isTimerAllowed);
    std::string shown = s.timeLabel()->getString();
    s.until(16);
    EXPECT_EQ(s.timeLabel()->getString(), shown) << "time under the pause panel does not count";
    EXPECT_EQ(shownPanel(s.popups()[0]), "Pause");
    s.tap(kResume);
    EXPECT_TRUE(isTimerAllowed);
    EXPECT_TRUE(mang_push_but) << "resume leaves the flag";
    EXPECT_EQ(s.popups().size(), 1u) << "the hidden popup stays in the level";
    s.until(16.5);  // the countdown's steps fall on x.2 s
    EXPECT_EQ(std::stoi(s.timeLabel()->getString()), std::stoi(shown) - 1) << "it goes on from the same value";
}

TEST_P(Levels912Popup, AfterAPauseTheFirstBackKeyRemovesThePopupAndTheNextLeaves) {
    const ClassCase& c = GetParam();
    Level912 s(c);
    s.until(10);
    s.tap(kPause);
    s.until(11);
    std::string shown = s.timeLabel()->getString();
    s.back();
    EXPECT_TRUE(s.popups().empty());
    EXPECT_FALSE(mang_push_but);
    EXPECT_TRUE(isTimerAllowed);
    EXPECT_TRUE(s.game().logged("popu proble=0"));
    s.until(12.5);
    EXPECT_NE(s.timeLabel()->getString(), shown) << "the countdown runs again";
    EXPECT_EQ(s.game().lastScene(), c.name);

    s.back();
    EXPECT_TRUE(s.game().logged("popu levlescrenn"));
    EXPECT_FALSE(s.level()->isTouchEnabled());
    s.game().wait(1.6);
    EXPECT_EQ(s.game().lastScene(), "Level_Selection");
}

// After the pause panel's replay the flag is still set in the new level, which has no popup of its
// own: the first back key only clears the flag, the second one leaves.
TEST_P(Levels912Popup, AfterAReplayFromThePausePanelTheFirstBackKeyChangesNothingVisible) {
    const ClassCase& c = GetParam();
    Level912 s(c);
    s.until(10);
    s.tap(kPause);
    s.until(11.5);
    s.tap(kPauseReplay);
    ASSERT_EQ(s.game().scenes().back(), c.name);
    s.follow();
    EXPECT_TRUE(mang_push_but);
    s.until(5);
    std::string shown = s.timeLabel()->getString();
    s.back();
    EXPECT_FALSE(mang_push_but);
    EXPECT_TRUE(isTimerAllowed);
    EXPECT_EQ(s.game().lastScene(), c.name);
    s.until(6.5);
    EXPECT_NE(s.timeLabel()->getString(), shown);
    s.back();
    s.game().wait(1.6);
    EXPECT_EQ(s.game().lastScene(), "Level_Selection");
}

TEST_P(Levels912Popup, TheBackKeyLeavesFromUnderTheLevelFailedPanel) {
    const ClassCase& c = GetParam();
    Level912 s(c);
    s.until(c.countdownStart + 61);
    ASSERT_EQ(s.popups().size(), 1u);
    s.back();
    s.game().wait(1.6);
    EXPECT_EQ(s.game().lastScene(), "Level_Selection");
}

TEST_P(Levels912Popup, TheLevelHandsThePopupItsFourHudSprites) {
    Level912 s(GetParam());
    s.frames(1);  // the score label's first rewrite
    LevelHudSprites hud = s.level()->hudSprites();
    const std::pair<Sprite*, const char*> rows[] = {
        {hud.hintButton, "work_hint.png"}, {hud.timerPlate, "timer_blank.png"},
        {hud.pauseButton, "pause.png"},    {hud.scorePlate, "timer_blank.png"},
    };
    const Vec2 places[] = {{511, 660}, {511, 734}, {511, 585}, {511, 512}};
    const int zs[] = {15, 15, 15, 25};
    for (size_t i = 0; i < 4; ++i) {
        SCOPED_TRACE(rows[i].second);
        ASSERT_NE(rows[i].first, nullptr);
        EXPECT_EQ(rows[i].first->getPictureName(), rows[i].second);
        EXPECT_TRUE(samePlace(rows[i].first->getPosition(), places[i]));
        EXPECT_EQ(rows[i].first->getZOrder(), zs[i]);
        EXPECT_FLOAT_EQ(rows[i].first->getScaleX(), 0.5f);
    }
    EXPECT_EQ(s.timeLabel()->getZOrder(), 20);
    EXPECT_EQ(s.scoreLabel()->getZOrder(), 30);
    EXPECT_EQ(s.scoreLabel()->getString(), "0/10");
}

INSTANTIATE_TEST_SUITE_P(Levels912, Levels912Popup, ::testing::ValuesIn(classCases()), ClassName());

}  // namespace
