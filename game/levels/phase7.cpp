/*
 * Builds one level's data from a table of the left picture alone and adds the motions that run in
 * it without end. sceneTable derives the right picture by copying each left row, moving it across
 * and applying the listed differences; formData joins the result with the pairs and mood sets,
 * once, for the constructor to hand to SingleLevelForm. The object numbers link the rows,
 * differences, pairs and mood characters. startAmbience then works on the created nodes, setting
 * the flowers swinging and the seesaw planks rocking and narrowing the right basket.
 */
#include "levels/phase7.h"

#include <iterator>
#include <vector>

#include "engine/actions/Composite.h"
#include "engine/actions/Interval.h"
#include "ui/DesignFactors.h"

using namespace engine;
using namespace single_level;

namespace {

enum Object {
    kBackground,
    kChimney,
    kBall,
    kBasket,
    kBin,
    kDoll,
    kBlueFlower,
    kSwingingFlower,
    kLamp,
    kFlowerPot,
    kJumpingSpot,
    kGardenBoy,
    kLeaf,
    kMonset,
    kPot,
    kRoses,
    kSeesawStand,
    kSeesawPlank,
    kSeesawGirl,
    kSlope,
    kSun,
    kTable,
    kToy,
    kStillFlower,
    // Must stay last, since its value is the object count given to the form.
    kObjectCount
};

constexpr Side L = Side::Left, R = Side::Right;
// Higher values are drawn later, so the characters stand in front of the pot and the pot in front
// of the other scenery. kPotZ is used for kFlowerPot; the object named kPot stands at kSceneryZ.
constexpr int kSceneryZ = 1, kPotZ = 2, kCharacterZ = 3;

// The left picture's rows in creation order. The seesaw girl sits in her plank's own space.
const Placement kLeftPicture[] = {
    picture(kBackground, L, "phase7_BG.png", {255.3477f, 382.2188f}),
    picture(kChimney, L, "phase7_chimni.png", {457, 704}),
    picture(kBall, L, "phase7_Ball.png", {373.1133f, 506.082f}).atZ(kSceneryZ),
    picture(kBasket, L, "phase7_BAsket.png", {443.375f, 130}).atZ(kSceneryZ),
    picture(kBin, L, "phase7_Bin.png", {192.7383f, 516.8828f}).atZ(kSceneryZ),
    picture(kDoll, L, "phase7_Doll.png", {315.418f, 178.9453f}).atZ(kSceneryZ),
    picture(kBlueFlower, L, "phase7_blue_Flower.png", {472.2656f, 537.8125f}).atZ(kSceneryZ),
    picture(kSwingingFlower, L, "phase7_Flower_On_Grpond.png", {287.8516f, 350}).atZ(kSceneryZ),
    picture(kLamp, L, "phase7_Lamp.png", {87.40625f, 600.3477f}).atZ(kSceneryZ),
    picture(kFlowerPot, L, "phase7_part2_Flowe_Pot.png", {45.12891f, 324.2461f}).atZ(kPotZ),
    picture(kJumpingSpot, L, "phase7_Jumping.png", {145.4766f, 399.3047f}).atZ(kSceneryZ).full(0.68f),
    character(kGardenBoy, L, "other_boy_1.json", {144, 413}, 0.15f).mirror().slotsToSetupPose().atZ(kCharacterZ),
    picture(kLeaf, L, "phase7_leaf.png", {122.6094f, 344.0586f}).atZ(kSceneryZ),
    picture(kMonset, L, "phase7_Monset.png", {240.5859f, 430.168f}).atZ(kSceneryZ),
    picture(kPot, L, "phase7_Pot.png", {18.48438f, 357.082f}).atZ(kSceneryZ),
    picture(kRoses, L, "phase7_Roses.png", {64.78125f, 487.582f}).atZ(kSceneryZ),
    picture(kSeesawStand, L, "Seaso.png", {259.457f, 519.5703f}).atZ(kSceneryZ).flipped().mean(0.8f),
    picture(kSeesawPlank, L, "Moving_Seaso.png", {263, 522}).atZ(kSceneryZ).flipped().mean(0.8f),
    character(kSeesawGirl, L, "front_main_character.json", {31, -28}, 0.1f)
        .natural(0.1f)
        .mirror()
        .playing("jula_see_to_down_when_sit", true)
        .slotsToSetupPose()
        .atZ(kCharacterZ)
        .in(kSeesawPlank),
    picture(kSlope, L, "phase7_Slop.png", {409.1562f, 325.3555f}).atZ(kSceneryZ),
    character(kSun, L, "Sun.json", {166, 659}, 0.15f).playing("Ideal", true).slotsToSetupPose().atZ(kCharacterZ),
    picture(kTable, L, "phase7_Table.png", {35.48828f, 211.9297f}).atZ(kSceneryZ),
    picture(kToy, L, "phase7_Toy.png", {27.26562f, 451.7344f}).atZ(kSceneryZ),
    picture(kStillFlower, L, "phase7_Flower_On_Grpond.png", {254.207f, 323.625f}).atZ(kSceneryZ),
};

// The right picture is the left one 512 units to the right, in the same order, but for these:
// its missing objects are hidden and its changed ones show another picture over the left size.
struct RightState {
    // Matched against Placement::object. If an object had two rows here, the later one would win,
    // because sceneTable goes through the whole list.
    int object;
    Start start;
    // Null where the right copy has no other picture to show.
    const char* shows;
};
// The ten objects here are the ten in kPairs. A Hidden row needs no picture there, but a row with
// another picture needs a revealPicture naming the left file, as the basket, flower pot and toy
// have. Add or remove a difference in both tables.
const RightState kRightStates[] = {
    {kChimney, Start::Hidden, nullptr},
    {kBasket, Start::Shown, "phase7_empty_basket.png"},
    {kDoll, Start::Hidden, nullptr},
    {kBlueFlower, Start::Hidden, nullptr},
    {kLamp, Start::Hidden, nullptr},
    {kFlowerPot, Start::Shown, "phase7_Flower_Pot.png"},
    {kLeaf, Start::Hidden, nullptr},
    {kRoses, Start::Hidden, nullptr},
    {kToy, Start::Shown, "phase7_part2_Toy.png"},
    {kStillFlower, Start::Hidden, nullptr},
};

// Gives the 24 left rows followed by their 24 right twins, so a change to a left row reaches both
// pictures.
std::vector<Placement> sceneTable() {
    std::vector<Placement> rows(std::begin(kLeftPicture), std::end(kLeftPicture));
    for (Placement twin : kLeftPicture) {
        // The twin is a copy, so the left table stays as it is. A row with a parent keeps its
        // position, which is in the parent's space: the seesaw girl stays at (31, -28) while her
        // plank goes from x 263 to 775, and she moves across with it. Adding 512 to her as well
        // would shift her twice.
        twin.side = R;
        if (twin.parent < 0) twin.at.x += 512;
        for (const RightState& state : kRightStates)
            if (state.object == twin.object) {
                // Overwrites what was copied from the left row. Objects without a row in
                // kRightStates keep the left picture's start state and image.
                twin.start = state.start;
                twin.shows = state.shows;
            }
        rows.push_back(twin);
    }
    return rows;
}

// The ten pairs in test order; the flower pot's sparkle stands at z 100 or 1000 by the side tapped.
const PairRow kPairs[DifferencePairs::kCount] = {
    {kChimney, kChimney, {}},
    {kBasket, kBasket, {.revealPicture = "phase7_BAsket.png"}},
    {kDoll, kDoll, {}},
    {kBlueFlower, kBlueFlower, {}},
    {kLamp, kLamp, {}},
    {kFlowerPot,
     kFlowerPot,
     {.revealPicture = "phase7_part2_Flowe_Pot.png", .sparkleZLeft = 100, .sparkleZRight = 1000}},
    {kLeaf, kLeaf, {}},
    {kRoses, kRoses, {}},
    {kToy, kToy, {.revealPicture = "phase7_Toy.png"}},
    {kStillFlower, kStillFlower, {}},
};

const char* const kYeHee = "YE HEE.mp3";
const char* const kJump = "jump.mp3";
const char* const kEyeSide = "EYE ROTATION 1 side.mp3";
const char* const kEyeDown = "EYE DOWN.mp3";
const char* const kBoyBlink = "garden_1_idle_iblink";
const char* const kGirlBlink = "jula_sit_idle_iblink";
const char* const kBoyBlinkSad = "garden_1_idle_sad_iblink";
const char* const kSunBlink = "Ideal_iblink";
const char* const kGirlBlinkSad = "jula_sit_idle_iblink_sad";
// Used by kHappy and kJumping, whose steps of 3.3 and 3.0 are long enough for the sound to come a
// second time.
constexpr float kEchoAfter = 1.25f;

// The loops' characters in this order: garden boy, seesaw girl, sun (the sun only in the sad set).
const MoodAnimation kHappyBoy{"garden_1_happy_animation_for_anywhere", false, kBoyBlink};
const MoodAnimation kJumpingBoy{"garden_1_jumping", false, "garden_1_jumping_iblink"};
// This entry, kJumping and kLookingRight are named because the idle set lists them more than once:
// three, three and two times. An edit to one of them changes all its places in the set.
const MoodEntry kHappy{{{kHappyBoy, {"jula_see_to_down_when_sit", false, kGirlBlink}}}, kYeHee, true, 3.3f, kEchoAfter};
const MoodEntry kJumping{
    {{kJumpingBoy, {"jula_see_to_left_side_girl_when_sit", false, kGirlBlink}}}, kJump, true, 3.0f, kEchoAfter};
const MoodEntry kLookingRight{
    {{{"garden_1_looking_right_side", false, kBoyBlink}, {"jula_sit_idle", false, kGirlBlink}}}, kEyeSide, true, 3.0f};

// The animations in an entry go by position, in the order of kMoodCharacters. These entries stop
// after the boy and the girl, which leaves the sun's place empty.
const MoodEntry kIdleSet[] = {
    kHappy,
    {{{{"garden_1_idle", false, kBoyBlink}, {"jula_sit_idle_looking_around_happy", false, kGirlBlink}}},
     nullptr,
     true,
     3.0f},
    kJumping,
    {{{{"garden_1_looking_down", false, kBoyBlink}, {"jula_see_to_right_side_girl_when_sit", false, kGirlBlink}}},
     kEyeDown,
     true,
     3.0f},
    {{{{"garden_1_looking_left_side", false, kBoyBlink}, {"jula_see_to_up_when_sit", false, kGirlBlink}}},
     kEyeSide,
     true,
     3.0f},
    kLookingRight,
    kLookingRight,
    {{{{"garden_1_looking_up", false, kBoyBlink}, {"jula_see_to_left_side_girl_when_sit", false, kGirlBlink}}},
     kEyeDown,
     true,
     3.0f},
    kJumping,
    kJumping,
    kHappy,
    kHappy,
};

// These entries fill all three places. The boy and the girl have sad animations of their own,
// while the sun uses its ordinary ones with its usual blink as the follow-up.
const MoodEntry kSadSet[] = {
    {{{{"garden_1_idle_sad", false, kBoyBlinkSad},
       {"jula_see_to_left_side_girl_when_sit_sad", false, kGirlBlinkSad},
       {"Ideal", false, kSunBlink}}},
     nullptr,
     true,
     3.0f},
    {{{{"garden_1_looking_up_sad", false, kBoyBlinkSad},
       {"jula_see_to_right_side_girl_when_sit_sad", false, kGirlBlinkSad},
       {"Lookaround", false, kSunBlink}}},
     kEyeDown,
     true,
     3.0f},
    {{{{"garden_1_looking_right_side_sad", false, kBoyBlinkSad},
       {"jula_sit_idle_looking_around_sad", false, kGirlBlinkSad},
       {"Round", false, kSunBlink}}},
     kEyeSide,
     true,
     3.0f},
    {{{{"garden_1_looking_left_side_sad", false, kBoyBlinkSad},
       {"jula_sit_idle_sad", false, kGirlBlinkSad},
       {"Ideal", false, kSunBlink}}},
     kEyeSide,
     true,
     3.0f},
    {{{{"garden_1_looking_down_sad", false, kBoyBlinkSad},
       {"jula_see_to_down_when_sit_sad", false, "jula_see_to_up_when_sit_sad"},
       {"Lookaround", false, kSunBlink}}},
     kEyeDown,
     true,
     3.0f},
};

// The idle steps leave the suns alone; the sad steps clear their tracks but keep their actions.
const int kMoodCharacters[] = {kGardenBoy, kSeesawGirl, kSun};
// Also serves as the second list of the sad loop in formData, so the suns stand in that loop's
// first list but not in its second.
const CopyRow kIdleCleared[] = {{kGardenBoy, L}, {kGardenBoy, R}, {kSeesawGirl, L}, {kSeesawGirl, R}};
const CopyRow kSadCleared[] = {{kGardenBoy, L}, {kSun, L, false}, {kSun, R, false},
                               {kGardenBoy, R}, {kSeesawGirl, L}, {kSeesawGirl, R}};

const FormValues kValues{
    .screenName = "Velloquins_phase7",
    .instructionVoice = "hey lets find out differnces in both the pictures.mp3",
    .touchOnDelay = 3.0f,
    .timeFont = "Arial Rounded MT Bold",
    .scoreText = "40",
    .dividerZ = 10,
    .dividerWidth = DividerWidth::Horizontal,
    .dividerAt = DividerAt::AfterCountdownStart,
    .hintLayerZ = 1000,
    .firstIdleDeferred = false,
    .wrongMarkHidden = WrongMarkHidden::AtPairTests,
};

// The tables are built at the first call and shared by later ones. The scene rows are static and
// declared before the data made from them, so they exist when it is built and stay valid for as
// long as a form may read them.
const FormData& formData() {
    static const std::vector<Placement> scene = sceneTable();
    static const FormData data{
        kObjectCount,
        scene,
        kPairs,
        {kMoodCharacters,
         {kIdleCleared, kIdleCleared, PoseReset::BonesAndSlots},
         {kSadCleared, kIdleCleared, PoseReset::Bones},
         {kGardenBoy, L},
         true,
         kIdleSet,
         kSadSet},
    };
    return data;
}

}  // namespace

phase7::phase7() : SingleLevelForm(kValues, formData()) {}

// Runs on nodes that must already exist in both pictures; they are used without a null test.
void phase7::startAmbience() {
    DesignFactors f = DesignFactors::current();
    for (Side side : {L, R}) {
        // The empty basket is squeezed to 0.8 of the full one's width.
        if (side == R) objects.node(kBasket, side)->setScaleX(0.8f * f.sx);
        Node* flower = objects.node(kSwingingFlower, side);
        // RotateTo aims at fixed angles, so the swing can't drift: the first turn goes from rest
        // to 10 degrees, and later ones go between 10 and -10, two seconds each way.
        flower->runAction(RepeatForever::create(Sequence::create({RotateTo::create(2, 10), RotateTo::create(2, -10)})));
        // Puts the pivot at the middle of the bottom edge, so the flower sways from its foot. The
        // position is left alone and now places the foot instead of the centre, so the flower
        // stands half its height higher than its table row alone would put it.
        flower->setAnchorPoint({0.5f, 0});
        objects.node(kSeesawPlank, side)
            ->runAction(RepeatForever::create(Sequence::create({
                // The two moves are relative and must cancel out, or the plank would creep away a
                // little with each 1.4-second round. The girl is a child of the plank and rides
                // along without an action of her own.
                MoveBy::create(0.7f, {5 * f.sx, 5 * f.sy}),
                MoveBy::create(0.7f, {-5 * f.sx, -5 * f.sy}),
            })));
    }
}
