// The characters of the single-level scenes of levels 9 to 12, as tables over
// the classes: every sound and animation call of their idle cycles and sad
// spells over the first 40 s with a scripted random source, the 35 s rhythm
// of the sad timers around a touch, and the tap that ends a sad mood.
#include <algorithm>
#include <numeric>

#include "level_scenario.h"
#include "levels/Phase10.h"
#include "levels/Phase11.h"
#include "levels/Phase12.h"
#include "levels/Phase9.h"

using namespace engine;
using namespace level_test;

namespace {

constexpr double kFrame = 1.0 / 60;

// The entries a character's copies end with on track 0 (the current one, then the queue): those
// the beat's calls added (they last a second at least, so they are all still there).
struct Calls {
    std::string skeleton;     // the ".json" file
    std::vector<int> copies;  // which of the skeletons made from it, in creation order
    std::vector<std::string> tail;
    bool lastLoops;
};

// What happens in the frame at `at`: every sound started in it, in order, and calls to check.
struct Beat {
    double at;
    std::vector<std::string> sounds;
    std::vector<Calls> calls;
};

struct CycleCase {
    std::string name;
    const LevelCase* level;
    std::vector<uint32_t> randoms;  // the random source's values, in the order the level draws them
    std::vector<Beat> beats;        // in time order; no sound starts between them
};

void PrintTo(const CycleCase& c, std::ostream* out) { *out << c.name; }

const LevelCase* classCase(const std::string& name) {
    for (const LevelCase& c : formLevelCases())
        if (c.name == name) return &c;
    return nullptr;
}

const char* const kEyeSide = "EYE ROTATION 1 side.mp3";
const char* const kEyeUpDown = "EYE UP DOWN.mp3";
const char* const kGrannyEye = "granne eye rotate.mp3";
const char* const kGrannyEye2 = "granne eye rotate 2.mp3";
const char* const kSunEyes = "EYE LEFT and RIGHT.mp3";
const char* const kClap = "clap.mp3";
const char* const kHappy = "happy.mp3";
const char* const kTeasing = "teasing.mp3";
const char* const kEye1 = "eye 1.mp3";
const char* const kEye2 = "eye 2.mp3";
const char* const kEyeDown = "EYE DOWN.mp3";

const std::vector<CycleCase>& cycleCases() {
    static const std::vector<CycleCase> cases = {
        // The boy: a step every 4 s from 3 s, back to his loop 1 s later; sad at 35 s with the
        // looking-around choice (5), whose sound comes again at 37 s; his 39 s tick plays nothing.
        {"Phase10",
         classCase("Phase10"),
         {5},
         {
             {3, {}, {{"front_main_character.json", {0, 1}, {"jula_sit_idle_iblink"}, false}}},
             {4, {}, {{"front_main_character.json", {0, 1}, {"jula_sit_idle"}, true}}},
             {7, {kEyeSide}, {{"front_main_character.json", {0, 1}, {"jula_see_to_left_side_girl_when_sit"}, false}}},
             {11, {kEyeSide}, {{"front_main_character.json", {0, 1}, {"jula_see_to_right_side_girl_when_sit"}, false}}},
             {15, {kEyeUpDown}, {{"front_main_character.json", {0, 1}, {"jula_see_to_up_when_sit"}, false}}},
             {19,
              {"BOY HAPPY.mp3"},
              {{"front_main_character.json", {0, 1}, {"jula_sit_idle_looking_around_happy"}, false}}},
             {20, {}, {{"front_main_character.json", {0, 1}, {"jula_sit_idle"}, true}}},
             {21, {"BOY HAPPY.mp3"}, {}},
             {23, {}, {{"front_main_character.json", {0, 1}, {"jula_sit_idle_iblink"}, false}}},
             {27, {kEyeSide}, {}},
             {31, {kEyeSide}, {}},
             {35,
              {kEyeUpDown, kEyeSide},
              {{"front_main_character.json",
                {0, 1},
                {"jula_see_to_up_when_sit", "jula_sit_idle_looking_around_sad", "jula_sit_idle_iblink_sad"},
                true}}},
             {36, {}, {{"front_main_character.json", {0, 1}, {"jula_sit_idle"}, true}}},
             {37, {kEyeSide}, {}},
             {39, {}, {{"front_main_character.json", {0, 1}, {"jula_sit_idle"}, true}}},
             {40, {}, {}},
         }},
        // The sun draws at 3, 9, 15, 21, 27, 33 and 39 s (1, 0, 2, 1, 0, 2, 1); at 35 s the granny's
        // sad timer (2) and then the boy's (0). The granny steps every 4 s from 3 s, the boy glances
        // every 5 s from 4 s, the dog blinks every 3 s from 3 s (its copies differently).
        {"Phase9",
         classCase("Phase9"),
         {1, 0, 2, 1, 0, 2, 2, 0, 1},
         {
             {3,
              {kSunEyes},
              {{"Granny.json", {0, 1}, {"garden_granny_Idle_iblink_stop"}, false},
               {"dogy.json", {0}, {"idle_iblink"}, false},
               {"dogy.json", {1}, {"idle_iblink"}, true},
               {"Sun.json", {0, 1}, {"Lookaround", "Ideal_iblink"}, true}}},
             {4,
              {kEyeSide},
              {{"Granny.json", {0, 1}, {"garden_granny_Idle_iblink_stop"}, false},
               {"dogy.json", {0, 1}, {"idle"}, true},
               {"side_main_character.json", {0, 1}, {"garden_2_right_view_idle_iblink"}, true}}},
             {5, {}, {{"side_main_character.json", {0, 1}, {"garden_2_idle_iblink"}, true}}},
             {7, {kGrannyEye}, {{"Granny.json", {0, 1}, {"garden_granny_looking_down"}, false}}},
             {9, {kEyeSide}, {{"Sun.json", {0, 1}, {"Ideal", "Ideal_iblink"}, true}}},
             {11, {kGrannyEye2}, {{"Granny.json", {0, 1}, {"garden_granny_looking_left"}, false}}},
             {14, {kEyeSide}, {}},
             {15,
              {kGrannyEye},
              {{"Granny.json", {0, 1}, {"garden_granny_looking_right"}, false},
               {"Sun.json", {0, 1}, {"Round", "Ideal_iblink"}, true}}},
             {19, {kGrannyEye2, kEyeSide}, {{"Granny.json", {0, 1}, {"garden_granny_looking_up"}, false}}},
             {21, {kSunEyes}, {}},
             {23, {}, {{"Granny.json", {0, 1}, {"garden_granny_Idle_iblink_stop"}, false}}},
             {24, {kEyeSide}, {}},
             {27, {kGrannyEye}, {}},
             {29, {kEyeSide}, {}},
             {31, {kGrannyEye2}, {}},
             {34, {kEyeSide}, {}},
             {35,
              {kGrannyEye, kGrannyEye2},
              {{"Granny.json",
                {0, 1},
                {"garden_granny_looking_right", "garden_granny_looking_down_sad", "granny_Idle_sad"},
                true},
               // The boy's return to idle from his 34 s glance comes in the same frame, after his sad timer.
               {"side_main_character.json",
                {0},
                {"garden_2_idle_iblink_sad", "garden_2_idle_sad", "garden_2_idle_iblink"},
                true},
               {"side_main_character.json",
                {1},
                {"garden_2_idle_sad", "garden_2_idle_sad", "garden_2_idle_iblink"},
                true}}},
             {39, {kSunEyes}, {{"Sun.json", {0, 1}, {"Lookaround", "Ideal_iblink"}, true}}},
             {40, {}, {}},
         }},
        // The sun draws at 3, 9, 15, 21, 27, 33 and 39 s (0, 1, 2, 0, 1, 2, 1); at 35 s the granny's sad
        // timer (2) and then the baby's (1). The granny steps every 6 s from 3 s, the baby every 4 s
        // from 3 s (its clapping step at 23 s: the loop, stopped at 24 s, and a clap at 25 s), the dog
        // blinks every 3 s; the clap of the build comes again at 2 s.
        {"Phase11",
         classCase("Phase11"),
         {0, 1, 2, 0, 1, 2, 2, 1, 1},
         {
             {2, {kClap}, {}},
             {3,
              {kHappy},
              {{"Granny.json", {0, 1}, {"granny_Idle_iblink_stop"}, false},
               {"dogy.json", {0}, {"idle_iblink"}, false},
               {"dogy.json", {1}, {"idle_iblink"}, true},
               {"Baby.json", {0, 1}, {"final_extra_smile"}, false},
               {"Sun.json", {0, 1}, {"Ideal", "Ideal_iblink"}, true}}},
             {4,
              {},
              {{"Granny.json", {0, 1}, {"granny_Idle_iblink"}, true},
               {"dogy.json", {0, 1}, {"idle"}, true},
               {"Baby.json", {0, 1}, {"happy_idle_iblink"}, true}}},
             {7, {kTeasing}, {{"Baby.json", {0, 1}, {"happy"}, false}}},
             {9,
              {kGrannyEye},
              {{"Granny.json", {0, 1}, {"granny_looking_up"}, false},
               {"Sun.json", {0, 1}, {"Lookaround", "Ideal_iblink"}, true}}},
             {11, {}, {{"Baby.json", {0, 1}, {"final_happy_iblink"}, false}}},
             {15,
              {kGrannyEye2, kEye1},
              {{"Granny.json", {0, 1}, {"granny_looking_right"}, false},
               {"Baby.json", {0, 1}, {"looking_arround_happy"}, false},
               {"Sun.json", {0, 1}, {"Round", "Ideal_iblink"}, true}}},
             {17, {kEye2}, {}},
             {19, {kHappy}, {{"Baby.json", {0, 1}, {"happy_idle"}, false}}},
             {21,
              {kGrannyEye},
              {{"Granny.json", {0, 1}, {"granny_looking_left"}, false},
               {"Sun.json", {0, 1}, {"Ideal", "Ideal_iblink"}, true}}},
             {23, {kClap}, {{"Baby.json", {0, 1}, {"clapping_ani"}, false}}},
             {24, {}, {{"Baby.json", {0, 1}, {"happy_idle_iblink"}, true}}},
             {25, {kClap}, {}},
             {27,
              {kGrannyEye2, kHappy},
              {{"Granny.json", {0, 1}, {"granny_looking_down"}, false},
               {"Baby.json", {0, 1}, {"final_extra_smile"}, false},
               {"Sun.json", {0, 1}, {"Lookaround", "Ideal_iblink"}, true}}},
             {31, {kTeasing}, {{"Baby.json", {0, 1}, {"happy"}, false}}},
             {33,
              {},
              {{"Granny.json", {0, 1}, {"granny_Idle_iblink_stop"}, false},
               {"Sun.json", {0, 1}, {"Round", "Ideal_iblink"}, true}}},
             // The baby's 35 s step comes before its sad timer in the same frame.
             {35,
              {kGrannyEye2, kEye1},
              {{"Granny.json", {0, 1}, {"granny_looking_down_sad", "granny_Idle_sad"}, true},
               {"Baby.json", {0, 1}, {"final_happy_iblink", "looking_arround_sad", "sad"}, true}}},
             {36, {}, {{"Baby.json", {0, 1}, {"sad", "happy_idle_iblink"}, true}}},
             {37, {kEye2}, {}},
             // The granny's steps go on under her sad mood, from step 1; the sad baby's tick plays nothing.
             {39,
              {},
              {{"Granny.json", {0, 1}, {"granny_Idle_iblink_stop"}, false},
               {"Baby.json", {0, 1}, {"happy_idle_iblink"}, true},
               {"Sun.json", {0, 1}, {"Lookaround", "Ideal_iblink"}, true}}},
             {40, {}, {{"Granny.json", {0, 1}, {"granny_Idle_iblink"}, true}}},
         }},
        // At 35 s boy3's sad timer (0), boy1's (1) and boy2's (2). boy3 blinks every 6 s from 3 s,
        // boy1 steps every 4 s from 3 s, boy2 glances every 5 s from 4 s. The right boy3 and boy1
        // are made first (copies 0), the seated boy is front_main_character's copies 2 and 3.
        {"Phase12",
         classCase("Phase12"),
         {0, 1, 2},
         {
             {3,
              {},
              {{"front_main_character.json", {0, 1}, {"front_look_idle_iblink"}, true},
               {"other_boy_1.json", {0, 1}, {"behind_the_door_idle_iblink"}, true}}},
             {4,
              {},
              {{"front_main_character.json", {0, 1}, {"front_look_idle"}, true},
               {"other_boy_1.json", {0, 1}, {"behind_the_door_idle"}, true},
               {"side_main_character.json", {0, 1}, {"room_3_perfect_side_face_right_vie"}, false}}},
             {5, {}, {{"side_main_character.json", {0, 1}, {"room_3_perfect_side_face_idle_iblink"}, true}}},
             {7, {kEyeDown}, {{"other_boy_1.json", {0, 1}, {"behind_the_door_idle_looking_down"}, false}}},
             {11, {kEyeSide}, {{"other_boy_1.json", {0, 1}, {"behind_the_door_idle_looking_left"}, false}}},
             {15, {kEyeUpDown}, {{"other_boy_1.json", {0, 1}, {"behind_the_door_idle_looking_up"}, false}}},
             {19, {}, {{"other_boy_1.json", {0, 1}, {"behind_the_door_idle_iblink"}, true}}},
             {23, {kEyeDown}, {}},
             {27, {kEyeSide}, {}},
             {31, {kEyeUpDown}, {}},
             // boy1's blink step comes before his sad timer; boy2's return to his blink from his 34 s
             // glance comes after his.
             {35,
              {kEyeSide, kEyeSide},
              {{"front_main_character.json", {0, 1}, {"front_look_idle_iblink_sad", "front_look_idle_sad"}, true},
               {"other_boy_1.json",
                {0, 1},
                {"behind_the_door_idle_iblink", "behind_the_door_idle_looking_left_sad", "behind_the_door_idle_sad"},
                true},
               {"side_main_character.json",
                {0, 1},
                {"room_3_perfect_side_right_view_idle_iblink_sad", "room_3_perfect_side_face_idle_sad",
                 "room_3_perfect_side_face_idle_iblink"},
                true}}},
             {36, {}, {{"other_boy_1.json", {0, 1}, {"behind_the_door_idle_sad", "behind_the_door_idle"}, true}}},
             // Sad, their ticks play nothing; the seated boy and the fan loop on.
             {39,
              {},
              {{"front_main_character.json", {0, 1}, {"front_look_idle_sad"}, true},
               {"front_main_character.json", {2, 3}, {"Back_Sit"}, true},
               {"fan.json", {0, 1}, {"animation"}, true}}},
             {40, {}, {}},
         }},
    };
    return cases;
}

// The names of the entries a copy ends with, and whether the last one loops.
std::vector<std::string> tailOf(SkeletonNode* copy, size_t n, bool& lastLoops) {
    std::vector<TrackEntryInfo> entries;
    if (auto current = copy->getAnimationState().current(0)) entries.push_back(*current);
    for (const TrackEntryInfo& e : copy->getAnimationState().queued(0)) entries.push_back(e);
    lastLoops = !entries.empty() && entries.back().loop;
    std::vector<std::string> names;
    for (size_t i = entries.size() > n ? entries.size() - n : 0; i < entries.size(); ++i)
        names.push_back(entries[i].name);
    return names;
}

class Levels912Cycles : public ::testing::TestWithParam<CycleCase> {};

TEST_P(Levels912Cycles, EverySoundAndAnimationOfTheFirstFortySeconds) {
    const CycleCase& c = GetParam();
    ASSERT_NE(c.level, nullptr);
    LevelScenario s(*c.level, c.randoms);
    s.until(1);
    s.trace().clear();
    for (const Beat& beat : c.beats) {
        SCOPED_TRACE(testing::Message() << "at " << beat.at << " s");
        s.until(beat.at - kFrame);
        EXPECT_EQ(s.effects(), std::vector<std::string>{}) << "sounds before the beat";
        s.trace().clear();
        s.until(beat.at);
        EXPECT_EQ(s.effects(), beat.sounds);
        s.trace().clear();
        for (const Calls& calls : beat.calls) {
            std::vector<SkeletonNode*> copies = s.skeletons(calls.skeleton);
            for (int i : calls.copies) {
                SCOPED_TRACE(testing::Message() << calls.skeleton << " copy " << i);
                ASSERT_LT(static_cast<size_t>(i), copies.size());
                bool loops = false;
                EXPECT_EQ(tailOf(copies[static_cast<size_t>(i)], calls.tail.size(), loops), calls.tail);
                EXPECT_EQ(loops, calls.lastLoops);
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Levels912, Levels912Cycles, ::testing::ValuesIn(cycleCases()),
                         ::testing::PrintToStringParamName());

// What moves in the pictures besides the characters: a seesaw plank that bobs, a horse that rocks.
struct MotionCase {
    std::string name;
    const LevelCase* level;
    std::string picture;
    std::vector<Vec2> places;  // the left and the right copy at the start
    struct Sample {
        double at;
        Vec2 offset;  // from the start place
        float rotation;
    };
    std::vector<Sample> samples;
};

void PrintTo(const MotionCase& c, std::ostream* out) { *out << c.name; }

const std::vector<MotionCase>& motionCases() {
    static const std::vector<MotionCase> cases = {
        {"Phase10",
         classCase("Phase10"),
         "Phase10_Moving_Seaso.png",
         {{414, 335}, {926, 335}},
         {{0.35, {2.5f, 2.5f}, 0}, {0.7, {5, 5}, 0}, {1.4, {0, 0}, 0}, {2.1, {5, 5}, 0}}},
        {"Phase9",
         classCase("Phase9"),
         "Phase9_Horse.png",
         {{291, 510}, {803, 510}},
         {{1.5, {0, 0}, -3}, {3, {0, 0}, -6}, {4.5, {0, 0}, 0}, {6, {0, 0}, 6}, {9, {0, 0}, -6}}},
    };
    return cases;
}

class Levels912Motion : public ::testing::TestWithParam<MotionCase> {};

TEST_P(Levels912Motion, BothCopiesMoveTogetherForEver) {
    const MotionCase& c = GetParam();
    LevelScenario s(*c.level);
    std::vector<Sprite*> copies;
    for (Vec2 place : c.places) copies.push_back(s.sprite(c.picture, place));
    for (const MotionCase::Sample& sample : c.samples) {
        s.until(sample.at);
        for (size_t i = 0; i < copies.size(); ++i) {
            SCOPED_TRACE(testing::Message() << "copy " << i << " at " << sample.at << " s");
            ASSERT_NE(copies[i], nullptr);
            Vec2 at = copies[i]->getPosition();
            EXPECT_NEAR(at.x, c.places[i].x + sample.offset.x, 0.01);
            EXPECT_NEAR(at.y, c.places[i].y + sample.offset.y, 0.01);
            EXPECT_NEAR(copies[i]->getRotation(), sample.rotation, 0.01);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Levels912, Levels912Motion, ::testing::ValuesIn(motionCases()),
                         ::testing::PrintToStringParamName());

// Sad timers around one touch at 10 s, and the tap that ends the sad moods.
struct MoodCase {
    std::string name;
    const LevelCase* level;
    std::function<std::vector<int>(engine::Layer*)> sadFlags;  // one per character with moods
    std::vector<double> firstSad;                              // when each turns sad, a touch ended at 10 s
    std::vector<Calls> afterReset;                             // what the tap after that starts at once
};

void PrintTo(const MoodCase& c, std::ostream* out) { *out << c.name; }

const std::vector<MoodCase>& moodCases() {
    static const std::vector<MoodCase> cases = {
        {"Phase10",
         classCase("Phase10"),
         [](engine::Layer* l) { return std::vector<int>{static_cast<Phase10*>(l)->boy().sadFlag}; },
         {35},
         {{"front_main_character.json", {0, 1}, {"jula_sit_idle"}, true}}},
        // The granny's timer starts afresh at every touch end, the boy's keeps its time.
        {"Phase9",
         classCase("Phase9"),
         [](engine::Layer* l) {
             auto* level = static_cast<Phase9*>(l);
             return std::vector<int>{level->granny().sadFlag, level->boy().sadFlag};
         },
         {45, 35},
         {{"Granny.json", {0, 1}, {"garden_granny_Idle_stop"}, true},
          {"side_main_character.json", {0, 1}, {"garden_2_idle_iblink"}, true}}},
        {"Phase11",
         classCase("Phase11"),
         [](engine::Layer* l) {
             auto* level = static_cast<Phase11*>(l);
             return std::vector<int>{level->granny.sadFlag, level->baby.sadFlag};
         },
         {35, 35},
         {{"Granny.json", {0, 1}, {"granny_Idle_iblink"}, true}, {"Baby.json", {0, 1}, {"clapping_ani"}, true}}},
        {"Phase12",
         classCase("Phase12"),
         [](engine::Layer* l) {
             auto* level = static_cast<Phase12*>(l);
             return std::vector<int>{level->boy1.sadFlag, level->boy2.sadFlag, level->boy3.sadFlag};
         },
         {35, 35, 35},
         {{"other_boy_1.json", {0, 1}, {"behind_the_door_idle"}, true},
          {"side_main_character.json", {0, 1}, {"room_3_perfect_side_face_idle"}, true},
          {"front_main_character.json", {0, 1}, {"front_look_idle"}, true}}},
    };
    return cases;
}

class Levels912Moods : public ::testing::TestWithParam<MoodCase> {};

TEST_P(Levels912Moods, SadTimersKeepTheirRhythmAndATapEndsTheSadMoods) {
    const MoodCase& c = GetParam();
    ASSERT_NE(c.level, nullptr);
    LevelScenario s(*c.level);
    s.until(10);
    s.tap({511, 734});  // the timer plate: a touch that changes nothing else
    double last = 0;
    std::vector<size_t> byTime(c.firstSad.size());
    std::iota(byTime.begin(), byTime.end(), 0);
    std::sort(byTime.begin(), byTime.end(), [&](size_t a, size_t b) { return c.firstSad[a] < c.firstSad[b]; });
    for (size_t i : byTime) {
        SCOPED_TRACE(testing::Message() << "character " << i << ", sad at " << c.firstSad[i]);
        if (s.now() < c.firstSad[i] - kFrame / 2) {  // the frame before: none due then is sad yet
            s.until(c.firstSad[i] - kFrame);
            for (size_t j = 0; j < c.firstSad.size(); ++j) {
                if (c.firstSad[j] != c.firstSad[i]) continue;
                EXPECT_EQ(c.sadFlags(s.level())[j], 0) << "character " << j;
            }
        }
        s.until(c.firstSad[i]);
        EXPECT_EQ(c.sadFlags(s.level())[i], 1);
        last = std::max(last, c.firstSad[i]);
    }
    s.until(last + 0.5);
    for (int flag : c.sadFlags(s.level())) EXPECT_EQ(flag, 1);

    s.tap({511, 734});
    for (int flag : c.sadFlags(s.level())) EXPECT_EQ(flag, 0);
    for (const Calls& calls : c.afterReset) {
        std::vector<SkeletonNode*> copies = s.skeletons(calls.skeleton);
        for (int i : calls.copies) {
            SCOPED_TRACE(testing::Message() << calls.skeleton << " copy " << i);
            SkeletonNode* copy = copies[static_cast<size_t>(i)];
            ASSERT_TRUE(copy->getAnimationState().current(0).has_value());
            EXPECT_EQ(copy->getAnimationState().current(0)->name, calls.tail.back()) << "started at once";
            EXPECT_TRUE(copy->getAnimationState().queued(0).empty());
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Levels912, Levels912Moods, ::testing::ValuesIn(moodCases()),
                         ::testing::PrintToStringParamName());

}  // namespace
