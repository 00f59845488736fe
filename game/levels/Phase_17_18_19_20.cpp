/*
 * Picks the tables of one level by Which_Page and hands them to TableScene, the base class, which
 * is constructed with the constants below. chooseLevel keeps the chosen level in a member that the
 * hooks, the expression steps and the tap handling read later, so it has to run before them. The
 * slot functions turn a table's slot number and side into a reference to a pointer member, so the
 * same call stores a node and finds it again. Content that the frame's tables can't express enters
 * through levelHook, at the point where a level's step table names the hook.
 */
#include "levels/Phase_17_18_19_20.h"

#include "app/Globals.h"
#include "engine/core/Log.h"
#include "engine/scene/ParticleSystem.h"
#include "levels/SingleLevelVoices.h"

using namespace engine;
using namespace table_scene;
using namespace Phase_17_18_19_20_data;

namespace {

// The plates share x 511 and stand 71 units apart, at y 725, 654, 583 and 512. The two labels have
// positions of their own, so a plate that moves needs its label moved with it.
const SceneValues kValues{
    .screenName = "Velloquins_Phase_17_18_19_20",
    .probePicture = "close.png",
    .hintLayerZ = 400,
    .hintLayer = &hint3,
    .popup = &poping4,
    // The column after the build's shift: the hint button 14, the pause button 28 and the score
    // plate 40 below where they are first placed.
    .hintButton = {"work_hint.png", {511, 654}, {0.5f, 0.5f}, 100},
    .timerPlate = {"timer_blank.png", {511, 725}, {0.5f, 0.5f}, 100},
    .pauseButton = {"pause.png", {511, 583}, {0.5f, 0.5f}, 100},
    .scorePlate = {"timer_blank.png", {511, 512}, {0.5f, 0.5f}, 25},
    .timeLabelAt = {511, 725},
    .timeLabelScale = {1, 1},
    .scoreLabelAt = {512, 510},
    .praiseVoices = single_level::kPraiseVoices,
    .voicesCutEachOther = true,
    .soundBeforeVoice = true,
    .sparkleSound = "particle 1.mp3",
    .sparkleFullScale = true,
    .touchOnAtTimerStart = true,
    .burstAtTouchEnd = true,
    .backKeyStopsEffects = true,
    .touchesHoldSadTimer = false,
    .logsEveryFrame = false,
};

}  // namespace

namespace Phase_17_18_19_20_data {
const Level* levelOf(int number) {
    switch (number) {
        case 17: return &level17;
        case 18: return &level18;
        case 19: return &level19;
        case 20: return &level20;
        // chooseLevel stores this null as the level, which is why moodOnTap tests for it before
        // reading the tables.
        default: return nullptr;
    }
}
}  // namespace Phase_17_18_19_20_data

Scene* Phase_17_18_19_20::scene() {
    Scene* scene = Scene::create();
    if (Phase_17_18_19_20* layer = create()) scene->addChild(layer);
    return scene;
}

Phase_17_18_19_20* Phase_17_18_19_20::create() { return createWithInit<Phase_17_18_19_20>(); }

Phase_17_18_19_20::Phase_17_18_19_20() : TableScene(kValues) {}

Phase_17_18_19_20::~Phase_17_18_19_20() = default;

const LevelBlock* Phase_17_18_19_20::chooseLevel() {
    level = levelOf(Which_Page);
    // Level holds its block by reference, so this is the address of the level file's own table,
    // not of a copy.
    return level ? &level->block : nullptr;
}

// The reference is to the member itself: addCharacterRows assigns through it, and the expression
// steps read the same member back.
SkeletonNode*& Phase_17_18_19_20::characterSlot(int slot, Side side) {
    bool left = side == Side::Left;
    switch (slot) {
        case kDoorBoy: return left ? doorBoyLeft : doorBoyRight;
        case kStandingBoy: return left ? standingBoyLeft : standingBoyRight;
        case kSeatedBoy: return left ? seatedBoyLeft : seatedBoyRight;
        case kBaby: return left ? babyLeft : babyRight;
        case kLargeSideChild: return left ? largeSideChildLeft : largeSideChildRight;
        case kSmallSideChild: return left ? smallSideChildLeft : smallSideChildRight;
        case kFrontChild: return left ? frontChildLeft : frontChildRight;
        // kToyRoomBoy arrives here, and so does a number outside the enum. A new slot without its
        // own case would overwrite the toy room boy's pointers.
        default: return left ? toyRoomBoyLeft : toyRoomBoyRight;
    }
}

ParticleSystem*& Phase_17_18_19_20::ambientSlot(int slot, Side side) {
    bool left = side == Side::Left;
    switch (slot) {
        case kFountain: return left ? fountainParticleLeft : fountainParticleRight;
        case kWaterfall: return left ? waterfallParticleLeft : waterfallParticleRight;
        case kSpray: return left ? sprayParticleLeft : sprayParticleRight;
        case kWater: return left ? waterParticleLeft : waterParticleRight;
        default: return left ? overflowParticleLeft : overflowParticleRight;
    }
}

void Phase_17_18_19_20::levelHook(int hook) {
    switch (hook) {
        case kAddCharacters:
            // The characters come first because startExpressions runs the steps at once, and those
            // follow the slot pointers set here.
            addCharacterRows();
            startExpressions();
            break;
        case kStartChain: scheduleOnce(&Phase_17_18_19_20::phase_19_animation_idel, 0.1f); break;
        case kTiltSprays:
            // Both spray slots must be filled by an earlier step, since the pointers are followed
            // directly.
            for (ParticleSystem* spray : {sprayParticleLeft, sprayParticleRight}) spray->setRotation(-3);
            break;
        case kLogSceneryRows:
            for (int k = 0; k < static_cast<int>(level->block.scenery.size()); ++k) log("safas/.......%d", k);
            break;
        case kLeftSceneryLoops: startSceneryLoops(Side::Left); break;
        case kRightSceneryLoops: startSceneryLoops(Side::Right); break;
        case kStartTrainSounds: startTrainSounds(); break;
        case kLeftClockAndTrain: buildClockAndTrain(Side::Left); break;
        case kRightClockAndTrain: buildClockAndTrain(Side::Right); break;
        default: break;
    }
}

// The qualifier matters: a plain partical_work_done() would reach this class's own function, the
// burst, instead of the hint.
void Phase_17_18_19_20::hint_in_all_phase() { TableScene::partical_work_done(); }

void Phase_17_18_19_20::partical_work_done() { work_doen(); }

void Phase_17_18_19_20::stopLevelSounds() {
    TableScene::stopLevelSounds();
    endTrainSounds();
}
