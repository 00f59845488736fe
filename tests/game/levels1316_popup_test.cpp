// The levels 13-16 scene with its popup: the pause button in the last
// seconds, resume, the back key's two steps, a replay from the pause panel,
// and the mends: a completed level's countdown holds whatever opens the gate,
// one pause panel at a time, the back key with the flag set and no popup, the
// globals of a freed scene cleared, the level's own sounds stopped on every
// way out.
#include <algorithm>

#include "engine/input/Touch.h"
#include "levels1316_harness.h"
#include "screens/Level_Selection.h"
#include "ui/HintAnimation.h"

namespace levels1316 {
namespace {

const Vec2 kPauseButton{511, 583};
const Vec2 kResume{520, 452}, kPauseReplay{730, 350}, kPauseMenu{310, 350};

class Popup1316 : public ::testing::TestWithParam<int> {};

// With the countdown showing 2 the pause panel opens and the countdown holds; with 1 it does not.
TEST_P(Popup1316, ThePauseButtonOpensThePanelWithTwoSecondsLeftNotWithOne) {
    {
        LevelRun run(GetParam());
        run.until(61.02);
        ASSERT_EQ(run.level()->secondsLeft(), 2);
        run.trace().clear();
        run.tap(kPauseButton);
        ASSERT_EQ(run.popups().size(), 1u);
        EXPECT_EQ(Popup1, run.popups()[0]);
        EXPECT_TRUE(mang_push_but);
        EXPECT_FALSE(isTimerAllowed);
        EXPECT_EQ(run.timesPlayed("Other button.mp3"), 1);
        run.until(70);
        EXPECT_EQ(shownPanel(Popup1), kPausePanel);
        EXPECT_EQ(run.level()->secondsLeft(), 2) << "the countdown holds under the pause panel";
        EXPECT_EQ(run.popups().size(), 1u) << "no failed panel";
    }
    LevelRun run(GetParam());
    run.until(62.02);
    ASSERT_EQ(run.level()->secondsLeft(), 1);
    run.trace().clear();
    run.tap(kPauseButton);
    EXPECT_TRUE(run.popups().empty());
    EXPECT_FALSE(mang_push_but);
    EXPECT_FALSE(run.played("Other button.mp3"));
    run.until(63.02);
    EXPECT_EQ(run.popups().size(), 1u);
    EXPECT_EQ(shownPanel(Popup1), kFailedPanel);
}

TEST_P(Popup1316, ResumeGoesOnThenTheBackKeyRemovesTheHiddenPopupThenLeaves) {
    LevelRun run(GetParam());
    run.until(10.02);
    ASSERT_EQ(run.timeText(), "53");
    run.tap(kPauseButton);
    run.until(14);
    EXPECT_EQ(run.timeText(), "53");
    run.tap(kResume);
    EXPECT_TRUE(isTimerAllowed);
    EXPECT_TRUE(mang_push_but) << "resume leaves the flag";
    run.until(15.02);
    EXPECT_EQ(run.timeText(), "52") << "the countdown goes on from where it stopped";

    run.trace().clear();
    run.back();
    EXPECT_TRUE(run.popups().empty());
    EXPECT_EQ(Popup1, nullptr);
    EXPECT_FALSE(mang_push_but);
    EXPECT_TRUE(isTimerAllowed);
    EXPECT_TRUE(run.game().logged("popu proble=0"));
    run.until(16.02);
    EXPECT_EQ(run.timeText(), "51") << "the level plays on";

    size_t scenes = run.game().scenes().size();
    run.back();
    EXPECT_FALSE(run.level()->isTouchEnabled());
    EXPECT_TRUE(run.game().logged("popu levlescrenn"));
    ASSERT_EQ(run.game().scenes().size(), scenes + 1);
    EXPECT_EQ(run.game().scenes().back(), "Level_Selection");
    run.game().wait(2);
    EXPECT_EQ(hint13, nullptr) << "the freed scene's hint layer";
    EXPECT_EQ(Popup1, nullptr);
}

TEST_P(Popup1316, AReplayFromThePausePanelStartsAfreshAndItsFirstBackKeyLeaves) {
    LevelRun run(GetParam());
    run.until(5);
    run.tap(kPauseButton);
    run.until(7);
    run.tap(kPauseReplay);
    run.frames(2);
    ASSERT_EQ(run.game().scenes().back(), "Phase_13_14_15_16");
    auto* fresh = run.game().screen<Phase_13_14_15_16>();
    ASSERT_NE(fresh, nullptr);
    EXPECT_NE(fresh, static_cast<Phase_13_14_15_16*>(run.level()));
    EXPECT_FALSE(mang_push_but);
    EXPECT_EQ(Popup1, nullptr) << "the old scene's popup went with it";
    EXPECT_NE(hint13, nullptr);
    EXPECT_EQ(hint13->getParent(), fresh);
    run.game().untilSceneTime(4.1);
    run.back();
    EXPECT_TRUE(run.game().logged("popu levlescrenn"));
    EXPECT_EQ(run.game().scenes().back(), "Level_Selection");
}

// Once all ten are found the countdown does nothing, also when the back key (the flag still
// set from a pause that was resumed) takes the completed popup away and opens the gate.
TEST_P(Popup1316, ACompletedLevelsCountdownHoldsAfterTheBackKeyOpensTheGate) {
    LevelRun run(GetParam());
    run.until(4.1);
    run.tap(kPauseButton);
    run.until(5.5);
    run.tap(kResume);
    run.findAll();
    ASSERT_EQ(run.level()->foundCount, 10);
    std::string shown = run.timeText();
    run.until(run.now() + 1.5);
    EXPECT_EQ(shownPanel(Popup1), kCompletedPanel);
    run.back();
    EXPECT_TRUE(isTimerAllowed);
    EXPECT_EQ(Popup1, nullptr);
    ASSERT_EQ(run.popups().size(), 1u) << "only the hidden pause popup is left";
    run.until(run.now() + 70);
    EXPECT_EQ(run.timeText(), shown);
    EXPECT_EQ(run.popups().size(), 1u) << "no failed panel over a completed level";
}

// Two presses of the pause button that both reach the level (one frame, before the panel
// registers for touches): one pause panel, and after the back key the countdown runs
// with no pause panel left over it.
TEST_P(Popup1316, OnePausePanelAtATime) {
    LevelRun run(GetParam());
    run.until(10.02);
    engine::TouchDispatcher& d = engine::Director::shared().touchDispatcher();
    for (int press = 0; press < 2; ++press) {
        engine::Touch finger(press, engine::Director::shared().convertToUI(kPauseButton));
        d.dispatch(engine::TouchPhase::Began, {&finger});
        d.dispatch(engine::TouchPhase::Ended, {&finger});
    }
    EXPECT_EQ(run.popups().size(), 1u);
    run.until(12);
    run.back();
    EXPECT_TRUE(run.popups().empty());
    EXPECT_TRUE(isTimerAllowed);
}

// The flag set with no popup of this scene to remove: the back key clears it and nothing else.
TEST_P(Popup1316, TheBackKeyWithTheFlagSetAndNoPopupChangesNothingElse) {
    LevelRun run(GetParam());
    run.until(10.02);
    mang_push_but = true;
    isTimerAllowed = false;
    size_t scenes = run.game().scenes().size();
    run.back();
    EXPECT_FALSE(mang_push_but);
    EXPECT_FALSE(isTimerAllowed) << "no popup was removed, so the gate stays as it was";
    EXPECT_EQ(run.game().scenes().size(), scenes);
    EXPECT_TRUE(run.level()->isTouchEnabled());
    EXPECT_TRUE(run.game().logged("popu proble=0"));
}

INSTANTIATE_TEST_SUITE_P(Levels, Popup1316, ::testing::ValuesIn(builtLevels()), levelName);

// The level's own sounds (a snore, for one) stop whichever way the scene ends.
struct ExitCase {
    const char* name;
    std::function<void(LevelRun&)> leave;
};
const ExitCase kExits[] = {
    {"BackKey", [](LevelRun& run) { run.back(); }},
    {"PauseReplay",
     [](LevelRun& run) {
         run.tap(kPauseButton);
         run.until(run.now() + 1.2);
         run.tap(kPauseReplay);
     }},
    {"PauseMenu",
     [](LevelRun& run) {
         run.tap(kPauseButton);
         run.until(run.now() + 1.2);
         run.tap(kPauseMenu);
     }},
};

class LevelSounds1316 : public ::testing::TestWithParam<ExitCase> {};

TEST_P(LevelSounds1316, TheLevelsOwnSoundsStopOnEveryWayOut) {
    LevelRun run(13);
    run.until(4.1);
    LevelProbe* level = run.level();
    level->playLevelSound("SNORING.mp3");
    level->runLevelSoundAction("SNORING.mp3", 30, 0);
    run.frames(1);
    std::vector<unsigned> ids;
    for (const Json& e : run.trace().ofKind("effect"))
        if (e["file"] == "SNORING.mp3") ids.push_back(e["id"]);
    ASSERT_EQ(ids.size(), 2u);
    GetParam().leave(run);
    run.game().wait(2);
    std::vector<unsigned> stopped;
    for (const Json& e : run.trace().ofKind("effect_stop")) stopped.push_back(e["id"]);
    for (unsigned id : ids) EXPECT_NE(std::find(stopped.begin(), stopped.end(), id), stopped.end()) << id;
}

INSTANTIATE_TEST_SUITE_P(Routes, LevelSounds1316, ::testing::ValuesIn(kExits),
                         [](const ::testing::TestParamInfo<ExitCase>& p) { return p.param.name; });

}  // namespace
}  // namespace levels1316
