// The pause popup, the back key and the popup's replay in the single-level
// scenes of levels 9 to 12, and what the level hands the popup (its four HUD
// sprites).
#include "level_scenario.h"

using namespace engine;
using namespace level_test;

namespace {

const Vec2 kPause{511, 585}, kResume{520, 452}, kPauseReplay{730, 350};

class Levels912Popup : public ::testing::TestWithParam<LevelCase> {};

TEST_P(Levels912Popup, ThePauseButtonStopsTheCountdownUntilResume) {
    const LevelCase& c = GetParam();
    LevelScenario s(c);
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
    EXPECT_EQ(panelTitle(s.popups()[0]), "Pause");
    s.tap(kResume);
    EXPECT_TRUE(isTimerAllowed);
    EXPECT_TRUE(mang_push_but) << "resume leaves the flag";
    EXPECT_EQ(s.popups().size(), 1u) << "the hidden popup stays in the level";
    s.until(16.5);  // the countdown's steps fall on x.2 s
    EXPECT_EQ(std::stoi(s.timeLabel()->getString()), std::stoi(shown) - 1) << "it goes on from the same value";
}

TEST_P(Levels912Popup, AfterAPauseTheFirstBackKeyRemovesThePopupAndTheNextLeaves) {
    const LevelCase& c = GetParam();
    LevelScenario s(c);
    s.until(10);
    s.tap(kPause);
    s.until(11);
    std::string shown = s.timeLabel()->getString();
    s.back();
    EXPECT_TRUE(s.popups().empty());
    EXPECT_FALSE(mang_push_but);
    EXPECT_TRUE(isTimerAllowed);
    EXPECT_TRUE(s.logged("popu proble=0"));
    s.until(12.5);
    EXPECT_NE(s.timeLabel()->getString(), shown) << "the countdown runs again";
    EXPECT_EQ(s.lastScene(), c.name);

    // A second pause and back key: the popup the first one removed is forgotten, this one goes.
    s.tap(kPause);
    ASSERT_EQ(s.popups().size(), 1u);
    s.back();
    EXPECT_TRUE(s.popups().empty());

    s.back();
    EXPECT_TRUE(s.logged("popu levlescrenn"));
    EXPECT_FALSE(s.level()->isTouchEnabled());
    s.wait(1.6);
    EXPECT_EQ(s.lastScene(), "Level_Selection");
}

// After the pause panel's replay the flag is still set in the new level, which has no popup of its
// own: the first back key only clears the flag, the second one leaves.
TEST_P(Levels912Popup, AfterAReplayFromThePausePanelTheFirstBackKeyChangesNothingVisible) {
    const LevelCase& c = GetParam();
    LevelScenario s(c);
    s.until(10);
    s.tap(kPause);
    s.until(11.5);
    s.tap(kPauseReplay);
    ASSERT_EQ(s.scenes().back(), c.name);
    s.follow();
    EXPECT_TRUE(mang_push_but);
    s.until(5);
    std::string shown = s.timeLabel()->getString();
    s.back();
    EXPECT_FALSE(mang_push_but);
    EXPECT_TRUE(isTimerAllowed);
    EXPECT_EQ(s.lastScene(), c.name);
    s.until(6.5);
    EXPECT_NE(s.timeLabel()->getString(), shown);
    s.back();
    s.wait(1.6);
    EXPECT_EQ(s.lastScene(), "Level_Selection");
}

TEST_P(Levels912Popup, TheBackKeyLeavesFromUnderTheLevelFailedPanel) {
    const LevelCase& c = GetParam();
    LevelScenario s(c);
    s.until(c.countdownFrom + 61);
    ASSERT_EQ(s.popups().size(), 1u);
    s.back();
    s.wait(1.6);
    EXPECT_EQ(s.lastScene(), "Level_Selection");
}

TEST_P(Levels912Popup, TheLevelHandsThePopupItsFourHudSprites) {
    LevelScenario s(GetParam());
    s.frames(1);  // the score label's first rewrite
    LevelHudSprites hud = s.level()->hudSprites();
    const std::pair<Sprite*, const char*> rows[] = {
        {hud.hintButton, "work_hint.png"},
        {hud.timerPlate, "timer_blank.png"},
        {hud.pauseButton, "pause.png"},
        {hud.scorePlate, "timer_blank.png"},
    };
    const Vec2 places[] = {{511, 660}, {511, 734}, {511, 585}, {511, 512}};
    const int zs[] = {15, 15, 15, 25};
    for (size_t i = 0; i < 4; ++i) {
        SCOPED_TRACE(rows[i].second);
        ASSERT_NE(rows[i].first, nullptr);
        EXPECT_EQ(rows[i].first->getPictureName(), rows[i].second);
        EXPECT_TRUE(near(rows[i].first->getPosition(), places[i]));
        EXPECT_EQ(rows[i].first->getZOrder(), zs[i]);
        EXPECT_FLOAT_EQ(rows[i].first->getScaleX(), 0.5f);
    }
    EXPECT_EQ(s.timeLabel()->getZOrder(), 20);
    EXPECT_EQ(s.scoreLabel()->getZOrder(), 30);
    EXPECT_EQ(s.scoreLabel()->getString(), "0/10");
}

// The host leaves room for a banner: the level shrinks about its top centre in 0.5 s, and a tap
// still finds a pair where the player sees it.
TEST_P(Levels912Popup, TheBannerRoomShrinksTheLevelAndTapsFollowThePictures) {
    LevelScenario s(GetParam());
    s.until(3.7);
    s.hostCallback("ScaleMyView", "89");  // 90 % of the height
    s.frames(1);
    double start = s.now();
    s.until(start + 0.5 + 2.0 / 60);
    EXPECT_FLOAT_EQ(s.level()->getScaleX(), 1);
    EXPECT_NEAR(s.level()->getScaleY(), 0.9, 1e-4);
    EXPECT_FALSE(IsScaleWithAnimation);
    // Pair 5 stands low enough that its place on screen lies outside its box in the layer's units.
    Vec2 place = s.pairPlace(5, true);
    s.tap({place.x, 768 - (768 - place.y) * 0.9f});
    EXPECT_TRUE(s.revealedNow(5));
}

// A level of the form that counts the calls of its stopLevelSounds.
class CountingLevel : public Phase10 {
public:
    static inline int stops = 0;
    void stopLevelSounds() override { ++stops; }
    static Scene* scene() { return single_level::levelScene<CountingLevel>(); }
    static CountingLevel* create() { return createWithInit<CountingLevel>(); }
};

// A level's long-running sounds stop when its scene ends, whichever way it is left.
TEST(Levels912Form, StopLevelSoundsRunsWhenTheSceneEndsByAnyRoute) {
    const LevelCase counting = formLevel({"CountingLevel",
                                          9,
                                          &CountingLevel::scene,
                                          "",
                                          2.2,
                                          20,
                                          {510, 734},
                                          0.5,
                                          0.5,
                                          400,
                                          formLevelCases()[0].pairs,
                                          {},
                                          0,
                                          0});
    struct Route {
        const char* name;
        Vec2 button;  // on the level-failed panel; none: the back key
    };
    for (Route route : {Route{"back key", {}}, Route{"replay", {366, 371}}, Route{"menu", {655, 371}}}) {
        SCOPED_TRACE(route.name);
        CountingLevel::stops = 0;
        LevelScenario s(counting);
        s.until(counting.countdownFrom + 61.5);  // the level-failed panel has grown in
        ASSERT_EQ(s.popups().size(), 1u);
        EXPECT_EQ(CountingLevel::stops, 0);
        if (route.button.x == 0) s.back();
        else s.tap(route.button);
        s.wait(1.6);
        EXPECT_NE(s.lastScene(), "CountingLevel");
        EXPECT_GE(CountingLevel::stops, 1);
    }
}

INSTANTIATE_TEST_SUITE_P(Levels912, Levels912Popup, ::testing::ValuesIn(formLevelCases()),
                         ::testing::PrintToStringParamName());

}  // namespace
