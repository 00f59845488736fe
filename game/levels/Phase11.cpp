#include "levels/Phase11.h"

#include "engine/scene/SkeletonNode.h"
#include "engine/services/AudioEngine.h"

using namespace engine;
using namespace single_level;

namespace {

enum Object {
    kBackground,
    kFrame,
    kTable,
    kPot,
    kPanel,
    kDoor,
    kSpikar,
    kUmbrella,
    kLamp,
    kCupboard,
    kSmallTable,
    kDoorHandle,
    kTowel,
    kBoard,
    kGranny,
    kThreadBall,
    kDog,
    kCradleBack,
    kBaby,
    kCradleFront,
    kStar,
    kCup,
    kTrain,
    kBall,
    kCap,
    kSun,
    kToy,
    kObjectCount
};

constexpr Side L = Side::Left;
constexpr Start kMissing = Start::Hidden;

// A character: slots in the setup pose, its first animation looping.
constexpr Placement figure(int object, const char* json, Vec2 at, float factor, const char* first) {
    return character(object, L, json, at, factor).slotsToSetupPose().playing(first, true);
}

// Both pictures, in creation order: the left picture is made whole, then the right one. The right
// sprites stand 517 units right of their left twins (the toy 512), the characters 512; the dog and
// the sun are drawn over everything else; each baby lies between its cradle's back and front.
const SceneObject kScene[] = {
    {picture(kBackground, L, "Phase11_BG.png", {255, 385}), {772, 385}},
    {picture(kFrame, L, "Phase11_Frame.png", {338, 690}), {855, 690}},
    {picture(kTable, L, "Phase11_Table.png", {346, 357}), {863, 357}},
    {picture(kPot, L, "Phase11_Pot.png", {393, 461}), {910, 461}},
    {picture(kPanel, L, "Phase11_Panel.png", {315, 600}), {832, 600}},
    {picture(kDoor, L, "Phase11_Door.png", {455, 465}), {972, 465}},
    {picture(kSpikar, L, "Phase11_Spikar.png", {363, 429}), {880, 429}, 0, kMissing},
    {picture(kUmbrella, L, "Phase11_Umbrela.png", {279, 411}), {796, 411}},
    {picture(kLamp, L, "Phase11_Lamp.png", {320, 465}), {837, 465}, 0, Start::Shown, "Phase11_part2_Lamp.png"},
    {picture(kCupboard, L, "Phase11_CupBoard.png", {63, 416}), {580, 416}},
    {picture(kSmallTable, L, "Phase11_Small_Table.png", {241, 367}), {758, 367}},
    {picture(kDoorHandle, L, "Phase11_door-handle.png", {448, 473}), {965, 473}, 0, kMissing},
    {picture(kTowel, L, "Phase11_towel.png", {369, 607}), {886, 607}, 0, kMissing},
    {picture(kBoard, L, "Phase11_Board.png", {159, 348}), {676, 348}, 0, Start::Shown, "Phase11_part2_Board.png"},
    {figure(kGranny, "Granny.json", {70, 240}, 0.27f, "granny_Idle_iblink"), {582, 240}},
    {picture(kThreadBall, L, "Phase11_Thread_Ball.png", {45, 221}), {562, 221}, 0, kMissing},
    {figure(kDog, "dogy.json", {38, 126}, 0.3f, "idle").atZ(1), {550, 126}, 1},
    {picture(kCradleBack, L, "Phase11_Credal_Back.png", {280, 236}), {797, 236}},
    {figure(kBaby, "Baby.json", {333, 225}, 0.3f, "clapping_ani"), {845, 225}},
    {picture(kCradleFront, L, "Phase11_part2_Credal_Front.png", {287, 255}), {804, 255}},
    {picture(kStar, L, "Phase11_star.png", {361, 260}), {878, 260}, 0, kMissing},
    {picture(kCup, L, "Phase11_Cup.png", {242, 405}), {759, 405}, 0, kMissing},
    {picture(kTrain, L, "Phase11_Train.png", {419, 130}), {936, 130}, 0, Start::Shown, "Phase11_part2_TRain.png"},
    {picture(kBall, L, "Phase11_Ball.png", {464, 217}), {981, 217}, 0, kMissing},
    {picture(kCap, L, "Phase11_Cap.png", {231, 136}), {748, 136}},
    {figure(kSun, "Sun.json", {71, 699}, 0.1f, "Ideal").atZ(1), {583, 699}, 1},
    {picture(kToy, L, "Phase11_Toy.png", {301, 335}), {813, 335}},
};

// The ten pairs in test order, each on its own sprites: the cup takes the wide tap rectangle, the
// changed objects are revealed with their left pictures, the train and the board have fixed hint points.
const LevelPair kPairs[DifferencePairs::kCount] = {
    {kTowel, kTowel},
    {kDoorHandle, kDoorHandle},
    {kCup, kCup, TapArea::Wide, TapArea::Wide},
    {kLamp, kLamp, TapArea::Point, TapArea::Point, "Phase11_Lamp.png"},
    {kStar, kStar},
    {kBall, kBall},
    {kThreadBall, kThreadBall},
    {kTrain, kTrain, TapArea::Point, TapArea::Point, "Phase11_Train.png", {}, {}, Vec2{355, 118}, Vec2{867, 118}},
    {kBoard, kBoard, TapArea::Point, TapArea::Point, "Phase11_Board.png", {}, {}, Vec2{167, 368}, Vec2{679, 368}},
    {kSpikar, kSpikar},
};

const Levels912Data kData{kObjectCount, kScene, kPairs};

const Levels912Values kValues{
    .level = 11,
    .screenName = "Velloquins_Phase11",
    .instructionVoice = "can you spot the differnce in both the pictures.mp3",
    .countdownStart = 3.2f,
    .redAt = 20,
    .timeLabelAt = {510, 734},
    .pauseBeforeTimeLabel = false,
    .foundMarkLeft = 0.5f,
    .foundMarkRight = 0.5f,
    .completionBurstZ = 450,
};

const char* const kEyeRotate = "granne eye rotate.mp3";
const char* const kEyeRotate2 = "granne eye rotate 2.mp3";
const char* const kEye1 = "eye 1.mp3";
const char* const kClap = "clap.mp3";

// The granny's cycle, one step every 6 s: blink, then a look up, right, left and down, each with
// its eye sound; she has no sad test, so her steps go on behind her sad loop.
const CycleStep kGrannySteps[] = {
    {nullptr, "granny_Idle_iblink_stop"}, {kEyeRotate, "granny_looking_up"},    {kEyeRotate2, "granny_looking_right"},
    {kEyeRotate, "granny_looking_left"},  {kEyeRotate2, "granny_looking_down"},
};
const SadChoice kGrannySadChoices[] = {
    {nullptr, "granny_Idle_sad"},
    {nullptr, "granny_Idle_iblink_stop_sad"},
    {kEyeRotate2, "granny_looking_down_sad"},
};
const char* const kGrannyIdle = "granny_Idle_iblink";
const char* const kGrannySadLoop = "granny_Idle_sad";

// The baby's cycle, one step every 4 s: its first step also stops the build's clap, its looking
// around has a second eye sound, and its clapping step claps (below).
constexpr int kBabyFirstStep = 1, kBabyClappingStep = 6;
const CycleStep kBabySteps[] = {
    {"happy.mp3", "final_extra_smile"}, {"teasing.mp3", "happy"},
    {nullptr, "final_happy_iblink"},    {kEye1, "looking_arround_happy", false, true},
    {"happy.mp3", "happy_idle"},        {nullptr, "clapping_ani"},
};
const SadChoice kBabySadChoices[] = {
    {nullptr, "Sad_idle_eyeblink"},
    {kEye1, "looking_arround_sad", nullptr, true},
    {nullptr, "sad"},
};
const char* const kBabyClapping = "clapping_ani";
const char* const kBabyIdle = "happy_idle_iblink";
const char* const kBabySadLoop = "sad";
constexpr float kBabyTurn = -45;

const SadChoice kSunLooks[] = {{nullptr, "Ideal"}, {nullptr, "Lookaround"}, {nullptr, "Round"}};

constexpr float kSadEvery = 35, kBackToIdle = 1, kSecondSound = 2;
constexpr unsigned kForever = Scheduler::kRepeatForever;

}  // namespace

Phase11::Phase11() : Levels912Form(kValues, kData) {}

// Each character's schedules are made right after its left copy; the baby's also play the build's clap.
void Phase11::placed(int object, Side side) {
    switch (object) {
        case kGranny:
            if (!keepCopy(granny, object, side)) return;
            schedule(&Phase11::granny_Expression, 6, kForever, 3);
            schedule(&Phase11::granny_sad, kSadEvery);
            return;
        case kDog:
            if (keepCopy(dog, object, side)) schedule(&Phase11::dogy_Expression, 3, kForever, 3);
            return;
        case kBaby:
            objects.node(kBaby, side)->setRotation(kBabyTurn);
            if (!keepCopy(baby, object, side)) return;
            schedule(&Phase11::baby_Expression, 4, kForever, 3);
            schedule(&Phase11::baby_sad, kSadEvery);
            startClapEffectId = AudioEngine::shared().playEffect(kClap);
            scheduleOnce(&Phase11::clap_Sound, kSecondSound);
            return;
        case kSun:
            if (keepCopy(sun, object, side)) schedule(&Phase11::random_Expression, 6, kForever, 3);
            return;
        default: return;
    }
}

void Phase11::granny_Expression(float) {
    if (advanceCycle(granny, kGrannySteps)) scheduleOnce(&Phase11::granny_idleExp, kBackToIdle);
}

void Phase11::granny_idleExp(float) { granny.queue(kGrannyIdle, true); }

void Phase11::granny_sad(float) {
    granny.expressionStep = 1;
    turnSad(granny, kGrannySadChoices, kGrannySadLoop);
}

// The left dog blinks once and holds its last pose, the right one blinks on until "idle" follows.
void Phase11::dogy_Expression(float) {
    dog.left->addAnimation(0, "idle_iblink", false);
    dog.right->addAnimation(0, "idle_iblink", true);
    scheduleOnce(&Phase11::dogy_idleExp, kBackToIdle);
}

void Phase11::dogy_idleExp(float) { dog.queue("idle", true); }

void Phase11::baby_Expression(float) {
    if (baby.sadFlag) return;
    const int step = baby.expressionStep;
    if (step == kBabyFirstStep) AudioEngine::shared().stopEffect(startClapEffectId);
    if (step == kBabyClappingStep) {
        clapLoopEffectId = AudioEngine::shared().playEffect(kClap, true);
        scheduleOnce(&Phase11::clap_Sound, kSecondSound);
    }
    const CycleStep* played = advanceCycle(baby, kBabySteps);
    if (!played) return;
    if (played->followUp) scheduleOnce(&Phase11::baby_EyeSound, kSecondSound);
    scheduleOnce(&Phase11::baby_idleExp, kBackToIdle);
}

void Phase11::baby_idleExp(float) {
    AudioEngine::shared().stopEffect(clapLoopEffectId);
    baby.queue(kBabyIdle, true);
}

void Phase11::baby_sad(float) {
    baby.expressionStep = 1;
    if (turnSad(baby, kBabySadChoices, kBabySadLoop).followUp) scheduleOnce(&Phase11::baby_EyeSound, kSecondSound);
}

void Phase11::baby_EyeSound(float) { AudioEngine::shared().playEffect("eye 2.mp3"); }

void Phase11::clap_Sound(float) { AudioEngine::shared().playEffect(kClap); }

void Phase11::random_Expression(float) { playOneOf(sun, kSunLooks, "Ideal_iblink"); }

void Phase11::resetMoods() {
    granny.cheerUp(kGrannyIdle);
    baby.cheerUp(kBabyClapping, ClearOrder::LeftFirst);
}

void Phase11::scheduleSadTimers() {
    schedule(&Phase11::granny_sad, kSadEvery);
    schedule(&Phase11::baby_sad, kSadEvery);
}

// The clapping loop is otherwise stopped only 1 s after its step; a scene that ends within that
// second (a replay from the popup, the menu, the back key) stops it here.
void Phase11::stopLevelSounds() {
    if (clapLoopEffectId) AudioEngine::shared().stopEffect(clapLoopEffectId);
}
