// The characters of levels 17 to 20: where each copy stands with its scale,
// time scale, z and first animation; the expression steps drawn from the idle
// or the sad set by the scripted random source, with their 1 s sounds; the
// sad mood every 35 s from the build, which touches do not hold back; the
// mood reset on every tap (level 17's seated boy, level 20's boy); and level
// 19's five-step chain.
#include "levels1720_harness.h"

namespace levels1720 {
namespace {

using namespace Phase_17_18_19_20_data;

std::string current(engine::SkeletonNode* node) {
    auto entry = node->getAnimationState().current(0);
    return entry ? entry->name : "";
}
std::vector<std::string> queued(engine::SkeletonNode* node) {
    std::vector<std::string> names;
    for (const auto& e : node->getAnimationState().queued(0)) names.push_back(e.name + (e.loop ? " (loop)" : ""));
    return names;
}
// The current entry and then the queued ones.
std::vector<std::string> track(engine::SkeletonNode* node) {
    std::vector<std::string> names;
    if (auto entry = node->getAnimationState().current(0))
        names.push_back(entry->name + (entry->loop ? " (loop)" : ""));
    for (const std::string& q : queued(node)) names.push_back(q);
    return names;
}

struct CopyCase {
    int level, slot;
    Side side;
    Vec2 at, scale;
    int z;
    float timeScale;
    const char* first;  // the animation at the build before any expression step; "" none
};
const CopyCase kCopies[] = {
    {17, kDoorBoy, Side::Left, {410, 480}, {0.2f, 0.2f}, 3, 0.9f, ""},
    {17, kDoorBoy, Side::Right, {920, 480}, {0.2f, 0.2f}, 3, 0.9f, ""},
    {17, kStandingBoy, Side::Left, {190, 364}, {0.29f, 0.29f}, 3, 0.7f, "drawing-room_back_idle_stand"},
    {17, kStandingBoy, Side::Right, {705, 364}, {0.29f, 0.29f}, 3, 0.7f, "drawing-room_back_idle_stand"},
    {17, kSeatedBoy, Side::Right, {775, 35}, {0.4f, 0.4f}, 3, 0.7f, ""},
    {18, kBaby, Side::Left, {230, 185}, {0.65f, 0.6f}, 2, 0.9f, "happy"},
    {18, kBaby, Side::Right, {740, 185}, {0.65f, 0.6f}, 2, 0.9f, "happy"},
    {19, kLargeSideChild, Side::Left, {292, 130}, {-0.45f, 0.45f}, 5, 0.8f, ""},
    {19, kLargeSideChild, Side::Right, {805, 130}, {-0.45f, 0.45f}, 5, 0.8f, ""},
    {19, kSmallSideChild, Side::Left, {90, 285}, {0.25f, 0.25f}, 0, 0.8f, ""},
    {19, kSmallSideChild, Side::Right, {600, 285}, {0.25f, 0.25f}, 0, 0.8f, ""},
    {19, kFrontChild, Side::Left, {415, 166}, {-0.35f, 0.35f}, 0, 0.8f, "room-_5_sit_idle"},
    {19, kFrontChild, Side::Right, {921, 166}, {-0.35f, 0.35f}, 0, 0.8f, "room-_5_sit_idle"},
    {20, kToyRoomBoy, Side::Left, {330, 200}, {0.25f, 0.25f}, 5, 1.0f, ""},
    {20, kToyRoomBoy, Side::Right, {845, 200}, {0.25f, 0.25f}, 5, 1.0f, ""},
};

TEST(Levels1720Characters, EachCopyStandsScaledAndStartsAsItsLevelSays) {
    for (const CopyCase& c : kCopies) {
        SCOPED_TRACE(testing::Message() << "level " << c.level << " slot " << c.slot);
        LevelRun run(c.level);
        engine::SkeletonNode* node = run.character(c.slot, c.side);
        ASSERT_NE(node, nullptr);
        EXPECT_EQ(node->getPosition(), c.at);
        EXPECT_FLOAT_EQ(node->getScaleX(), c.scale.x);
        EXPECT_FLOAT_EQ(node->getScaleY(), c.scale.y);
        EXPECT_EQ(node->getZOrder(), c.z);
        EXPECT_FLOAT_EQ(node->getTimeScale(), c.timeScale);
        if (*c.first) {
            EXPECT_EQ(current(node), c.first);
            EXPECT_TRUE(node->getAnimationState().current(0)->loop);
        }
    }
}

// An expression step's draw picks a row of the idle set, or from 35 s on of the sad set; its
// animation and then the set's loop are queued on both copies and its sound plays for 1 s.
struct StepCase {
    const char* name;
    int level, slot;
    uint32_t draw;  // the first step's, at the build
    const char* sound;
    const char* animation;
    const char* loop;
    uint32_t sadDraw;  // the step at 40 s, after the sad timer at 35 s
    const char* sadSound;
    const char* sadAnimation;
    const char* sadLoop;
};
const StepCase kSteps[] = {
    {"DoorBoy", 17, kDoorBoy, 2, "EYE LEFT and RIGHT.mp3", "behind_the_door_idle_looking_left", "behind_the_door_idle",
     4, "OPEN MOUTH - WITH CONFUSING FACE.mp3", "behind_the_door_idle_-blink_sad", "behind_the_door_idle_sad"},
    {"SeatedBoy", 17, kSeatedBoy, 5, "YE HEE.mp3", "drawing-room-2_sit_idle_looking_around_happy",
     "drawing-room-2_sit_idle", 8, "EYE LEFT and RIGHT.mp3", "drawing-room-2_see_to_right_side_girl_when_sit_sad",
     "drawing-room-2_sit_idle_sad"},
    {"Baby", 18, kBaby, 6, nullptr, "movement", "happy_idle_iblink", 5, "eye 1.mp3", "looking_arround_oopps", "Sad"},
    {"ToyRoomBoy", 20, kToyRoomBoy, 3, "EYE UP DOWN.mp3", "room-_5_see_to_up_when_sit", "room-_5_sit_idle", 11,
     "EYE ROTATION 1 side.mp3", "room-_5_sit_idle_looking_around_sad", "room-_5_sit_idle_sad"},
};

class Levels1720Expressions : public ::testing::TestWithParam<StepCase> {};

TEST_P(Levels1720Expressions, IdleSetAtTheBuildSadSetAfterThirtyFiveSeconds) {
    const StepCase& c = GetParam();
    // Level 17 draws for the boy behind the door first, then for the seated boy.
    std::vector<uint32_t> draws = {c.draw};
    if (c.level == 17) draws = c.slot == kDoorBoy ? std::vector<uint32_t>{c.draw, 0} : std::vector<uint32_t>{0, c.draw};
    LevelRun run(c.level, draws);
    std::vector<Json> effects = run.buildTrace("effect");
    if (c.sound) {
        bool played = false;
        for (const Json& e : effects) played = played || e["file"] == c.sound;
        EXPECT_TRUE(played) << c.sound;
    }
    for (Side side : {Side::Left, Side::Right}) {
        std::vector<std::string> names = track(run.character(c.slot, side));
        ASSERT_GE(names.size(), 2u);
        EXPECT_EQ(names[names.size() - 2], c.animation);
        EXPECT_EQ(names.back(), std::string(c.loop) + " (loop)");
    }
    if (c.sound) {
        run.until(1.02);
        bool stopped = false;
        for (const Json& e : run.trace().ofKind("effect_stop")) stopped = stopped || e["file"] == c.sound;
        EXPECT_TRUE(stopped) << "the sound action stops its sound after 1 s";
    }

    run.until(34.9);
    EXPECT_EQ(run.level()->sadFlag, 0);
    run.until(35.02);
    EXPECT_EQ(run.level()->sadFlag, 1);
    run.until(39.9);
    run.trace().clear();
    engine::RandomSource::game().queue(c.level == 17 && c.slot == kSeatedBoy ? std::vector<uint32_t>{0, c.sadDraw}
                                                                             : std::vector<uint32_t>{c.sadDraw, 0});
    run.until(40.02);
    if (c.sadSound) {
        std::vector<std::string> files = run.effects();
        EXPECT_NE(std::find(files.begin(), files.end(), c.sadSound), files.end()) << c.sadSound;
    }
    for (Side side : {Side::Left, Side::Right}) {
        std::vector<std::string> names = track(run.character(c.slot, side));
        ASSERT_GE(names.size(), 2u);
        EXPECT_EQ(names[names.size() - 2], c.sadAnimation);
        EXPECT_EQ(names.back(), std::string(c.sadLoop) + " (loop)");
    }
}

INSTANTIATE_TEST_SUITE_P(Levels, Levels1720Expressions, ::testing::ValuesIn(kSteps),
                         [](const ::testing::TestParamInfo<StepCase>& p) { return std::string(p.param.name); });

// Every tap, the HUD buttons' included, ends the sad mood and puts level 17's seated boy and
// level 20's boy back on their idle loop at once; the other characters keep what they queued.
struct ResetCase {
    const char* name;
    int level;
    Vec2 tap;
};
const ResetCase kResets[] = {
    {"Level17Picture", 17, {300, 400}}, {"Level17Hint", 17, {511, 654}},  {"Level17Pause", 17, {511, 583}},
    {"Level20Picture", 20, {300, 400}}, {"Level20Timer", 20, {511, 725}},
};

class Levels1720MoodReset : public ::testing::TestWithParam<ResetCase> {};

TEST_P(Levels1720MoodReset, ATapPutsTheSeatedBoyBackOnHisIdleLoop) {
    const ResetCase& c = GetParam();
    LevelRun run(c.level);
    int slot = c.level == 17 ? kSeatedBoy : kToyRoomBoy;
    const char* idle = c.level == 17 ? "drawing-room-2_sit_idle" : "room-_5_sit_idle";
    run.until(36);
    ASSERT_EQ(run.level()->sadFlag, 1);
    std::vector<std::string> doorBoy = c.level == 17 ? track(run.character(kDoorBoy, Side::Left))
                                                     : std::vector<std::string>{};
    run.tap(c.tap);
    EXPECT_EQ(run.level()->sadFlag, 0);
    for (Side side : {Side::Left, Side::Right})
        EXPECT_EQ(track(run.character(slot, side)), std::vector<std::string>{std::string(idle) + " (loop)"});
    if (c.level == 17) { EXPECT_EQ(track(run.character(kDoorBoy, Side::Left)), doorBoy); }
}

INSTANTIATE_TEST_SUITE_P(Levels, Levels1720MoodReset, ::testing::ValuesIn(kResets),
                         [](const ::testing::TestParamInfo<ResetCase>& p) { return std::string(p.param.name); });

// A tap at 10 s does not move the sad timer: the sad mood still comes at 35 s, and again at 70 s.
TEST(Levels1720SadTimer, TouchesDoNotHoldItBack) {
    LevelRun run(18);
    run.until(10);
    run.tap({300, 400});
    run.until(34.9);
    EXPECT_EQ(run.level()->sadFlag, 0);
    run.until(35.02);
    EXPECT_EQ(run.level()->sadFlag, 1);
    run.tap({300, 400});
    EXPECT_EQ(run.level()->sadFlag, 0);
    run.until(69.9);
    EXPECT_EQ(run.level()->sadFlag, 0);
    run.until(70.02);
    EXPECT_EQ(run.level()->sadFlag, 1);
}

// Level 19's chain: five steps on the four side-view children at 0.1, 0.6, 1.1, 1.7 and 2.4 s,
// then again every 3.8 s; the third step's two sounds start together in the idle mood.
TEST(Levels1720Chain, FiveStepsEveryThreePointEightSecondsIdleThenSad) {
    LevelRun run(19);
    struct Step {
        double at;
        const char* animation;
    };
    const Step steps[] = {
        {0.1, "perfect_side_face_idle"},       {0.6, "perfect_side_face_idle_iblink"},
        {1.1, "perfect_side_face_right_view"}, {1.7, "perfect_side_right_view_idle_iblink"},
        {2.4, "perfect_side_face_ tuch"},      {3.9, "perfect_side_face_idle"},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.at);
        run.until(s.at - 0.02);
        run.trace().clear();
        run.until(s.at + 0.001);
        for (int slot : {kSmallSideChild, kLargeSideChild})
            for (Side side : {Side::Left, Side::Right}) {
                std::vector<std::string> names = track(run.character(slot, side));
                ASSERT_FALSE(names.empty());
                EXPECT_EQ(names.back().substr(0, std::string(s.animation).size()), s.animation);
            }
        std::vector<std::string> sounds;
        if (s.at == 1.1) sounds = {"OPEN MOUTH - WITH CONFUSING FACE.mp3", "EYE LEFT and RIGHT.mp3"};
        EXPECT_EQ(run.effects(), sounds);
        if (s.at == 3.9) {
            // The idle first step clears what the cycle before left queued.
            EXPECT_EQ(track(run.character(kLargeSideChild, Side::Left)),
                      std::vector<std::string>{"perfect_side_face_idle (loop)"});
        }
    }
    // From 35 s the steps take the sad column; the first step then queues without clearing.
    run.until(35.02);
    ASSERT_EQ(run.level()->sadFlag, 1);
    double step3 = 0.1 + 3.8 * 10 + 1.0;  // the third step of the eleventh cycle, 39.1 s
    run.until(step3 - 0.02);
    run.trace().clear();
    run.until(step3 + 0.001);
    EXPECT_EQ(run.effects(), std::vector<std::string>{"EYE LEFT and RIGHT.mp3"});
    EXPECT_EQ(track(run.character(kLargeSideChild, Side::Right)).back(), "perfect_side_face_right_view_sad");
}

}  // namespace
}  // namespace levels1720
