// What the characters of levels 11 and 12 do beyond the tables of the
// levels 9-12 character tests: level 11's baby claps (the build's clap
// stopped by the first step, the clapping loop stopped 1 s after its step,
// and stopped too when the scene ends within that second, by any route), the
// step that follows a mood reset, and a tap with no one sad changing nothing.
#include <gtest/gtest.h>

#include <functional>
#include <map>

#include "level_scenario.h"
#include "levels/Phase11.h"
#include "levels/Phase12.h"

using namespace engine;
using namespace level_test;
using single_level::CharacterPair;
using single_level::Levels912Form;

namespace {

const Vec2 kTimerPlate{511, 734};
const Vec2 kPauseButton{511, 585};
const Vec2 kPauseReplay{730, 350}, kPauseMenu{310, 350};

const LevelCase& classCase(const std::string& name) {
    for (const LevelCase& c : formLevelCases())
        if (c.name == name) return c;
    throw std::runtime_error("no class " + name);
}

// The last entry on track 0 of a copy: its name and whether it loops.
std::pair<std::string, bool> lastOnTrack(const SkeletonNode* copy) {
    const AnimationState& state = copy->getAnimationState();
    std::vector<TrackEntryInfo> queued = state.queued(0);
    if (!queued.empty()) return {queued.back().name, queued.back().loop};
    if (auto current = state.current(0)) return {current->name, current->loop};
    return {"", false};
}

// The trace time at which the level's scene started running.
double sceneStart(LevelScenario& s) {
    double start = 0;
    for (const Json& e : s.trace().ofKind("scene")) start = e["t"];
    return start;
}

// The looping clap of the baby's first clapping step (23 s), once it has started.
unsigned clapLoopId(LevelScenario& s) {
    for (const Json& e : s.trace().ofKind("effect"))
        if (e["file"] == "clap.mp3" && e["loop"].get<bool>()) return e["id"];
    return 0;
}

bool stopped(LevelScenario& s, unsigned id) {
    for (const Json& e : s.trace().ofKind("effect_stop"))
        if (e["id"] == id) return true;
    return false;
}

TEST(Level11Claps, TheBuildsClapStopsAtTheFirstStepAndTheClappingLoopOneSecondAfterItsStep) {
    LevelScenario s(classCase("Phase11"));
    s.until(24.5);
    std::vector<Json> claps;
    for (const Json& e : s.trace().ofKind("effect"))
        if (e["file"] == "clap.mp3") claps.push_back(e);
    ASSERT_EQ(claps.size(), 3u);  // the build's, its echo at 2 s, the loop at 23 s
    EXPECT_FALSE(claps[0]["loop"].get<bool>());
    EXPECT_FALSE(claps[1]["loop"].get<bool>());
    EXPECT_TRUE(claps[2]["loop"].get<bool>());
    std::map<unsigned, double> firstStop;
    for (const Json& e : s.trace().ofKind("effect_stop"))
        firstStop.emplace(e["id"].get<unsigned>(), e["t"].get<double>());
    const double start = sceneStart(s);
    ASSERT_TRUE(firstStop.count(claps[0]["id"]));
    EXPECT_NEAR(firstStop[claps[0]["id"]] - start, 3, 0.001);
    ASSERT_TRUE(firstStop.count(claps[2]["id"]));
    EXPECT_NEAR(firstStop[claps[2]["id"]] - start, 24, 0.001);
    EXPECT_FALSE(AudioEngine::shared().isEffectPlaying(claps[2]["id"]));
}

TEST(Level11Claps, StopLevelSoundsStopsTheClappingLoop) {
    LevelScenario s(classCase("Phase11"));
    s.until(23.2);
    auto* level = static_cast<Phase11*>(s.level());
    ASSERT_NE(level->clapLoopEffectId, 0u);
    ASSERT_TRUE(AudioEngine::shared().isEffectPlaying(level->clapLoopEffectId));
    level->stopLevelSounds();
    EXPECT_FALSE(AudioEngine::shared().isEffectPlaying(level->clapLoopEffectId));
}

// How a scene can end while the clapping loop sounds (from 23 s to 24 s), the pause panel showing.
struct EndCase {
    std::string name;
    std::function<void(LevelScenario&)> end;
};
void PrintTo(const EndCase& c, std::ostream* out) { *out << c.name; }

class ClappingLoopEnd : public ::testing::TestWithParam<EndCase> {};

TEST_P(ClappingLoopEnd, StopsWhenTheSceneEnds) {
    LevelScenario s(classCase("Phase11"));
    s.until(21.5);
    s.tap(kPauseButton);  // the pause panel has grown in by 22.5 s
    s.until(23.5);
    const unsigned loopId = clapLoopId(s);
    ASSERT_NE(loopId, 0u);
    ASSERT_TRUE(AudioEngine::shared().isEffectPlaying(loopId));
    const size_t scenes = s.game().scenes().size();
    GetParam().end(s);
    EXPECT_GT(s.game().scenes().size(), scenes) << "no new scene took the level's place";
    EXPECT_FALSE(AudioEngine::shared().isEffectPlaying(loopId));
    EXPECT_TRUE(stopped(s, loopId));
}

// The replay and the menu of the pause panel end the scene at once; the back key first removes
// the popup, then leaves through a 1.5 s fade.
INSTANTIATE_TEST_SUITE_P(Level11, ClappingLoopEnd,
                         ::testing::Values(EndCase{"ReplayFromThePausePanel",
                                                   [](LevelScenario& s) {
                                                       s.tap(kPauseReplay);
                                                       s.frames(2);
                                                   }},
                                           EndCase{"MenuFromThePausePanel",
                                                   [](LevelScenario& s) {
                                                       s.tap(kPauseMenu);
                                                       s.frames(2);
                                                   }},
                                           EndCase{"BackKey",
                                                   [](LevelScenario& s) {
                                                       s.back();
                                                       s.back();
                                                       s.frames(120);
                                                   }}),
                         [](const ::testing::TestParamInfo<EndCase>& p) { return p.param.name; });

// The level goes on through the 1.5 s fade the back key starts: a clapping loop that begins in the
// fade is stopped when the fade ends and the scene goes, before its step's return to idle would.
TEST(Level11Claps, ALoopStartedDuringTheBackKeysFadeStopsWhenTheSceneGoes) {
    LevelScenario s(classCase("Phase11"));
    s.until(21.6);
    s.back();  // the fade ends at 23.1 s of the level's time
    const double leftAt = s.now();
    const double start = sceneStart(s);
    s.frames(120);
    ASSERT_EQ(s.game().lastScene(), "Level_Selection");
    const unsigned loopId = clapLoopId(s);
    ASSERT_NE(loopId, 0u) << "no clapping step in the fade";
    EXPECT_FALSE(AudioEngine::shared().isEffectPlaying(loopId));
    double stoppedAt = -1;
    for (const Json& e : s.trace().ofKind("effect_stop"))
        if (e["id"] == loopId) stoppedAt = e["t"].get<double>() - start;
    EXPECT_NEAR(stoppedAt, leftAt + 1.5, 0.05);
}

// A character whose cycle restarts at step 1 after a sad spell, and what that step queues.
struct NextStepCase {
    std::string name;
    std::string level;
    std::function<CharacterPair&(Levels912Form*)> character;
    double tick;  // its first tick after the tap at 36 s that ends the sad mood of 35 s
    std::pair<std::string, bool> firstStep;
};
void PrintTo(const NextStepCase& c, std::ostream* out) { *out << c.name; }

class AfterTheMoodReset : public ::testing::TestWithParam<NextStepCase> {};

TEST_P(AfterTheMoodReset, TheNextTickPlaysStepOne) {
    const NextStepCase& c = GetParam();
    LevelScenario s(classCase(c.level));
    s.until(36);
    s.tap(kTimerPlate);
    CharacterPair& pair = c.character(static_cast<Levels912Form*>(s.level()));
    ASSERT_EQ(pair.sadFlag, 0);
    s.until(c.tick);
    EXPECT_EQ(lastOnTrack(pair.left), c.firstStep);
    EXPECT_EQ(lastOnTrack(pair.right), c.firstStep);
    EXPECT_EQ(pair.expressionStep, 2);
}

INSTANTIATE_TEST_SUITE_P(
    Levels1112, AfterTheMoodReset,
    ::testing::Values(
        // The baby's step of 35 s was its third; the sad timer took it back to the first.
        NextStepCase{"Baby",
                     "Phase11",
                     [](Levels912Form* l) -> CharacterPair& { return static_cast<Phase11*>(l)->baby; },
                     39,
                     {"final_extra_smile", false}},
        NextStepCase{"BoyBehindTheDoor",
                     "Phase12",
                     [](Levels912Form* l) -> CharacterPair& { return static_cast<Phase12*>(l)->boy1; },
                     39,
                     {"behind_the_door_idle_iblink", true}}),
    [](const ::testing::TestParamInfo<NextStepCase>& p) { return p.param.name; });

// A tap while no one is sad queues nothing on any character.
TEST(Levels1112Moods, ATapWithNoOneSadChangesNoAnimation) {
    for (const char* name : {"Phase11", "Phase12"}) {
        SCOPED_TRACE(name);
        LevelScenario s(classCase(name));
        s.until(30);
        std::vector<std::pair<std::string, bool>> before;
        std::vector<SkeletonNode*> all = screens_test::all<SkeletonNode>(s.level());
        for (SkeletonNode* copy : all) before.push_back(lastOnTrack(copy));
        s.tap(kTimerPlate);
        for (size_t i = 0; i < all.size(); ++i) EXPECT_EQ(lastOnTrack(all[i]), before[i]) << all[i]->getSkeletonFile();
    }
}

}  // namespace
