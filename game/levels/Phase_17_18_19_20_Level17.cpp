// Level 17 of the levels 17-20 scene: the classroom. School things, a wall
// board, a door with a boy behind it, a standing boy and a seated boy; the
// boy behind the door and the seated boy change their expression every 5 s,
// and every tap puts the seated boy back on his idle loop.
#include "levels/Phase_17_18_19_20.h"

using namespace table_scene;
using namespace Phase_17_18_19_20_data;

namespace {

// Other tables refer to these rows by position, counted from 0: kLeftScenery and kRightScenery
// raise row 4, the pencil, and row 6, the bag, while differences 7 and 9 lie exactly over rows 9
// and 7. Inserting or moving a row means renumbering the changes.
const SceneryRow kScenery[] = {
    {"Phase_17_Pencile.png", {50, 200}},    {"Phase_17_mirror_Books.png", {76, 329}},
    {"Phase_17_Open_Book.png", {47, 242}},  {"phase17_wall_bord.png", {212, 577}},
    {"Phase_20_pencile.png", {155, 270}},   {"Phase_17_Glue.png", {186, 115}},
    {"Phase_17_Beg.png", {406, 137}},       {"Phase_17_Board.png", {450, 310}},
    {"Phase_17_main_door.png", {423, 606}}, {"Phase_17_mirror_door_1.png", {442, 610}},
    {"Phase_17_book.png", {33, 116}},       {"Phase_17_scale.png", {428, 380}},
    {"Phase_17_Toy.png", {453, 442}},
};

// The row number is the identity of a difference in kLeftDiffs, kRightDiffs and kFixedHints, so
// the order must hold. The array has kPairs entries: a surplus row fails to compile, but a
// forgotten one would leave a blank entry at the end.
const DiffRow kDiffs[kPairs] = {
    {"Phase_17_mirror_eraser.png", {55, 165}, RightCopy::Missing},
    {"Phase_17_mirror_Color.png", {138, 180}, RightCopy::Missing},
    {"Phase_17_mirror_Fevistick.png", {158, 233}, RightCopy::Missing},
    {"Phase_17_mirror_Sharpner.png", {332, 264}, RightCopy::Missing},
    {"Phase_17_mirror_Note.png", {467, 250}, RightCopy::Missing},
    {"Phase_17_mirror_File.png", {369, 330}, RightCopy::Missing},
    {"Phase_17_mirror_Damage_Wall.png", {137, 720}, RightCopy::Missing},
    // Over scenery 9, its twin: on the right the other door covers it until the find.
    {"Phase_17_mirror_door_1.png", {442, 610}, RightCopy::Changed, "Phase_17_door_1.png"},
    {"Phase_17_Font.png", {249, 720}, RightCopy::Changed, "Phase_17_mirror_Font.png"},
    {"Phase_17_mirror_Board.png", {450, 310}, RightCopy::Changed, "Phase_17_Board.png"},  // over scenery 7
};

// In both pictures the pencil and the bag, then three differences, draw above the characters (z 3);
// the door on top of everything (z 5).
constexpr Change z(Target t, int row, int z) { return {.target = t, .row = row, .z = z}; }
// The characters are at z 3 as well, so the pencil and the bag draw above them by order: kSteps
// places the characters first. The other scenery stays at z 2, behind them.
const Change kLeftScenery[] = {z(Target::LeftScenery, 4, 3), z(Target::LeftScenery, 6, 3)};
const Change kRightScenery[] = {z(Target::RightScenery, 4, 3), z(Target::RightScenery, 6, 3)};
// Rows 1, 2 and 3 are the color, the fevistick and the sharpner. Row 7, the door, needs a z above
// 3 to cover the boy who stands behind it at z 3.
const Change kLeftDiffs[] = {z(Target::LeftDiff, 1, 3), z(Target::LeftDiff, 2, 3), z(Target::LeftDiff, 3, 3),
                             z(Target::LeftDiff, 7, 5)};
// The same rows and z values as on the left, so a piece has the same depth against the characters
// in both pictures. Change the two lists together.
const Change kRightDiffs[] = {z(Target::RightDiff, 1, 3), z(Target::RightDiff, 2, 3), z(Target::RightDiff, 3, 3),
                              z(Target::RightDiff, 7, 5)};

// A Changes step has to follow the step that creates the sprites it names. Differences follow
// scenery because, at equal z, the later one covers: the board of difference 9 hides its twin,
// scenery 7, with both at z 2 on the left. The right picture starts from z 0 instead, and its
// changes lift the chosen rows to the same 3 and 5.
const BuildStep kSteps[] = {
    {.what = Build::Backgrounds},          {.what = Build::Hook, .hook = kAddCharacters},
    {.what = Build::LeftScenery, .z = 2},  {.what = Build::Changes, .changes = kLeftScenery},
    {.what = Build::LeftDiffs, .z = 2},    {.what = Build::Changes, .changes = kLeftDiffs},
    {.what = Build::RightScenery, .z = 0}, {.what = Build::Changes, .changes = kRightScenery},
    {.what = Build::RightDiffs, .z = 0},   {.what = Build::Changes, .changes = kRightDiffs},
    {.what = Build::ChangedImages},
};

// The leading numbers are rows of kDiffs, not of kScenery, where 7 is the board and 9 the door.
// Each right point is the left one moved by 512, as in 399 + 512 = 911.
const FixedHint kFixedHints[] = {
    {7, {399, 562}, {911, 562}},
    {9, {443, 326}, {955, 326}},
};

const char* const kDoor = "other_boy_1.json";
const char* const kDoorAtlas = "other_boy_1.atlas";
// The standing and the seated boy share this skeleton and differ in place, scale and animation.
const char* const kFront = "front_main_character.json";
const char* const kFrontAtlas = "front_main_character.atlas";
const char* const kStand = "drawing-room_back_idle_stand";
// The right copies stand 510 (behind the door) and 515 units right of the left ones.
const SkeletonRow kCharacters[] = {
    {kDoorBoy, Side::Left, kDoor, kDoorAtlas, {410, 480}, {{0.2f, 0.2f}}, 0.9f, 3},
    {kDoorBoy, Side::Right, kDoor, kDoorAtlas, {920, 480}, {{0.2f, 0.2f}}, 0.9f, 3},
    {kStandingBoy,
     Side::Left,
     kFront,
     kFrontAtlas,
     {190, 364},
     {{0.29f, 0.29f}},
     0.7f,
     3,
     FirstAnimation::QueuedLooping,
     kStand},
    {kStandingBoy,
     Side::Right,
     kFront,
     kFrontAtlas,
     {705, 364},
     {{0.29f, 0.29f}},
     0.7f,
     3,
     FirstAnimation::QueuedLooping,
     kStand},
    {kSeatedBoy, Side::Left, kFront, kFrontAtlas, {260, 35}, {{0.4f, 0.4f}}, 0.7f, 3},
    {kSeatedBoy, Side::Right, kFront, kFrontAtlas, {775, 35}, {{0.4f, 0.4f}}, 0.7f, 3},
};

// Each row has about one chance in four at a step, and the same row may come up twice running.
const ExpressionRow kDoorBoyIdle[] = {
    {nullptr, "behind_the_door_idle_iblink"},
    {"EYE DOWN.mp3", "behind_the_door_idle_looking_down"},
    {"EYE LEFT and RIGHT.mp3", "behind_the_door_idle_looking_left"},
    {"EYE DOWN.mp3", "behind_the_door_idle_looking_up"},
};
const ExpressionRow kDoorBoySad[] = {
    {"OPEN MOUTH - WITH CONFUSING FACE.mp3", "behind_the_door_idle_-blink_sad"},
    {"EYE DOWN.mp3", "behind_the_door_idle_looking_down_sad"},
    {"EYE LEFT and RIGHT.mp3", "behind_the_door_idle_looking_left_sad"},
    {"EYE DOWN.mp3", "behind_the_door_idle_looking_up_sad"},
};
// The set's size is taken from the array, so a row can be added here without touching the step
// that draws from it.
const ExpressionRow kSeatedBoyIdle[] = {
    {nullptr, "drawing-room-2_sit_idle_iblink"},
    {"EYE DOWN.mp3", "drawing-room-2_see_to_down_when_sit"},
    {"EYE LEFT and RIGHT.mp3", "drawing-room-2_see_to_left_side_girl_when_sit"},
    {"EYE DOWN.mp3", "drawing-room-2_see_to_up_when_sit"},
    {"EYE LEFT and RIGHT.mp3", "drawing-room-2_see_to_right_side_girl_when_sit"},
    {"YE HEE.mp3", "drawing-room-2_sit_idle_looking_around_happy"},
};
// Here the blink has a sound and the looking around is silent, the reverse of the idle set.
const ExpressionRow kSeatedBoySad[] = {
    {"OPEN MOUTH - WITH CONFUSING FACE.mp3", "drawing-room-2_sit_idle_iblink_sad"},
    {"EYE DOWN.mp3", "drawing-room-2_see_to_down_when_sit_sad"},
    {"EYE LEFT and RIGHT.mp3", "drawing-room-2_see_to_right_side_girl_when_sit_sad"},
    {"EYE DOWN.mp3", "drawing-room-2_see_to_left_side_girl_when_sit_sad"},
    {"EYE LEFT and RIGHT.mp3", "drawing-room-2_see_to_up_when_sit_sad"},
    {nullptr, "drawing-room-2_sit_idle_looking_around_sad"},
};
// In the order they first run: the boy behind the door, then the seated boy.
const ExpressionCharacter kExpressions[] = {
    {kDoorBoy,
     &Phase_17_18_19_20::phase_17_random_Expretion_door_back_Boy,
     {kDoorBoyIdle, "behind_the_door_idle"},
     {kDoorBoySad, "behind_the_door_idle_sad"}},
    {kSeatedBoy,
     &Phase_17_18_19_20::phase_17_random_Expretion_Boy,
     {kSeatedBoyIdle, "drawing-room-2_sit_idle"},
     {kSeatedBoySad, "drawing-room-2_sit_idle_sad"},
     "drawing-room-2_sit_idle"},
};

// The character table is empty because kAddCharacters places this level's characters from
// kCharacters, which carries the scales, time scales and first animations. The closing 2 and 0 of
// the background equal the z of the left and right scenery steps.
const LevelBlock kBlock{
    .instructionVoice = "can you see some  differnces in both the pictures.mp3",
    .background = {"phase17_bg.png", {255, 383}, {768, 384}, 2, 0},
    .characters = {},
    .ambient = {},
    .scenery = kScenery,
    .diffs = kDiffs,
    .steps = kSteps,
    .fixedHints = kFixedHints,
};

}  // namespace

// The empty braces are the scenery loops, of which this level has none. Level keeps a reference
// and spans, so the tables behind it must live as long as the program, as these namespace-scope
// arrays do.
const Level Phase_17_18_19_20_data::level17{kBlock, kCharacters, {}, kExpressions};

// The index must be that of the row in kExpressions that names this function; a mismatch would
// animate the other boy on this one's schedule. The steps are defined here because the table is
// local to this file.
void Phase_17_18_19_20::phase_17_random_Expretion_door_back_Boy(float) { expressionStep(kExpressions[0]); }
// This row also has a reset loop, so a tap cuts the seated boy's expression short, while the boy
// behind the door plays his out.
void Phase_17_18_19_20::phase_17_random_Expretion_Boy(float) { expressionStep(kExpressions[1]); }
