// Level 18 of the levels 17-20 scene: the swimming pool. A fountain and water
// falling from a tub run for the whole level, five scenery objects sway,
// ripple, bob, wobble and breathe in each picture, and the baby changes its
// expression every 5 s. Pair 0 is the only changed object.
#include "levels/Phase_17_18_19_20.h"

using namespace table_scene;
using namespace Phase_17_18_19_20_data;

namespace {

const SceneryRow kScenery[] = {
    {"level_18_main_imgWater_Jug.png", {40, 606}},       {"level_18_main_imgBath_Toy_Full.png", {223, 250}},
    {"level_18_main_imgBallon.png", {60, 412}},          {"level_18_main_imgWater.png", {221, 277}},
    {"level_18_main_imgBath_Toy_Front.png", {222, 207}}, {"level_18_main_slop.png", {435, 395}},
    {"level_18_mir_imgTable.png", {441, 149}},           {"level_18_mir_imgBath_Ring.png", {227, 282}},
    {"level_18_main_imgWater.png", {221, 277}},  // the same water again, standing still
    {"level_18_main_imgBall.png", {330, 295}},           {"level_18_main_imgStar_Fish.png", {116, 281}},
    {"level_18_main_imgWater_Spread.png", {225, 235}},   {"level_19_floor_water.png", {240, 110}},
};

const DiffRow kDiffs[kPairs] = {
    {"level_18_main_imgBoard.png", {331, 673}, RightCopy::Changed, "level_18_Board_2.png"},
    {"level_18_main_imgBycle.png", {308, 601}, RightCopy::Missing},
    {"level_18_Big_Stone.png", {27, 144}, RightCopy::Missing},
    {"level_18_main_imgCup.png", {114, 607}, RightCopy::Missing},
    {"level_18_Toewl.png", {448, 196}, RightCopy::Missing},
    {"level_18_Object.png", {368, 422}, RightCopy::Missing},
    {"level_18_Slope.png", {181, 642}, RightCopy::Missing},
    {"level_18_White_Ston.png", {322, 403}, RightCopy::Missing},
    {"levlel_18_Dool.png", {138, 432}, RightCopy::Missing},
    {"level_18_Ball.png", {90, 115}, RightCopy::Missing},
};

// In both pictures the bath ring, the front of the bath toy and the spread water draw above the baby.
constexpr Change z(Target t, int row, int z) { return {.target = t, .row = row, .z = z}; }
const Change kLeftScenery[] = {z(Target::LeftScenery, 7, 4), z(Target::LeftScenery, 4, 3),
                               z(Target::LeftScenery, 11, 4)};
const Change kRightScenery[] = {z(Target::RightScenery, 7, 4), z(Target::RightScenery, 4, 3),
                                z(Target::RightScenery, 11, 4)};

// The balloon, the moving water, the ball, the star fish and the floor water.
const LoopRow kSceneryLoops[] = {
    {2, Loop::Sway}, {3, Loop::Ripple}, {9, Loop::Bob}, {10, Loop::Wobble}, {12, Loop::Breathe},
};

const BuildStep kSteps[] = {
    {.what = Build::Backgrounds},
    {.what = Build::Ambient},
    {.what = Build::Hook, .hook = kAddCharacters},
    {.what = Build::LeftScenery, .z = 0},
    {.what = Build::Changes, .changes = kLeftScenery},
    {.what = Build::Hook, .hook = kLeftSceneryLoops},
    {.what = Build::LeftDiffs, .z = 0},
    {.what = Build::RightScenery, .z = 0},
    {.what = Build::Changes, .changes = kRightScenery},
    {.what = Build::Hook, .hook = kRightSceneryLoops},
    {.what = Build::RightDiffs, .z = 0},
    {.what = Build::ChangedImages},
};

// The right waterfall stands 510 units right of the left one, the right fountain 512.
const AmbientRow kAmbient[] = {
    {kFountain, Side::Left, "Fountain_particle.plist", {248, 660}, {1, 1}, 10},
    {kFountain, Side::Right, "Fountain_particle.plist", {760, 660}, {1, 1}, 10},
    {kWaterfall, Side::Left, "spot_waterfall_from_tub_particle.plist", {230, 240}, {1, 1}, 4},
    {kWaterfall, Side::Right, "spot_waterfall_from_tub_particle.plist", {740, 240}, {1, 1}, 4},
};

// The right baby stands 510 units right of the left one.
const SkeletonRow kCharacters[] = {
    {kBaby,
     Side::Left,
     "Baby.json",
     "Baby.atlas",
     {230, 185},
     {{0.65f, 0.6f}},
     0.9f,
     2,
     FirstAnimation::QueuedLooping,
     "happy"},
    {kBaby,
     Side::Right,
     "Baby.json",
     "Baby.atlas",
     {740, 185},
     {{0.65f, 0.6f}},
     0.9f,
     2,
     FirstAnimation::QueuedLooping,
     "happy"},
};

const ExpressionRow kBabyIdle[] = {
    {"clap.mp3", "clapping_ani"}, {"happy.mp3", "happy_idle"},     {"teasing.mp3", "happy"},
    {"happy.mp3", "final_happy"}, {nullptr, "final_happy_iblink"}, {"eye 1.mp3", "looking_arround_happy"},
    {nullptr, "movement"},
};
const ExpressionRow kBabySad[] = {
    {nullptr, "Sad_idle_2"},
    {"eye 1.mp3", "looking_arround_oopps"},
    {nullptr, "Sad_idle_eyeblink"},
    {"eye 1.mp3", "looking_arround_sad"},
};
const ExpressionCharacter kExpressions[] = {
    {kBaby, &Phase_17_18_19_20::phase_18_random_Expretion_Boy, {kBabyIdle, "happy_idle_iblink"}, {kBabySad, "Sad"}},
};

const LevelBlock kBlock{
    .instructionVoice = "can you spot the differnce in both the pictures.mp3",
    .background = {"level_18_swiming-pool--bg.png", {255, 383}, {768, 384}, 0, 0},
    .characters = {},
    .ambient = kAmbient,
    .scenery = kScenery,
    .diffs = kDiffs,
    .steps = kSteps,
};

}  // namespace

const Level Phase_17_18_19_20_data::level18{kBlock, kCharacters, kSceneryLoops, kExpressions};

void Phase_17_18_19_20::phase_18_random_Expretion_Boy(float) { expressionStep(kExpressions[0]); }
