// What a tap does in a table-driven level scene: the mood reset, the HUD
// buttons, the pair test against the touch probe, finds and wrong taps with
// their voices and marks, hints and completion.
#include "app/Globals.h"
#include "engine/actions/Interval.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/runtime/Director.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/scene/Sprite.h"
#include "engine/services/AudioEngine.h"
#include "levels/SingleLevelShell.h"
#include "levels/SingleLevelVoices.h"
#include "levels/TableScene.h"
#include "levels/TouchProbe.h"
#include "screens/poping.h"
#include "ui/DesignFactors.h"
#include "ui/HintAnimation.h"

using namespace engine;
using namespace table_scene;

namespace {

const char* const kButtonSound = "Other button.mp3";
const char* const kFindSound = "object tap sparkle.mp3";
const char* const kWrongSound = "wrong tap.mp3";
const char* const kCompleteSound = "particle 1.mp3";
constexpr float kMarkFade = 1.0f;
constexpr float kHintShown = 3.0f;
constexpr float kSadAfter = 35.0f;
constexpr int kParticleZ = 10;

// Shows a mark at `point` at full opacity and fades it out, restarting a fade still running.
void flashMark(Sprite* mark, Vec2 point) {
    // The old fade has to stop first. Left running, it would go on lowering the opacity after the
    // reset to 255, and two quick taps would fade the mark twice at once.
    mark->stopAllActions();
    mark->setOpacity(255);
    mark->runAction(FadeOut::create(kMarkFade));
    mark->setPosition(point);
}

}  // namespace

void TableScene::storeTouch(const TouchSet& touches) {
    if (touches.empty()) return;
    touchPoint = convertTouchToNodeSpace(touches.front());
}

// The touch is stored before anything else because the HUD test, the probe and the marks read
// touchPoint, not the touch set. The HUD cases return before the pair test, so a tap on a button
// or on the timer plate can't count as a wrong tap.
void TableScene::ccTouchesBegan(const TouchSet& touches, Event*) {
    storeTouch(touches);
    moodOnTap();
    if (values.touchesHoldSadTimer) unschedule(&TableScene::set_ToSad);
    switch (hud.buttonAt(touchPoint)) {
        case single_level::HudButton::Pause:
            if (countdown.secondsLeft > 1) openPause();
            return;
        case single_level::HudButton::TimerPlate: return;
        case single_level::HudButton::Hint:
            AudioEngine::shared().playEffect(kButtonSound);
            partical_work_done();
            return;
        case single_level::HudButton::None: break;
    }
    if (!block) return;  // no level was built: no pair to meet
    // A pair already found is passed over even when the probe meets it, so tapping it again gives
    // -1 and counts as a wrong tap, unless the probe also meets a pair still to be found.
    int pair = table_probe::probedPair(touchProbe, touchPoint, leftDiffSprites, rightDiffSprites, foundFlags,
                                       [](int i) { log("asdfasdfa .. %d", i); });
    if (pair >= 0) findPair(pair);
    else wrongTap();
}

void TableScene::ccTouchesMoved(const TouchSet& touches, Event*) { storeTouch(touches); }

void TableScene::ccTouchesEnded(const TouchSet& touches, Event*) {
    storeTouch(touches);
    log("%f %f", touchPoint.x, touchPoint.y);
    if (values.touchesHoldSadTimer) schedule(&TableScene::set_ToSad, kSadAfter);
    // foundCount stays at kPairs once the last pair is found, so touches are switched off here;
    // otherwise a later lift of the finger would start another burst. Without burstAtTouchEnd,
    // findPair starts the burst itself.
    if (values.burstAtTouchEnd && foundCount == kPairs) {
        setTouchEnabled(false);
        work_doen();
    }
}

void TableScene::openPause() {
    // One pause panel at a time: a second press before the first panel covers the button would
    // leave a panel behind that the back key cannot take away, with the countdown running under it.
    if (pausePopup && pausePopup == *values.popup && !isTimerAllowed) return;
    showPopup(Panel::Pause);
    isTimerAllowed = false;
    AudioEngine::shared().playEffect(kButtonSound);
    mang_push_but = true;
}

void TableScene::showPopup(Panel panel) {
    using single_level::PopupPanel;
    PopupPanel shown = panel == Panel::Pause    ? PopupPanel::Pause
                       : panel == Panel::Failed ? PopupPanel::Failed
                                                : PopupPanel::Completed;
    *values.popup = single_level::openPopup(*this, shown);
    // The pause panel is remembered apart from the popup pointer: openPause refuses a second press
    // only while that pointer still names the pause panel opened here. Opening a Failed or
    // Completed panel clears the memory.
    pausePopup = panel == Panel::Pause ? *values.popup : nullptr;
}

void TableScene::findPair(int pair) {
    ++foundCount;
    // 2 marks a found pair: the probe accepts a pair whose flag is 0, and the hint search skips
    // those at 2.
    foundFlags[pair] = 2;
    if (values.soundBeforeVoice) AudioEngine::shared().playEffect(kFindSound);
    Appreciation();
    if (!values.soundBeforeVoice) AudioEngine::shared().playEffect(kFindSound);
    reveal(pair);

    golden_particle();
    Vec2 at = diffPositions[pair];
    // A tap inside the left sprite's box puts the sparkle on the right twin; other taps leave it
    // at the left position. With sx 1, a pair at x 100 tapped on the left sparkles at 612, while
    // the found mark stands at the finger.
    if (leftDiffSprites[pair]->boundingBox().containsPoint(touchPoint))
        at.x += kRightOffset * DesignFactors::current().sx;
    sparkleParticle->setPosition(at);

    flashMark(foundMark, touchPoint);
    if (foundCount != kPairs) return;
    if (!values.burstAtTouchEnd) work_doen();
    showPopup(Panel::Completed);
}

// TapAreaOnly matches neither branch, so such a pair shows a change only through its revealExtras
// rows. A pair may have several of those; they are applied in table order.
void TableScene::reveal(int pair) {
    const DiffRow& row = block->diffs[pair];
    Sprite* right = rightDiffSprites[pair];
    if (row.right == RightCopy::Missing) right->setVisible(true);
    if (row.right == RightCopy::Changed) right->setTexture(diffImages[pair]);
    for (const RevealExtra& extra : block->revealExtras)
        if (extra.pair == pair) applyChange(extra.change);
}

void TableScene::wrongTap() {
    if (values.soundBeforeVoice) AudioEngine::shared().playEffect(kWrongSound);
    wrong_Sound();
    if (!values.soundBeforeVoice) AudioEngine::shared().playEffect(kWrongSound);
    flashMark(wrongMark, touchPoint);
}

// A null file still cuts the voice before it when voicesCutEachOther is set, and leaves
// lastVoiceId as it was. The find and wrong-tap effects don't store their ids there, so a new
// voice doesn't cut them.
void TableScene::playVoice(const char* file) {
    if (values.voicesCutEachOther) AudioEngine::shared().stopEffect(lastVoiceId);
    if (file) lastVoiceId = AudioEngine::shared().playEffect(file);
}

void TableScene::Appreciation() {
    std::span<const char* const> voices = values.praiseVoices;
    // The remainder keeps the index between 0 and size - 1; an empty voice list would divide by
    // zero.
    playVoice(voices[arc4random() % voices.size()]);
}

void TableScene::wrong_Sound() {
    const auto& voices = single_level::kWrongTapVoices;
    playVoice(voices[arc4random() % voices.size()]);
}

void TableScene::golden_particle() {
    if (values.sparkleSound) AudioEngine::shared().playEffect(values.sparkleSound);
    DesignFactors f = DesignFactors::current();
    sparkleParticle = ParticleSystem::create("ToolCompleteParticle.plist");
    if (values.sparkleFullScale) sparkleParticle->setScale(f.sx, f.sy);
    else sparkleParticle->setScale(f.mean);
    addChild(sparkleParticle, kParticleZ);
}

void TableScene::work_doen() {
    AudioEngine::shared().playEffect(kCompleteSound);
    DesignFactors f = DesignFactors::current();
    completeParticle = ParticleSystem::create("PhaseCompleteParticle.plist");
    completeParticle->setScale(f.sx, f.sy);
    addChild(completeParticle);
    completeParticle->setPosition({512 * f.sx, 384 * f.sy});
    completeParticle->setZOrder(kParticleZ);
}

// Points at the first pair in test order that is not found yet: flags 2, 2, 0 give pair 2. With
// all ten found, no hint is created.
void TableScene::partical_work_done() {
    if (!block) return;  // no level, no pair to point at
    int pair = 0;
    while (pair < kPairs && foundFlags[pair] == 2) ++pair;
    if (pair == kPairs) return;
    particla_work_in_all_game();
    DesignFactors f = DesignFactors::current();
    Vec2 left = diffPositions[pair];
    Vec2 right = left + Vec2(kRightOffset * f.sx, 0);
    // Rows for this pair replace the default places, and the last matching row wins. With fromPair
    // the scaled values are offsets: for sx 2, an offset of 10 lands 20 to the right of the pair's
    // stored position.
    for (const FixedHint& fixed : block->fixedHints) {
        if (fixed.pair != pair) continue;
        Vec2 l{fixed.left.x * f.sx, fixed.left.y * f.sy};
        Vec2 r{fixed.right.x * f.sx, fixed.right.y * f.sy};
        left = fixed.fromPair ? diffPositions[pair] + l : l;
        right = fixed.fromPair ? diffPositions[pair] + r : r;
    }
    hints.place(left, right);
    scheduleOnce(&TableScene::hint_offf, kHintShown);
}

void TableScene::particla_work_in_all_game() { hints.create(*this); }

void TableScene::hint_offf(float) {
    // The layer is looked up when the timer fires, three seconds after the hint was placed, and
    // nothing happens if it is null by then.
    if (HintAnimation* layer = *values.hintLayer) {
        layer->HideRoundHint();
        layer->HideRoundHint2();
    }
}
