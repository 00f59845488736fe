// Level 3 of the levels 1-4 scene: a bathroom with a boy at his bath. The
// boy (a character pair) runs an endless chain of eight looks, happy or sad
// by the mood when each step runs; every 35 s the sad mood begins and the
// next tap ends it. The two lamp glows are light switches (the tap handling
// tries them first). Water particles run from the build until the scene ends.
#include <vector>

#include "engine/actions/Composite.h"
#include "engine/actions/Interval.h"
#include "engine/scene/SkeletonNode.h"
#include "engine/scene/Sprite.h"
#include "engine/services/AudioEngine.h"
#include "levels/phase_1_2_3_4.h"
#include "ui/DesignFactors.h"

using namespace engine;
using namespace phase_1_2_3_4_data;

namespace {

const SceneryRow kScenery[] = {
    {"level_3_mainBulb.png", {250, 719}},
    {"level_3_mainwindow.png", {324, 619}},
    {"level_3_mainPanel_2.png", {175, 510}},
    {"level_3_mainSoap.png", {153, 539}},
    {"level_3_mainShower.png", {405, 490}},
    {"level_3_mainShower_Water.png", {302, 474}},  // hidden in both pictures, for good
    {"level_3_mainWashing_Stuff.png", {485, 330}},
    {"level_3_mainTap.png", {376, 328}},
    {"level_3_mainWater_On_Floor.png", {265, 96}},
    {"level_3_mainStuff.png", {54, 640}},
    {"Doll water.png", {344, 240}},
    {"yellow-glow.png", {251, 708}},  // the lamp glow, a light switch
};

const DiffRow kDiffs[10] = {
    {"level_3_mainTowel_1.png", {79, 425}},
    {"level_3_mainTable.png", {455, 119}},
    {"level_3_mainPanel_1.png", {178, 622}},
    {"level_3_mainBottel.png", {208, 548}},
    {"level_3_mainDoll.png", {344, 209}, "level_3_mir_Doll.png"},
    {"level_3_mir_Cup_BOard.png", {50, 222}, "level_3_mainCupBoard.png"},
    {"level_3_mainTowel.png", {477, 555}},
    {"level_3_mainRimg.png", {449, 352}},
    {"level_3_mainWash_BASing.png", {135, 275}, "level_3_mir_WAshbasing.png"},
    {"level_3_mainStuff.png", {232, 649}},
};

const FixedHint kFixedHints[] = {
    {5, {563, 195}, {51, 195}},
    {8, {124, 325}, {636, 325}},
};

// The left lamp glow (row 11) is drawn above the left objects; the right one keeps z 0.
const RowChange kLeftChanges[] = {
    {.row = 5, .hide = true}, {.row = 1, .z = 3}, {.row = 6, .z = 3}, {.row = 10, .z = 3}, {.row = 11, .z = 3},
};
const RowChange kRightChanges[] = {
    {.row = 5, .hide = true},
    {.row = 1, .z = 3},
    {.row = 6, .z = 3},
    {.row = 10, .z = 3},
};

// The doll's water breathes: to 0.9 of its size in 3 s and back in 3 s, for ever.
constexpr int kBreathingRow = 10;
constexpr float kBreathSeconds = 3.0f, kBreathLow = 0.9f;

const CharacterPair kBoy{
    .skeleton = "bathroom_charecter.json",
    .atlas = "bathroom_charecter.atlas",
    .scale = 0.3f,
    .timeScale = 1.0f,
    .firstAnimation = nullptr,
    .left = {{250, 130}, 0},
    .right = {{762, 130}, 0},
};

// In build order: showers, sprays, overflows (right first); the tap water comes last.
const ParticleRow kShowers[] = {
    {"spot_phase3_shower.plist", {381, 571}, {}, true, 18},
    {"spot_phase3_shower.plist", {893, 571}, {}, true, 18},
};
const ParticleRow kSprays[] = {
    {"GunSparyParticle.plist", {143, 348}, {0.4f, 0.25f}, false, 100},
    {"GunSparyParticle.plist", {655, 348}, {0.4f, 0.25f}, false, 100},
};
const ParticleRow kOverflows[] = {
    {"Water_OverFlow.plist", {852, 219}, {0.5f, 0.1f}, false, 100},
    {"Water_OverFlow.plist", {340, 219}, {0.5f, 0.1f}, false, 100},
};
const ParticleRow kTapWater[] = {
    {"Phase3_tap_particle.plist", {357, 298}, {}, true, 100},
    {"Phase3_tap_particle.plist", {869, 298}, {}, true, 100},
};

constexpr float kChainStart = 0.1f;
constexpr float kSadEvery = 35.0f;

// One variant of a chain step: a sound (null: none), the animations it queues on both
// copies (one-shots, each after the one before), the delay before the next step.
struct Mood {
    const char* sound;
    std::vector<const char*> animations;
    float nextAfter;
    bool setupPoseFirst = false;
};
struct ChainStep {
    Mood happy, sad;
    void (phase_1_2_3_4::*next)(float);
};
const ChainStep kChain[] = {
    {{"BOY HAPPY.mp3", {"front_look_idle", "bath"}, 4},
     {nullptr, {"front_look_idle_sad"}, 4, true},
     &phase_1_2_3_4::level_3_animation},
    {{"BOY HAPPY.mp3", {"front_look_idle_iblink", "front_look_idle"}, 6},
     {nullptr, {"front_look_idle_iblink_sad"}, 6},
     &phase_1_2_3_4::level_3_animation1},
    {{"EYE DOWN.mp3", {"see_to_down_when_stand"}, 4},
     {nullptr, {"front_look_idle_sad", "see_to_up_when_stand_sad"}, 4},
     &phase_1_2_3_4::level_3_animation2},
    {{"EYE ROTATION 1 side.mp3", {"see_to_left_side_girl_when_stand"}, 4},
     {nullptr, {"front_look_idle_sad", "see_to_left_side_girl_when_stand_sad"}, 4},
     &phase_1_2_3_4::levle_3_animation3},
    {{"EYE DOWN.mp3", {"see_to_up_when_stand"}, 4},
     {nullptr, {"front_look_idle_sad", "see_to_down_when_stand_sad"}, 4},
     &phase_1_2_3_4::level_3_animation4},
    {{nullptr, {"front_look_idle"}, 4},
     {nullptr, {"front_look_idle_sad", "see_to_right_side_girl_when_stand_sad"}, 4},
     &phase_1_2_3_4::level_3_animation5},
    {{"YE HEE.mp3", {"happy_animation_for_anywhere"}, 1.5f},
     {nullptr, {"front_look_idle_iblink_sad"}, 2},
     &phase_1_2_3_4::level_3_animation6},
    {{"YE HEE.mp3", {"happy_animation_for_anywhere"}, 4},
     {nullptr, {"see_to_down_when_stand_sad"}, 8},
     &phase_1_2_3_4::level_3_main_animatioin},
};

void breathe(Sprite* sprite) {
    DesignFactors f = DesignFactors::current();
    sprite->runAction(RepeatForever::create(Sequence::create({
        ScaleTo::create(kBreathSeconds, kBreathLow * f.sx, kBreathLow * f.sy),
        ScaleTo::create(kBreathSeconds, f.sx, f.sy),
    })));
}

}  // namespace

const LevelTables phase_1_2_3_4_data::level3Tables{
    .background = "level_3_ BG.png",
    .leftBackgroundZ = 0,
    .rightBackgroundZ = 0,
    .leftSceneryZ = 0,
    .leftDiffZ = 0,
    .rightSceneryZ = 0,
    .rightDiffZ = 0,
    .instructionVoice = "hey lets find out differnces in both the pictures.mp3",
    .scenery = kScenery,
    .diffs = kDiffs,
    .fixedHints = kFixedHints,
    .logsSceneryRows = true,
};

void phase_1_2_3_4::buildLevel3() {
    beginLevel(level3Tables);
    leftSceneryLoop();
    applyChanges(leftScenery, kLeftChanges);
    breathe(leftScenery[kBreathingRow]);
    leftDifferenceLoop();
    rightSceneryLoop();
    applyChanges(rightScenery, kRightChanges);
    breathe(rightScenery[kBreathingRow]);
    rightDifferenceLoop();
    addCharacters(kBoy);
    showerLeft = addParticle(kShowers[0]);
    showerRight = addParticle(kShowers[1]);
    sprayLeft = addParticle(kSprays[0]);
    sprayRight = addParticle(kSprays[1]);
    overflowRight = addParticle(kOverflows[0]);
    overflowLeft = addParticle(kOverflows[1]);
    scheduleOnce(&phase_1_2_3_4::level_3_main_animatioin, kChainStart);
    schedule(&phase_1_2_3_4::level3_sad, kSadEvery);
    tapWaterLeft = addParticle(kTapWater[0]);
    tapWaterRight = addParticle(kTapWater[1]);
}

void phase_1_2_3_4::level_3_main_animatioin(float) { runChainStep(0); }
void phase_1_2_3_4::level_3_animation(float) { runChainStep(1); }
void phase_1_2_3_4::level_3_animation1(float) { runChainStep(2); }
void phase_1_2_3_4::level_3_animation2(float) { runChainStep(3); }
void phase_1_2_3_4::levle_3_animation3(float) { runChainStep(4); }
void phase_1_2_3_4::level_3_animation4(float) { runChainStep(5); }
void phase_1_2_3_4::level_3_animation5(float) { runChainStep(6); }
void phase_1_2_3_4::level_3_animation6(float) { runChainStep(7); }

void phase_1_2_3_4::runChainStep(int index) {
    const ChainStep& step = kChain[index];
    const Mood& mood = sadFlag == 1 ? step.sad : step.happy;
    if (mood.sound) AudioEngine::shared().playEffect(mood.sound);
    for (SkeletonNode* boy : {leftCharacter, rightCharacter}) {
        if (mood.setupPoseFirst) boy->setToSetupPose();
        for (const char* animation : mood.animations) boy->addAnimation(0, animation, false, 0);
    }
    scheduleOnce(step.next, mood.nextAfter);
}

void phase_1_2_3_4::level3_sad(float) { sadFlag = 1; }
