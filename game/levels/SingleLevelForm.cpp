/*
 * Runs a spot-the-difference level from the values and data tables handed to the constructor.
 * `init` builds the scene, pairs, moods, marks and HUD, then leaves the rest to scheduled steps
 * and touches. A touch goes to the HUD first, then to the pair tests, and ends as a find or a
 * wrong tap. The per-frame completion test reads the same `pairs` that finds update, while idle
 * and sad mood steps share one cast and one delayed echo sound.
 */
#include "levels/SingleLevelForm.h"

#include "app/Globals.h"
#include "engine/actions/Composite.h"
#include "engine/actions/Instant.h"
#include "engine/scene/SkeletonNode.h"
#include "engine/services/AudioEngine.h"
#include "levels/SingleLevelShell.h"
#include "ui/DesignFactors.h"
#include "ui/HintAnimation.h"

using namespace engine;

namespace single_level {
namespace {

constexpr float kInstructionDelay = 0.7f;
constexpr float kCountdownStart = 3.2f;
constexpr float kSadAfter = 35;
constexpr float kCompletionDelay = 0.5f;

}  // namespace

SingleLevelForm::SingleLevelForm(const FormValues& values, const FormData& data)
    : PairScene(data.objectCount, kSingleLevelHudLayout, kSingleLevelMarks, SoundStops::AlsoAtPauseAndLeave),
      values_(values),
      data_(data) {}

bool SingleLevelForm::init() {
    if (!openLevel(values_.screenName)) return false;
    runAction(Sequence::create({DelayTime::create(kInstructionDelay), CallFunc::create([this] { welcomeSound(); })}));

    // The order matters: `castMoods` looks up skeletons in `objects`, so it follows the build, and
    // the first idle step further down needs the finished cast.
    objects.build(*this, data_.scene);
    startAmbience();
    objects.setUpPairs(pairs, data_.pairs);
    castMoods();

    // The divider goes in at one of three points: before the marks, right after them, or after the
    // countdown is scheduled. Children with equal z draw in the order they were added, so the
    // choice can decide which one is on top.
    if (values_.dividerAt != DividerAt::BeforeMarks) marks.build(*this);
    schedule(&SingleLevelForm::check_phase_complete);
    if (values_.dividerAt != DividerAt::AfterCountdownStart) addLevelDivider();
    if (values_.dividerAt == DividerAt::BeforeMarks) marks.build(*this);
    hud.buildTimer(*this, values_.timeFont);
    scheduleOnce(&SingleLevelForm::timer_call, kCountdownStart);
    if (values_.dividerAt == DividerAt::AfterCountdownStart) addLevelDivider();
    // A delay of 0 still waits for the scheduler's next update, so the deferred step runs after
    // `init` has returned.
    if (values_.firstIdleDeferred) scheduleOnce(&SingleLevelForm::idleStep, 0);
    else idleStep();
    scheduleOnce(&SingleLevelForm::sadStep, kSadAfter);
    hud.buildPauseButton(*this);
    hintLayer = HintAnimation::create();
    addChild(hintLayer, values_.hintLayerZ);
    hud.buildScore(*this, values_.scoreText);
    schedule(&SingleLevelForm::score_call);
    hud.buildHintBadge(*this);
    schedule(&SingleLevelForm::ScaleMyView);
    return true;
}

void SingleLevelForm::castMoods() {
    const MoodRows& rows = data_.moods;
    auto copy = [this](const CopyRow& row) { return objects.skeleton(row.object, row.side); };
    auto stepCast = [&](const MoodStepRows& step) {
        MoodStepCast cast;
        for (const CopyRow& row : step.cleared) cast.cleared.push_back({copy(row), row.stopsActions});
        for (const CopyRow& row : step.resetOnChange) cast.resetOnChange.push_back(copy(row));
        cast.changeReset = step.changeReset;
        for (const CopyRow& row : step.bonesEveryStep) cast.bonesEveryStep.push_back(copy(row));
        return cast;
    };
    for (int object : rows.characters)
        moods.cast.characters.push_back({objects.skeleton(object, Side::Left), objects.skeleton(object, Side::Right)});
    moods.cast.idle = stepCast(rows.idle);
    moods.cast.sad = stepCast(rows.sad);
    moods.cast.rearm = copy(rows.rearm);
    moods.cast.stopsLastEffect = rows.stopsLastEffect;
    moods.idleSet = rows.idleSet;
    moods.sadSet = rows.sadSet;
}

void SingleLevelForm::addLevelDivider() {
    DesignFactors f = DesignFactors::current();
    // The width is 7 design units times the chosen factor: with sx 1.5 and mean 1.25 it is 10.5 or
    // 8.75.
    addDivider(*this, values_.dividerZ, 7 * (values_.dividerWidth == DividerWidth::Mean ? f.mean : f.sx));
}

void SingleLevelForm::welcomeSound() {
    AudioEngine::shared().playEffect(values_.instructionVoice);
    // Scheduled here so that the delay counts from the start of the voice: a `touchOnDelay` of 2
    // gives 2.7 s after the build.
    scheduleOnce(&SingleLevelForm::touchOn, values_.touchOnDelay);
}

void SingleLevelForm::timer_call(float) {
    Countdown::openGate(currentPopup);
    schedule(&SingleLevelForm::timerFun, 1.0f);
}

void SingleLevelForm::check_phase_complete(float) {
    if (!pairs.allFound()) return;
    // Touches go off first so that no tap lands during the 0.5 s wait; unscheduling makes this
    // branch run once.
    setTouchEnabled(false);
    unschedule(&SingleLevelForm::check_phase_complete);
    scheduleOnce(&SingleLevelForm::LevelComplete, kCompletionDelay);
}

void SingleLevelForm::LevelComplete(float) { completeLevel(*this, currentPopup); }

void SingleLevelForm::ccTouchesBegan(const TouchSet& touches, Event*) {
    if (touches.empty()) return;
    touchPoint = convertTouchToNodeSpace(touches.front());
    if (values_.wrongMarkHidden == WrongMarkHidden::FirstThing) marks.hideWrong();
    // Even a touch that the HUD takes cancels the pending sad step and brings a sad cast back to
    // idle, since both happen before the HUD test.
    unschedule(&SingleLevelForm::sadStep);
    if (moods.sadFlag) idleStep();
    if (values_.wrongMarkHidden == WrongMarkHidden::AfterMoodReset) marks.hideWrong();
    if (takeHudTouch([this] { partical_work_done(); })) return;
    if (values_.wrongMarkHidden == WrongMarkHidden::AtPairTests) marks.hideWrong();
    if (std::optional<PairHit> hit = pairs.hitAt(touchPoint)) findPair(*hit);
    else wrongTap();
}

// The 35 s wait for the sad step starts afresh when the touch ends.
void SingleLevelForm::touchEnded() { scheduleOnce(&SingleLevelForm::sadStep, kSadAfter); }

void SingleLevelForm::findPair(PairHit hit) {
    pairs.setFound(hit.k);
    Appreciation();
    celebrateFind(*this, pairs.pair(hit.k), hit.side, marks);
}

void SingleLevelForm::wrongTap() {
    AudioEngine::shared().playEffect("wrong tap.mp3");
    wrong_Sound();
    marks.hideFound();
    marks.flashWrong(touchPoint);
}

void SingleLevelForm::idleStep(float) {
    afterMoodStep(moods.step(Mood::Idle, [this] { idleStep(); }));
}
void SingleLevelForm::sadStep(float) {
    afterMoodStep(moods.step(Mood::Sad, [this] { sadStep(); }));
}

void SingleLevelForm::afterMoodStep(const MoodEntry& entry) {
    // An echo of 0 or less means no second sound, and an echo already pending is left alone.
    if (entry.echo <= 0) return;
    echo_ = entry.sound;
    // One echo schedule at a time: a pending one keeps its time, and plays the latest sound.
    scheduleOnce(&SingleLevelForm::echoSound, entry.echo);
}

void SingleLevelForm::echoSound(float) { moods.lastEffectId = AudioEngine::shared().playEffect(echo_); }
}  // namespace single_level
