/*
 * Describes the garage level as constant tables and hands them to the single-level form: kValues
 * for timing, texts and layout, kData for the objects, the pairs and the two mood sets. An object
 * id together with a side names one copy, and the tables refer to each other through these ids.
 * The one piece of behaviour added here is the endless breathing of the garage boys, and the mood
 * tables are written so that it goes on through the idle and sad steps.
 */
#include "levels/Phase6.h"

#include "engine/actions/Composite.h"
#include "engine/actions/Interval.h"
#include "ui/DesignFactors.h"

using namespace engine;
using namespace single_level;

namespace {

// Ids count up from 0, so kObjectCount comes out as 24 and must stay last, because kData passes it
// on as the number of objects. The left picture has 23 rows in kScene and the right one 24, the
// extra one being the screwdriver.
enum Object {
    kBackground,
    kDoorBoy,
    kBulb,
    kDamagedWall,
    kTools,
    kChain,
    kFrame,
    kBricks,
    kToolBoard,
    kScrewTapArea,
    kScrewdriver,
    kAirPump,
    kTyres,
    kPip,
    kTable,
    kTorch,
    kCarStand,
    kWheelSmoke,
    // The two black back parts use the same picture file but need an id each, since an id and a
    // side can name only one copy.
    kBlackBackA,
    kBlackBackB,
    kSponge,
    kGarageBoy,
    kBoltMachine,
    kSmallTable,
    kObjectCount
};

constexpr Side L = Side::Left, R = Side::Right;
// Shared by all four boys, who are created before several of the pictures around them and so can't
// rely on creation order for their depth.
constexpr int kCharacterZ = 3;

// The scene table in creation order: the left picture, then the right one (there the sponge
// comes before the two black back parts, and the screwdriver stands in the right picture only).
const Placement kScene[] = {
    picture(kBackground, L, "phase6_BG.png", {256, 384}),
    character(kDoorBoy, L, "other_boy_1.json", {41, 502}, 0.09f)
        .mirror()
        .playing("behind_the_door_idle", true)
        .slotsToSetupPose()
        .atZ(kCharacterZ),
    picture(kBulb, L, "phase6_Bulb.png", {135, 686}),
    picture(kDamagedWall, L, "phase6_Damage_Wall.png", {230, 750}),
    picture(kTools, L, "phase6_Tools.png", {393, 672}),
    picture(kChain, L, "phase6_Chain.png", {300, 710}),
    picture(kFrame, L, "phase6_Frame.png", {209, 591}),
    picture(kBricks, L, "phase6_new_bricks.png", {468, 602}),
    picture(kToolBoard, L, "phase6_Tools_Frame.png", {396, 512}),
    picture(kScrewTapArea, L, "part6_part of screw.png", {485, 503}).hidden(),
    picture(kAirPump, L, "phase6_Air_Pump.png", {160, 372}),
    picture(kTyres, L, "phase6_Tyres.png", {213, 324}),
    picture(kPip, L, "phase6_Pip.png", {143, 321}),
    picture(kTable, L, "phase6_Table.png", {372, 342}),
    picture(kTorch, L, "phase6_Toarch.png", {373, 389}),
    picture(kCarStand, L, "phase6_CAr_Stand.png", {287, 205}),
    particles(kWheelSmoke, L, "Wheel_Smoke_Particle.plist", {453, 217}).natural(1),
    picture(kBlackBackA, L, "phase6_BLACK-BACK-PART.png", {155, 252}),
    picture(kBlackBackB, L, "phase6_BLACK-BACK-PART.png", {417, 251}),
    picture(kSponge, L, "phase6_spounge.png", {78, 325}),
    character(kGarageBoy, L, "side_main_character.json", {290, 232}, 0.17f)
        .mirror()
        .playing("garaje_idle", true)
        .atZ(kCharacterZ),
    picture(kBoltMachine, L, "phase6_Boalt_Machine.png", {484, 173}),
    picture(kSmallTable, L, "phase6_Small_Table.png", {415, 112}),

    picture(kBackground, R, "phase6_BG.png", {768, 384}),
    character(kDoorBoy, R, "other_boy_1.json", {553, 502}, 0.09f)
        .mirror()
        .playing("behind_the_door_idle", true)
        .slotsToSetupPose()
        .atZ(kCharacterZ),
    picture(kBulb, R, "phase6_part2_Bulb.png", {647, 686}),
    picture(kDamagedWall, R, "phase6_Damage_Wall.png", {742, 750}).hidden(),
    picture(kTools, R, "phase6_Tools.png", {905, 672}),
    picture(kChain, R, "phase6_Chain.png", {812, 710}).hidden(),
    picture(kFrame, R, "phase6_part2_Frame.png", {721, 591}),
    picture(kBricks, R, "phase6_new_bricks.png", {980, 602}),
    picture(kToolBoard, R, "phase6_part2_Tools_Frame.png", {908, 512}),
    picture(kScrewTapArea, R, "part6_part of screw.png", {997, 503}).hidden(),
    picture(kScrewdriver, R, "phase6_scroo-driver.png", {1001, 507}).hidden(),
    picture(kAirPump, R, "phase6_Air_Pump.png", {672, 372}).scaleZero(),
    picture(kTyres, R, "phase6_Tyres.png", {725, 324}),
    picture(kPip, R, "phase6_Pip.png", {655, 321}),
    picture(kTable, R, "phase6_Table.png", {884, 342}),
    picture(kTorch, R, "phase6_Toarch.png", {885, 389}).hidden(),
    picture(kCarStand, R, "phase6_CAr_Stand.png", {799, 205}),
    particles(kWheelSmoke, R, "Wheel_Smoke_Particle.plist", {965, 217}).natural(1),
    picture(kSponge, R, "phase6_spounge.png", {590, 325}).hidden(),
    picture(kBlackBackA, R, "phase6_BLACK-BACK-PART.png", {667, 252}),
    picture(kBlackBackB, R, "phase6_BLACK-BACK-PART.png", {929, 251}),
    character(kGarageBoy, R, "side_main_character.json", {802, 232}, 0.17f)
        .mirror()
        .playing("garaje_idle", true)
        .atZ(kCharacterZ),
    picture(kBoltMachine, R, "phase6_Boalt_Machine.png", {996, 173}).hidden(),
    picture(kSmallTable, R, "phase6_Small_Table.png", {927, 112}).hidden(),
};

// The ten pairs in test order. Pair 5 is tapped through the hidden screw pictures and shows the
// screwdriver; the right pump waits at scale 0 and is hit by the rectangle from its place; the
// sponges are hit by the touch point itself.
const PairRow kPairs[DifferencePairs::kCount] = {
    {kBulb, kBulb, {.revealPicture = "phase6_Bulb.png"}},
    {kDamagedWall, kDamagedWall, {}},
    {kChain, kChain, {}},
    {kFrame, kFrame, {.revealPicture = "phase6_Frame.png"}},
    {kScrewTapArea, kScrewdriver, {}},
    {kAirPump, kAirPump, {.revealShows = false, .rightArea = TapArea::OriginRect}},
    {kTorch, kTorch, {}},
    {kSponge, kSponge, {.leftArea = TapArea::Point, .rightArea = TapArea::Point}},
    {kBoltMachine, kBoltMachine, {}},
    {kSmallTable, kSmallTable, {}},
};

const char* const kEyeSide = "EYE ROTATION 1 side.mp3";
const char* const kEyeDown = "EYE DOWN.mp3";
const char* const kDoorBlink = "behind_the_door_idle_iblink";
// The hyphen before "blink" belongs to the animation's name, unlike in kDoorBlink, so the two
// can't be derived from each other.
const char* const kDoorBlinkSad = "behind_the_door_idle_-blink_sad";
const char* const kDoorSad = "behind_the_door_idle_sad";
// Names for the flag after the sound in each mood row, where a bare true or false would be hard to
// read.
constexpr bool kKept = true, kNotKept = false;

// Door boys (with their follow-ups), garage boys; sound (kept in lastEffectId or not); next step.
const MoodEntry kIdleSet[] = {
    {{{{"behind_the_door_idle_looking_up", false, kDoorBlink}, {"garaje_idle"}}}, kEyeDown, kNotKept, 2.9f},
    {{{{"behind_the_door_idle_looking_left", false, kDoorBlink}, {"garaje_idle"}}}, kEyeSide, kNotKept, 2.6f},
    {{{{"behind_the_door_idle_looking_down", false, kDoorBlink}, {"garaje_idle"}}}, kEyeDown, kKept, 2.6f},
    {{{{"behind_the_door_idle", false, kDoorBlink}, {"garaje_idle_iblink"}}}, nullptr, kKept, 2.6f},
    {{{{"behind_the_door_idle", false, kDoorBlink}, {"garaje_idle_iblink"}}}, nullptr, kKept, 2.6f},
};

// Each sad door row chains three animations where an idle row chains two: the look, the sad blink,
// then kDoorSad, so the boy ends in the sad pose. The last two rows are equal, as in kIdleSet,
// which gives the silent blink two of the five places. The pauses match the idle set row by row:
// 2.9 s, then 2.6 s four times.
const MoodEntry kSadSet[] = {
    {{{{"behind_the_door_idle_looking_left_sad", false, kDoorBlinkSad, kDoorSad}, {"garaje_idle_sad"}}},
     kEyeSide,
     kNotKept,
     2.9f},
    {{{{"behind_the_door_idle_looking_up_sad", false, kDoorBlinkSad, kDoorSad}, {"garaje_idle_sad"}}},
     kEyeDown,
     kKept,
     2.6f},
    {{{{"behind_the_door_idle_looking_down_sad", false, kDoorBlinkSad, kDoorSad}, {"garaje_idle_sad"}}},
     kEyeDown,
     kKept,
     2.6f},
    {{{{kDoorSad, false, kDoorBlinkSad, kDoorSad}, {"garaje_idle_sad_iblink", true}}}, nullptr, kKept, 2.6f},
    {{{{kDoorSad, false, kDoorBlinkSad, kDoorSad}, {"garaje_idle_sad_iblink", true}}}, nullptr, kKept, 2.6f},
};

// The garage boys' breath: a little wider and taller, and back, 0.6 s a breath.
constexpr float kGarageScale = 0.17f, kBreathScale = 0.1738f;

// The mood steps stop the door boys' actions only: the garage boys keep breathing. The idle step
// clears the right door boy first, the sad step the left one.
const int kMoodCharacters[] = {kDoorBoy, kGarageBoy};
// The false on the garage rows spares their running actions. Without it the first mood step would
// end the breathing, which is started only in startAmbience.
const CopyRow kIdleCleared[] = {{kDoorBoy, R}, {kDoorBoy, L}, {kGarageBoy, L, false}, {kGarageBoy, R, false}};
const CopyRow kSadCleared[] = {{kDoorBoy, L}, {kDoorBoy, R}, {kGarageBoy, L, false}, {kGarageBoy, R, false}};
const CopyRow kGarageBoys[] = {{kGarageBoy, L}, {kGarageBoy, R}};

// Designated initialisers must keep the order in which FormValues declares its fields, and a field
// left out here takes its default.
const FormValues kValues{
    .screenName = "Velloquins_Phase6",
    .instructionVoice = "can you spot the differnce in both the pictures.mp3",
    .touchOnDelay = 3.0f,
    .timeFont = "Arial Rounded MT Bold",
    .scoreText = "40",
    .dividerZ = 10,
    .dividerWidth = DividerWidth::Horizontal,
    .dividerAt = DividerAt::AfterCompletionCheck,
    .hintLayerZ = 1000,
    .firstIdleDeferred = true,
    .wrongMarkHidden = WrongMarkHidden::FirstThing,
};

// Filled by position, so the entries must follow the field order of FormData. The idle step resets
// the garage boys' bones and slots, the sad step their bones only, and the sad step names those
// boys a second time in its last field.
const FormData kData{
    kObjectCount,
    kScene,
    kPairs,
    {kMoodCharacters,
     {kIdleCleared, kGarageBoys, PoseReset::BonesAndSlots},
     {kSadCleared, kGarageBoys, PoseReset::Bones, kGarageBoys},
     {kDoorBoy, L},
     true,
     kIdleSet,
     kSadSet},
};

}  // namespace

Phase6::Phase6() : SingleLevelForm(kValues, kData) {}

// Needs both garage boys to be in place already, as the nodes are used without a null check. Each
// boy gets an action tree of his own.
void Phase6::startAmbience() {
    // Read once, so the scales below are fixed when the breathing starts and don't follow a later
    // change of the factors.
    DesignFactors f = DesignFactors::current();
    for (Side side : {L, R})
        objects.node(kGarageBoy, side)
            ->runAction(RepeatForever::create(Sequence::create({
                // The x scale stays negative because the boys are mirrored; a positive target
                // would squeeze them through zero width and turn them round. With both factors at
                // 1 the scale goes from 0.17 to 0.1738, about 2% more, in 0.3 s and back in
                // another 0.3 s. ScaleTo takes absolute targets, so repeating it adds up no drift.
                ScaleTo::create(0.3f, -kBreathScale * f.sx, kBreathScale * f.sy),
                ScaleTo::create(0.3f, -kGarageScale * f.sx, kGarageScale * f.sy),
            })));
}
