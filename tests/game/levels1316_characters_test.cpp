// The characters of the levels 13-16 scene over 40 s with a scripted random
// source: each expression step's drawn animation, its looping idle and its
// sound, on both copies of a pair; the sad mood 35 s after the last touch
// and the tap that ends it; level 15's sleepers (wake-ups, letters, snores)
// and level 16's boy at the television, on blocks of the test's own that
// hold those levels' characters.
#include <algorithm>

#include "levels1316_harness.h"

namespace levels1316 {
namespace {

using engine::SkeletonNode;

// The names on track 0: the current entry, then the queue.
std::vector<std::string> track(const SkeletonNode* copy) {
    std::vector<std::string> names;
    const engine::AnimationState& state = copy->getAnimationState();
    if (auto current = state.current(0)) names.push_back(current->name);
    for (const engine::TrackEntryInfo& e : state.queued(0)) names.push_back(e.name);
    return names;
}
// The last `n` names on track 0.
std::vector<std::string> lastOf(const SkeletonNode* copy, size_t n) {
    std::vector<std::string> names = track(copy);
    if (names.size() > n) names.erase(names.begin(), names.end() - static_cast<long>(n));
    return names;
}

// Nothing was queued in between: what is on the track now is what was left of `before`.
bool nothingQueued(const std::vector<std::string>& before, const SkeletonNode* copy) {
    std::vector<std::string> now = track(copy);
    return now.size() <= before.size() && std::equal(now.rbegin(), now.rend(), before.rbegin());
}

// One expression step (or two, when both pairs step at that moment).
struct StepCase {
    const char* name;
    int level;
    double at;
    std::vector<uint32_t> draws;         // queued just before the step, first pair first
    std::vector<std::string> boy, girl;  // the last two entries on each copy after the step; empty: untouched
    std::vector<std::string> sounds;
};
const StepCase kSteps[] = {
    {"Level13FirstStepsAtFive",
     13,
     5,
     {1, 2},
     {"room_3_perfect_side_face_right_vie", "room_3_perfect_side_face_idle"},
     {"on_chair_idle_looking_down", "on_chair_idle"},
     {"EYE ROTATION 1 side.mp3", "EYE UP DOWN.mp3"}},
    {"Level13BoyAgainAtNine",
     13,
     9,
     {3},
     {"room_3_perfect_side_right_view_idle_iblink", "room_3_perfect_side_face_idle"},
     {},
     {}},
    {"Level13GirlAtTen", 13, 10, {5}, {}, {"on_chair_idle_looking_up", "on_chair_idle"}, {"EYE UP DOWN.mp3"}},
    {"Level13SadBoyAt37",
     13,
     37,
     {1},
     {"room_3_perfect_side_face_right_view_sad", "room_3_perfect_side_face_idle_sad"},
     {},
     {"EYE ROTATION 1 side.mp3"}},
    {"Level13SadGirlAt40", 13, 40, {4}, {}, {"on_chair_idle_looking_down_sad", "on_chair_idle_sad"}, {}},
    {"Level14BothAtFive",
     14,
     5,
     {5, 0},
     {"room-_5_sit_idle_looking_around_happy", "room-_5_sit_idle"},
     {"on_chair_idle_iblink", "on_chair_idle"},
     {}},
    {"Level14BothAtTen",
     14,
     10,
     {3, 4},
     {"room-_5_see_to_up_when_sit", "room-_5_sit_idle"},
     {"on_chair_idle_looking_right_side", "on_chair_idle"},
     {"EYE DOWN.mp3", "EYE ROTATION 1 side.mp3"}},
    {"Level14SadBothAt40",
     14,
     40,
     {5, 1},
     {"room-_5_sit_idle_looking_around_sad", "room-_5_sit_idle_sad"},
     {"on_chair_idle_looking_right_side_sad", "on_chair_idle_sad"},
     {"OPEN MOUTH - WITH CONFUSING FACE.mp3"}},
};

void PrintTo(const StepCase& c, std::ostream* out) { *out << c.name; }

class Steps1316 : public ::testing::TestWithParam<StepCase> {};

TEST_P(Steps1316, AStepQueuesItsDrawOnBothCopiesThenTheIdleAndPlaysItsSound) {
    const StepCase& c = GetParam();
    LevelRun run(c.level);
    run.until(c.at - 0.05);
    std::vector<std::string> boyBefore = track(run.level()->mainCharacterLeft);
    std::vector<std::string> girlBefore = track(run.level()->secondCharacterLeft);
    engine::RandomSource::game().queue(c.draws);
    run.trace().clear();
    run.until(c.at + 0.01);
    EXPECT_EQ(engine::RandomSource::game().queued(), 0u) << "each step draws once";
    LevelProbe* l = run.level();
    struct Pair {
        SkeletonNode *left, *right;
        const std::vector<std::string>& expected;
        const std::vector<std::string>& before;
    };
    for (const Pair& p : {Pair{l->mainCharacterLeft, l->mainCharacterRight, c.boy, boyBefore},
                          Pair{l->secondCharacterLeft, l->secondCharacterRight, c.girl, girlBefore}}) {
        if (p.expected.empty()) {
            EXPECT_TRUE(nothingQueued(p.before, p.left)) << "this pair has no step now";
            continue;
        }
        EXPECT_EQ(lastOf(p.left, 2), p.expected);
        EXPECT_EQ(track(p.right), track(p.left)) << "both pictures agree";
    }
    EXPECT_EQ(run.effects(), c.sounds);
}

INSTANTIATE_TEST_SUITE_P(Levels, Steps1316, ::testing::ValuesIn(kSteps),
                         [](const ::testing::TestParamInfo<StepCase>& p) { return p.param.name; });

struct MoodCase {
    int level;
    const char* boyIdle;
};
class Moods1316 : public ::testing::TestWithParam<MoodCase> {};

// No touch for 35 s: sad; the first tap, whatever it hits, puts both pairs at once into their
// looping happy idles; a second tap finds the mood already happy and resets nothing.
TEST_P(Moods1316, SadAfter35sAndTheFirstTapResetsBothPairs) {
    LevelRun run(GetParam().level);
    run.until(34.95);
    EXPECT_EQ(run.level()->sadFlag, 0);
    run.until(35.02);
    EXPECT_EQ(run.level()->sadFlag, 1);
    run.until(41);
    run.tap({511, 725});  // the timer plate: the tap ends there, the mood is reset first
    LevelProbe* l = run.level();
    EXPECT_EQ(l->sadFlag, 0);
    for (SkeletonNode* boy : {l->mainCharacterLeft, l->mainCharacterRight})
        EXPECT_EQ(track(boy), std::vector<std::string>{GetParam().boyIdle});
    for (SkeletonNode* girl : {l->secondCharacterLeft, l->secondCharacterRight})
        EXPECT_EQ(track(girl), std::vector<std::string>{"on_chair_idle"});
    run.until(45.01);  // the girl steps at 45
    std::vector<std::string> girl = track(l->secondCharacterLeft);
    ASSERT_GT(girl.size(), 1u);
    run.tap({511, 725});
    EXPECT_EQ(track(l->secondCharacterLeft), girl) << "the second tap resets nothing";
}

// The sad mood comes 35 s after the last touch ended, not 35 s after the start.
TEST_P(Moods1316, ATouchPutsTheSadMoodBack35s) {
    LevelRun run(GetParam().level);
    run.until(20);
    run.tap({470, 60});
    double lifted = run.now();
    run.until(36);
    EXPECT_EQ(run.level()->sadFlag, 0);
    run.until(lifted + 34.9);
    EXPECT_EQ(run.level()->sadFlag, 0);
    run.until(lifted + 35.1);
    EXPECT_EQ(run.level()->sadFlag, 1);
}

INSTANTIATE_TEST_SUITE_P(Levels, Moods1316,
                         ::testing::Values(MoodCase{13, "room_3_perfect_side_face_idle"},
                                           MoodCase{14, "room-_5_sit_idle"}),
                         [](const ::testing::TestParamInfo<MoodCase>& p) {
                             return "Level" + std::to_string(p.param.level);
                         });

// Blocks of the test's own for the characters of levels 15 and 16: the level's character
// rows (both sleepers from the first pair's skeleton), ten pairs far off the pictures.
const table_scene::DiffRow kFarPairs[10] = {
    {"Z.png", {-300, -300}, RightCopy::Missing}, {"Z.png", {-300, -400}, RightCopy::Missing},
    {"Z.png", {-300, -500}, RightCopy::Missing}, {"Z.png", {-300, -600}, RightCopy::Missing},
    {"Z.png", {-300, -700}, RightCopy::Missing}, {"Z.png", {-400, -300}, RightCopy::Missing},
    {"Z.png", {-400, -400}, RightCopy::Missing}, {"Z.png", {-400, -500}, RightCopy::Missing},
    {"Z.png", {-400, -600}, RightCopy::Missing}, {"Z.png", {-400, -700}, RightCopy::Missing},
};
using table_scene::Build;
using table_scene::BuildStep;
using table_scene::CharacterRow;
constexpr int kMain = Phase_13_14_15_16_data::kMainCharacter, kSecond = Phase_13_14_15_16_data::kSecondCharacter;
const char* const kSkeleton = "front_main_character.json";
const char* const kAtlas = "front_main_character.atlas";

const CharacterRow kSleepers[] = {
    {kMain, Side::Left, kSkeleton, kAtlas, "room_6_on_bed_iclose_idle", {200, 220}, 3, 0.18f},
    {kSecond, Side::Left, kSkeleton, kAtlas, "room_6_on_bed_iclose_idle", {320, 220}, 3, 0.18f},
    {kMain, Side::Right, kSkeleton, kAtlas, "room_6_on_bed_iclose_idle", {712, 220}, 3, 0.18f},
    {kSecond, Side::Right, kSkeleton, kAtlas, "room_6_on_bed_iclose_idle", {832, 220}, 3, 0.18f},
};
const BuildStep kSleeperSteps[] = {
    {.what = Build::Characters},
    {.what = Build::Hook, .hook = Phase_13_14_15_16_data::kStartSnoringLetters},
    {.what = Build::LeftDiffs},
    {.what = Build::RightDiffs},
};
const LevelBlock kSleepersBlock{
    .instructionVoice = "hey lets find out differnces in both the pictures.mp3",
    .background = {},
    .characters = kSleepers,
    .ambient = {},
    .scenery = {},
    .diffs = kFarPairs,
    .steps = kSleeperSteps,
};

const CharacterRow kWatcher[] = {
    {kMain, Side::Left, kSkeleton, kAtlas, "room_3_sit_on_chair_idle", {400, 210}, 3, 0.25f},
    {kMain, Side::Right, kSkeleton, kAtlas, "room_3_sit_on_chair_idle", {912, 210}, 2, 0.25f},
};
const BuildStep kWatcherSteps[] = {
    {.what = Build::Characters},
    {.what = Build::LeftDiffs},
    {.what = Build::RightDiffs},
};
const LevelBlock kWatcherBlock{
    .instructionVoice = "can you spot the differnce in both the pictures.mp3",
    .background = {},
    .characters = kWatcher,
    .ambient = {},
    .scenery = {},
    .diffs = kFarPairs,
    .steps = kWatcherSteps,
};

const std::vector<std::string> kBed = {
    "room_6_on_bed_iclose_idle",     "room_6_on_bed_iclose_end", "room_6_on_bed_idle",
    "room_6_on_bed_idle_iblink",     "room_6_on_bed_sit_start",  "room_6_on_bed_sit_idle",
    "room_6_on_bed_sit_idle_iblink", "room_6_on_bed_sit_end",    "room_6_on_bed_iclose_start",
    "room_6_on_bed_iclose_idle",
};

// The "Z.png" letters that start at a design point now (opacity 0, not moved yet) or are on their way.
int lettersNear(const LevelProbe* level, float x) {
    int n = 0;
    for (engine::Sprite* z : screens_test::spritesShowing(const_cast<LevelProbe*>(level), "Z.png"))
        if (z->getParent() == level && std::abs(z->getPositionX() - x) < 30 && z->getPositionY() > 300) ++n;
    return n;
}

TEST(Sleepers1316, Level15SnoresWakesAndSleepsAgainOnItsTimeline) {
    LevelRun run(15, {}, &kSleepersBlock);
    LevelProbe* l = run.level();
    EXPECT_EQ(lettersNear(l, 230), 1) << "letters over the first boy from the build";
    EXPECT_EQ(lettersNear(l, 355), 1);
    EXPECT_EQ(lettersNear(l, 742), 1);
    run.until(4.95);
    EXPECT_FALSE(run.played("SNORING.mp3"));
    run.until(5.02);
    EXPECT_EQ(run.timesPlayed("SNORING.mp3"), 1) << "the 1.5 s snore at 5 s";
    run.until(6.6);
    EXPECT_FALSE(run.trace().ofKind("effect_stop").empty()) << "the sound action ends its snore";

    run.until(10.02);
    EXPECT_EQ(lastOf(l->mainCharacterLeft, kBed.size()), kBed);
    EXPECT_EQ(track(l->mainCharacterRight), track(l->mainCharacterLeft));
    EXPECT_FALSE(run.played("wake up.mp3"));
    run.until(11.02);
    EXPECT_EQ(run.timesPlayed("wake up.mp3"), 1);
    int firstBoyLetters = lettersNear(l, 230);
    run.until(12.02);
    EXPECT_EQ(lastOf(l->secondCharacterLeft, kBed.size()), kBed);
    run.until(13.02);
    EXPECT_EQ(run.timesPlayed("wake up.mp3"), 2);
    run.until(18.6);
    EXPECT_LE(lettersNear(l, 230), firstBoyLetters) << "no new letters over the waking boy";
    EXPECT_EQ(run.timesPlayed("SNORING.mp3"), 1);
    run.until(18.72);
    EXPECT_EQ(run.timesPlayed("SNORING.mp3"), 2) << "the first boy sleeps again at 18.7 s";
    EXPECT_GE(lettersNear(l, 230), 1);
    run.until(20.32);
    EXPECT_EQ(run.timesPlayed("SNORING.mp3"), 3) << "the second boy at 20.3 s";
    run.until(21.02);
    EXPECT_EQ(run.timesPlayed("wake up.mp3"), 3) << "the first boy's next wake-up";
}

TEST(Sleepers1316, Level15InTheSadMoodOnlySnoresAndATapWakesBoth) {
    LevelRun run(15, {}, &kSleepersBlock);
    LevelProbe* l = run.level();
    run.until(39.9);
    std::vector<std::string> boy = track(l->mainCharacterLeft);
    std::vector<std::string> second = track(l->secondCharacterLeft);
    run.trace().clear();
    run.until(40.02);
    EXPECT_EQ(l->sadFlag, 1);
    EXPECT_EQ(run.effects(), std::vector<std::string>{"SNORING.mp3"}) << "the boy's sad step only snores";
    EXPECT_TRUE(nothingQueued(boy, l->mainCharacterLeft));
    run.until(48.02);  // the second boy's sad step does nothing
    EXPECT_TRUE(nothingQueued(second, l->secondCharacterLeft));

    run.trace().clear();
    run.tap({470, 60});
    EXPECT_EQ(l->sadFlag, 0);
    EXPECT_EQ(lastOf(l->mainCharacterLeft, kBed.size()), kBed);
    EXPECT_EQ(lastOf(l->secondCharacterRight, kBed.size()), kBed);
    run.until(run.now() + 1.0);
    EXPECT_EQ(run.timesPlayed("wake up.mp3"), 2) << "both boys wake 1.0 s after the tap";
}

TEST(Watcher1316, Level16TheSameTwoAnimationsEachStepAndTheCopiesPartWhenSad) {
    LevelRun run(16, {}, &kWatcherBlock);
    LevelProbe* l = run.level();
    EXPECT_EQ(l->secondCharacterLeft, nullptr);
    run.until(5.02);
    const std::vector<std::string> happy = {"room_3_sit_on_chair_idle", "Back_Sit_Change_Channel"};
    EXPECT_EQ(lastOf(l->mainCharacterLeft, 2), happy);
    EXPECT_EQ(track(l->mainCharacterRight), track(l->mainCharacterLeft));

    run.until(39.9);
    std::vector<std::string> left = track(l->mainCharacterLeft);
    std::vector<std::string> right = track(l->mainCharacterRight);
    run.until(40.02);
    EXPECT_EQ(l->sadFlag, 1);
    left.insert(left.end(), {"room_3_sit_on_chair_idle", "room_3_sit_on_chair_idle", "room_3_sit_on_chair_idle"});
    right.insert(right.end(), {"room_3_sit_on_chair_idle", "Back_Sit_Change_Channel"});
    // Entries already played have left the queue; compare the tails.
    EXPECT_EQ(lastOf(l->mainCharacterLeft, 3), std::vector<std::string>(left.end() - 3, left.end()));
    EXPECT_EQ(lastOf(l->mainCharacterRight, 2), std::vector<std::string>(right.end() - 2, right.end()));
    EXPECT_TRUE(l->mainCharacterLeft->getAnimationState().queued(0).back().loop) << "the left boy loops";

    std::vector<std::string> before = track(l->mainCharacterLeft);
    run.tap({470, 60});
    EXPECT_EQ(l->sadFlag, 0);
    EXPECT_TRUE(nothingQueued(before, l->mainCharacterLeft)) << "the tap only clears the mood";
}

}  // namespace
}  // namespace levels1316
