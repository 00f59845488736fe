/*
 * Fills the shared form with one level's tables and animates the boy on the seesaw. As copies are
 * built, placed starts each plank's motion and, at the left boy, two repeating callbacks that
 * serve both boys. boy_Expression walks the idle cycle and boy_sad starts a sad spell; they share
 * boy_, whose sadFlag holds the cycle back and whose expressionStep marks its place. The remaining
 * callbacks are one-shot follow-ups, for the return to idle or a second sound.
 */
#include "levels/Phase10.h"

#include "engine/actions/Composite.h"
#include "engine/actions/Interval.h"
#include "engine/services/AudioEngine.h"
#include "ui/DesignFactors.h"

using namespace engine;
using namespace single_level;

namespace {

// Numbers run from 0, so kObjectCount is the number of objects, 19 here, only while it stays last.
// Add new objects before it, with a row in kScene, or place will find nothing to build.
enum Object {
    kBackground,
    kAntenna,
    kBall,
    kFirstBasket,
    kSecondBasket,
    kSlope,
    kSlopePiece,
    kTable,
    kWaterJar,
    kBike,
    kLamp,
    kRacket,
    kStone,
    kWhiteStone,
    kWindow,
    kSeesawStand,
    kSeesawPlank,
    kBoy,
    kBasket,
    kObjectCount
};

constexpr Side L = Side::Left;
constexpr Start kMissing = Start::Hidden;

// Both pictures, in creation order: the left picture is made whole, then the right one.
const SceneObject kScene[] = {
    {picture(kBackground, L, "Phase10_Bg.png", {256, 384}), {768, 384}},
    {picture(kAntenna, L, "Phase10_Antena.png", {362, 748}), {874, 748}, 0, kMissing},
    {picture(kBall, L, "Phase10_BAll.png", {184, 305}), {696, 305}},
    {picture(kFirstBasket, L, "Phase10_BASKET_1.png", {123, 365}), {635, 365}},
    {picture(kSecondBasket, L, "Phase10_BASKET_2.png", {139, 428}),
     {651, 428},
     0,
     Start::Shown,
     "Phase10_part2_basket_2.png"},
    {picture(kSlope, L, "Phase10_slop.png", {140, 282}), {657, 282}},
    {picture(kSlopePiece, L, "Phase10_slop_1.png", {64, 395}), {581, 395}, 0, Start::Shown, "Phase10_slop_2.png"},
    {picture(kTable, L, "Phase10_TAble.png", {164, 145}), {676, 145}},
    {picture(kWaterJar, L, "Phase10_Water_JAr.png", {70, 136}), {582, 136}, 0, kMissing},
    {picture(kBike, L, "Phase10_Bike.png", {375, 138}), {887, 138}},
    {picture(kLamp, L, "Phase10_Lamp.png", {298, 467}), {810, 467}, 0, kMissing},
    {picture(kRacket, L, "Phase10_Racket.png", {259, 395}), {771, 395}, 0, kMissing},
    {picture(kStone, L, "Phase10_Stone.png", {477, 435}), {989, 435}, 0, kMissing},
    {picture(kWhiteStone, L, "Phase10_White_Stone.png", {339, 332}), {851, 332}, 0, kMissing},
    {picture(kWindow, L, "Phase10_Window.png", {258, 657}), {770, 657}, 0, kMissing},
    // The right seesaw, with its boy, is drawn over the rest of the right picture.
    {picture(kSeesawStand, L, "Phase10_Seaso.png", {424, 321}), {936, 321}, 2},
    {picture(kSeesawPlank, L, "Phase10_Moving_Seaso.png", {414, 335}), {926, 335}, 2},
    {character(kBoy, L, "front_main_character.json", {29, -45}, 0.12f)
         .natural(0.12f)
         .slotsToSetupPose()
         .playing("jula_sit_idle", true)
         .in(kSeesawPlank),
     {29, -45},
     2},
    {picture(kBasket, L, "Phase10_Basket.png", {461, 185}), {973, 185}, 0, kMissing},
};

// The ten pairs in test order; the window, and the left slope piece and second basket, take the wide tap rectangle.
const LevelPair kPairs[DifferencePairs::kCount] = {
    {kRacket, kRacket},
    {kLamp, kLamp},
    {kWindow, kWindow, TapArea::Wide, TapArea::Wide},
    {kWhiteStone, kWhiteStone},
    {kWaterJar, kWaterJar},
    {kBasket, kBasket},
    {kStone, kStone},
    {kAntenna, kAntenna},
    {kSlopePiece, kSlopePiece, TapArea::Wide, TapArea::Point, "Phase10_slop_1.png"},
    {kSecondBasket, kSecondBasket, TapArea::Wide, TapArea::Point, "Phase10_BASKET_2.png"},
};

// No creation order is given, so buildPictures goes through kScene once for each side. The spans
// only view the arrays above and do not own them.
const Levels912Data kData{kObjectCount, kScene, kPairs};

// visibleOnlyPair is left at 0, so each find in this level reveals its object through the scaling
// action.
const Levels912Values kValues{
    .level = 9,
    .screenName = "Velloquins_Phase10",
    .instructionVoice = "hey lets find out differnces in both the pictures.mp3",
    .countdownStart = 2.2f,
    .redAt = 20,
    .timeLabelAt = {510, 734},
    .pauseBeforeTimeLabel = false,
    .foundMarkLeft = 0.5f,
    .foundMarkRight = 0.5f,
    .completionBurstZ = 400,
};

const char* const kEyeSide = "EYE ROTATION 1 side.mp3";
const char* const kEyeUpDown = "EYE UP DOWN.mp3";
const char* const kBoyHappy = "BOY HAPPY.mp3";
const char* const kSitIdle = "jula_sit_idle";
const char* const kSadLoop = "jula_sit_idle_iblink_sad";

// The idle cycle, one step every 4 s: blink, look left, look right, look up, happy (its sound twice).
const CycleStep kBoySteps[] = {
    {nullptr, "jula_sit_idle_iblink"},
    {kEyeSide, "jula_see_to_left_side_girl_when_sit"},
    {kEyeSide, "jula_see_to_right_side_girl_when_sit"},
    {kEyeUpDown, "jula_see_to_up_when_sit"},
    {kBoyHappy, "jula_sit_idle_looking_around_happy", false, true},
};

// How a sad spell starts (arc4random() % 6); looking around plays its sound twice.
const SadChoice kBoySadChoices[] = {
    {nullptr, "jula_sit_idle_iblink_sad"},
    {kEyeUpDown, "jula_see_to_down_when_sit_sad"},
    {kEyeSide, "jula_see_to_left_side_girl_when_sit_sad"},
    {kEyeSide, "jula_see_to_right_side_girl_when_sit_sad"},
    {nullptr, "jula_sit_idle_iblink_sad"},
    {kEyeSide, "jula_sit_idle_looking_around_sad", nullptr, true},
};

// Steps come at 3, 7, 11 s and so on. The return to idle, 1 s after a step, and the second sound,
// 2 s after, both fit inside the 4 s gap; keep them shorter than kStepEvery or they run into the
// next step.
constexpr float kStepEvery = 4, kFirstStep = 3, kSadEvery = 35, kBackToIdle = 1, kSecondSound = 2;

}  // namespace

Phase10::Phase10() : Levels912Form(kValues, kData) {}

void Phase10::placed(int object, Side side) {
    // Runs for both sides, so the two planks move alike.
    if (object == kSeesawPlank) {
        DesignFactors f = DesignFactors::current();
        Node* plank = objects.node(kSeesawPlank, side);
        plank->setAnchorPoint({0.5f, 0.6f});
        // Two opposite moves of 5 design units on each axis bring the plank back to its start
        // every 1.4 s, so it never drifts. The boy is placed in the plank and rides along without
        // an action of his own.
        plank->runAction(RepeatForever::create(Sequence::create({
            MoveBy::create(0.7f, {5 * f.sx, 5 * f.sy}),
            MoveBy::create(0.7f, {-5 * f.sx, -5 * f.sy}),
        })));
    }
    // The object test must come first, because keepCopy stores whatever it is given in boy_. The
    // right boy is stored too but returns here, so the schedules are made once and work on the
    // pair.
    if (object != kBoy || !keepCopy(boy_, object, side)) return;
    // The 3 s delay also means that the right boy, built after the left, is in boy_ before the
    // first step.
    schedule(&Phase10::boy_Expression, kStepEvery, Scheduler::kRepeatForever, kFirstStep);
    schedule(&Phase10::boy_sad, kSadEvery);
}

void Phase10::boy_Expression(float) {
    // Returning here also skips the return to idle, which would otherwise be queued behind the sad
    // loop.
    if (boy_.sadFlag) return;
    const CycleStep* step = advanceCycle(boy_, kBoySteps);
    // advanceCycle can return null, so the step is tested first. Only the happy step asks for a
    // follow-up; the return to idle is scheduled either way.
    if (step && step->followUp) scheduleOnce(&Phase10::boy_HappySound, kSecondSound);
    scheduleOnce(&Phase10::boy_idleExp, kBackToIdle);
}

void Phase10::boy_idleExp(float) { boy_.queue(kSitIdle, true); }

// Repeats the happy step's own sound, so a change of sound in kBoySteps has to be made here too,
// unless it goes through the shared constant.
void Phase10::boy_HappySound(float) { AudioEngine::shared().playEffect(kBoyHappy); }

void Phase10::boy_sad(float) {
    // Puts the cycle back at its first step, so that after the spell it starts with the blink and
    // not midway.
    boy_.expressionStep = 1;
    // The sad blink is listed twice, which gives it two chances in six. Only the last choice,
    // looking around, asks for the second sound.
    if (turnSad(boy_, kBoySadChoices, kSadLoop).followUp) scheduleOnce(&Phase10::boy_SadSound, kSecondSound);
}

// Plays the same sound as the looking-around choice, the one entry that leads here.
void Phase10::boy_SadSound(float) { AudioEngine::shared().playEffect(kEyeSide); }

// Runs at the start of a touch, before it is known whether the tap hits a button, a pair or
// nothing, so even a wrong tap cheers the boy up.
void Phase10::resetMoods() { boy_.cheerUp(kSitIdle); }

// The form calls this as a touch ends, before it tests for completion. The interval is the same 35
// s that placed uses.
void Phase10::scheduleSadTimers() { schedule(&Phase10::boy_sad, kSadEvery); }
