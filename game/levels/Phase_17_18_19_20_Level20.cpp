// Level 20 of the levels 17-20 scene: the toy room. A clock whose two hands
// turn, a toy train in each picture that drives along its track with its
// wheels turning, to a train sound and a horn that loop on the level layer,
// and a seated boy who changes his expression every 5 s and goes back to his
// idle loop at every tap.
#include "levels/Phase_17_18_19_20.h"

using namespace table_scene;
using namespace Phase_17_18_19_20_data;

namespace {

const SceneryRow kScenery[] = {
    {"Phase_20_empty_Chare.png", {93, 212}},
    {"Phase_20_Clock.png", {300, 645}},
    {"Phase_20_Bin.png", {137, 329}},
    {"Phase_20_Rebbit.png", {135, 392}},
    {"Phase_20_Sofa.png", {283, 349}},
    {"Phase_20_Pop_Corn.png", {260, 234}},
    {"Phase_20_CAt.png", {155, 268}},
    {"Phase_20_Teddy.png", {243, 265}},
    {"Phase_20_Track.png", {256, 110}},
    {"Phase_20_Train.png", {322, 156}},  // present, never seen
    {"Phase_20_Cup_Board.png", {444, 479}},
    {"Phase_20_sandle.png", {465, 360}},
    {"Phase_20_toy.png", {399, 278}},
    {"Phase_20_door_sticker.png", {420, 492}},
    {"Phase_20_towel.png", {412, 698}},
    // 15-24: the train, carried by the train layer.
    {"Phase_20_emgine.png", {270, 165}},
    {"Phase_20_train_part.png", {390, 154}},
    {"Phase_20_tyre.png", {295, 116}},
    {"Phase_20_tyre.png", {264, 116}},
    {"Phase_20_tyre.png", {412, 116}},
    {"Phase_20_tyre.png", {371, 116}},
    {"Phase_20_tyre.png", {233, 116}},
    {"Phase_20_tyre.png", {211, 116}},
    {"Phase_20_part_1.png", {391, 114}},
    {"Phase_20_part_1.png", {280, 112}},
    // 25-27: the clock's hands and centre.
    {"Phase_20_small_dial.png", {300, 645}},
    {"Phase_20_big_dial.png", {300, 643}},
    {"Phase_20_clock_middle.png", {300, 645}},
};

const DiffRow kDiffs[kPairs] = {
    {"Phase_20_Toy_Box.png", {73, 243}, RightCopy::Changed, "Phase_20_mirror_Toy_Box_1.png"},
    {"Phase_20_Butterfly.png", {167, 652}, RightCopy::Changed, "Phase_20_mirror_Butterfly.png"},
    {"Phase_20_Panel.png", {183, 557}, RightCopy::Changed, "Phase_20_mirror_Panel.png"},
    {"Phase_20_Frame.png", {327, 563}, RightCopy::Changed, "Phase_20_mirror_Frame.png"},
    {"Phase_20_Cloth.png", {479, 694}, RightCopy::Missing},
    {"Phase_20_mirrorGift_Box.png", {474, 288}, RightCopy::Missing},
    {"Phase_20_Ring.png", {462, 211}, RightCopy::Missing},
    {"Phase_20_Cap.png", {225, 319}, RightCopy::Missing},
    {"Phase_20_shoes.png", {165, 185}, RightCopy::Missing},
    {"Phase_20_Camera].png", {461, 382}, RightCopy::Missing},
};

// The scenery loops add every row; the clock-and-train hook then moves the train's rows (15-24)
// to the picture's train layer and puts the clock's (25-27) at z 2 in the right picture too.
const BuildStep kSteps[] = {
    {.what = Build::Backgrounds},
    {.what = Build::Hook, .hook = kStartTrainSounds},
    {.what = Build::Hook, .hook = kAddCharacters},
    {.what = Build::LeftScenery, .z = 2},
    {.what = Build::Hook, .hook = kLeftClockAndTrain},
    {.what = Build::LeftDiffs, .z = 2},
    {.what = Build::RightScenery, .z = 0},
    {.what = Build::Hook, .hook = kRightClockAndTrain},
    {.what = Build::RightDiffs, .z = 0},
    {.what = Build::ChangedImages},
};

const FixedHint kFixedHints[] = {
    {0, {42, 178}, {554, 178}},
};

const char* const kFront = "front_main_character.json";
const char* const kFrontAtlas = "front_main_character.atlas";
const DesignScale kBoyScale{{0.25f, 0.25f}, true};
// The right copy stands 515 units right of the left one.
const SkeletonRow kCharacters[] = {
    {kToyRoomBoy, Side::Left, kFront, kFrontAtlas, {330, 200}, kBoyScale, 1.0f, 5},
    {kToyRoomBoy, Side::Right, kFront, kFrontAtlas, {845, 200}, kBoyScale, 1.0f, 5},
};

const ExpressionRow kBoyIdle[] = {
    {nullptr, "room-_5_sit_idle_iblink"},
    {"EYE ROTATION 1 side.mp3", "room-_5_see_to_left_side_girl_when_sit"},
    {"EYE ROTATION 1 side.mp3", "room-_5_see_to_right_side_girl_when_sit"},
    {"EYE UP DOWN.mp3", "room-_5_see_to_up_when_sit"},
    {"EYE DOWN.mp3", "room-_5_see_to_down_when_sit"},
    {"YE HEE.mp3", "room-_5_sit_idle_looking_around_happy"},
};
const ExpressionRow kBoySad[] = {
    {"OPEN MOUTH - WITH CONFUSING FACE.mp3", "room-_5_sit_idle_iblink_sad"},
    {"EYE LEFT and RIGHT.mp3", "room-_5_see_to_left_side_girl_when_sit_sad"},
    {"EYE LEFT and RIGHT.mp3", "room-_5_see_to_right_side_girl_when_sit_sad"},
    {"EYE DOWN.mp3", "room-_5_see_to_up_when_sit_sad"},
    {"EYE DOWN.mp3", "room-_5_see_to_down_when_sit_sad"},
    {"EYE ROTATION 1 side.mp3", "room-_5_sit_idle_looking_around_sad"},
};
const ExpressionCharacter kExpressions[] = {
    {kToyRoomBoy,
     &Phase_17_18_19_20::phase_20_random_Expretion_Boy,
     {kBoyIdle, "room-_5_sit_idle"},
     {kBoySad, "room-_5_sit_idle_sad"},
     "room-_5_sit_idle"},
};

const LevelBlock kBlock{
    .instructionVoice = "lets play a wonderful game.mp3",
    .background = {"Phase_20_tpy-bg.png", {255, 383}, {768, 384}, 2, 0},
    .characters = {},
    .ambient = {},
    .scenery = kScenery,
    .diffs = kDiffs,
    .steps = kSteps,
    .fixedHints = kFixedHints,
};

}  // namespace

const Level Phase_17_18_19_20_data::level20{kBlock, kCharacters, {}, kExpressions};

void Phase_17_18_19_20::phase_20_random_Expretion_Boy(float) { expressionStep(kExpressions[0]); }
