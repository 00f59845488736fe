// Level 14 of the levels 13-16 scene: a second kitchen with a front-view boy
// and a girl at a table, cupboards, a machine, jars and a bottle whose spray
// runs in both pictures. The right picture stacks one z order lower than the
// left (scenery and differences at 1, characters at 2, against 2 and 3); the
// raised entries and the sprays are alike in both.
#include "levels/Phase_13_14_15_16_Blocks.h"

using namespace table_scene;
using namespace Phase_13_14_15_16_data;

namespace {

// The right spray stands one unit left of and two above its twin place until pair 2 is found.
const AmbientRow kSprays[] = {
    {kSpray, Side::Left, "GunSparyParticle.plist", {118, 415}, {0.3f, 0.32f}, 10},
    {kSpray, Side::Right, "GunSparyParticle.plist", {629, 417}, {0.3f, 0.32f}, 10},
};

const CharacterRow kCharacters[] = {
    {kMainCharacter,
     Side::Left,
     "front_main_character.json",
     "front_main_character.atlas",
     "room-_5_sit_idle_iblink",
     {200, 60},
     3,
     0.25f},
    {kSecondCharacter,
     Side::Left,
     "other_girl_2.json",
     "other_girl_2.atlas",
     "on_chair_idle_iblink",
     {330, 60},
     3,
     0.25f},
    {kMainCharacter,
     Side::Right,
     "front_main_character.json",
     "front_main_character.atlas",
     "room-_5_sit_idle_iblink",
     {712, 60},
     2,
     0.25f},
    {kSecondCharacter,
     Side::Right,
     "other_girl_2.json",
     "other_girl_2.atlas",
     "on_chair_idle_iblink",
     {842, 60},
     2,
     0.25f},
};

const SceneryRow kScenery[] = {
    {"HD_Phase_14_AIr_Outer.png", {413, 734}},
    {"HD_Phase_14_Panel_3.png", {393, 467}},
    {"HD_Phase_14_Kitchen_Stand.png", {254, 348}},
    {"HD_Phase_14_Oven1.png", {437, 306}},
    {"HD_Phase_14_Panel_2.png", {95, 486}},
    {"HD_Phase_14_Bowl.png", {34, 350}},
    {"HD_Phase_14_Jar.png", {340, 380}},
    {"HD_Phase_14_Jusic_Jar.png", {286, 382}},
    {"HD_Phase_14_chasir.png", {202, 211}},
    {"HD_Phase_14_chasir.png", {330, 217}},
    {"HD_Phase_14_Table.png", {221, 143}},
    {"HD_Phase_14_Chare.png", {205, 105}},
    {"HD_Phase_14_Chare.png", {335, 109}},
    {"HD_Phase_14_spoon.png", {198, 187}},
    {"HD_Phase_14_Part1_pannle_2.png", {140, 616}},
};

const DiffRow kDiffs[kPairs] = {
    {"HD_Phase_14_Cup_Board.png", {395, 602}, RightCopy::Changed, "HD_Phase_14_Cup_Board1.png"},
    {"HD_Phase_14_Knife.png", {21, 320}, RightCopy::Missing},
    {"HD_Phase_14_Botel.png", {125, 391}, RightCopy::Changed, "HD_Phase_14_Bottel1.png"},
    {"HD_Phase_14_Machine.png", {238, 393}, RightCopy::Changed, "HD_Phase_14_MAchine1.png"},
    {"HD_Phase_14_Part1_pannle_1.png", {139, 560}, RightCopy::Changed, "HD_Phase_14_Part2_Panel2.png"},
    {"HD_Phase_14_Sticker.png", {119, 287}, RightCopy::Missing},
    {"HD_Phase_14_MIlk_Bottel.png", {138, 228}, RightCopy::Missing},
    {"HD_Phase_14_Cake.png", {430, 266}, RightCopy::Missing},
    {"HD_Phase_14_Part2_handle.png", {44, 245}, RightCopy::Missing},
    {"HD_Phase14_Part2_flower.png", {421, 330}, RightCopy::Missing},
};

// The bowl above the characters, the table, chairs and spoon over them, in both pictures.
constexpr Change raised(Target t, int row, int z) { return {.target = t, .row = row, .z = z}; }
const Change kLeftSceneryChanges[] = {
    raised(Target::LeftScenery, 5, 3),  raised(Target::LeftScenery, 10, 4), raised(Target::LeftScenery, 11, 4),
    raised(Target::LeftScenery, 12, 4), raised(Target::LeftScenery, 13, 4),
};
const Change kLeftDiffChanges[] = {
    {.target = Target::LeftDiff, .row = 7, .opacity = 150},
    raised(Target::LeftDiff, 6, 4),
};
const Change kRightSceneryChanges[] = {
    raised(Target::RightScenery, 5, 3),  raised(Target::RightScenery, 10, 4), raised(Target::RightScenery, 11, 4),
    raised(Target::RightScenery, 12, 4), raised(Target::RightScenery, 13, 4),
};
const Change kRightDiffChanges[] = {
    raised(Target::RightDiff, 6, 4),
    {.target = Target::RightDiff, .row = 7, .opacity = 150},
};

const BuildStep kSteps[] = {
    {.what = Build::Backgrounds},
    {.what = Build::Ambient},
    {.what = Build::Characters},
    {.what = Build::LeftScenery, .z = 2},
    {.what = Build::Changes, .changes = kLeftSceneryChanges},
    {.what = Build::LeftDiffs, .z = 2},
    {.what = Build::Changes, .changes = kLeftDiffChanges},
    {.what = Build::RightScenery, .z = 1},
    {.what = Build::Changes, .changes = kRightSceneryChanges},
    {.what = Build::RightDiffs, .z = 1},
    {.what = Build::Changes, .changes = kRightDiffChanges},
    {.what = Build::ChangedImages},
};

// Finding the bottle puts the right spray at its twin place.
const RevealExtra kRevealExtras[] = {
    {2, {.target = Target::Ambient, .row = 1, .move = true, .to = {630, 415}}},
};

const FixedHint kFixedHints[] = {
    {0, {50, 0}, {562, 0}, true},
    {2, {86, 396}, {598, 396}},
};

}  // namespace

const LevelBlock Phase_13_14_15_16_data::level14Block{
    .instructionVoice = "can you spot the differnce in both the pictures.mp3",
    .background = {"HD_Phase_14_bg.png", {255, 383}, {771, 384}},
    .characters = kCharacters,
    .ambient = kSprays,
    .scenery = kScenery,
    .diffs = kDiffs,
    .steps = kSteps,
    .revealExtras = kRevealExtras,
    .fixedHints = kFixedHints,
};
