// Level 15 of the levels 13-16 scene: a bedroom with two boys asleep side by
// side under one blanket, a television, a cupboard, lamps and toys, and a
// small frame animation by the television in both pictures. Every pair is a
// missing object. The boys (skeletons at z 3) lie between the bed (z 2) and
// the blanket (z 4); their still pictures, scenery 3 and 4, stay behind the
// background.
#include <array>

#include "levels/Phase_13_14_15_16_Blocks.h"

using namespace table_scene;
using namespace Phase_13_14_15_16_data;

namespace {

const char* const kFirstBoy = "front_main_character.json";
const char* const kFirstBoyAtlas = "front_main_character.atlas";
const char* const kSecondBoy = "other_boy_1.json";
const char* const kSecondBoyAtlas = "other_boy_1.atlas";
const char* const kAsleep = "room_6_on_bed_iclose_idle";
constexpr float kBoyScale = 0.18f;
constexpr int kBoyZ = 3;

const CharacterRow kCharacters[] = {
    {kMainCharacter, Side::Left, kFirstBoy, kFirstBoyAtlas, kAsleep, {200, 220}, kBoyZ, kBoyScale},
    {kSecondCharacter, Side::Left, kSecondBoy, kSecondBoyAtlas, kAsleep, {320, 220}, kBoyZ, kBoyScale},
    {kMainCharacter, Side::Right, kFirstBoy, kFirstBoyAtlas, kAsleep, {712, 220}, kBoyZ, kBoyScale},
    {kSecondCharacter, Side::Right, kSecondBoy, kSecondBoyAtlas, kAsleep, {832, 220}, kBoyZ, kBoyScale},
};

const SceneryRow kScenery[] = {
    {"Phase15_Bed.png", {262, 263}},
    {"Phase15_TV.png", {266, 443}},
    {"Phase15_Cupboard.png", {267, 350}},
    {"Phase15_Boy.png", {209, 321}},
    {"Phase15_Boy_2.png", {330, 317}},
    {"Phase15_Clock.png", {107, 374}},
    {"Phase15_car.png", {58, 198}},
    {"Phase15_Flower_Pot.png", {396, 368}},
    {"Phase15_Green_TAble.png", {465, 116}},
    {"Phase15_Lamp.png", {82, 428}},
    {"Phase15_Phone.png", {144, 356}},
    {"Phase15_socas.png", {94, 150}},
    {"Phase15_Toy.png", {80, 265}},
    {"Phase15_Walll_Lamp.png", {120, 610}},
    {"Phase15_part2_Blancat.png", {264, 262}},
    {"Phase15_part2_Ac.png", {263, 666}},
    {"Phase15_animation1.png", {266, 492}},
};

// Pair 0 is the second wall lamp: the left picture has two, the right one until it is found.
const DiffRow kDiffs[kPairs] = {
    {"Phase15_Walll_Lamp.png", {404, 610}, RightCopy::Missing},
    {"Phase15_Pot.png", {436, 366}, RightCopy::Missing},
    {"Phase15_Door_Handel.png", {474, 481}, RightCopy::Missing},
    {"Phase15_Box.png", {443, 261}, RightCopy::Missing},
    {"Phase15_shoes.png", {182, 125}, RightCopy::Missing},
    {"Phase15_Tourch.png", {321, 124}, RightCopy::Missing},
    {"Phase15_Damage_Wall.png", {30, 484}, RightCopy::Missing},
    {"Phase15_star.png", {336, 658}, RightCopy::Missing},
    {"Phase15_bird.png", {262, 267}, RightCopy::Missing},
    {"Phase15_strawberry.png", {270, 386}, RightCopy::Missing},
};

// Scenery 16's frames, repeated for ever in both pictures from the build.
const char* const kFrames[] = {
    "Phase15_animation2.png", "Phase15_animation3.png", "Phase15_animation4.png",
    "Phase15_animation5.png", "Phase15_animation6.png", "Phase15_animation7.png",
};
constexpr float kFrameSeconds = 0.1f;

// After a scenery loop: the frames; then the bed, clock, car, flower pot, lamp and socks to z 2,
// under the boys (z 3), the blanket to z 4 over them, and the boys' still pictures behind the
// background (at z `behind`).
constexpr int kAnimationRow = 16;
constexpr std::array<Change, 10> sceneryChanges(Target t, int behind) {
    return {{
        {.target = t, .row = kAnimationRow, .frames = kFrames, .frameSeconds = kFrameSeconds},
        {.target = t, .row = 0, .z = 2},
        {.target = t, .row = 5, .z = 2},
        {.target = t, .row = 6, .z = 2},
        {.target = t, .row = 7, .z = 2},
        {.target = t, .row = 9, .z = 2},
        {.target = t, .row = 11, .z = 2},
        {.target = t, .row = 14, .z = 4},
        {.target = t, .row = 3, .z = behind},
        {.target = t, .row = 4, .z = behind},
    }};
}
const auto kLeftSceneryChanges = sceneryChanges(Target::LeftScenery, -1);
const auto kRightSceneryChanges = sceneryChanges(Target::RightScenery, -3);

// The star and the bird over the blanket in both pictures; the strawberry under the left
// blanket and over the right one.
const Change kLeftDiffChanges[] = {
    {.target = Target::LeftDiff, .row = 7, .z = 4},
    {.target = Target::LeftDiff, .row = 8, .z = 4},
    {.target = Target::LeftDiff, .row = 9, .z = 3},
};
const Change kRightDiffChanges[] = {
    {.target = Target::RightDiff, .row = 7, .z = 4},
    {.target = Target::RightDiff, .row = 9, .z = 4},
    {.target = Target::RightDiff, .row = 8, .z = 4},
};

const BuildStep kSteps[] = {
    {.what = Build::Backgrounds},
    {.what = Build::Characters},
    {.what = Build::Hook, .hook = kStartSnoringLetters},
    {.what = Build::LeftScenery},
    {.what = Build::Changes, .changes = kLeftSceneryChanges},
    {.what = Build::LeftDiffs},
    {.what = Build::Changes, .changes = kLeftDiffChanges},
    {.what = Build::RightScenery},
    {.what = Build::Changes, .changes = kRightSceneryChanges},
    {.what = Build::RightDiffs},
    {.what = Build::Changes, .changes = kRightDiffChanges},
};

}  // namespace

const LevelBlock Phase_13_14_15_16_data::level15Block{
    .instructionVoice = "hey lets find out differnces in both the pictures.mp3",
    .background = {"Phase15_bg.png", {255, 383}, {768, 384}},
    .characters = kCharacters,
    .ambient = {},
    .scenery = kScenery,
    .diffs = kDiffs,
    .steps = kSteps,
};
