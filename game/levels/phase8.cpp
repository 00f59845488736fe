/*
 * Builds the playground level from tables and runs it on scheduled callbacks. init creates the
 * scene objects, hands them to the pair test and the mood loops, then starts the countdown, the
 * idle loop and the frame checks. A touch goes first to the HUD buttons, then to the pairs, and
 * ends in findPair, a hint, a pause or wrongTap. The found state lives in pairs: score_call,
 * timerFun and check_phase_complete read it on their own, so a find has no need to call them. The
 * elephants run their own chain of steps, which shares danceEffectId with the code that silences
 * it.
 */
#include "levels/phase8.h"

#include "app/Globals.h"
#include "engine/actions/Composite.h"
#include "engine/actions/Instant.h"
#include "engine/actions/Interval.h"
#include "engine/core/Log.h"
#include "engine/scene/SkeletonNode.h"
#include "engine/scene/Sprite.h"
#include "engine/services/AudioEngine.h"
#include "levels/SingleLevelBannerRoom.h"
#include "levels/SingleLevelShell.h"
#include "levels/SingleLevelVoices.h"
#include "ui/DesignFactors.h"
#include "ui/HintAnimation.h"
#include "ui/SoundAction.h"

using namespace engine;
using namespace single_level;

namespace {

// These values index one picture's objects, and the side picks the left or right copy.
// kObjectCount must stay last: it equals the number of names before it, 21, and the constructor
// sizes objects with it. A new object goes before it and needs a row for each side in which it
// appears.
enum Object {
    kBackground, kYellowRing, kSecondRing, kBall, kBench, kCandy, kWallBoy, kFrontGirl, kWall, kCactusPot, kBicycle,
    kElephant, kBin, kFirstFlower, kSecondFlower, kPot, kSlope, kSpan, kToy, kWhiteGrass, kSticker, kObjectCount
};

// Positions are design units. Apart from the background, a right copy sits 512 to the right of its
// left twin, such as the bench at x 123.7344 and 635.7344, so moving an object means changing both
// rows.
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
    character(kWallBoy, L, "other_boy_1.json", {192, 531}, 0.15f).mirror().playing("behind_the_door_idle", true)
        .slotsToSetupPose(),
    character(kFrontGirl, L, "front_main_character.json", {310, 464}, 0.25f).mirror().playing("front_look_idle", true)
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
    character(kWallBoy, R, "other_boy_1.json", {704, 531}, 0.15f).mirror().playing("behind_the_door_idle", true)
        .slotsToSetupPose(),
    character(kFrontGirl, R, "front_main_character.json", {822, 464}, 0.25f).mirror().playing("front_look_idle", true)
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

// The mood rows below share these names. They must match the animation names in the skeleton files
// letter for letter, including the odd "_-blink" in the boy's sad one.
const char* const kBoyBlink = "behind_the_door_idle_iblink";
const char* const kGirlBlink = "front_look_idle_iblink";
const char* const kBoyBlinkSad = "behind_the_door_idle_-blink_sad";
const char* const kGirlBlinkSad = "front_look_idle_iblink_sad";

// Wall boy, front girl; every entry 3.0 s, none with a sound.
const MoodEntry kIdleSet[] = {
    {{{{"behind_the_door_idle", false, kBoyBlink}, {"front_look_idle", false, kGirlBlink}}}, nullptr, true, 3},
    {{{{"behind_the_door_idle_looking_down", false, kBoyBlink}, {"see_to_down_when_stand", false, kGirlBlink}}},
     nullptr, true, 3},
    {{{{"behind_the_door_idle_looking_left", false, kBoyBlink},
       {"see_to_right_side_girl_when_stand", false, kGirlBlink}}},
     nullptr, true, 3},
    {{{{"behind_the_door_idle_looking_up", false, kBoyBlink}, {"see_to_up_when_stand", false, kGirlBlink}}},
     nullptr, true, 3},
    {{{{"behind_the_door_idle", false, kBoyBlink}, {"see_to_left_side_girl_when_stand", false, kGirlBlink}}},
     nullptr, true, 3},
};

// Same shape as the idle set, wall boy first and front girl second, but the poses are combined
// differently. The boy looking up opens this set beside a girl facing front, while in the idle set
// he comes fourth beside a girl who also looks up.
const MoodEntry kSadSet[] = {
    {{{{"behind_the_door_idle_looking_up_sad", false, kBoyBlinkSad}, {"front_look_idle_sad", false, kGirlBlinkSad}}},
     nullptr, true, 3},
    {{{{"behind_the_door_idle_sad", false, kBoyBlinkSad}, {"see_to_down_when_stand_sad", false, kGirlBlinkSad}}},
     nullptr, true, 3},
    {{{{"behind_the_door_idle_looking_left_sad", false, kBoyBlinkSad},
       {"see_to_right_side_girl_when_stand_sad", false, kGirlBlinkSad}}},
     nullptr, true, 3},
    {{{{"behind_the_door_idle_looking_down_sad", false, kBoyBlinkSad},
       {"see_to_left_side_girl_when_stand_sad", false, kGirlBlinkSad}}},
     nullptr, true, 3},
    {{{{"behind_the_door_idle_sad", false, kBoyBlinkSad}, {"see_to_up_when_stand_sad", false, kGirlBlinkSad}}},
     nullptr, true, 3},
};

// The elephant cycle: an animation on both elephants, the delay to the next step, and its sound.
enum class ElephantSound { None, Eye, Dance };
// One row of the cycle. Both elephants play the same animation at the same time.
struct ElephantStep {
    const char* animation;
    // Seconds before ElephantCall runs again; 0 goes on to the next step with no wait.
    float nextStep;
    ElephantSound sound;
};
// Five steps of 1.5 s make a round of about 7.5 s. The "normal" row has no wait of its own, so it
// serves as a short reset before "left" starts again.
const ElephantStep kElephantCycle[] = {
    {"left", 1.5f, ElephantSound::Eye},     {"right", 1.5f, ElephantSound::Eye},
    {"dance_1", 1.5f, ElephantSound::Eye},  {"dance_2", 1.5f, ElephantSound::Dance},
    {"dance_3", 1.5f, ElephantSound::Dance}, {"normal", 0, ElephantSound::None},
};
// Index of the last row, where ElephantCall wraps to 0. It must stay the row count minus one: too
// low and the rows after it are not reached, too high and the step runs past the table.
constexpr int kLastElephantStep = 5;
const char* const kEyeSound = "ELEPHANT EYE ROTATE 1.mp3";
// Shorter than the 1.5 s that each eye-sound step lasts.
constexpr float kEyeSoundSeconds = 1.2f;
const char* const kDanceSound = "ELEPHANT DANCE.mp3";

}  // namespace

Scene* phase8::scene() {
    Scene* scene = Scene::create();
    scene->addChild(create());
    return scene;
}

phase8* phase8::create() { return createWithInit<phase8>(); }

phase8::phase8() : objects(kObjectCount) {}

phase8::~phase8() = default;

bool phase8::init() {
    if (!Layer::init()) return false;
    reportScreen("Velloquins_phase8");
    // The gate is shared with code outside this class, so a new level opens it again in case the
    // last screen left it closed.
    isTimerAllowed = true;
    hideMoreButton();
    setKeypadEnabled(true);
    // Touch stays off through the welcome: 0.7 s before the voice and 3.0 s after it starts, so
    // taps count from about 3.7 s on.
    setTouchEnabled(false);
    runAction(Sequence::create({DelayTime::create(0.7f), CallFunc::create([this] { welcomeSound(); })}));

    DesignFactors f = DesignFactors::current();
    // The build has to come before the pair setup, the skeleton lookups below and the first
    // ElephantCall, since all of them fetch objects by index.
    objects.build(*this, kScene);
    elephantStep = 0;
    scheduleOnce(&phase8::ElephantCall, 0);
    objects.setUpPairs(pairs, kPairs);

    SkeletonNode* boyLeft = objects.skeleton(kWallBoy, L);
    SkeletonNode* boyRight = objects.skeleton(kWallBoy, R);
    SkeletonNode* girlLeft = objects.skeleton(kFrontGirl, L);
    SkeletonNode* girlRight = objects.skeleton(kFrontGirl, R);
    // Boy first, then girl, each as a left and right copy. This is the order of the two animations
    // in the mood rows, so swapping the characters here would give each the other's animation
    // names.
    moods.cast.characters = {{boyLeft, boyRight}, {girlLeft, girlRight}};
    moods.cast.idle = {{{boyLeft}, {girlLeft}, {boyRight}, {girlRight}},
                       {boyLeft, girlLeft, boyRight, girlRight}, PoseReset::BonesAndSlots, {}};
    moods.cast.sad = moods.cast.idle;
    moods.cast.rearm = boyLeft;
    // No row in either mood set names a sound, so a mood step has no effect of its own to stop.
    moods.cast.stopsLastEffect = false;
    moods.idleSet = kIdleSet;
    moods.sadSet = kSadSet;

    schedule(&phase8::check_phase_complete);
    addDivider(*this, 10, 7 * f.sx);
    marks.build(*this);
    hud.buildTimer(*this, "Arial Rounded MT Bold");
    scheduleOnce(&phase8::timer_call, 3.2f);
    callingIdol();
    // After 35 s without a touch the characters turn sad. ccTouchesBegan cancels this wait and
    // ccTouchesEnded starts it anew.
    scheduleOnce(&phase8::callingSad, 35);
    hud.buildPauseButton(*this);
    hintLayer = HintAnimation::create();
    addChild(hintLayer, 400);
    hud.buildScore(*this, "0");
    // Polled, so the label follows the found count without a call from findPair.
    schedule(&phase8::score_call);
    hud.buildHintBadge(*this);
    schedule(&phase8::ScaleMyView);
    return true;
}

void phase8::welcomeSound() {
    AudioEngine::shared().playEffect("can you see some  differnces in both the pictures.mp3");
    scheduleOnce(&phase8::touchEnabling, 3.0f);
}

void phase8::touchEnabling(float) { setTouchEnabled(true); }

void phase8::timer_call(float) {
    // A popup opened before the countdown starts keeps its gate closed.
    if (!currentPopup) isTimerAllowed = true;
    // Starts the ticks 3.2 s after init, a little before touch opens at about 3.7 s.
    schedule(&phase8::timerFun, 1.0f);
}

void phase8::timerFun(float) {
    // A completed level no longer counts down, so it can never fail.
    if (!isTimerAllowed || pairs.allFound()) return;
    // A false result means the countdown goes on. On true, the tick is unscheduled before the
    // level fails, so the failure is handled once.
    if (!countdown.step(hud)) return;
    unschedule(&phase8::timerFun);
    failLevel(*this, currentPopup);
}

void phase8::score_call(float) { hud.showScore(pairs.foundCount()); }

void phase8::check_phase_complete(float) {
    if (!pairs.allFound()) return;
    // Touch goes off and the check unschedules itself before the completion is booked. Left
    // running, it would book LevelComplete again on the next frames. The 0.5 s leaves the last
    // find on screen for a moment.
    setTouchEnabled(false);
    unschedule(&phase8::check_phase_complete);
    scheduleOnce(&phase8::LevelComplete, 0.5f);
}

void phase8::LevelComplete(float) { completeLevel(*this, currentPopup); }

void phase8::ccTouchesBegan(const TouchSet& touches, Event*) {
    if (touches.empty()) return;
    touchPoint = convertTouchToNodeSpace(touches.front());
    // Cancels the wait for sadness, also while a finger is held down. If the sad loop is already
    // running, the next line goes straight back to idle.
    unschedule(&phase8::callingSad);
    if (moods.sadFlag) callingIdol();
    marks.hideWrong();
    // Buttons are tested before the pairs, so a tap on the timer plate or a button does not count
    // as a wrong tap.
    switch (hud.buttonAt(touchPoint)) {
        case HudButton::TimerPlate: return;
        case HudButton::Hint:
            AudioEngine::shared().playEffect("Other button.mp3");
            partical_work_done();
            return;
        case HudButton::Pause:
            // Silences the dance before the popup opens.
            AudioEngine::shared().stopEffect(danceEffectId);
            pauseLevel(*this, currentPopup);
            return;
        case HudButton::None: break;
    }
    if (std::optional<PairHit> hit = pairs.hitAt(touchPoint)) findPair(*hit);
    else wrongTap();
}

void phase8::ccTouchesMoved(const TouchSet& touches, Event*) {
    if (!touches.empty()) touchPoint = convertTouchToNodeSpace(touches.front());
}

void phase8::ccTouchesEnded(const TouchSet& touches, Event*) {
    if (!touches.empty()) touchPoint = convertTouchToNodeSpace(touches.front());
    // The 35 s run from the moment the finger lifts, not from when it went down.
    scheduleOnce(&phase8::callingSad, 35);
    log("ccp(POSX*%2.0f,POSY*%2.0f)", touchPoint.x, touchPoint.y);
}

// Records the find first, so the score and completion checks see it on their next run, then plays
// the praise voice and shows the find on the tapped side.
void phase8::findPair(PairHit hit) {
    pairs.setFound(hit.k);
    Appreciation();
    celebrateFind(*this, pairs.pair(hit.k), hit.side, marks);
}

void phase8::wrongTap() {
    AudioEngine::shared().playEffect("wrong tap.mp3");
    wrong_Sound();
    // Clears the mark of an earlier find, then shows the wrong mark at the point stored by
    // ccTouchesBegan.
    marks.hideFound();
    marks.flashWrong(touchPoint);
}

void phase8::partical_work_done() {
    int k = pairs.firstUnfound();
    // 0 stands for no pair left to find. Returning here keeps particles from being created with no
    // place to go.
    if (k == 0) return;
    // The particles must exist before hints.place can move them to the two points. Those points
    // may be fixed in the pair's row, as for the toy: {221, 380} on the left and {733, 380} on the
    // right.
    particla_work_in_all_game();
    auto [left, right] = hintPoints(pairs.pair(k));
    hints.place(left, right);
    scheduleOnce(&phase8::hint_offf, 2.0f);
}

void phase8::particla_work_in_all_game() { hints.create(*this); }

void phase8::hint_offf(float) {
    hintLayer->HideRoundHint();
    hintLayer->HideRoundHint2();
}

void phase8::Appreciation() { playPraiseVoice(); }
void phase8::wrong_Sound() { playWrongTapVoice(); }

void phase8::ScaleMyView(float) { applyBannerRoom(*this); }

// Passes step a callback that calls this method again, which is how the loop keeps itself going.
// callingSad does the same for the sad set.
void phase8::callingIdol(float) { moods.step(Mood::Idle, [this] { callingIdol(); }); }
void phase8::callingSad(float) { moods.step(Mood::Sad, [this] { callingSad(); }); }

// Clears track 0 on both elephants, plays the current row on them and books the next call. For
// example, step 5 plays "normal", moves elephantStep to 6 and then back to 0, so the following
// call plays "left".
void phase8::ElephantCall(float) {
    SkeletonNode* elephants[2] = {objects.skeleton(kElephant, L), objects.skeleton(kElephant, R)};
    for (SkeletonNode* elephant : elephants) {
        elephant->clearTrack(0);
        elephant->addEmptyAnimation(0);
    }
    // Ends the sound of the step before. Without it the dance sound of "dance_2" would run on
    // under the one "dance_3" starts.
    AudioEngine::shared().stopEffect(danceEffectId);
    int s = elephantStep;
    elephantStep = s + 1;
    const ElephantStep& step = kElephantCycle[s];
    if (s == kLastElephantStep) elephantStep = 0;
    for (SkeletonNode* elephant : elephants) elephant->setAnimation(0, step.animation, false);
    // One chain, carried by the left elephant, drives both, so the two pictures cannot drift
    // apart.
    elephants[0]->runAction(
        Sequence::create({DelayTime::create(step.nextStep), CallFunc::create([this] { ElephantCall(); })}));
    switch (step.sound) {
        case ElephantSound::Eye: runAction(SoundAction::create(kEyeSound, kEyeSoundSeconds)); break;
        // The id is kept so that the next step, the pause button, the back key and onExit can stop
        // this sound.
        case ElephantSound::Dance: danceEffectId = AudioEngine::shared().playEffect(kDanceSound); break;
        case ElephantSound::None: break;
    }
}

void phase8::stopLevelSounds() { AudioEngine::shared().stopEffect(danceEffectId); }

void phase8::onExit() {
    stopLevelSounds();
    Layer::onExit();
}

void phase8::keyBackClicked() {
    // The dance sound is stopped here when backKey returns true; on false it plays on.
    if (backKey(*this, currentPopup)) stopLevelSounds();
}
