// Level 13 of the levels 13-16 scene: a kitchen with a side-view boy and a
// girl on a chair among furniture, dishes and food, and a spray at the tap.
// Pair 4 is a tap area only: the difference seen is the stand behind it
// (scenery 1), which shows another image on the right until the pair is found.
#include "levels/Phase_13_14_15_16_Blocks.h"

using namespace table_scene;
using namespace Phase_13_14_15_16_data;

namespace {

// Each right-hand copy stands 512 units right of its twin at the same height: the boy at 180 and
// 692, the girl at 330 and 842. Keep both copies on the same skeleton and start animation, since
// the expression steps queue the same animation names on both.
const CharacterRow kCharacters[] = {
    {kMainCharacter,
     Side::Left,
     "side_main_character.json",
     "side_main_character.atlas",
     "room_3_perfect_side_face_idle",
     {180, 140},
     1,
     0.25f},
    {kSecondCharacter,
     Side::Left,
     "other_girl_2.json",
     "other_girl_2.atlas",
     "on_chair_idle_iblink",
     {330, 100},
     1,
     0.25f},
    {kMainCharacter,
     Side::Right,
     "side_main_character.json",
     "side_main_character.atlas",
     "room_3_perfect_side_face_idle",
     {692, 140},
     1,
     0.25f},
    {kSecondCharacter,
     Side::Right,
     "other_girl_2.json",
     "other_girl_2.atlas",
     "on_chair_idle_iblink",
     {842, 100},
     1,
     0.25f},
};

// The right spray runs once pair 7, the tap, is found.
const AmbientRow kSprays[] = {
    {kSpray, Side::Left, "GunSparyParticle.plist", {299, 515}, {0.3f, 0.25f}, 10},
    {kSpray, Side::Right, "GunSparyParticle.plist", {811, 515}, {0.3f, 0.25f}, 10, true},
};

// Other tables address these rows by index, counted from 0: 1 is the stand, 6 to 10 are the table,
// chair, banana, knife and glass, and 14 is the pipe. Inserting or reordering a row means
// renumbering the change lists and the reveal extras.
const SceneryRow kScenery[] = {
    {"HD_Phase_13_Carpet.png", {145, 230}},      {"HD_Phase_13_Stand.png", {290, 400}},
    {"Phase_13_Friz_Part3.png", {62, 366}},      {"HD_Phase_13_Dish_Stand.png", {98, 622}},
    {"HD_Phase_13_Yello_Chare.png", {170, 213}}, {"Phase_13_chair back.png", {324, 245}},
    {"HD_Phase_13_Table.png", {280, 185}},       {"HD_Phase_13_Chare.png", {325, 147}},
    {"HD_Phase_13_Banana.png", {330, 269}},      {"HD_Phase_13_Knife.png", {348, 232}},
    {"HD_Phase_13_Glass.png", {241, 276}},       {"Phase_13_1.png", {108, 717}},
    {"Phase_13_pannle_1.png", {416, 619}},       {"Phase_13_pannle_2.png", {415, 556}},
    {"HD_Phase_13_Pipe.png", {290, 715}},
};

// The row index is the pair number used by the change lists, the reveal extras and the fixed
// hints. Changed rows (0, 1 and 8) also name the second image; the other rows need none.
const DiffRow kDiffs[kPairs] = {
    {"Phase_13_cup.png", {157, 737}, RightCopy::Changed, "Phase13_2.png"},
    {"Phase_13_Friz_Part1.png", {63, 499}, RightCopy::Changed, "Phase_13_Friz_Part2.png"},
    {"HD_Phase_13_Air_Window.png", {350, 736}, RightCopy::Missing},
    {"HD_Phase_13_Dish.png", {327, 257}, RightCopy::Missing},
    {"Phase_13_Stand_Part.png", {188, 386}, RightCopy::TapAreaOnly},
    {"HD_Phase_13_Cake.png", {420, 272}, RightCopy::Missing},
    {"Phase_13_mirch-bottle.png", {385, 571}, RightCopy::Missing},
    {"HD_Phase_13_Tap.png", {287, 510}, RightCopy::Missing},
    {"HD_Phase_13_Oven.png", {187, 498}, RightCopy::Changed, "HD_Phase_13_Oven1.png"},
    {"HD_Phase_13_coin.png", {340, 675}, RightCopy::Missing},
};

// The table, chair, knife and glass over the characters (z 1), the banana above them.
constexpr Change sceneryZ(Target t, int row, int z) { return {.target = t, .row = row, .z = z}; }
// Applied once both the left scenery and the left differences exist, so one list can address both.
// The cake (5) and the dish (3) are raised to z 2 along with the table, and the pipe and the coin
// are scaled down slightly.
const Change kLeftChanges[] = {
    sceneryZ(Target::LeftScenery, 6, 2),
    sceneryZ(Target::LeftScenery, 7, 2),
    sceneryZ(Target::LeftScenery, 8, 3),
    sceneryZ(Target::LeftScenery, 9, 2),
    sceneryZ(Target::LeftScenery, 10, 2),
    {.target = Target::LeftDiff, .row = 5, .z = 2},
    {.target = Target::LeftDiff, .row = 3, .z = 2},
    {.target = Target::LeftScenery, .row = 14, .scale = 0.85f},
    {.target = Target::LeftDiff, .row = 9, .scale = 0.87f},
};
// Runs before the right differences are built, so only scenery rows belong here; changes to
// differences go in the next list.
const Change kRightSceneryChanges[] = {
    sceneryZ(Target::RightScenery, 6, 2), sceneryZ(Target::RightScenery, 7, 2),  sceneryZ(Target::RightScenery, 8, 3),
    sceneryZ(Target::RightScenery, 9, 2), sceneryZ(Target::RightScenery, 10, 2),
};
// The z and scale values repeat the left list, so that the two pictures match once the missing
// objects are found. The last entry gives the stand its differing image, which the reveal extra
// for pair 4 later undoes; both must name scenery row 1.
const Change kRightChanges[] = {
    {.target = Target::RightDiff, .row = 5, .z = 2},
    {.target = Target::RightDiff, .row = 3, .z = 2},
    {.target = Target::RightScenery, .row = 14, .scale = 0.85f},
    {.target = Target::RightDiff, .row = 9, .scale = 0.87f},
    {.target = Target::RightScenery, .row = 1, .texture = "HD_Phase_13_Stand1.png"},
};

// Every Changes step follows the step that builds the rows it names, and must stay behind it when
// steps are moved. On the right this takes two lists, one after the scenery and one after the
// differences.
const BuildStep kSteps[] = {
    {.what = Build::Backgrounds},   {.what = Build::Characters},
    {.what = Build::Ambient},       {.what = Build::LeftScenery},
    {.what = Build::LeftDiffs},     {.what = Build::Changes, .changes = kLeftChanges},
    {.what = Build::RightScenery},  {.what = Build::Changes, .changes = kRightSceneryChanges},
    {.what = Build::RightDiffs},    {.what = Build::Changes, .changes = kRightChanges},
    {.what = Build::ChangedImages},
};

// The leading number is the pair found, while row indexes the table of the target: in the second
// entry, pair 7 is the tap and row 1 is the right spray in kSprays.
const RevealExtra kRevealExtras[] = {
    {4, {.target = Target::RightScenery, .row = 1, .texture = "HD_Phase_13_Stand.png"}},
    {7, {.target = Target::Ambient, .row = 1, .show = true}},
};

// Pair 1, the fridge part, gets its own hint spot, 9 units left of and 15 above its picture's
// position at {63, 499}. The right spot is the left one moved by 512.
const FixedHint kFixedHints[] = {
    {1, {54, 514}, {566, 514}},
};

}  // namespace

// The qualified name defines the block declared extern in the header, which lets blockOf in
// another source file take its address. The tables above stay local to this file, so other level
// files can reuse names such as kSteps.
const LevelBlock Phase_13_14_15_16_data::level13Block{
    .instructionVoice = "can you see some  differnces in both the pictures.mp3",
    .background = {"HD_Phase_13_bg.png", {256, 384}, {769, 384}},
    .characters = kCharacters,
    .ambient = kSprays,
    .scenery = kScenery,
    .diffs = kDiffs,
    .steps = kSteps,
    .revealExtras = kRevealExtras,
    .fixedHints = kFixedHints,
};
