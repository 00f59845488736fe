// The character pairs of levels 11 and 12 with the game's random source
// scripted: every step of every idle cycle and sad spell on both copies over
// the first 40 s, with the sounds they play; the sad timers firing 35 s, 70 s
// after the build whatever the taps; the tap that ends a sad mood; and level
// 11's baby claps, whose clapping loop stops when its scene ends by any route.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>

#include "levels/Phase11.h"
#include "levels/Phase12.h"
#include "levels912_scenario.h"

using namespace engine;
using namespace levels912_test;
using single_level::CharacterPair;
using single_level::Levels912Form;

namespace {

constexpr double kFrame = 1.0 / 60;
const Vec2 kTimerPlate{511, 734};
const Vec2 kPauseButton{511, 585};
const Vec2 kPauseReplay{730, 350}, kPauseMenu{310, 350};

const ClassCase& classCase(const std::string& name) {
    for (const ClassCase& c : classCases())
        if (c.name == name) return c;
    throw std::runtime_error("no class " + name);
}

struct Anim {
    std::string name;
    bool loop = false;
    bool operator==(const Anim&) const = default;
};
void PrintTo(const Anim& a, std::ostream* out) { *out << a.name << (a.loop ? " (loop)" : ""); }

// What track 0 of a copy plays and has queued, in order.
std::vector<Anim> track(const SkeletonNode* copy) {
    std::vector<Anim> out;
    const AnimationState& state = copy->getAnimationState();
    if (auto current = state.current(0)) out.push_back({current->name, current->loop});
    for (const TrackEntryInfo& entry : state.queued(0)) out.push_back({entry.name, entry.loop});
    return out;
}
// The last entries of a copy's track, as many as `expected` has.
std::vector<Anim> tail(const SkeletonNode* copy, const std::vector<Anim>& expected) {
    std::vector<Anim> all = track(copy);
    size_t n = std::min(all.size(), expected.size());
    return std::vector<Anim>(all.end() - static_cast<long>(n), all.end());
}

// One step of a character: at `t` seconds its copies' tracks end with these entries (the right
// copy's the left one's unless given).
struct Step {
    double t;
    std::string who;
    std::vector<Anim> left, right = {};
};

// The characters a level's steps name, by the names of the steps.
using Cast = std::map<std::string, std::function<CharacterPair&(Levels912Form*)>>;

// The trace time at which the level's scene started running.
double sceneStart(Level912& s) {
    double start = 0;
    for (const Json& e : s.trace().ofKind("scene")) start = e["t"];
    return start;
}

// The sound effects of `files` started until now: (seconds after the scene's start, file).
std::vector<std::pair<double, std::string>> soundsOf(Level912& s, const std::vector<std::string>& files) {
    const double start = sceneStart(s);
    std::vector<std::pair<double, std::string>> out;
    for (const Json& e : s.trace().ofKind("effect"))
        if (std::find(files.begin(), files.end(), e["file"]) != files.end())
            out.push_back({std::round((e["t"].get<double>() - start) * 100) / 100, e["file"]});
    return out;
}

// Plays the level untouched to 40 s: each step lands on the frame of its time, not one before.
void playSteps(Level912& s, const Cast& cast, std::vector<Step> steps) {
    std::stable_sort(steps.begin(), steps.end(), [](const Step& a, const Step& b) { return a.t < b.t; });
    for (const Step& step : steps) {
        CharacterPair& pair = cast.at(step.who)(s.level());
        const std::vector<Anim>& right = step.right.empty() ? step.left : step.right;
        s.until(step.t - kFrame);
        if (s.now() < step.t - kFrame / 2) {  // the frame before: not yet
            EXPECT_NE(tail(pair.left, step.left), step.left) << step.who << " early, before " << step.t;
        }
        s.until(step.t);
        EXPECT_EQ(tail(pair.left, step.left), step.left) << step.who << " left at " << step.t;
        EXPECT_EQ(tail(pair.right, right), right) << step.who << " right at " << step.t;
    }
}

// Steps of a character that repeat every `every` seconds from `first` to 40 s.
void addEvery(std::vector<Step>& steps, const std::string& who, double first, double every,
              const std::vector<Anim>& left, const std::vector<Anim>& right = {}) {
    for (double t = first; t <= 40; t += every) steps.push_back({t, who, left, right});
}

Cast level11Cast() {
    return {{"granny", [](Levels912Form* l) -> CharacterPair& { return static_cast<Phase11*>(l)->granny; }},
            {"dog", [](Levels912Form* l) -> CharacterPair& { return static_cast<Phase11*>(l)->dog; }},
            {"baby", [](Levels912Form* l) -> CharacterPair& { return static_cast<Phase11*>(l)->baby; }},
            {"sun", [](Levels912Form* l) -> CharacterPair& { return static_cast<Phase11*>(l)->sun; }}};
}

Cast level12Cast() {
    return {{"boy1", [](Levels912Form* l) -> CharacterPair& { return static_cast<Phase12*>(l)->boy1; }},
            {"boy2", [](Levels912Form* l) -> CharacterPair& { return static_cast<Phase12*>(l)->boy2; }},
            {"boy3", [](Levels912Form* l) -> CharacterPair& { return static_cast<Phase12*>(l)->boy3; }}};
}

const std::vector<std::string> kLevel11Sounds = {"clap.mp3", "happy.mp3", "teasing.mp3", "eye 1.mp3", "eye 2.mp3",
                                                 "granne eye rotate.mp3", "granne eye rotate 2.mp3"};
const std::vector<std::string> kLevel12Sounds = {"EYE DOWN.mp3", "EYE ROTATION 1 side.mp3", "EYE UP DOWN.mp3"};

// The random values the untouched level 11 draws: the sun at 3, 9, 15, 21, 27 and 33 s, the
// granny's and then the baby's sad choice at 35 s, the sun at 39 s.
const std::vector<uint32_t> kLevel11Randoms = {0, 1, 2, 0, 1, 2, 2, 1, 1};

TEST(Level11Characters, EveryStepOfTheFourPairsAndItsSoundsOverFortySeconds) {
    Level912 s(classCase("Phase11"), kLevel11Randoms);
    const Anim grannyIdle{"granny_Idle_iblink", true}, babyIdle{"happy_idle_iblink", true};
    std::vector<Step> steps = {
        {3, "granny", {{"granny_Idle_iblink_stop"}}},
        {9, "granny", {{"granny_looking_up"}}},
        {15, "granny", {{"granny_looking_right"}}},
        {21, "granny", {{"granny_looking_left"}}},
        {27, "granny", {{"granny_looking_down"}}},
        {33, "granny", {{"granny_Idle_iblink_stop"}}},
        {35, "granny", {{"granny_looking_down_sad"}, {"granny_Idle_sad", true}}},  // r = 2
        {39, "granny", {{"granny_Idle_iblink_stop"}}},  // the sad timer set her back to step 1

        {3, "baby", {{"final_extra_smile"}}},
        {7, "baby", {{"happy"}}},
        {11, "baby", {{"final_happy_iblink"}}},
        {15, "baby", {{"looking_arround_happy"}}},
        {19, "baby", {{"happy_idle"}}},
        {23, "baby", {{"clapping_ani"}}},
        {27, "baby", {{"final_extra_smile"}}},
        {31, "baby", {{"happy"}}},
        // Its step of 35 s comes before its sad timer in the same frame; r = 1.
        {35, "baby", {{"final_happy_iblink"}, {"looking_arround_sad"}, {"sad", true}}},
        {36, "baby", {{"sad", true}, babyIdle}},

        {3, "sun", {{"Ideal"}, {"Ideal_iblink", true}}},
        {9, "sun", {{"Lookaround"}, {"Ideal_iblink", true}}},
        {15, "sun", {{"Round"}, {"Ideal_iblink", true}}},
        {21, "sun", {{"Ideal"}, {"Ideal_iblink", true}}},
        {27, "sun", {{"Lookaround"}, {"Ideal_iblink", true}}},
        {33, "sun", {{"Round"}, {"Ideal_iblink", true}}},
        {39, "sun", {{"Lookaround"}, {"Ideal_iblink", true}}},
    };
    for (double t : {4, 10, 16, 22, 28, 34, 40}) steps.push_back({t, "granny", {grannyIdle}});
    for (double t : {4, 8, 12, 16, 20, 24, 28, 32}) steps.push_back({t, "baby", {babyIdle}});
    // The left dog blinks once, the right one blinks on until "idle" is queued behind it.
    addEvery(steps, "dog", 3, 3, {{"idle_iblink"}}, {{"idle_iblink", true}});
    addEvery(steps, "dog", 4, 3, {{"idle", true}});
    playSteps(s, level11Cast(), steps);

    auto* level = static_cast<Phase11*>(s.level());
    EXPECT_EQ(level->granny.sadFlag, 1);
    EXPECT_EQ(level->baby.sadFlag, 1);
    const std::vector<std::pair<double, std::string>> sounds = {
        {-0.02, "clap.mp3"},   // the build's clap, a frame before the scene starts running
        {2, "clap.mp3"},       // and its echo
        {3, "happy.mp3"},      {7, "teasing.mp3"},
        {9, "granne eye rotate.mp3"},
        {15, "granne eye rotate 2.mp3"}, {15, "eye 1.mp3"},
        {17, "eye 2.mp3"},     {19, "happy.mp3"},
        {21, "granne eye rotate.mp3"},
        {23, "clap.mp3"},      // the clapping loop
        {25, "clap.mp3"},      // the single clap after it
        {27, "granne eye rotate 2.mp3"}, {27, "happy.mp3"},
        {31, "teasing.mp3"},
        {35, "granne eye rotate 2.mp3"}, {35, "eye 1.mp3"},  // the sad choices
        {37, "eye 2.mp3"},
    };
    EXPECT_EQ(soundsOf(s, kLevel11Sounds), sounds);
}

TEST(Level11Characters, TheBuildsClapStopsAtTheFirstStepAndTheClappingLoopAfterOneSecond) {
    Level912 s(classCase("Phase11"));
    s.until(24.5);
    std::vector<Json> claps;
    for (const Json& e : s.trace().ofKind("effect"))
        if (e["file"] == "clap.mp3") claps.push_back(e);
    ASSERT_EQ(claps.size(), 3u);
    EXPECT_FALSE(claps[0]["loop"].get<bool>());
    EXPECT_FALSE(claps[1]["loop"].get<bool>());
    EXPECT_TRUE(claps[2]["loop"].get<bool>());
    std::map<unsigned, double> stoppedAt;
    for (const Json& e : s.trace().ofKind("effect_stop")) stoppedAt.emplace(e["id"].get<unsigned>(), e["t"].get<double>());
    const double start = sceneStart(s);
    ASSERT_TRUE(stoppedAt.count(claps[0]["id"]));
    EXPECT_NEAR(stoppedAt[claps[0]["id"]] - start, 3, 0.01);
    ASSERT_TRUE(stoppedAt.count(claps[2]["id"]));
    EXPECT_NEAR(stoppedAt[claps[2]["id"]] - start, 24, 0.01);
    EXPECT_FALSE(AudioEngine::shared().isEffectPlaying(claps[2]["id"]));
}

// How a scene can end while the baby's clapping loop sounds (from 23 s to 24 s).
struct EndCase {
    std::string name;
    std::function<void(Level912&)> end;
};
void PrintTo(const EndCase& c, std::ostream* out) { *out << c.name; }

class ClappingLoopEnd : public ::testing::TestWithParam<EndCase> {};

TEST_P(ClappingLoopEnd, StopsWhenTheSceneEnds) {
    Level912 s(classCase("Phase11"));
    s.until(21.5);
    s.tap(kPauseButton);  // the pause panel has grown in by 22.5 s
    s.until(23.5);
    unsigned loopId = 0;
    for (const Json& e : s.trace().ofKind("effect"))
        if (e["file"] == "clap.mp3" && e["loop"].get<bool>()) loopId = e["id"];
    ASSERT_NE(loopId, 0u);
    ASSERT_TRUE(AudioEngine::shared().isEffectPlaying(loopId));
    const size_t scenes = s.game().scenes().size();
    GetParam().end(s);
    EXPECT_GT(s.game().scenes().size(), scenes) << "no new scene took the level's place";
    EXPECT_FALSE(AudioEngine::shared().isEffectPlaying(loopId));
    bool stopped = false;
    for (const Json& e : s.trace().ofKind("effect_stop")) stopped = stopped || e["id"] == loopId;
    EXPECT_TRUE(stopped);
}

// Within the second the loop sounds: the replay and the menu of the pause panel end the scene at
// once; the back key first removes the popup, then leaves through a 1.5 s fade.
INSTANTIATE_TEST_SUITE_P(Level11, ClappingLoopEnd,
                         ::testing::Values(EndCase{"ReplayFromThePausePanel",
                                                   [](Level912& s) {
                                                       s.tap(kPauseReplay);
                                                       s.frames(2);
                                                   }},
                                           EndCase{"MenuFromThePausePanel",
                                                   [](Level912& s) {
                                                       s.tap(kPauseMenu);
                                                       s.frames(2);
                                                   }},
                                           EndCase{"BackKey",
                                                   [](Level912& s) {
                                                       s.back();
                                                       s.back();
                                                       s.frames(120);
                                                   }}),
                         [](const ::testing::TestParamInfo<EndCase>& info) { return info.param.name; });

TEST(Level11Characters, StopLevelSoundsStopsTheClappingLoop) {
    Level912 s(classCase("Phase11"));
    s.until(23.2);
    auto* level = static_cast<Phase11*>(s.level());
    ASSERT_NE(level->clapLoopEffectId, 0u);
    ASSERT_TRUE(AudioEngine::shared().isEffectPlaying(level->clapLoopEffectId));
    level->stopLevelSounds();
    EXPECT_FALSE(AudioEngine::shared().isEffectPlaying(level->clapLoopEffectId));
}

// The random values the untouched level 12 draws at 35 s: boy3's, boy1's and boy2's sad choices.
const std::vector<uint32_t> kLevel12Randoms = {0, 1, 2};

TEST(Level12Characters, EveryStepOfTheThreeBoysAndItsSoundsOverFortySeconds) {
    Level912 s(classCase("Phase12"), kLevel12Randoms);
    const Anim doorIdle{"behind_the_door_idle", true}, doorBlink{"behind_the_door_idle_iblink", true};
    const Anim sideBlink{"room_3_perfect_side_face_idle_iblink", true};
    const Anim frontBlink{"front_look_idle_iblink", true}, frontIdle{"front_look_idle", true};
    std::vector<Step> steps = {
        {3, "boy1", {doorBlink}},
        {7, "boy1", {{"behind_the_door_idle_looking_down"}}},
        {11, "boy1", {{"behind_the_door_idle_looking_left"}}},
        {15, "boy1", {{"behind_the_door_idle_looking_up"}}},
        {19, "boy1", {doorBlink}},
        {23, "boy1", {{"behind_the_door_idle_looking_down"}}},
        {27, "boy1", {{"behind_the_door_idle_looking_left"}}},
        {31, "boy1", {{"behind_the_door_idle_looking_up"}}},
        // The blink step of 35 s, then the sad timer in the same frame (r = 1); the return to idle
        // 1 s after the step still comes.
        {35, "boy1", {doorBlink, {"behind_the_door_idle_looking_left_sad"}, {"behind_the_door_idle_sad", true}}},
        {36, "boy1", {{"behind_the_door_idle_sad", true}, doorIdle}},

        // boy2's glance of 34 s returns to his blink in the frame of his sad timer, after it (r = 2).
        {35, "boy2",
         {{"room_3_perfect_side_right_view_idle_iblink_sad"}, {"room_3_perfect_side_face_idle_sad", true}, sideBlink}},

        {35, "boy3", {{"front_look_idle_iblink_sad"}, {"front_look_idle_sad", true}}},  // r = 0
    };
    for (double t : {4, 8, 12, 16, 20, 24, 28, 32}) steps.push_back({t, "boy1", {doorIdle}});
    for (double t = 4; t <= 34; t += 5) steps.push_back({t, "boy2", {{"room_3_perfect_side_face_right_vie"}}});
    for (double t = 5; t <= 30; t += 5) steps.push_back({t, "boy2", {sideBlink}});
    for (double t = 3; t <= 33; t += 6) steps.push_back({t, "boy3", {frontBlink}});
    for (double t = 4; t <= 34; t += 6) steps.push_back({t, "boy3", {frontIdle}});
    playSteps(s, level12Cast(), steps);

    s.until(40);  // all three stay sad: their ticks play nothing
    auto* level = static_cast<Phase12*>(s.level());
    for (const CharacterPair* boy : {&level->boy1, &level->boy2, &level->boy3}) EXPECT_EQ(boy->sadFlag, 1);
    EXPECT_EQ(track(level->boy3.left).back(), (Anim{"front_look_idle_sad", true}));
    const std::vector<std::pair<double, std::string>> sounds = {
        {7, "EYE DOWN.mp3"},  {11, "EYE ROTATION 1 side.mp3"}, {15, "EYE UP DOWN.mp3"},
        {23, "EYE DOWN.mp3"}, {27, "EYE ROTATION 1 side.mp3"}, {31, "EYE UP DOWN.mp3"},
        {35, "EYE ROTATION 1 side.mp3"},  // boy1's sad choice
        {35, "EYE ROTATION 1 side.mp3"},  // boy2's
    };
    EXPECT_EQ(soundsOf(s, kLevel12Sounds), sounds);
}

// The characters of each level that turn sad, and what a tap brings back.
struct Mooded {
    std::string who;
    std::vector<Anim> afterReset;
};
struct MoodCase {
    std::string name;
    Cast cast;
    std::vector<Mooded> sad;
    std::vector<std::string> unmoved;  // skeleton files whose animation no mood changes
};
void PrintTo(const MoodCase& c, std::ostream* out) { *out << c.name; }

const std::vector<MoodCase>& moodCases() {
    static const std::vector<MoodCase> cases = {
        {"Phase11",
         level11Cast(),
         {{"granny", {{"granny_Idle_iblink", true}}}, {"baby", {{"clapping_ani", true}}}},
         {}},
        {"Phase12",
         level12Cast(),
         {{"boy1", {{"behind_the_door_idle", true}}},
          {"boy2", {{"room_3_perfect_side_face_idle", true}}},
          {"boy3", {{"front_look_idle", true}}}},
         {"fan.json"}},
    };
    return cases;
}

class SadMoods : public ::testing::TestWithParam<MoodCase> {};

// Taps every 4 s (each touch end schedules some sad timers again) do not move the 35 s rhythm.
TEST_P(SadMoods, TurnSadAtThirtyFiveAndSeventySecondsWhateverTheTaps) {
    const MoodCase& c = GetParam();
    Level912 s(classCase(c.name));
    for (double t : {34.5, 69.5}) {
        for (double tap = t - 30.5; tap < t - 1; tap += 4) {
            s.until(tap);
            s.tap(kTimerPlate);
        }
        s.until(t + 0.5 - kFrame);
        for (const Mooded& m : c.sad) EXPECT_EQ(c.cast.at(m.who)(s.level()).sadFlag, 0) << m.who << " before " << t + 0.5;
        s.until(t + 0.5);
        for (const Mooded& m : c.sad) EXPECT_EQ(c.cast.at(m.who)(s.level()).sadFlag, 1) << m.who << " at " << t + 0.5;
        s.until(t + 1);
        s.tap(kTimerPlate);
    }
}

TEST_P(SadMoods, TheNextTapAnywhereBringsBackTheAfterResetLoopOnBothCopiesAtOnce) {
    const MoodCase& c = GetParam();
    Level912 s(classCase(c.name));
    s.until(30);
    std::map<std::string, Anim> before;
    for (const Mooded& m : c.sad) before[m.who] = track(c.cast.at(m.who)(s.level()).left).back();
    s.tap(kTimerPlate);  // no one is sad: nothing is queued
    for (const Mooded& m : c.sad) EXPECT_EQ(track(c.cast.at(m.who)(s.level()).left).back(), before[m.who]) << m.who;

    s.until(35.5);
    s.tap(kTimerPlate);
    for (const Mooded& m : c.sad) {
        CharacterPair& pair = c.cast.at(m.who)(s.level());
        EXPECT_EQ(pair.sadFlag, 0) << m.who;
        EXPECT_EQ(track(pair.left), m.afterReset) << m.who;
        EXPECT_EQ(track(pair.right), m.afterReset) << m.who;
    }
    for (const std::string& json : c.unmoved)
        for (SkeletonNode* copy : s.skeletons(json)) EXPECT_EQ(track(copy).front().name, "animation") << json;
}

INSTANTIATE_TEST_SUITE_P(Levels1112, SadMoods, ::testing::ValuesIn(moodCases()), ClassName());

TEST(Level11Characters, AfterTheMoodResetTheBabysNextTickPlaysStepOne) {
    Level912 s(classCase("Phase11"));
    s.until(36);
    s.tap(kTimerPlate);
    auto* level = static_cast<Phase11*>(s.level());
    s.until(39 - kFrame);
    s.trace().clear();
    s.until(39);
    EXPECT_EQ(track(level->baby.left).back(), (Anim{"final_extra_smile"}));
    EXPECT_TRUE(s.played("happy.mp3"));
    EXPECT_EQ(level->baby.expressionStep, 2);
}

TEST(Level12Characters, AfterTheMoodResetBoyOnesNextTickPlaysTheBlink) {
    Level912 s(classCase("Phase12"));
    s.until(36);
    s.tap(kTimerPlate);
    auto* level = static_cast<Phase12*>(s.level());
    s.until(39);
    EXPECT_EQ(track(level->boy1.left).back(), (Anim{"behind_the_door_idle_iblink", true}));
    EXPECT_EQ(level->boy1.expressionStep, 2);
}

}  // namespace
