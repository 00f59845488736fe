// Level 16 of the levels 13-16 scene: a living room with one boy on a chair
// in front of a television that plays a four-frame loop, and music notes
// rising from the radio, in both pictures from the build. It has a single
// character pair; the boy's still picture, scenery 11, stays behind the
// background.
#include <array>

#include "levels/Phase_13_14_15_16_Blocks.h"

using namespace table_scene;
using namespace Phase_13_14_15_16_data;

namespace {

const char* const kBoy = "front_main_character.json";
const char* const kBoyAtlas = "front_main_character.atlas";
const char* const kOnChair = "room_3_sit_on_chair_idle";
constexpr float kBoyScale = 0.25f;

// The right copy is one z lower: the door and the yellow chair, moved to z 2 after it, draw over it.
const CharacterRow kCharacters[] = {
    {kMainCharacter, Side::Left, kBoy, kBoyAtlas, kOnChair, {400, 210}, 3, kBoyScale},
    {kMainCharacter, Side::Right, kBoy, kBoyAtlas, kOnChair, {912, 210}, 2, kBoyScale},
};

const AmbientRow kNotesPair[] = {
    {kNotes, Side::Left, "Music_Notes_Particle.plist", {325, 628}, {1, 1}, 6},
    {kNotes, Side::Right, "Music_Notes_Particle.plist", {837, 628}, {1, 1}, 6},
};

const SceneryRow kScenery[] = {
    {"Phase16_Begs.png", {292, 306}},        {"Phase16_Chare.png", {399, 274}},
    {"Phase16_Cupboard.png", {192, 416}},    {"Phase16_Door.png", {47, 363}},
    {"Phase16_Lamp.png", {335, 729}},        {"Phase16_Panel.png", {326, 572}},
    {"Phase16_Table.png", {195, 195}},       {"Phase16_TV.png", {385, 448}},
    {"Phase16_TV_Table.png", {381, 314}},    {"Phase16_Yello_Chare.png", {66, 221}},
    {"Phase16_Small_Table.png", {126, 295}}, {"Phase16_Boy_Seating.png", {398, 315}},
};

const DiffRow kDiffs[kPairs] = {
    {"Phase16_Camera.png", {159, 408}, RightCopy::Missing},
    {"Phase16_Frame.png", {215, 607}, RightCopy::Changed, "level16_mir_Frame_1.png"},
    {"Phase16_Cup.png", {304, 223}, RightCopy::Missing},
    {"Phase16_Rings.png", {474, 247}, RightCopy::Missing},
    {"Phase16_Thread_Ball.png", {213, 341}, RightCopy::Missing},
    {"Phase16_Switch.png", {300, 506}, RightCopy::Missing},
    {"Phase16_Door_HAndel.png", {23, 370}, RightCopy::Missing},
    {"Phase16_Sticker.png", {414, 325}, RightCopy::Missing},
    {"Phase16_Lamp_on_Wall.png", {67, 667}, RightCopy::Changed, "level16_mir_Lamp_2.png"},
    {"Phase16_Radio_1.png", {330, 632}, RightCopy::Changed, "level16_mir_Radio_2.png"},
};

// The television's frames on scenery 7, in both pictures with the same timing.
const char* const kTelevision[] = {"New_TV_1.png", "New_TV_2.png", "New_TV_3.png", "New_TV_4.png"};
constexpr float kTelevisionSeconds = 0.5f;
constexpr int kTelevisionRow = 7;

// After a scenery loop: the scenery to its z, in this order (the boy's still picture behind the
// background), then the television's frames.
constexpr std::array<Change, 10> sceneryChanges(Target t) {
    return {{
        {.target = t, .row = 4, .z = 1},
        {.target = t, .row = 6, .z = 5},
        {.target = t, .row = 3, .z = 2},
        {.target = t, .row = 0, .z = 4},
        {.target = t, .row = 2, .z = 3},
        {.target = t, .row = 10, .z = 3},
        {.target = t, .row = 9, .z = 2},
        {.target = t, .row = 1, .z = 3},
        {.target = t, .row = 11, .z = -1},
        {.target = t, .row = kTelevisionRow, .frames = kTelevision, .frameSeconds = kTelevisionSeconds},
    }};
}
const auto kLeftSceneryChanges = sceneryChanges(Target::LeftScenery);
const auto kRightSceneryChanges = sceneryChanges(Target::RightScenery);

constexpr int kDiffZ = 5;
const BuildStep kSteps[] = {
    {.what = Build::Backgrounds},
    {.what = Build::Characters},
    {.what = Build::Ambient},
    {.what = Build::LeftScenery},
    {.what = Build::Changes, .changes = kLeftSceneryChanges},
    {.what = Build::LeftDiffs, .z = kDiffZ},
    {.what = Build::RightScenery},
    {.what = Build::Changes, .changes = kRightSceneryChanges},
    {.what = Build::RightDiffs, .z = kDiffZ},
    {.what = Build::ChangedImages},
};

const FixedHint kFixedHints[] = {
    {9, {365, 673}, {877, 673}},
};

}  // namespace

const LevelBlock Phase_13_14_15_16_data::level16Block{
    .instructionVoice = "can you spot the differnce in both the pictures.mp3",
    .background = {"Phase16_bg.png", {255, 383}, {773, 384}},
    .characters = kCharacters,
    .ambient = kNotesPair,
    .scenery = kScenery,
    .diffs = kDiffs,
    .steps = kSteps,
    .fixedHints = kFixedHints,
};
