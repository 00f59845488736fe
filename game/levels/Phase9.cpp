/*
 * Sets up the garden level as tables for the levels 9-12 form and drives its four characters with
 * timers. As copies are placed, each character's pair is stored and its timers are started; a
 * timer step plays an expression, and for the granny, the dog and the boy a one-shot a second
 * later queues the idle animation again. The granny and the boy also have sad timers, and their
 * sadFlag holds back the idle steps until the mood is reset.
 */
#include "levels/Phase9.h"

#include "engine/actions/Composite.h"
#include "engine/actions/Interval.h"
#include "engine/scene/SkeletonNode.h"

using namespace engine;
using namespace single_level;

namespace {

// The 22 ids stand in the same order as the rows of kScene, one row for each, and kObjectCount
// must stay last to give their number.
enum Object {
    kBackground,
    kBench,
    kBall,
    kThread,
    kCutter,
    kCurtain,
    kGranny,
    kDog,
    kFlowerPot,
    kGrass,
    kHorse,
    // Both copies have the place {71, 42} instead of places 512 apart, because he is put in the
    // horse of his own picture. The horse's row therefore has to come before his.
    kBoy,
    kWaterPipe,
    kParsh,
    kSeesaw,
    kSlope,
    kSun,
    kTrolley,
    kWindow,
    kSecondWindow,
    kDoll,
    kGreenBall,
    kObjectCount
};

constexpr Side L = Side::Left;
// Marks the nine right copies that start hidden. With the trolley, which is shown in a different
// picture instead, they make up the ten pairs.
constexpr Start kMissing = Start::Hidden;
// Given twice in a character's row, with atZ for the left copy and as the last value for the right
// one, so that both have the same depth.
constexpr int kCharacterZ = 1;

// Both pictures, in creation order: the left picture is made whole, then the right one, every right
// copy 512 units to the right. The right thread and green ball stand over their picture's objects.
const SceneObject kScene[] = {
    {picture(kBackground, L, "Phase9_Bg.png", {256, 384}), {768, 384}},
    {picture(kBench, L, "Phase9_Beanch.png", {137, 450}), {649, 450}},
    {picture(kBall, L, "Phase9_Ball.png", {237, 415}), {749, 415}},
    {picture(kThread, L, "Phase9_Thred.png", {159, 402}), {671, 402}, 1, kMissing},
    {picture(kCutter, L, "Phase9_Cutter.png", {50, 383}), {562, 383}, 0, kMissing},
    {picture(kCurtain, L, "Phase9_Curtain.png", {250, 656}), {762, 656}, 0, kMissing},
    {character(kGranny, L, "Granny.json", {157, 436}, 0.17f)
         .slotsToSetupPose()
         .playing("garden_granny_Idle_stop", true)
         .atZ(kCharacterZ),
     {669, 436},
     kCharacterZ},
    {character(kDog, L, "dogy.json", {71, 429}, 0.2f).slotsToSetupPose().playing("idle", true).atZ(kCharacterZ),
     {583, 429},
     kCharacterZ},
    {picture(kFlowerPot, L, "Phase9_Flower_Pot.png", {386, 610}), {898, 610}, 0, kMissing},
    {picture(kGrass, L, "Phase9_Grass.png", {317, 371}), {829, 371}, 0, kMissing},
    {picture(kHorse, L, "Phase9_Horse.png", {291, 510}), {803, 510}},
    {character(kBoy, L, "side_main_character.json", {71, 42}, 0.13f)
         .slotsToSetupPose()
         .playing("garden_2_idle", true)
         .atZ(kCharacterZ)
         .in(kHorse),
     {71, 42},
     kCharacterZ},
    {picture(kWaterPipe, L, "Phase9_water-pipe.png", {389, 536}), {901, 536}, 0, kMissing},
    {picture(kParsh, L, "Phase9_Parsh.png", {202, 470}), {714, 470}, 0, kMissing},
    {picture(kSeesaw, L, "Phase9_Seasoo.png", {114, 300}), {626, 300}},
    {picture(kSlope, L, "Phase9_Slop.png", {363, 282}), {875, 282}},
    {character(kSun, L, "Sun.json", {148, 655}, 0.15f).slotsToSetupPose().playing("Ideal", true).atZ(kCharacterZ),
     {660, 655},
     kCharacterZ},
    {picture(kTrolley, L, "Phase9_Trolie.png", {466, 486}), {978, 486}, 0, Start::Shown, "Phase9_part2_Trolie.png"},
    {picture(kWindow, L, "Phase9_Window.png", {438, 659}), {950, 659}},
    {picture(kSecondWindow, L, "Phase9_Window.png", {392, 655}), {904, 655}, 0, kMissing},
    {picture(kDoll, L, "Phase9_Doll.png", {140, 158}), {652, 158}, 0, kMissing},
    {picture(kGreenBall, L, "Phase9_green-ball.png", {173, 382}), {685, 382}, 2},
};

// The ten pairs in test order; the Parsh takes the wide tap rectangle on both sides.
const LevelPair kPairs[DifferencePairs::kCount] = {
    {kCurtain, kCurtain},
    {kSecondWindow, kSecondWindow},
    {kParsh, kParsh, TapArea::Wide, TapArea::Wide},
    {kGrass, kGrass},
    {kCutter, kCutter},
    {kThread, kThread},
    {kTrolley, kTrolley, TapArea::Point, TapArea::Point, "Phase9_Trolie.png"},
    {kDoll, kDoll},
    {kFlowerPot, kFlowerPot},
    {kWaterPipe, kWaterPipe},
};

// Names no separate creation order, so the order of the rows in kScene counts, and moving a row
// can change what is drawn over what.
const Levels912Data kData{kObjectCount, kScene, kPairs};

// visibleOnlyPair counts from 1: the flower pot is at index 8 in kPairs, hence 9. Moving rows in
// kPairs means changing this number too.
const Levels912Values kValues{
    .level = 10,
    .screenName = "Velloquins_Phase9",
    .instructionVoice = "can you see some  differnces in both the pictures.mp3",
    .countdownStart = 3.2f,
    .redAt = 10,
    .timeLabelAt = {512, 734},
    .pauseBeforeTimeLabel = true,
    .foundMarkLeft = 0.5f,
    .foundMarkRight = 0.5f,
    .completionBurstZ = 400,
    .visibleOnlyPair = 9,  // the flower pot is only made visible, at the scale it has
};

const char* const kGrannyEye = "granne eye rotate.mp3";
const char* const kGrannyEye2 = "granne eye rotate 2.mp3";
const char* const kGrannyBlink = "garden_granny_Idle_iblink_stop";
// The blink loop is the boy's resting animation after a glance and after a mood reset; only at the
// start does he play garden_2_idle.
const char* const kBoyIdle = "garden_2_idle_iblink";

// The granny's idle cycle, a step every 4 s: blink, look down, left, right, up.
const CycleStep kGrannySteps[] = {
    {nullptr, kGrannyBlink},
    {kGrannyEye, "garden_granny_looking_down"},
    {kGrannyEye2, "garden_granny_looking_left"},
    {kGrannyEye, "garden_granny_looking_right"},
    {kGrannyEye2, "garden_granny_looking_up"},
};
const SadChoice kGrannySad[] = {
    {nullptr, "garden_granny_Idle_sad"},
    {nullptr, "garden_granny_Idle_iblink_sad"},
    {kGrannyEye2, "garden_granny_looking_down_sad"},
};

// The boy glances every 5 s; his sad one-shots differ between the copies, and one choice has none.
const CycleStep kBoyGlance[] = {{"EYE ROTATION 1 side.mp3", "garden_2_right_view_idle_iblink", true}};
const SadChoice kBoySad[] = {
    {nullptr, "garden_2_idle_iblink_sad", "garden_2_idle_sad"},
    {nullptr, "garden_2_right_view_idle_sad", "garden_2_right_view_sad"},
    {nullptr, nullptr},
};

const SadChoice kSunExpressions[] = {
    {nullptr, "Ideal"},
    {"EYE LEFT and RIGHT.mp3", "Lookaround"},
    {nullptr, "Round"},
};

// kBackToIdle has to stay below the shortest expression period, the dog's 3 s, so that the return
// to idle is queued before the next expression comes.
constexpr float kSadEvery = 35, kBackToIdle = 1;
constexpr unsigned kForever = Scheduler::kRepeatForever;

}  // namespace

Phase9::Phase9() : Levels912Form(kValues, kData) {}

// Runs for one copy at a time. keepCopy stores the copy and its result lets the timers be set up
// once for a pair, not once for each side. The first delays of 3 or 4 s leave time for the right
// copy to be placed before a step uses both.
void Phase9::placed(int object, Side side) {
    switch (object) {
        case kHorse:
            // Each horse rocks by itself, with no pair kept, as nothing changes it later. The
            // targets are absolute: after the first swing to -6 it covers 12 degrees in 3 s each
            // way, so a full rock takes 6 s.
            objects.node(kHorse, side)
                ->runAction(RepeatForever::create(Sequence::create({RotateTo::create(3, -6), RotateTo::create(3, 6)})));
            return;
        case kGranny:
            if (!keepCopy(granny_, object, side)) return;
            // Arguments are the period, the repeats and the first delay: steps come at about 3, 7
            // and 11 s, and the five steps of the cycle take 20 s.
            schedule(&Phase9::granny_Expression, 4, kForever, 3);
            schedule(&Phase9::granny_sad, kSadEvery);
            return;
        case kDog:
            if (keepCopy(dog_, object, side)) schedule(&Phase9::dogy_Expression, 3, kForever, 3);
            return;
        case kBoy:
            if (!keepCopy(boy_, object, side)) return;
            schedule(&Phase9::boy_Expression, 5, kForever, 4);
            schedule(&Phase9::boy_sad, kSadEvery);
            return;
        case kSun:
            if (keepCopy(sun_, object, side)) schedule(&Phase9::random_Expression, 6, kForever, 3);
            return;
        default: return;
    }
}

void Phase9::granny_Expression(float) {
    // Leaving here also skips the one-shot below, so no cheerful blink is queued behind the sad
    // loop.
    if (granny_.sadFlag) return;
    advanceCycle(granny_, kGrannySteps);
    scheduleOnce(&Phase9::granny_idleExp, kBackToIdle);
}

// Queued without looping, since the cycle brings a new step every 4 s.
void Phase9::granny_idleExp(float) { granny_.queue(kGrannyBlink, false); }

void Phase9::granny_sad(float) {
    // Makes the cycle go on from the same step after each sad spell, wherever it was interrupted.
    // The boy's cycle has a single step and needs no such reset.
    granny_.expressionStep = 1;
    turnSad(granny_, kGrannySad, "granny_Idle_sad");
}

// Works on the copies directly because their loop flags differ, while queue takes one flag for
// both. The dog has no sad spell, so there is no flag to check.
void Phase9::dogy_Expression(float) {
    dog_.left->addAnimation(0, "idle_iblink", false, 0);
    dog_.right->addAnimation(0, "idle_iblink", true, 0);
    scheduleOnce(&Phase9::dogy_idleExp, kBackToIdle);
}

void Phase9::dogy_idleExp(float) { dog_.queue("idle", true); }

void Phase9::boy_Expression(float) {
    if (boy_.sadFlag) return;
    advanceCycle(boy_, kBoyGlance);
    scheduleOnce(&Phase9::boy_idleExp, kBackToIdle);
}

void Phase9::boy_idleExp(float) { boy_.queue(kBoyIdle, true); }

void Phase9::boy_sad(float) { turnSad(boy_, kBoySad, "garden_2_idle_sad"); }

// The sun has neither a sad spell nor a one-shot back to idle; the blink animation is handed over
// together with the choices.
void Phase9::random_Expression(float) { playOneOf(sun_, kSunExpressions, "Ideal_iblink"); }

// Covers only the two characters that can turn sad. The granny goes back to her still idle, the
// boy to his blink loop.
void Phase9::resetMoods() {
    granny_.cheerUp("garden_granny_Idle_stop", ClearOrder::RightFirst);
    boy_.cheerUp(kBoyIdle, ClearOrder::LeftFirst);
    // Her sad timer starts afresh when the touch ends.
    unschedule(&Phase9::granny_sad);
}

// The granny's timer was removed by resetMoods, so she gets a full new wait: if the touch ends at
// 50 s, she turns sad at about 85 s at the earliest. The boy's timer is not removed there.
void Phase9::scheduleSadTimers() {
    schedule(&Phase9::granny_sad, kSadEvery);
    schedule(&Phase9::boy_sad, kSadEvery);
}
