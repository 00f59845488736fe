// Level 19 of the levels 17-20 scene: the washroom. Spraying and overflowing
// water, a bin whose second image blinks over it while both hop, a side-view
// child drawn large and small in each picture (the four copies run the
// five-step character chain together), and a seated child on its idle loop.
#include "levels/Phase_17_18_19_20.h"

using namespace table_scene;
using namespace Phase_17_18_19_20_data;

namespace {

const SceneryRow kScenery[] = {
    {"level_19_main_imgBin.png", {57, 172}},    {"level_19_water.png", {152, 335}},
    {"level_19_water.png", {152, 335}},         {"level_19_floor_water.png", {177, 110}},
    {"level_19_main_imgDoor.png", {393, 469}},  {"phase_19_side_wall_bg.png", {84, 428}},
    {"level_19_main_img_Bin_1.png", {57, 172}},  // the bin's second image, over the first
};

const DiffRow kDiffs[kPairs] = {
    {"level_19_main_imgButton.png", {49, 382}, RightCopy::Missing},
    {"level_19_main_imgCup.png", {78, 343}, RightCopy::Missing},
    {"level_19_main_imgFan.png", {124, 668}, RightCopy::Missing},
    {"level_19_main_imgMark_Man.png", {402, 569}, RightCopy::Changed, "level_19_mir_imgMark_Ladies.png"},
    {"level_19_main_imgBulb.png", {245, 734}, RightCopy::Missing},
    {"level_19_main_imgTiles.png", {24, 522}, RightCopy::Missing},
    {"level_19_main_imgStuff.png", {165, 223}, RightCopy::Missing},
    {"level_19_main_imgMate.png", {399, 122}, RightCopy::Changed, "level_19_mir_imgMate.png"},
    {"level_19_mir_imgjar.png", {476, 244}, RightCopy::Missing},
    {"level_19_mir_imgVantilation.png", {479, 672}, RightCopy::Missing},
};

// The bin, the water and the floor water at z 2, each as it is added (so in row order); the bin's
// second image above the children and the spray (z 5).
constexpr Change z(Target t, int row, int z) { return {.target = t, .row = row, .z = z}; }
const Change kLeftScenery[] = {z(Target::LeftScenery, 0, 2), z(Target::LeftScenery, 1, 2), z(Target::LeftScenery, 2, 2),
                               z(Target::LeftScenery, 3, 2), z(Target::LeftScenery, 6, 5)};
const Change kRightScenery[] = {z(Target::RightScenery, 0, 2), z(Target::RightScenery, 1, 2),
                                z(Target::RightScenery, 2, 2), z(Target::RightScenery, 3, 2),
                                z(Target::RightScenery, 6, 5)};

const LoopRow kSceneryLoops[] = {
    {2, Loop::Ripple80}, {6, Loop::Blink}, {6, Loop::Hop}, {0, Loop::Hop}, {3, Loop::Breathe},
};

const BuildStep kSteps[] = {
    {.what = Build::Backgrounds},
    {.what = Build::Hook, .hook = kAddCharacters},
    {.what = Build::Hook, .hook = kStartChain},
    {.what = Build::Ambient},
    {.what = Build::Hook, .hook = kTiltSprays},
    {.what = Build::Hook, .hook = kLogSceneryRows},
    {.what = Build::LeftScenery, .z = 0},
    {.what = Build::Changes, .changes = kLeftScenery},
    {.what = Build::Hook, .hook = kLeftSceneryLoops},
    {.what = Build::LeftDiffs, .z = 3},
    {.what = Build::RightScenery, .z = 0},
    {.what = Build::Changes, .changes = kRightScenery},
    {.what = Build::Hook, .hook = kRightSceneryLoops},
    {.what = Build::RightDiffs, .z = 2},
    {.what = Build::ChangedImages},
};

// The right spray is the left one's twin; the right water stands 490 units right of and 4 above
// the left one, the right overflow 522 right of it.
const Vec2 kSprayScale{0.65f, 0.32f};
const Vec2 kOverflowScale{0.3f, 0.35f};
const AmbientRow kAmbient[] = {
    {kSpray, Side::Left, "GunSparyParticle.plist", {139, 378}, kSprayScale, 5},
    {kSpray, Side::Right, "GunSparyParticle.plist", {651, 378}, kSprayScale, 5},
    {kWater, Side::Left, "New_Water_.plist", {190, 106}, kSprayScale, 0},
    {kWater, Side::Right, "New_Water_.plist", {680, 110}, kSprayScale, 0},
    {kOverflow, Side::Left, "Water_OverFlow.plist", {190, 310}, kOverflowScale, 5},
    {kOverflow, Side::Right, "Water_OverFlow.plist", {712, 310}, kOverflowScale, 5},
};

// The right copies stand 513 (large), 510 (small) and 506 (seated) units right of the left ones;
// a negative x scale draws the character mirrored.
const char* const kSide = "side_main_character.json";
const char* const kSideAtlas = "side_main_character.atlas";
const char* const kFront = "front_main_character.json";
const char* const kFrontAtlas = "front_main_character.atlas";
const DesignScale kLarge{{-0.45f, 0.45f}};
const DesignScale kSmall{{0.25f, 0.25f}, true};
const DesignScale kSeated{{-0.35f, 0.35f}};
const char* const kSeatedIdle = "room-_5_sit_idle";
const SkeletonRow kCharacters[] = {
    {kLargeSideChild, Side::Left, kSide, kSideAtlas, {292, 130}, kLarge, 0.8f, 5},
    {kSmallSideChild, Side::Left, kSide, kSideAtlas, {90, 285}, kSmall, 0.8f, 0},
    {kLargeSideChild, Side::Right, kSide, kSideAtlas, {805, 130}, kLarge, 0.8f, 5},
    {kSmallSideChild, Side::Right, kSide, kSideAtlas, {600, 285}, kSmall, 0.8f, 0},
    {kFrontChild,
     Side::Left,
     kFront,
     kFrontAtlas,
     {415, 166},
     kSeated,
     0.8f,
     0,
     FirstAnimation::ClearedLooping,
     kSeatedIdle},
    {kFrontChild,
     Side::Right,
     kFront,
     kFrontAtlas,
     {921, 166},
     kSeated,
     0.8f,
     0,
     FirstAnimation::ClearedLooping,
     kSeatedIdle},
};

const LevelBlock kBlock{
    .instructionVoice = "hey lets find out differnces in both the pictures.mp3",
    .background = {"level_19_toilet-bg (2).png", {255, 383}, {774, 384}, 0, 0},
    .characters = {},
    .ambient = kAmbient,
    .scenery = kScenery,
    .diffs = kDiffs,
    .steps = kSteps,
};

using P = Phase_17_18_19_20;

}  // namespace

const Level Phase_17_18_19_20_data::level19{kBlock, kCharacters, kSceneryLoops, {}};

// A cycle of 3.8 s: the steps run 0.1, 0.6, 1.1, 1.7 and 2.4 s after the build, then again 3.8 s later.
const ChainStep Phase_17_18_19_20_data::kLevel19Chain[5] = {
    {&P::phase_19_animation_idel_blink,
     0.5f,
     {},
     "perfect_side_face_idle",
     nullptr,
     "perfect_side_face_idle_sad",
     true},
    {&P::phase_19_animation_right,
     0.5f,
     {},
     "perfect_side_face_idle_iblink",
     nullptr,
     "perfect_side_face_idle_iblink_sad"},
    {&P::phase_19_animation_right_eyeblink,
     0.6f,
     {"OPEN MOUTH - WITH CONFUSING FACE.mp3", "EYE LEFT and RIGHT.mp3"},
     "perfect_side_face_right_view",
     "EYE LEFT and RIGHT.mp3",
     "perfect_side_face_right_view_sad"},
    {&P::phase_19_animation_touch,
     0.7f,
     {},
     "perfect_side_right_view_idle_iblink",
     nullptr,
     "perfect_side_right_view_idle_iblink_sad"},
    {&P::phase_19_animation_idel, 1.5f, {}, "perfect_side_face_ tuch", nullptr, "perfect_side_face_ tuch_sad"},
};
