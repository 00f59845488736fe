// The ways through and out of a levels 17-20 scene: the back key with the
// pause popup open (it silences every effect first, characters' and trains'
// included, and the level plays on), a replay from the pause panel (whose
// first back key leaves the level), level 20's train and horn loops, which
// end with the scene by every route, and a scene built for a level number
// outside 17 to 20, which has no pictures and whose taps meet nothing.
#include "levels1720_harness.h"

namespace levels1720 {
namespace {

const Vec2 kPauseButton{511, 583}, kHintButton{511, 654};
const Vec2 kPauseReplay{730, 350}, kPauseMenu{310, 350};

std::vector<Json> effectsOf(const engine::TraceRecorder& trace, const std::string& file) {
    std::vector<Json> out;
    for (const Json& e : trace.ofKind("effect"))
        if (e["file"] == file) out.push_back(e);
    return out;
}
bool stopped(const engine::TraceRecorder& trace, const Json& effect) {
    for (const Json& e : trace.ofKind("effect_stop"))
        if (e["id"] == effect["id"]) return true;
    return false;
}

class Levels1720BackKey : public ::testing::TestWithParam<int> {};

TEST_P(Levels1720BackKey, WithThePausePopupOpenItStopsEveryEffectAndTheLevelPlaysOn) {
    LevelRun run(GetParam());
    run.until(5.05);
    run.tap(kPauseButton);
    ASSERT_TRUE(mang_push_but);
    run.until(6.5);
    int shown = run.level()->secondsLeft();
    run.trace().clear();
    run.back();
    EXPECT_EQ(run.trace().ofKind("stop_all_effects").size(), 1u);
    EXPECT_FALSE(mang_push_but);
    EXPECT_TRUE(isTimerAllowed);
    EXPECT_TRUE(run.popups().empty());
    EXPECT_EQ(poping4, nullptr);
    EXPECT_TRUE(run.trace().ofKind("scene").empty()) << "the level stays";
    run.until(9.02);
    EXPECT_LT(run.level()->secondsLeft(), shown) << "the countdown steps on";
    if (GetParam() == 20) { EXPECT_FALSE(effectsOf(run.trace(), "train.mp3").empty()) << "the train loop plays on"; }
    // The second back key leaves for the level selection.
    run.trace().clear();
    run.back();
    std::vector<Json> scenes = run.trace().ofKind("scene");
    ASSERT_EQ(scenes.size(), 1u);
    EXPECT_EQ(scenes[0]["class"], "Level_Selection");
    EXPECT_EQ(scenes[0]["transition"], "fade");
}

INSTANTIATE_TEST_SUITE_P(Levels, Levels1720BackKey, ::testing::ValuesIn(kLevels), levelName);

// The back key cuts off a character's sound that is playing: the sound action's effect stops.
TEST(Levels1720BackKeySounds, CutsACharacterSoundAndATrainSound) {
    LevelRun run(20, {5});  // the toy-room boy's first step: "YE HEE.mp3" for 1 s
    run.tap(kPauseButton);  // touch is still off before 3 s: nothing opens
    EXPECT_TRUE(run.popups().empty());
    run.until(3.0);
    engine::RandomSource::game().queue({5});
    run.until(5.01);  // the boy's step at 5 s plays "YE HEE.mp3" again
    run.tap(kPauseButton);
    ASSERT_TRUE(mang_push_but);
    run.back();
    std::vector<Json> all = run.trace().events();
    size_t stopAll = 0, lastStart = 0;
    for (size_t i = 0; i < all.size(); ++i) {
        if (all[i]["kind"] == "stop_all_effects") stopAll = i;
        if (all[i]["kind"] == "effect" && all[i]["file"] == "YE HEE.mp3") lastStart = i;
    }
    EXPECT_GT(stopAll, lastStart) << "the boy's sound was playing when the back key came";
    EXPECT_FALSE(effectsOf(run.trace(), "train.mp3").empty());
}

class Levels1720Replay : public ::testing::TestWithParam<int> {};

TEST_P(Levels1720Replay, FromThePausePanelTheFirstBackKeyLeaves) {
    LevelRun run(GetParam());
    run.until(4.0);
    run.tap(kPauseButton);
    run.until(5.5);
    run.trace().clear();
    run.tap(kPauseReplay);
    std::vector<Json> scenes = run.trace().ofKind("scene");
    ASSERT_EQ(scenes.size(), 1u);
    EXPECT_EQ(scenes[0]["class"], "Phase_17_18_19_20");
    EXPECT_EQ(scenes[0]["transition"], "none");
    EXPECT_FALSE(mang_push_but) << "the new scene's build clears it";
    EXPECT_EQ(poping4, nullptr);
    EXPECT_EQ(Which_Page, GetParam());
    run.game().untilSceneTime(1.0);
    run.trace().clear();
    run.back();
    scenes = run.trace().ofKind("scene");
    ASSERT_EQ(scenes.size(), 1u);
    EXPECT_EQ(scenes[0]["class"], "Level_Selection");
}

INSTANTIATE_TEST_SUITE_P(Levels, Levels1720Replay, ::testing::ValuesIn(kLevels), levelName);

// Level 20's loops: a 1 s train sound every 1.1 s and a 1 s horn every 6 s, each cut by its sound
// action after 1 s.
TEST(Levels1720TrainSounds, TrainEveryOnePointOneSecondsHornEverySixEachForOneSecond) {
    LevelRun run(20);
    run.until(13.3);
    std::vector<Json> trains = effectsOf(run.trace(), "train.mp3");
    std::vector<Json> horns = effectsOf(run.trace(), "train horn.mp3");
    ASSERT_GE(trains.size(), 11u);
    for (size_t i = 1; i < trains.size(); ++i)
        EXPECT_NEAR(trains[i]["t"].get<double>() - trains[i - 1]["t"].get<double>(), 1.1, 0.02);
    ASSERT_GE(horns.size(), 2u);
    EXPECT_NEAR(horns[1]["t"].get<double>() - horns[0]["t"].get<double>(), 6.0, 0.02);
    for (const Json& e : trains) {
        if (e["t"].get<double>() > run.trace().ofKind("effect").back()["t"].get<double>() - 1.1) continue;
        EXPECT_TRUE(stopped(run.trace(), e));
    }
}

// By every route out of level 20 the loops end with the scene: no train or horn starts after it,
// and the sound still playing is not stopped by them (it plays to the end of its file).
struct ExitCase {
    const char* name;
    std::vector<Vec2> taps;  // after the pause button, once the panel has grown
    bool back;               // the back key instead
    const char* next;        // the scene that follows
};
class Levels1720TrainsEnd : public ::testing::TestWithParam<ExitCase> {};

TEST_P(Levels1720TrainsEnd, NoTrainSoundStartsOnceTheSceneHasEnded) {
    const ExitCase& c = GetParam();
    LevelRun run(20);
    run.until(5.0);
    if (!c.back) {
        run.tap(kPauseButton);
        run.until(6.5);
        for (Vec2 p : c.taps) run.tap(p);
    } else {
        run.back();
    }
    // The fade of a route through the level selection ends 1.5 s later; then no scene of level 20 runs.
    run.game().wait(1.6);
    ASSERT_EQ(run.game().lastScene(), c.next);
    run.trace().clear();
    run.game().wait(12);
    std::vector<Json> trains = effectsOf(run.trace(), "train.mp3");
    std::vector<Json> horns = effectsOf(run.trace(), "train horn.mp3");
    if (std::string(c.next) == "Phase_17_18_19_20") {
        // The replay's new level runs its own loops, once each: one train per 1.1 s, not two.
        EXPECT_NEAR(static_cast<double>(trains.size()), 12 / 1.1, 1.0);
        EXPECT_LE(horns.size(), 3u);
    } else {
        EXPECT_TRUE(trains.empty());
        EXPECT_TRUE(horns.empty());
    }
}

const ExitCase kExits[] = {
    {"BackKey", {}, true, "Level_Selection"},
    {"Menu", {kPauseMenu}, false, "Level_Selection"},
    {"Replay", {kPauseReplay}, false, "Phase_17_18_19_20"},
};
INSTANTIATE_TEST_SUITE_P(Routes, Levels1720TrainsEnd, ::testing::ValuesIn(kExits),
                         [](const ::testing::TestParamInfo<ExitCase>& p) { return std::string(p.param.name); });

// The menu asks the level to stop its long-running sounds before the fade: from then on no train
// starts, and the one playing is left to play out.
TEST(Levels1720MenuEndsTrains, AtOnceAndLeavesTheSoundPlaying) {
    LevelRun run(20);
    run.until(5.0);
    run.tap(kPauseButton);
    run.until(6.62);  // a train sound started at 6.6 s
    std::vector<Json> playing = effectsOf(run.trace(), "train.mp3");
    ASSERT_FALSE(playing.empty());
    run.tap(kPauseMenu);
    size_t after = run.trace().events().size();
    run.game().wait(3);
    std::vector<Json> events = run.trace().events();
    for (size_t i = after; i < events.size(); ++i) {
        EXPECT_FALSE(events[i]["kind"] == "effect" && events[i]["file"] == "train.mp3") << "t " << events[i]["t"];
        EXPECT_FALSE(events[i]["kind"] == "effect_stop" && events[i]["id"] == playing.back()["id"])
            << "the train sound playing is not cut";
    }
}

// With a level number outside 17 to 20 the scene has the HUD column, the divider and the
// countdown, but no pictures: a tap on the picture area does nothing, and the hint button plays
// its sound and nothing else.
class Levels1720NoLevel : public ::testing::TestWithParam<int> {};

TEST_P(Levels1720NoLevel, HudAndCountdownOnlyTapsMeetNothing) {
    LevelRun run(GetParam());
    EXPECT_EQ(run.level()->block, nullptr);
    EXPECT_EQ(run.level()->leftBackground, nullptr);
    EXPECT_EQ(run.level()->leftDiffSprites[0], nullptr);
    ASSERT_NE(run.level()->hud.hintButton, nullptr);
    ASSERT_NE(run.level()->hud.pauseButton, nullptr);
    bool divider = false;
    for (engine::Node* child : run.level()->getChildren())
        divider = divider || std::string(child->typeName()) == "DrawNode";
    EXPECT_TRUE(divider);
    for (int slot = 0; slot <= Phase_17_18_19_20_data::kToyRoomBoy; ++slot)
        EXPECT_EQ(run.character(slot, Side::Left), nullptr);

    run.until(4.02);
    EXPECT_EQ(run.timeText(), "59");
    EXPECT_TRUE(run.effects().empty()) << "no instruction voice";
    size_t children = run.level()->getChildren().size();
    for (Vec2 p : {Vec2{55, 165}, Vec2{300, 400}, Vec2{800, 300}}) run.tap(p);
    EXPECT_TRUE(run.effects().empty());
    EXPECT_EQ(run.level()->foundCount, 0);
    run.tap(kHintButton);
    EXPECT_EQ(run.effects(), std::vector<std::string>{"Other button.mp3"});
    EXPECT_EQ(run.level()->hints.hintParticleLeft, nullptr);
    EXPECT_EQ(run.level()->getChildren().size(), children) << "taps and the hint add nothing";
    run.until(10.02);
    EXPECT_EQ(run.timeText(), "53");
}

INSTANTIATE_TEST_SUITE_P(Levels, Levels1720NoLevel, ::testing::Values(0, 16, 21), levelName);

}  // namespace
}  // namespace levels1720
