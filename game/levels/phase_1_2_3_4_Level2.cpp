// Level 2 of the levels 1-4 scene: a bedroom with a boy asleep. The boy
// (a character pair) sleeps, wakes, sits up, looks around and lies down again
// in an endless 23.6 s cycle; "Z" letters rise from his head while he sleeps.
// The looping snore of the first sleep is the one level sound that must be
// stopped when the scene ends (stopLevelSounds, and onExit on every route).
#include "engine/actions/Composite.h"
#include "engine/actions/Instant.h"
#include "engine/actions/Interval.h"
#include "engine/core/Log.h"
#include "engine/scene/SkeletonNode.h"
#include "engine/scene/Sprite.h"
#include "engine/services/AudioEngine.h"
#include "levels/phase_1_2_3_4.h"
#include "ui/DesignFactors.h"
#include "ui/SoundAction.h"

using namespace engine;
using namespace phase_1_2_3_4_data;

namespace {

const SceneryRow kScenery[] = {
    {"level_2_main_Book.png", {452, 646}},
    {"level_2_main_Cap.png", {3000000, 520}},  // off screen for good, in both pictures
    {"level_2_main_Lamp.png", {113, 406}},
    {"level_2_main_Table.png", {409, 287}},
    {"level_2_main_Bed.png", {154, 236}},
    {"level_2_main_Blanket.png", {126, 208}},
    {"level_2_main_curtain.png", {88, 533}},
    {"level_2_main_Teddy.png", {446, 376}},
    {"level_2_main_Shoes.png", {280, 77}},
    {"level_2_main_SquareQube_Toy.png", {468, 212}},
    {"level_2_main_Carpet.png", {379, 143}},
    {"level_2_main_Jar.png", {267, 495}},
    {"level_2_main_Clock.png", {204, 500}},
    {"level_2_main_table (2).png", {256, 457}},
    {"level_2_mirFlower.png", {298, 719}},
};

const DiffRow kDiffs[10] = {
    {"level_2_main_Flower_Poat.png", {68, 494}},
    {"level_2_main_Boxes.png", {39, 703}, "level_2_mirBoxce.png"},
    {"level_2_mir_cradle-_part].png", {316, 678}},
    {"level_2_main_Lamp_On_TAble.png", {363, 382}, "level_2_mirLamp_On_TAble.png"},
    {"level_2_main_Frame.png", {450, 536}, "level_2_mirFrame.png"},
    {"level_2_main_Dusbin.png", {315, 242}},
    {"level_2_main_Pillo_part1.png", {176, 312}, "level_2_mir_pillow_1.png"},
    {"level_2_main_Ball.png", {452, 147}},
    {"level_2_main_Lamp_Table.png", {324, 500}},
    {"level_2_main_Lamp_On_Wall.png", {197, 632}},
};

// Both pictures: the blanket above the boy, the cap and the curtain above the scenery.
const RowChange kSceneryChanges[] = {
    {.row = 5, .z = 6},
    {.row = 1, .z = 3},
    {.row = 6, .z = 3},
};

const CharacterPair kBoy{
    .skeleton = "front_main_character.json",
    .atlas = "front_main_character.atlas",
    .scale = 0.23f,
    .timeScale = 0.7f,
    .firstAnimation = "room_6_on_bed_iclose_idle",
    .left = {{174, 154}, 4},
    .right = {{686, 154}, 4},
};

const char* const kSnore = "SNORING.mp3";
constexpr float kFirstWake = 12.0f;

// One step of the sleep cycle: it sets awakeFlag, plays its sound through a sound action
// (after a wait on the layer; a null sound stops the looping snore instead), queues its
// animation on both copies and schedules the next step.
struct SleepStep {
    bool awake;
    const char* sound;
    float soundSeconds;
    float soundWait;
    const char* animation;
    bool loop;
    void (phase_1_2_3_4::*next)(float);
    float nextAfter;
};
const SleepStep kSleepCycle[] = {
    {true, nullptr, 0, 0, "room_6_on_bed_iclose_end", false, &phase_1_2_3_4::level_2_animation1, 6.0f},
    {true, "EYE ROTATION 1 side.mp3", 0.5f, 0, "room_6_on_bed_sit_idle_iblink", true,
     &phase_1_2_3_4::random_Expretion_Boy, 3.0f},
    {true, "EYE DOWN.mp3", 0.1f, 0, "room_6_on_bed_sit_Look_Left", false, &phase_1_2_3_4::level_2_animation2, 0.3f},
    {true, "EYE ROTATION 1 side.mp3", 0.5f, 0, "room_6_on_bed_sit_idle_iblink", false,
     &phase_1_2_3_4::level_2_animation4, 1.0f},
    {true, "EYE LEFT and RIGHT.mp3", 0.1f, 2.0f, "room_6_on_bed_sit_Look_Right", false,
     &phase_1_2_3_4::level_2_animation5, 0.3f},
    {true, "EYE ROTATION 1 side.mp3", 0.5f, 4.0f, "room_6_on_bed_sit_idle_iblink", false,
     &phase_1_2_3_4::level_2_animation3, 1.0f},
    {false, kSnore, 1.5f, 7.5f, "room_6_on_bed_iclose_idle", true, &phase_1_2_3_4::level_2_animation, 12.0f},
};

// The "Z" letters: each rises in two legs of 2.0 s, fading in over the first 1.8 s and out over
// the next; finished letters are taken away.
struct Letter {
    Vec2 from, middle, to;
};
const Letter kLetters[] = {
    {{189, 363}, {164, 383}, {200, 423}},
    {{692, 360}, {676, 383}, {712, 423}},
};
const char* const kLetterPicture = "Z.png";
constexpr float kLetterScaleX = 0.6f, kLetterScaleY = 0.5f;
constexpr int kLetterZ = 5;
constexpr float kLetterFade = 1.8f, kLetterLeg = 2.0f;
constexpr float kFirstLetters = 0.9f, kLettersEvery = 1.0f, kLettersAfterLyingDown = 8.0f;

}  // namespace

const LevelTables phase_1_2_3_4_data::level2Tables{
    .background = "background_level_2_Bg.png",
    .leftBackgroundZ = 2,
    .rightBackgroundZ = 0,
    .leftSceneryZ = 2,
    .leftDiffZ = 2,
    .rightSceneryZ = 1,
    .rightDiffZ = 1,
    .instructionVoice = "can you spot the differnce in both the pictures.mp3",
    .scenery = kScenery,
    .diffs = kDiffs,
    .fixedHints = {},
    .logsSceneryRows = true,
};

void phase_1_2_3_4::buildLevel2() {
    beginLevel(level2Tables);
    leftSceneryLoop();
    applyChanges(leftScenery, kSceneryChanges);
    leftDifferenceLoop();
    rightSceneryLoop();
    applyChanges(rightScenery, kSceneryChanges);
    rightDifferenceLoop();
    addCharacters(kBoy);
    scheduleOnce(&phase_1_2_3_4::level_2_animation, kFirstWake);
    snoreEffectId = AudioEngine::shared().playEffect(kSnore, true);
    schedule(&phase_1_2_3_4::zzParticale, kFirstLetters);
}

void phase_1_2_3_4::level_2_animation(float) { runSleepStep(0); }
void phase_1_2_3_4::level_2_animation1(float) { runSleepStep(1); }
void phase_1_2_3_4::random_Expretion_Boy(float) { runSleepStep(2); }
void phase_1_2_3_4::level_2_animation2(float) { runSleepStep(3); }
void phase_1_2_3_4::level_2_animation4(float) { runSleepStep(4); }
void phase_1_2_3_4::level_2_animation5(float) { runSleepStep(5); }
void phase_1_2_3_4::level_2_animation3(float) { runSleepStep(6); }

void phase_1_2_3_4::runSleepStep(int index) {
    const SleepStep& step = kSleepCycle[index];
    awakeFlag = step.awake;
    if (!step.sound) {
        AudioEngine::shared().stopEffect(snoreEffectId);
    } else {
        SoundAction* sound = SoundAction::create(step.sound, step.soundSeconds);
        if (step.soundWait > 0) runAction(Sequence::create({DelayTime::create(step.soundWait), sound}));
        else runAction(sound);
    }
    for (SkeletonNode* boy : {leftCharacter, rightCharacter}) boy->addAnimation(0, step.animation, step.loop, 0);
    if (!step.awake) {
        // Lying down: the letters start again 8 s later, then come every second.
        unschedule(&phase_1_2_3_4::zzParticale);
        schedule(&phase_1_2_3_4::zzParticale, kLettersAfterLyingDown);
    }
    scheduleOnce(step.next, step.nextAfter);
}

void phase_1_2_3_4::zzParticale(float) {
    if (awakeFlag) unschedule(&phase_1_2_3_4::zzParticale);
    else schedule(&phase_1_2_3_4::zzParticale, kLettersEvery);  // only the interval changes
    DesignFactors f = DesignFactors::current();
    auto at = [&](Vec2 p) { return Vec2(p.x * f.sx, p.y * f.sy); };
    for (const Letter& letter : kLetters) {
        Sprite* z = Sprite::create(kLetterPicture);
        z->setPosition(at(letter.from));
        z->setScale(kLetterScaleX * f.sx, kLetterScaleY * f.sy);
        z->setOpacity(0);
        addChild(z, kLetterZ);
        z->runAction(Sequence::create({
            Spawn::create({FadeTo::create(kLetterFade, 255), MoveTo::create(kLetterLeg, at(letter.middle))}),
            Spawn::create({FadeTo::create(kLetterFade, 0), MoveTo::create(kLetterLeg, at(letter.to))}),
            CallFuncN::create([](Node* done) { done->removeFromParent(); }),
        }));
    }
}
