/*
 * Describes one level as constant tables and hands them to the base form in the constructor; the
 * rest of the code drives the elephant. Scene rows, pairs and mood sets name things by the same
 * Object ids, and kData ties the tables together. startAmbience arms the first ElephantCall, and
 * from then on a timed action on the left elephant brings the next step. ElephantCall and
 * stopLevelSounds share danceEffectId, through which a running dance sound is cut off.
 */
#include "levels/phase8.h"

#include "engine/actions/Composite.h"
#include "engine/actions/Instant.h"
#include "engine/scene/SkeletonNode.h"
#include "engine/services/AudioEngine.h"
#include "ui/SoundAction.h"

using namespace engine;
using namespace single_level;

namespace {

// An id plus a side names one copy of an object, and each id has one row per side in kScene.
// Creation order follows those rows, not these numbers. kObjectCount must stay last, since its
// value (21) is the number of ids.
enum Object {
    kBackground,
    kYellowRing,
    kSecondRing,
    kBall,
    kBench,
    kCandy,
    kWallBoy,
    kFrontGirl,
    kWall,
    kCactusPot,
    kBicycle,
    kElephant,
    kBin,
    kFirstFlower,
    kSecondFlower,
    kPot,
    kSlope,
    kSpan,
    kToy,
    kWhiteGrass,
    kSticker,
    kObjectCount
};

// A right copy stands 512 to the right of its left one, as with the yellow ring at x 170 and 682;
// the background, at 255 and 771.5039, is the exception.
constexpr Side L = Side::Left, R = Side::Right;

// The scene table in creation order: the left picture, then the right one (there the candy comes
// after the wall, so it is drawn over the wall boy, the front girl and the wall).
const Placement kScene[] = {
    picture(kBackground, L, "phase8_bg.png", {255, 384}),
    picture(kYellowRing, L, "phase8_yellow-ring.png", {170, 126}),
    picture(kSecondRing, L, "phase8_ring_2.png", {234, 134}),
    picture(kBall, L, "phase8_Ball.png", {403.168f, 612.582f}).mean(1.25f),
    picture(kBench, L, "phase8_Bench.png", {123.7344f, 602.8203f}),
    picture(kCandy, L, "phase8_CAndy.png", {354.8086f, 372.2266f}),
    character(kWallBoy, L, "other_boy_1.json", {192, 531}, 0.15f)
        .mirror()
        .playing("behind_the_door_idle", true)
        .slotsToSetupPose(),
    character(kFrontGirl, L, "front_main_character.json", {310, 464}, 0.25f)
        .mirror()
        .playing("front_look_idle", true)
        .slotsToSetupPose(),
    picture(kWall, L, "phase_8_wall.png", {252, 505}),
    picture(kCactusPot, L, "phase8_cactusflower-port.png", {485, 613}),
    picture(kBicycle, L, "phase8_Cycle.png", {253.6953f, 490.3594f}),
    character(kElephant, L, "elephant_1.json", {291, 385}, 0.4f).mirror().playing("left", true).slotsToSetupPose(),
    picture(kBin, L, "phase8_part2_Bin.png", {9.765625f, 445}),
    picture(kFirstFlower, L, "phase8_Flower_1.png", {30.25f, 366.2773f}),
    picture(kSecondFlower, L, "phase8_Flower.png", {173.043f, 415.6289f}),
    picture(kPot, L, "phase8_Port.png", {72.00391f, 419.2344f}),
    picture(kSlope, L, "phase8_Slope.png", {388.8047f, 350}).atZ(1),
    picture(kSpan, L, "phase8_span.png", {40, 189}),
    picture(kToy, L, "phase8_Toy.png", {248.2617f, 362.5f}),
    picture(kWhiteGrass, L, "phase8_WhiteIGrass.png", {419.9844f, 152.3906f}),
    picture(kSticker, L, "phase8_part2_sticker.png", {443, 476}),

    picture(kBackground, R, "phase8_bg.png", {771.5039f, 384}),
    picture(kYellowRing, R, "phase8_yellow-ring.png", {682, 126}).hidden(),
    picture(kSecondRing, R, "phase8_ring_2.png", {746, 134}),
    picture(kBall, R, "phase8_Ball.png", {915.168f, 612.582f}).mean(1.25f).hidden(),
    picture(kBench, R, "phase8_Bench.png", {635.7344f, 602.8203f}),
    character(kWallBoy, R, "other_boy_1.json", {704, 531}, 0.15f)
        .mirror()
        .playing("behind_the_door_idle", true)
        .slotsToSetupPose(),
    character(kFrontGirl, R, "front_main_character.json", {822, 464}, 0.25f)
        .mirror()
        .playing("front_look_idle", true)
        .slotsToSetupPose(),
    picture(kWall, R, "phase_8_wall.png", {764, 505}),
    picture(kCandy, R, "phase8_CAndy.png", {866.8086f, 372.2266f}).hidden(),
    picture(kCactusPot, R, "phase8_cactusflower-port.png", {997, 613}),
    picture(kBicycle, R, "phase8_Cycle.png", {765.6953f, 490.3594f}),
    character(kElephant, R, "elephant_1.json", {803, 385}, 0.4f).mirror().playing("left", true).slotsToSetupPose(),
    picture(kBin, R, "phase8_part2_Bin.png", {521.7656f, 445}),
    picture(kFirstFlower, R, "phase8_Flower_1.png", {542.25f, 366.2773f}).hidden(),
    picture(kSecondFlower, R, "phase8_Flower.png", {685.043f, 415.6289f}).hidden(),
    picture(kPot, R, "phase8_Port.png", {584.0039f, 419.2344f}).hidden(),
    picture(kSlope, R, "phase8_part2_Slope.png", {900.8047f, 350}),
    picture(kSpan, R, "phase8_span.png", {552, 190}).hidden(),
    // The train keeps the toy's size, so its box is the toy's.
    picture(kToy, R, "phase8_Toy.png", {760.2617f, 362.5f}).showing("phase8_part2_train.png"),
    picture(kWhiteGrass, R, "phase8_WhiteIGrass.png", {931.9844f, 152.3906f}).hidden(),
    picture(kSticker, R, "phase8_part2_sticker.png", {955, 476}).hidden(),
};

// The ten pairs in test order; the toy and the white grass have fixed hint points.
const PairRow kPairs[DifferencePairs::kCount] = {
    {kSticker, kSticker, {}},
    {kYellowRing, kYellowRing, {}},
    {kBall, kBall, {.revealScale = 1.25f}},
    {kCandy, kCandy, {}},
    {kFirstFlower, kFirstFlower, {}},
    {kSecondFlower, kSecondFlower, {}},
    {kPot, kPot, {}},
    {kSpan, kSpan, {}},
    {kToy, kToy, {.revealPicture = "phase8_Toy.png", .hintLeft = Vec2{221, 380}, .hintRight = Vec2{733, 380}}},
    {kWhiteGrass, kWhiteGrass, {.hintLeft = Vec2{453, 150}, .hintRight = Vec2{965, 150}}},
};

const char* const kBoyBlink = "behind_the_door_idle_iblink";
const char* const kGirlBlink = "front_look_idle_iblink";
const char* const kBoyBlinkSad = "behind_the_door_idle_-blink_sad";
const char* const kGirlBlinkSad = "front_look_idle_iblink_sad";

// Wall boy, front girl; every entry 3.0 s, none with a sound.
const MoodEntry kIdleSet[] = {
    {{{{"behind_the_door_idle", false, kBoyBlink}, {"front_look_idle", false, kGirlBlink}}}, nullptr, true, 3},
    {{{{"behind_the_door_idle_looking_down", false, kBoyBlink}, {"see_to_down_when_stand", false, kGirlBlink}}},
     nullptr,
     true,
     3},
    {{{{"behind_the_door_idle_looking_left", false, kBoyBlink},
       {"see_to_right_side_girl_when_stand", false, kGirlBlink}}},
     nullptr,
     true,
     3},
    {{{{"behind_the_door_idle_looking_up", false, kBoyBlink}, {"see_to_up_when_stand", false, kGirlBlink}}},
     nullptr,
     true,
     3},
    {{{{"behind_the_door_idle", false, kBoyBlink}, {"see_to_left_side_girl_when_stand", false, kGirlBlink}}},
     nullptr,
     true,
     3},
};

// The columns follow kMoodCharacters, boy then girl; swapped, a skeleton would be asked for the
// other one's animation. The looks pair up differently from the idle set: here the boy looking
// down goes with the girl looking left.
const MoodEntry kSadSet[] = {
    {{{{"behind_the_door_idle_looking_up_sad", false, kBoyBlinkSad}, {"front_look_idle_sad", false, kGirlBlinkSad}}},
     nullptr,
     true,
     3},
    {{{{"behind_the_door_idle_sad", false, kBoyBlinkSad}, {"see_to_down_when_stand_sad", false, kGirlBlinkSad}}},
     nullptr,
     true,
     3},
    {{{{"behind_the_door_idle_looking_left_sad", false, kBoyBlinkSad},
       {"see_to_right_side_girl_when_stand_sad", false, kGirlBlinkSad}}},
     nullptr,
     true,
     3},
    {{{{"behind_the_door_idle_looking_down_sad", false, kBoyBlinkSad},
       {"see_to_left_side_girl_when_stand_sad", false, kGirlBlinkSad}}},
     nullptr,
     true,
     3},
    {{{{"behind_the_door_idle_sad", false, kBoyBlinkSad}, {"see_to_up_when_stand_sad", false, kGirlBlinkSad}}},
     nullptr,
     true,
     3},
};

// The elephant cycle: an animation on both elephants, the delay to the next step, and its sound.
enum class ElephantSound { None, Eye, Dance };
struct ElephantStep {
    const char* animation;
    // Seconds until ElephantCall runs again. With 0 the next call follows as soon as the action is
    // advanced, so that row's animation is cleared from its track almost at once.
    float nextStep;
    ElephantSound sound;
};
// One round takes five waits of 1.5 s, 7.5 s in all, before "normal" leads back to "left". The
// first dance row carries the eye sound; the dance sound belongs to the rows at index 3 and 4.
const ElephantStep kElephantCycle[] = {
    {"left", 1.5f, ElephantSound::Eye},      {"right", 1.5f, ElephantSound::Eye},
    {"dance_1", 1.5f, ElephantSound::Eye},   {"dance_2", 1.5f, ElephantSound::Dance},
    {"dance_3", 1.5f, ElephantSound::Dance}, {"normal", 0, ElephantSound::None},
};
// The index of the final row, kept by hand: six rows give 5. If the table grows and this does not,
// the new rows are not reached; if it shrinks, ElephantCall reads past its end.
constexpr int kLastElephantStep = 5;
const char* const kEyeSound = "ELEPHANT EYE ROTATE 1.mp3";
constexpr float kEyeSoundSeconds = 1.2f;
const char* const kDanceSound = "ELEPHANT DANCE.mp3";

// Every step clears the boy and the girl, left copies first, and a change of loop resets all four.
const int kMoodCharacters[] = {kWallBoy, kFrontGirl};
const CopyRow kCopies[] = {{kWallBoy, L}, {kFrontGirl, L}, {kWallBoy, R}, {kFrontGirl, R}};

const FormValues kValues{
    .screenName = "Velloquins_phase8",
    .instructionVoice = "can you see some  differnces in both the pictures.mp3",
    .touchOnDelay = 3.0f,
    .timeFont = "Arial Rounded MT Bold",
    .scoreText = "0",
    .dividerZ = 10,
    .dividerWidth = DividerWidth::Horizontal,
    .dividerAt = DividerAt::BeforeMarks,
    .hintLayerZ = 400,
    .firstIdleDeferred = false,
    .wrongMarkHidden = WrongMarkHidden::AfterMoodReset,
};

// The mood steps play no sound, so they stop none.
const FormData kData{
    kObjectCount,
    kScene,
    kPairs,
    {kMoodCharacters,
     {kCopies, kCopies, PoseReset::BonesAndSlots},
     {kCopies, kCopies, PoseReset::BonesAndSlots},
     {kWallBoy, L},
     false,
     kIdleSet,
     kSadSet},
};

}  // namespace

phase8::phase8() : SingleLevelForm(kValues, kData) {}

// The step is reset first, so the cycle opens with "left". The first call comes from the
// scheduler, after this method has returned; the later ones come from the action that ElephantCall
// arms.
void phase8::startAmbience() {
    elephantStep = 0;
    scheduleOnce(&phase8::ElephantCall, 0);
}

// Plays the step stored in elephantStep, stores the one after it and arms the next call. With
// elephantStep at 4 it plays "dance_3", stores 5 and waits 1.5 s; the call after that plays
// "normal" and stores 0.
void phase8::ElephantCall(float) {
    SkeletonNode* elephants[2] = {objects.skeleton(kElephant, L), objects.skeleton(kElephant, R)};
    // Both copies are handled alike because the elephant is in none of the ten pairs: out of step,
    // they would show a difference that cannot be found.
    for (SkeletonNode* elephant : elephants) {
        elephant->clearTrack(0);
        elephant->addEmptyAnimation(0);
    }
    // Comes before the switch below, so that "dance_3" ends the sound of "dance_2" before it
    // starts its own, and "normal" ends the last one.
    AudioEngine::shared().stopEffect(danceEffectId);
    int s = elephantStep;
    elephantStep = s + 1;
    const ElephantStep& step = kElephantCycle[s];
    if (s == kLastElephantStep) elephantStep = 0;
    for (SkeletonNode* elephant : elephants) elephant->setAnimation(0, step.animation, false);
    // One elephant carries the timer for both, so elephantStep moves on once per step and not
    // twice. The action captures this, so it must not outlive the layer.
    elephants[0]->runAction(
        Sequence::create({DelayTime::create(step.nextStep), CallFunc::create([this] { ElephantCall(); })}));
    // The dance sound goes straight to the AudioEngine because its id is needed to stop it later;
    // the eye sound runs as an action on the layer and leaves no id here.
    switch (step.sound) {
        case ElephantSound::Eye: runAction(SoundAction::create(kEyeSound, kEyeSoundSeconds)); break;
        case ElephantSound::Dance: danceEffectId = AudioEngine::shared().playEffect(kDanceSound); break;
        case ElephantSound::None: break;
    }
}

// Ends the dance sound and leaves the cycle alone: elephantStep and the armed action stay, so a
// later dance step can start the sound again.
void phase8::stopLevelSounds() { AudioEngine::shared().stopEffect(danceEffectId); }
