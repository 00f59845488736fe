// The characters' mood loops in levels 5 to 8, with the game's random source
// scripted: every idle and sad entry's animations on both copies of each
// character, the step after an entry's delay, the sad loop 35 s after the
// last touch end, a touch bringing the idle loop back, and the sounds of the
// entries (kept and stopped by the next step, or not; repeated).
#include <gtest/gtest.h>

#include <algorithm>

#include "levels58_scenario.h"

using namespace engine;
using namespace levels58_test;

namespace {

// Timing is pinned by two looks one frame apart: at t - kFrame the change must not have come yet,
// and at t it must have.
constexpr double kFrame = 1.0 / 60;
const Vec2 kTimerPlate{511, 734};

// A character of a mood loop: its skeleton file and its left copy's place (the right copy
// stands 512 units right of it, except the seesaw girl, who sits at the same place in each plank).
struct Character {
    // The file alone may not identify a character, so it is matched together with the position.
    std::string json;
    Vec2 left;
    // When set, the copy 512 to the right is not looked for, because both copies report the same
    // position, each relative to its own parent.
    bool samePlaceInBoth = false;
};

// Filters the level's skeletons by file and place and keeps their order. A missing copy only makes
// the list shorter, so the entry test asserts the size before it relies on it.
std::vector<SkeletonNode*> copiesOf(const LevelScenario& s, const Character& c) {
    std::vector<SkeletonNode*> out;
    for (SkeletonNode* node : s.skeletons(c.json))
        if (near(node->getPosition(), c.left) || (!c.samePlaceInBoth && near(node->getPosition(), plus512(c.left))))
            out.push_back(node);
    return out;
}

// What an entry plays on one character; an empty name leaves it alone.
struct Expect {
    // Compared with the animation now playing on track 0 of both copies.
    std::string animation;
    bool loop = false;
    // The names queued behind the animation, in order. An empty list is a claim too: nothing may
    // be queued.
    std::vector<std::string> followUps{};
};

// One entry of a level's idle or sad set, with what it must play. It is reached by feeding r to
// the random source in place of a drawn number.
struct EntryCase {
    std::string name;
    std::string level;
    bool sad;
    uint32_t r;
    std::vector<Expect> characters;  // in the order of the level's characters below
    // Empty means that no mood sound may play at all, not that the sound is left unchecked.
    std::string sound;
};

// GoogleTest finds this by argument-dependent lookup and shows the name in its messages instead of
// the raw bytes of the struct.
void PrintTo(const EntryCase& c, std::ostream* out) { *out << c.name; }

// The reference points into the static list behind levelCases(), so it stays valid for the whole
// run. The match is case-sensitive: "phase5" but "Phase6".
const LevelCase& level(const std::string& name) {
    for (const LevelCase& c : levelCases())
        if (c.name == name) return c;
    // A misspelt level name in a table ends in an exception here instead of silently testing some
    // other level.
    throw std::runtime_error("no level " + name);
}

// The order is a contract: EntryCase::characters is matched to it by index, and the loop tests
// watch the first character only. A name other than the first three gets the last list, which is
// phase8's.
std::vector<Character> charactersOf(const std::string& level) {
    if (level == "phase5") return {{"front_main_character.json", {305, 65}}};
    if (level == "Phase6") return {{"other_boy_1.json", {41, 502}}, {"side_main_character.json", {290, 232}}};
    if (level == "phase7")
        return {
            {"other_boy_1.json", {144, 413}}, {"front_main_character.json", {31, -28}, true}, {"Sun.json", {166, 659}}};
    return {{"other_boy_1.json", {192, 531}}, {"front_main_character.json", {310, 464}}};
}

const char* const kEyeSide = "EYE ROTATION 1 side.mp3";
const char* const kEyeDown = "EYE DOWN.mp3";
const char* const kConfused = "OPEN MOUTH - WITH CONFUSING FACE.mp3";

// The entries of every set as the levels give them.
std::vector<EntryCase> entries() {
    std::vector<EntryCase> out;
    // The place in the set becomes r, and with it the test name: the third idle entry of phase7 is
    // r = 2, "phase7_idle_2". Reordering a set therefore changes which random number each
    // expectation belongs to, and kSounds and the loop tests refer to the same numbers.
    auto add = [&](const std::string& level, bool sad, std::vector<std::pair<std::vector<Expect>, std::string>> set) {
        for (uint32_t r = 0; r < set.size(); ++r)
            out.push_back(
                {level + (sad ? "_sad_" : "_idle_") + std::to_string(r), level, sad, r, set[r].first, set[r].second});
    };
    const std::string blink5 = "drawing-room_sit_idle_iblink", blink5s = "drawing-room_sit_idle_iblink_sad";
    // Entry 4 has no sound, and the sound tests use it as their silent step. Entry 3 queues
    // nothing after its look up, unlike the other five.
    add("phase5", false,
        {{{{"drawing-room_see_to_down_when_sit", false, {blink5}}}, ""},
         {{{"drawing-room_see_to_left_side_girl_when_sit", false, {blink5}}}, kEyeSide},
         {{{"drawing-room_see_to_right_side_girl_when_sit", false, {blink5}}}, kEyeSide},
         {{{"drawing-room_see_to_up_when_sit", false, {}}}, kEyeDown},
         {{{"drawing-room_sit_idle", false, {blink5}}}, ""},
         {{{"drawing-room_sit_idle_looking_around_happy", false, {blink5}}}, kEyeSide}});
    // Each animation of a first character in a sad set has "sad" in its name and none in an idle
    // set does; isSad() tells the moods apart by that alone.
    add("phase5", true,
        {{{{"drawing-room_sit_idle_sad", false, {blink5s}}}, ""},
         {{{"drawing-room_see_to_up_when_sit_sad", false, {}}}, kConfused},
         {{{"drawing-room_sit_idle_looking_around_sad", false, {blink5s}}}, kEyeSide},
         {{{"drawing-room_see_to_right_side_girl_when_sit_sad", false, {blink5s}}}, kEyeSide},
         {{{"drawing-room_see_to_left_side_girl_when_sit_sad", false, {blink5s}}}, kEyeSide},
         {{{"drawing-room_see_to_down_when_sit_sad", false, {blink5s}}}, kConfused}});

    const std::string door = "behind_the_door_idle_iblink";
    // Two follow-ups, the blink first; the queue must hold both in this order.
    const std::vector<std::string> doorSad{"behind_the_door_idle_-blink_sad", "behind_the_door_idle_sad"};
    // Entries 3 and 4 are equal on purpose of coverage: the set answers to five numbers, and both
    // 3 and 4 must lead to the silent idle.
    add("Phase6", false,
        {{{{"behind_the_door_idle_looking_up", false, {door}}, {"garaje_idle"}}, kEyeDown},
         {{{"behind_the_door_idle_looking_left", false, {door}}, {"garaje_idle"}}, kEyeSide},
         {{{"behind_the_door_idle_looking_down", false, {door}}, {"garaje_idle"}}, kEyeDown},
         {{{"behind_the_door_idle", false, {door}}, {"garaje_idle_iblink"}}, ""},
         {{{"behind_the_door_idle", false, {door}}, {"garaje_idle_iblink"}}, ""}});
    // In entries 3 and 4 the second character loops its blink with an empty queue, the only
    // looping animations among all the expectations.
    add("Phase6", true,
        {{{{"behind_the_door_idle_looking_left_sad", false, doorSad}, {"garaje_idle_sad"}}, kEyeSide},
         {{{"behind_the_door_idle_looking_up_sad", false, doorSad}, {"garaje_idle_sad"}}, kEyeDown},
         {{{"behind_the_door_idle_looking_down_sad", false, doorSad}, {"garaje_idle_sad"}}, kEyeDown},
         {{{"behind_the_door_idle_sad", false, doorSad}, {"garaje_idle_sad_iblink", true}}, ""},
         {{{"behind_the_door_idle_sad", false, doorSad}, {"garaje_idle_sad_iblink", true}}, ""}});

    const std::string boy = "garden_1_idle_iblink", girl = "jula_sit_idle_iblink";
    const Expect happy{"garden_1_happy_animation_for_anywhere", false, {boy}};
    // Jumping is followed by its own blink, not by the standing blink that ends the boy's other
    // idle entries.
    const Expect jumping{"garden_1_jumping", false, {"garden_1_jumping_iblink"}};
    // The empty third element stands for the sun, which idle entries don't check. These shared
    // entries have names because several numbers lead to them: happy at 0, 10 and 11, jumping at
    // 2, 8 and 9, looking right at 5 and 6.
    const std::vector<Expect> happyEntry{happy, {"jula_see_to_down_when_sit", false, {girl}}, {}};
    const std::vector<Expect> jumpEntry{jumping, {"jula_see_to_left_side_girl_when_sit", false, {girl}}, {}};
    const std::vector<Expect> rightEntry{
        {"garden_1_looking_right_side", false, {boy}}, {"jula_sit_idle", false, {girl}}, {}};
    add("phase7", false,
        {{happyEntry, "YE HEE.mp3"},
         {{{"garden_1_idle", false, {boy}}, {"jula_sit_idle_looking_around_happy", false, {girl}}, {}}, ""},
         {jumpEntry, "jump.mp3"},
         {{{"garden_1_looking_down", false, {boy}}, {"jula_see_to_right_side_girl_when_sit", false, {girl}}, {}},
          kEyeDown},
         {{{"garden_1_looking_left_side", false, {boy}}, {"jula_see_to_up_when_sit", false, {girl}}, {}}, kEyeSide},
         {rightEntry, kEyeSide},
         {rightEntry, kEyeSide},
         {{{"garden_1_looking_up", false, {boy}}, {"jula_see_to_left_side_girl_when_sit", false, {girl}}, {}},
          kEyeDown},
         {jumpEntry, "jump.mp3"},
         {jumpEntry, "jump.mp3"},
         {happyEntry, "YE HEE.mp3"},
         {happyEntry, "YE HEE.mp3"}});
    const std::string boySad = "garden_1_idle_sad_iblink", sun = "Ideal_iblink", girlSad = "jula_sit_idle_iblink_sad";
    // Here the sun takes part, so all three characters are checked. In the last entry the girl
    // looks down and then up, and has no blink queued.
    add("phase7", true,
        {{{{"garden_1_idle_sad", false, {boySad}},
           {"jula_see_to_left_side_girl_when_sit_sad", false, {girlSad}},
           {"Ideal", false, {sun}}},
          ""},
         {{{"garden_1_looking_up_sad", false, {boySad}},
           {"jula_see_to_right_side_girl_when_sit_sad", false, {girlSad}},
           {"Lookaround", false, {sun}}},
          kEyeDown},
         {{{"garden_1_looking_right_side_sad", false, {boySad}},
           {"jula_sit_idle_looking_around_sad", false, {girlSad}},
           {"Round", false, {sun}}},
          kEyeSide},
         {{{"garden_1_looking_left_side_sad", false, {boySad}},
           {"jula_sit_idle_sad", false, {girlSad}},
           {"Ideal", false, {sun}}},
          kEyeSide},
         {{{"garden_1_looking_down_sad", false, {boySad}},
           {"jula_see_to_down_when_sit_sad", false, {"jula_see_to_up_when_sit_sad"}},
           {"Lookaround", false, {sun}}},
          kEyeDown}});

    const std::string wall = "behind_the_door_idle_iblink", front = "front_look_idle_iblink";
    const std::string wallSad = "behind_the_door_idle_-blink_sad", frontSad = "front_look_idle_iblink_sad";
    // No entry of level 8 has a sound, idle or sad. Level8MoodStepsPlayAndStopNothing depends on
    // this, as it doesn't script its random numbers.
    add("phase8", false,
        {{{{"behind_the_door_idle", false, {wall}}, {"front_look_idle", false, {front}}}, ""},
         {{{"behind_the_door_idle_looking_down", false, {wall}}, {"see_to_down_when_stand", false, {front}}}, ""},
         {{{"behind_the_door_idle_looking_left", false, {wall}}, {"see_to_right_side_girl_when_stand", false, {front}}},
          ""},
         {{{"behind_the_door_idle_looking_up", false, {wall}}, {"see_to_up_when_stand", false, {front}}}, ""},
         {{{"behind_the_door_idle", false, {wall}}, {"see_to_left_side_girl_when_stand", false, {front}}}, ""}});
    add("phase8", true,
        {{{{"behind_the_door_idle_looking_up_sad", false, {wallSad}}, {"front_look_idle_sad", false, {frontSad}}}, ""},
         {{{"behind_the_door_idle_sad", false, {wallSad}}, {"see_to_down_when_stand_sad", false, {frontSad}}}, ""},
         {{{"behind_the_door_idle_looking_left_sad", false, {wallSad}},
           {"see_to_right_side_girl_when_stand_sad", false, {frontSad}}},
          ""},
         {{{"behind_the_door_idle_looking_down_sad", false, {wallSad}},
           {"see_to_left_side_girl_when_stand_sad", false, {frontSad}}},
          ""},
         {{{"behind_the_door_idle_sad", false, {wallSad}}, {"see_to_up_when_stand_sad", false, {frontSad}}}, ""}});
    return out;
}

// The names of every mood sound, to tell them from the level's other sounds.
bool isMoodSound(const std::string& file) {
    // A mood sound missing from this list would be filtered out of moodSounds(), so a new one has
    // to be added here as well as to its entry.
    for (const char* s : {kEyeSide, kEyeDown, kConfused, "YE HEE.mp3", "jump.mp3"})
        if (file == s) return true;
    return false;
}

// Keeps order and duplicates, so a sound started twice by one step does not pass for a single one.
std::vector<std::string> moodSounds(const LevelScenario& s) {
    std::vector<std::string> out;
    for (const std::string& f : s.effects())
        if (isMoodSound(f)) out.push_back(f);
    return out;
}

class MoodEntryTest : public ::testing::TestWithParam<EntryCase> {};

}  // namespace

// Calls the step directly instead of waiting for the loop, then reads the result in the same
// frame, before any animation can end and move the queue on.
TEST_P(MoodEntryTest, TheEntryPlaysOnBothCopiesOfEachCharacter) {
    const EntryCase& c = GetParam();
    LevelScenario s(level(c.level));
    s.frames(2);
    // Clears what the scene's first frames played, so that the sound check at the end sees this
    // step alone.
    s.trace().clear();
    // Queued right before the step, with no frame between, so that the step's own draw takes the
    // number.
    RandomSource::game().queue({c.r});
    const LevelCase& lc = level(c.level);
    (c.sad ? lc.sadStep : lc.idleStep)(s.level());

    std::vector<Character> characters = charactersOf(c.level);
    for (size_t i = 0; i < characters.size(); ++i) {
        // An entry may list fewer characters than the level has; the rest get an empty Expect and
        // are skipped. The conditional yields a temporary, which the const reference keeps alive
        // for the loop body.
        const Expect& want = i < c.characters.size() ? c.characters[i] : Expect{};
        std::vector<SkeletonNode*> copies = copiesOf(s, characters[i]);
        // Without this a copy that is gone would merely be left out of the loop below, and the
        // test would still pass.
        ASSERT_EQ(copies.size(), 2u) << characters[i].json;
        for (SkeletonNode* copy : copies) {
            SCOPED_TRACE(characters[i].json + (copy == copies[0] ? " left" : " right"));
            if (want.animation.empty()) continue;  // not this entry's character (the sun of an idle entry)
            std::optional<TrackEntryInfo> current = copy->getAnimationState().current(0);
            ASSERT_TRUE(current.has_value());
            EXPECT_EQ(current->name, want.animation);
            EXPECT_EQ(current->loop, want.loop);
            std::vector<std::string> queued;
            for (const TrackEntryInfo& q : copy->getAnimationState().queued(0)) {
                // Even the last queued blink plays just once; it is the mood loop's next step that
                // carries on from there.
                EXPECT_FALSE(q.loop);
                queued.push_back(q.name);
            }
            // Comparing whole lists checks number, names and order together.
            EXPECT_EQ(queued, want.followUps);
        }
    }
    // Exactly one mood sound or none: one sound serves both copies, so playing it once per copy
    // fails.
    EXPECT_EQ(moodSounds(s), c.sound.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.sound});
}

INSTANTIATE_TEST_SUITE_P(Levels58, MoodEntryTest, ::testing::ValuesIn(entries()),
                         [](const auto& p) { return p.param.name; });

// ---- the loops in time -----------------------------------------------------------------------

namespace {

class MoodLoopTest : public ::testing::TestWithParam<LevelCase> {};

// Sad only if both copies play an animation with "sad" in its name; a copy with an empty track
// counts as not sad.
bool isSad(const LevelScenario& s, const Character& c) {
    for (SkeletonNode* copy : copiesOf(s, c)) {
        std::optional<TrackEntryInfo> current = copy->getAnimationState().current(0);
        if (!current || current->name.find("sad") == std::string::npos) return false;
    }
    return true;
}

}  // namespace

TEST_P(MoodLoopTest, SadThirtyFiveSecondsAfterTheLastTouchEndAndIdleAgainAtTheNextTouch) {
    const LevelCase& c = GetParam();
    LevelScenario s(c);
    Character first = charactersOf(c.name)[0];
    // The idle loop must last up to the frame before 35 s, which catches a sad loop that starts
    // early as well as one that starts late.
    s.until(35 - kFrame);
    EXPECT_FALSE(isSad(s, first));
    s.until(35);
    EXPECT_TRUE(isSad(s, first)) << "35 s after the build with no touch";
    // The sad loop goes on with entries of the sad set.
    s.until(45);
    EXPECT_TRUE(isSad(s, first));

    // A touch (on the timer plate, which does nothing else) brings the idle loop back at once.
    s.tap(kTimerPlate);
    EXPECT_FALSE(isSad(s, first));
    // The tap itself takes a frame, so the touch is counted from one frame before the present
    // time. Without this the two looks below would fall a frame late.
    double touchedAt = s.now() - kFrame;
    s.until(touchedAt + 35 - kFrame);
    EXPECT_FALSE(isSad(s, first)) << "the idle loop runs on";
    s.until(touchedAt + 35);
    EXPECT_TRUE(isSad(s, first)) << "35 s after the touch ended";
}

TEST_P(MoodLoopTest, TheNextIdleStepComesAfterTheEntrysDelay) {
    const LevelCase& c = GetParam();
    LevelScenario s(c);
    s.frames(2);
    // Every level's entry 0, then its entry 1, whose animation on the first character is its own.
    RandomSource::game().queue({0, 1});
    // Taken before the step and with no frame in between, so the entry's delay counts from exactly
    // here.
    double steppedAt = s.now();
    c.idleStep(s.level());
    SkeletonNode* copy = copiesOf(s, charactersOf(c.name)[0])[0];
    // Indexed by level - 5: level 7 takes delays[2], 3.3 s, and second[2], "garden_1_idle". The
    // values 2.9 and 3.3 appear again in kSounds for the same entries and must change together
    // with it.
    const double delays[] = {2, 2.9, 3.3, 3.0};  // entry 0's next step in levels 5, 6, 7, 8
    const char* const second[] = {"drawing-room_see_to_left_side_girl_when_sit", "behind_the_door_idle_looking_left",
                                  "garden_1_idle", "behind_the_door_idle_looking_down"};
    double delay = delays[c.level - 5];
    s.until(steppedAt + delay - kFrame);
    // Entry 1's name differs from entry 0's on this character, so the name alone shows whether the
    // next step has come.
    EXPECT_NE(copy->getAnimationState().current(0)->name, second[c.level - 5]);
    s.until(steppedAt + delay);
    EXPECT_EQ(copy->getAnimationState().current(0)->name, second[c.level - 5]);
}

INSTANTIATE_TEST_SUITE_P(Levels58, MoodLoopTest, ::testing::ValuesIn(levelCases()), LevelName());

// ---- the entries' sounds ---------------------------------------------------------------------

namespace {

struct SoundCase {
    std::string name;
    std::string level;
    bool sad;
    uint32_t r;
    std::string sound;
    // Counted from the step, not from the end of the first sound.
    double echoAfter;  // the same sound once more after this long (0: never)
    // The entry's own delay, in seconds from the step. It has to be later than echoAfter, or the
    // repeat would not be heard before the next step.
    double nextStep;
    // Concerns the last start only: where the sound repeats, that is the repeat.
    bool stoppedByNextStep;  // the next step stops the last of these sounds
};

void PrintTo(const SoundCase& c, std::ostream* out) { *out << c.name; }

// Whether a sound is stopped belongs to the entry and not to the sound: in level 6 the same
// eye-down sound plays on after idle entry 0 but is stopped after idle entry 2.
const std::vector<SoundCase> kSounds = {
    {"level5_looking_around_happy_twice", "phase5", false, 5, kEyeSide, 2.75, 7, true},
    {"level5_looking_around_sad_twice", "phase5", true, 2, kEyeSide, 2.75, 7, true},
    {"level5_eye_down_kept", "phase5", false, 3, kEyeDown, 0, 2, true},
    {"level6_eye_down_not_kept", "Phase6", false, 0, kEyeDown, 0, 2.9, false},
    {"level6_eye_side_not_kept", "Phase6", false, 1, kEyeSide, 0, 2.6, false},
    {"level6_eye_down_kept", "Phase6", false, 2, kEyeDown, 0, 2.6, true},
    {"level6_sad_eye_side_not_kept", "Phase6", true, 0, kEyeSide, 0, 2.9, false},
    {"level6_sad_eye_down_kept", "Phase6", true, 1, kEyeDown, 0, 2.6, true},
    {"level7_happy_twice", "phase7", false, 0, "YE HEE.mp3", 1.25, 3.3, true},
    {"level7_jumping_twice", "phase7", false, 9, "jump.mp3", 1.25, 3.0, true},
    {"level7_sad_eye_down", "phase7", true, 4, kEyeDown, 0, 3.0, true},
};

class MoodSoundTest : public ::testing::TestWithParam<SoundCase> {};

}  // namespace

TEST_P(MoodSoundTest, PlayedRepeatedAndStoppedByTheNextStepOrNot) {
    const SoundCase& c = GetParam();
    const LevelCase& lc = level(c.level);
    // The first idle step, entry r, and the steps after it take entries without a sound, so no
    // sound of an earlier entry (its repeat among them) is pending.
    uint32_t silentIdle = c.level == "phase5" ? 4 : c.level == "Phase6" ? 3 : 1;
    // Picks an entry with an empty sound in the set under test: 3 for level 6 and 0 for the others
    // when sad, otherwise the silent idle entry already given to the first step.
    uint32_t silent = c.sad ? (c.level == "Phase6" ? 3 : 0) : silentIdle;
    LevelScenario s(lc, {silentIdle});
    s.frames(2);
    s.trace().clear();
    // The first number is for the step under test and the others for the steps after it, which
    // must not start a mood sound that would upset the counts.
    RandomSource::game().queue({c.r, silent, silent});
    double steppedAt = s.now();
    (c.sad ? lc.sadStep : lc.idleStep)(s.level());
    // Must hold before going on, because back() below needs at least one start.
    ASSERT_EQ(s.started(c.sound).size(), 1u);
    if (c.echoAfter > 0) {
        // For level 7's happy entry the second start must come at 1.25 s: one start a frame
        // earlier, two at that moment.
        s.until(steppedAt + c.echoAfter - kFrame);
        EXPECT_EQ(s.started(c.sound).size(), 1u);
        s.until(steppedAt + c.echoAfter);
        EXPECT_EQ(s.started(c.sound).size(), 2u) << "played again " << c.echoAfter << " s later";
    }
    // Each start has its own id. For a repeated sound this is the second one, so stopping just the
    // first would not count.
    unsigned last = s.started(c.sound).back();
    // One frame past the next step, so that its stop is surely in the trace. The trace was cleared
    // before the tested step, so earlier sounds don't appear in it.
    s.until(steppedAt + c.nextStep + kFrame);
    std::vector<unsigned> stopped = s.stopped();
    // Tests both ways: a sound that should play on must not be among the stopped ones either.
    EXPECT_EQ(std::count(stopped.begin(), stopped.end(), last) > 0, c.stoppedByNextStep);
}

TEST(MoodSoundTest, Level8MoodStepsPlayAndStopNothing) {
    LevelScenario s(level("phase8"));
    s.frames(2);
    s.trace().clear();
    // The steps run back to back with no frame between them. stopped() covers the level's other
    // sounds too, so letting time pass here would bring in the elephants' eye sound, which is cut
    // after 1.2 s.
    for (int step = 0; step < 4; ++step) level("phase8").idleStep(s.level());
    level("phase8").sadStep(s.level());
    EXPECT_TRUE(moodSounds(s).empty());
    EXPECT_TRUE(s.stopped().empty());
}

// The names from the table become test names, so they must be unique and keep to letters, digits
// and underscores.
INSTANTIATE_TEST_SUITE_P(Levels58, MoodSoundTest, ::testing::ValuesIn(kSounds),
                         [](const auto& p) { return p.param.name; });
