/*
 * Runs a find-the-difference level in a garden, where the right picture is derived from the left
 * one's table instead of being listed. init builds both pictures, starts the swinging flowers and
 * seesaws and schedules the timers. Touches go to the buttons first and then to the pairs, while
 * separate polls read the shared pairs object for the score and the end of the level. A mood loop
 * moves a boy and a girl in each picture, and also the suns once 35 seconds pass without a touch.
 */
#include "levels/phase7.h"

#include <cstring>
#include <iterator>
#include <vector>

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

using namespace engine;
using namespace single_level;

namespace {

// These numbers link the picture table, the right-side changes and the pairs. kObjectCount sizes
// the object store and has to stay last.
enum Object {
    kBackground, kChimney, kBall, kBasket, kBin, kDoll, kBlueFlower, kSwingingFlower, kLamp, kFlowerPot,
    kJumpingSpot, kGardenBoy, kLeaf, kMonset, kPot, kRoses, kSeesawStand, kSeesawPlank, kSeesawGirl, kSlope, kSun,
    kTable, kToy, kStillFlower, kObjectCount
};

constexpr Side L = Side::Left, R = Side::Right;
// Draw order within a picture: scenery, then the flower pot, then the characters. Only kFlowerPot
// uses kPotZ; the object called kPot stands with the scenery.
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
    character(kSeesawGirl, L, "front_main_character.json", {31, -28}, 0.1f).natural(0.1f).mirror()
        .playing("jula_see_to_down_when_sit", true).slotsToSetupPose().atZ(kCharacterZ).in(kSeesawPlank),
    picture(kSlope, L, "phase7_Slop.png", {409.1562f, 325.3555f}).atZ(kSceneryZ),
    character(kSun, L, "Sun.json", {166, 659}, 0.15f).playing("Ideal", true).slotsToSetupPose().atZ(kCharacterZ),
    picture(kTable, L, "phase7_Table.png", {35.48828f, 211.9297f}).atZ(kSceneryZ),
    picture(kToy, L, "phase7_Toy.png", {27.26562f, 451.7344f}).atZ(kSceneryZ),
    picture(kStillFlower, L, "phase7_Flower_On_Grpond.png", {254.207f, 323.625f}).atZ(kSceneryZ),
};

// The right picture is the left one 512 units to the right, in the same order, but for these:
// its missing objects are hidden and its changed ones show another picture over the left size.
struct RightState {
    // The object whose right twin differs from the left one. An object without a row here gets an
    // exact twin.
    int object;
    Start start;
    // The picture shown in place of the left one, or null for a twin that starts hidden.
    const char* shows;
};
// Holds the same ten objects as kPairs, in the same order. Seven twins start hidden; the basket,
// the flower pot and the toy are shown changed, and just those three have a reveal picture in
// kPairs. A new difference needs a row in both tables.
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

// Returns the left rows followed by their right twins. The twins keep the left order, so each
// plank comes before the girl who sits in it.
std::vector<Placement> sceneTable() {
    std::vector<Placement> rows(std::begin(kLeftPicture), std::end(kLeftPicture));
    // Takes each row by value, so the twin can be changed while the constant table stays as it is.
    for (Placement twin : kLeftPicture) {
        twin.side = R;
        // A negative parent means that the row is placed in the picture itself. The seesaw girl's
        // position is relative to her plank, so she stays at {31, -28} while the plank moves from
        // 263 to 775; adding 512 to her as well would shift her twice.
        if (twin.parent < 0) twin.at.x += 512;
        for (const RightState& state : kRightStates)
            if (state.object == twin.object) {
                // Both fields are overwritten together, so a hidden twin also gets a null picture.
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
    {kFlowerPot, kFlowerPot, {.revealPicture = "phase7_part2_Flowe_Pot.png", .sparkleZLeft = 100, .sparkleZRight = 1000}},
    {kLeaf, kLeaf, {}},
    {kRoses, kRoses, {}},
    {kToy, kToy, {.revealPicture = "phase7_Toy.png"}},
    {kStillFlower, kStillFlower, {}},
};

// Besides being a sound, this is the text by which callingIdolexpression recognises a happy step.
const char* const kYeHee = "YE HEE.mp3";
const char* const kJump = "jump.mp3";
const char* const kEyeSide = "EYE ROTATION 1 side.mp3";
const char* const kEyeDown = "EYE DOWN.mp3";
const char* const kBoyBlink = "garden_1_idle_iblink";
const char* const kGirlBlink = "jula_sit_idle_iblink";
const char* const kBoyBlinkSad = "garden_1_idle_sad_iblink";
const char* const kSunBlink = "Ideal_iblink";
const char* const kGirlBlinkSad = "jula_sit_idle_iblink_sad";
// Seconds from the start of a step to its echo. The steps that use it last 3.0 or 3.3 seconds, so
// the echo is over to the scheduler before the next step begins.
constexpr float kEchoAfter = 1.25f;

// The loops' characters in this order: garden boy, seesaw girl, sun (the sun only in the sad set).
const MoodAnimation kHappyBoy{"garden_1_happy_animation_for_anywhere", false, kBoyBlink};
const MoodAnimation kJumpingBoy{"garden_1_jumping", false, "garden_1_jumping_iblink"};
const MoodEntry kHappy{{{kHappyBoy, {"jula_see_to_down_when_sit", false, kGirlBlink}}}, kYeHee, true, 3.3f, kEchoAfter};
const MoodEntry kJumping{{{kJumpingBoy, {"jula_see_to_left_side_girl_when_sit", false, kGirlBlink}}}, kJump, true, 3.0f,
                         kEchoAfter};
// Has no echo, unlike the other two shared steps.
const MoodEntry kLookingRight{{{{"garden_1_looking_right_side", false, kBoyBlink}, {"jula_sit_idle", false, kGirlBlink}}},
                              kEyeSide, true, 3.0f};

// Twelve rows, with the happy and the jumping step three times each, so half of them carry an
// echo. Each row animates the boy and the girl and has no third animation, which leaves the sun in
// its looping one.
const MoodEntry kIdleSet[] = {
    kHappy,
    {{{{"garden_1_idle", false, kBoyBlink}, {"jula_sit_idle_looking_around_happy", false, kGirlBlink}}}, nullptr, true, 3.0f},
    kJumping,
    {{{{"garden_1_looking_down", false, kBoyBlink}, {"jula_see_to_right_side_girl_when_sit", false, kGirlBlink}}},
     kEyeDown, true, 3.0f},
    {{{{"garden_1_looking_left_side", false, kBoyBlink}, {"jula_see_to_up_when_sit", false, kGirlBlink}}}, kEyeSide,
     true, 3.0f},
    kLookingRight,
    kLookingRight,
    {{{{"garden_1_looking_up", false, kBoyBlink}, {"jula_see_to_left_side_girl_when_sit", false, kGirlBlink}}},
     kEyeDown, true, 3.0f},
    kJumping,
    kJumping,
    kHappy,
    kHappy,
};

// Each row has three animations because the sun joins in. None has an echo, so the sad step needs
// no follow-up sound.
const MoodEntry kSadSet[] = {
    {{{{"garden_1_idle_sad", false, kBoyBlinkSad},
       {"jula_see_to_left_side_girl_when_sit_sad", false, kGirlBlinkSad},
       {"Ideal", false, kSunBlink}}},
     nullptr, true, 3.0f},
    {{{{"garden_1_looking_up_sad", false, kBoyBlinkSad},
       {"jula_see_to_right_side_girl_when_sit_sad", false, kGirlBlinkSad},
       {"Lookaround", false, kSunBlink}}},
     kEyeDown, true, 3.0f},
    {{{{"garden_1_looking_right_side_sad", false, kBoyBlinkSad},
       {"jula_sit_idle_looking_around_sad", false, kGirlBlinkSad},
       {"Round", false, kSunBlink}}},
     kEyeSide, true, 3.0f},
    {{{{"garden_1_looking_left_side_sad", false, kBoyBlinkSad},
       {"jula_sit_idle_sad", false, kGirlBlinkSad},
       {"Ideal", false, kSunBlink}}},
     kEyeSide, true, 3.0f},
    {{{{"garden_1_looking_down_sad", false, kBoyBlinkSad},
       {"jula_see_to_down_when_sit_sad", false, "jula_see_to_up_when_sit_sad"},
       {"Lookaround", false, kSunBlink}}},
     kEyeDown, true, 3.0f},
};

}  // namespace

Scene* phase7::scene() {
    Scene* scene = Scene::create();
    scene->addChild(create());
    return scene;
}

// Builds the layer through the shared helper, which ties construction to init.
phase7* phase7::create() { return createWithInit<phase7>(); }

phase7::phase7() : objects(kObjectCount) {}

phase7::~phase7() = default;

// The scene comes first, since the actions, pairs and moods below all look up its nodes.
bool phase7::init() {
    if (!Layer::init()) return false;
    reportScreen("Velloquins_phase7");
    isTimerAllowed = true;
    hideMoreButton();
    setKeypadEnabled(true);
    // Touches open about 3.7 seconds in: 0.7 to the greeting and 3 more after it. The countdown is
    // started at 3.2 but ticks first at about 4.2, so the player loses no time to the locked
    // screen.
    setTouchEnabled(false);
    runAction(Sequence::create({DelayTime::create(0.7f), CallFunc::create([this] { welcomeSound(); })}));

    DesignFactors f = DesignFactors::current();
    // The table is needed only during this call, so it is passed as a temporary.
    objects.build(*this, sceneTable());
    for (Side side : {L, R}) {
        // The empty basket is squeezed to 0.8 of the full one's width.
        if (side == R) objects.node(kBasket, side)->setScaleX(0.8f * f.sx);
        Node* flower = objects.node(kSwingingFlower, side);
        // After the first swing from upright, the flower turns 20 degrees each way, between 10 and
        // -10, in 2 seconds.
        flower->runAction(RepeatForever::create(Sequence::create({RotateTo::create(2, 10), RotateTo::create(2, -10)})));
        // Rotation turns about the anchor. Bottom centre makes the flower sway from its foot
        // instead of spinning about its middle, and its position now marks that foot.
        flower->setAnchorPoint({0.5f, 0});
        // The two moves are relative and cancel out, so the plank returns to its place every 1.4
        // seconds and does not drift. The girl rides along because she is placed in the plank's
        // space.
        objects.node(kSeesawPlank, side)->runAction(RepeatForever::create(Sequence::create({
            MoveBy::create(0.7f, {5 * f.sx, 5 * f.sy}),
            MoveBy::create(0.7f, {-5 * f.sx, -5 * f.sy}),
        })));
    }
    // Comes after build because the pairs refer to the nodes in both pictures.
    objects.setUpPairs(pairs, kPairs);

    SkeletonNode* boyLeft = objects.skeleton(kGardenBoy, L);
    SkeletonNode* boyRight = objects.skeleton(kGardenBoy, R);
    SkeletonNode* girlLeft = objects.skeleton(kSeesawGirl, L);
    SkeletonNode* girlRight = objects.skeleton(kSeesawGirl, R);
    SkeletonNode* sunLeft = objects.skeleton(kSun, L);
    SkeletonNode* sunRight = objects.skeleton(kSun, R);
    // The idle steps leave the suns alone; the sad steps clear their tracks but keep their actions.
    moods.cast.characters = {{boyLeft, boyRight}, {girlLeft, girlRight}, {sunLeft, sunRight}};
    // The four nodes here match the two animations of an idle row, one character after the other.
    moods.cast.idle = {{{boyLeft}, {boyRight}, {girlLeft}, {girlRight}},
                       {boyLeft, boyRight, girlLeft, girlRight}, PoseReset::BonesAndSlots, {}};
    // The suns are missing from the second list, so the reset of bones covers the boys and girls
    // alone.
    moods.cast.sad = {{{boyLeft}, {sunLeft, false}, {sunRight, false}, {boyRight}, {girlLeft}, {girlRight}},
                      {boyLeft, boyRight, girlLeft, girlRight}, PoseReset::Bones, {}};
    moods.cast.rearm = boyLeft;
    moods.idleSet = kIdleSet;
    moods.sadSet = kSadSet;

    marks.build(*this);
    // Polls for the end of the level, so the code that finds a pair does not have to announce it.
    schedule(&phase7::check_phase_complete);
    hud.buildTimer(*this, "Arial Rounded MT Bold");
    scheduleOnce(&phase7::timer_call, 3.2f);
    addDivider(*this, 10, 7 * f.sx);
    // Begins the idle loop, with the sad mood due after 35 seconds if no touch comes first.
    callingIdolexpression();
    scheduleOnce(&phase7::callingSadExpression, 35);
    hud.buildPauseButton(*this);
    // hint_offf relies on this layer and does not test the pointer, so it has to exist before a
    // hint can be asked for.
    hintLayer = HintAnimation::create();
    addChild(hintLayer, 1000);
    hud.buildScore(*this, "40");
    schedule(&phase7::score_call);
    hud.buildHintBadge(*this);
    schedule(&phase7::ScaleMyView);
    return true;
}

void phase7::welcomeSound() {
    AudioEngine::shared().playEffect("hey lets find out differnces in both the pictures.mp3");
    // The only place that opens the touches, 3 seconds into the greeting.
    scheduleOnce(&phase7::touchEnabling, 3.0f);
}

void phase7::touchEnabling(float) { setTouchEnabled(true); }

void phase7::timer_call(float) {
    // A popup opened before the countdown starts keeps its gate closed.
    if (!currentPopup) isTimerAllowed = true;
    // The ticks begin even with a popup open; timerFun then skips them for as long as
    // isTimerAllowed is false.
    schedule(&phase7::timerFun, 1.0f);
}

void phase7::timerFun(float) {
    // A completed level no longer counts down, so it can never fail.
    if (!isTimerAllowed || pairs.allFound()) return;
    // step returns true on the tick that uses up the time, and only that tick goes on to fail the
    // level.
    if (!countdown.step(hud)) return;
    unschedule(&phase7::timerFun);
    failLevel(*this, currentPopup);
}

// Pushes the count of found pairs to the display at each call, so findPair need not touch the
// score.
void phase7::score_call(float) { hud.showScore(pairs.foundCount()); }

void phase7::check_phase_complete(float) {
    if (!pairs.allFound()) return;
    // Stops further taps during the half second before completion. Removing the poll in the next
    // step keeps completion from being scheduled twice.
    setTouchEnabled(false);
    unschedule(&phase7::check_phase_complete);
    scheduleOnce(&phase7::LevelComplete, 0.5f);
}

void phase7::LevelComplete(float) { completeLevel(*this, currentPopup); }

// Uses the first touch of the set and ignores the rest. It cancels the wait for the sad mood,
// which is set again when the touch ends.
void phase7::ccTouchesBegan(const TouchSet& touches, Event*) {
    if (touches.empty()) return;
    touchPoint = convertTouchToNodeSpace(touches.front());
    unschedule(&phase7::callingSadExpression);
    // A touch in the sad mood brings idle back at once; otherwise the current idle step is left to
    // finish.
    if (moods.sadFlag) callingIdolexpression();
    // All button cases return, so only a touch outside the buttons can find a pair or count as
    // wrong.
    switch (hud.buttonAt(touchPoint)) {
        case HudButton::TimerPlate: return;
        case HudButton::Hint:
            AudioEngine::shared().playEffect("Other button.mp3");
            partical_work_done();
            return;
        case HudButton::Pause: pauseLevel(*this, currentPopup); return;
        case HudButton::None: break;
    }
    // Level 7 hides the wrong mark only for a touch that reaches the pairs.
    marks.hideWrong();
    if (std::optional<PairHit> hit = pairs.hitAt(touchPoint)) findPair(*hit);
    else wrongTap();
}

// Keeps the point current during a drag but tests no pair, so sliding onto a difference has no
// effect.
void phase7::ccTouchesMoved(const TouchSet& touches, Event*) {
    if (!touches.empty()) touchPoint = convertTouchToNodeSpace(touches.front());
}

void phase7::ccTouchesEnded(const TouchSet& touches, Event*) {
    if (!touches.empty()) touchPoint = convertTouchToNodeSpace(touches.front());
    // Counts the 35 seconds anew from each release, even if the set of touches is empty.
    scheduleOnce(&phase7::callingSadExpression, 35);
    log("ccp(POSX*%2.0f,POSY*%2.0f)", touchPoint.x, touchPoint.y);
}

// Records the pair by its number. The polls pick up the change; here follow only the praise and
// the marks on the picture.
void phase7::findPair(PairHit hit) {
    pairs.setFound(hit.k);
    Appreciation();
    celebrateFind(*this, pairs.pair(hit.k), hit.side, marks);
}

// Hides the found marks first, so a find and a mistake are not marked together. Neither the
// countdown nor the found count changes.
void phase7::wrongTap() {
    AudioEngine::shared().playEffect("wrong tap.mp3");
    wrong_Sound();
    marks.hideFound();
    marks.flashWrong(touchPoint);
}

void phase7::partical_work_done() {
    int k = pairs.firstUnfound();
    // Zero stands for no open pair, as the numbering starts at 1. This can happen in the short
    // time before completion.
    if (k == 0) return;
    particla_work_in_all_game();
    auto [left, right] = hintPoints(pairs.pair(k));
    // create has to come before place, which puts the new hint at one point in each picture.
    hints.place(left, right);
    scheduleOnce(&phase7::hint_offf, 2.0f);
}

void phase7::particla_work_in_all_game() { hints.create(*this); }

// Runs 2 seconds after the hint and clears the rounds for both pictures.
void phase7::hint_offf(float) {
    hintLayer->HideRoundHint();
    hintLayer->HideRoundHint2();
}

void phase7::Appreciation() { playPraiseVoice(); }
void phase7::wrong_Sound() { playWrongTapVoice(); }

void phase7::ScaleMyView(float) { applyBannerRoom(*this); }

// Plays one idle step and passes itself on as the next. The early return for steps without an echo
// also keeps strcmp away from the row whose sound is null, so a row with an echo must have a
// sound.
void phase7::callingIdolexpression(float) {
    const MoodEntry& entry = moods.step(Mood::Idle, [this] { callingIdolexpression(); });
    if (entry.echo <= 0) return;
    // Compares the text of the sound: the happy step gives 1, and any other step with an echo
    // counts as jumping and gives 2. It is stored before the echo is scheduled because Soundcheck
    // receives no word of which step asked for it.
    soundKind = std::strcmp(entry.sound, kYeHee) == 0 ? 1 : 2;
    scheduleOnce(&phase7::Soundcheck, entry.echo);
}

// Ignores the returned row because no sad row has an echo. The callback keeps the sad loop running
// until a touch ends it.
void phase7::callingSadExpression(float) { moods.step(Mood::Sad, [this] { callingSadExpression(); }); }

// Repeats the sound chosen by the last idle step that had an echo; any value but 1 or 2 plays
// nothing. The id goes into moods, as with the sounds of the steps.
void phase7::Soundcheck(float) {
    if (soundKind == 1) moods.lastEffectId = AudioEngine::shared().playEffect(kYeHee);
    else if (soundKind == 2) moods.lastEffectId = AudioEngine::shared().playEffect(kJump);
}

void phase7::keyBackClicked() { backKey(*this, currentPopup); }
