/*
 * Supplies the steps that the level forms schedule or call, working on the shared countdown,
 * pairs, HUD and hint layer. hintLayer starts out null and is not set here, so a form must set it
 * before hint_offf runs.
 */
#include "levels/SingleLevelPairScene.h"

#include "levels/SingleLevelBannerRoom.h"
#include "levels/SingleLevelShell.h"
#include "levels/SingleLevelVoices.h"
#include "ui/HintAnimation.h"

namespace single_level {
namespace {

constexpr float kHintShown = 2.0f;

}  // namespace

PairScene::PairScene(int objectCount, const HudLayout& layout, const MarkStyle& markStyle, SoundStops soundStops)
    : LevelScene(layout, markStyle, soundStops), objects(objectCount) {}

void PairScene::touchOn(float) { setTouchEnabled(true); }

void PairScene::timerFun(float) {
    if (!countdown.tick(hud, pairs.allFound())) return;
    // Unscheduling comes first so that a further tick cannot fail the level twice.
    unschedule(&PairScene::timerFun);
    failLevel(*this, currentPopup);
}

void PairScene::score_call(float) { hud.showScore(pairs.foundCount()); }

void PairScene::ScaleMyView(float) { applyBannerRoom(*this); }

void PairScene::partical_work_done() {
    int k = pairs.firstUnfound();
    // With all ten found there is no pair to show, and pair(0) would index before the array.
    if (k == 0) return;
    particla_work_in_all_game();
    hints.placeOn(pairs.pair(k));
    scheduleOnce(&PairScene::hint_offf, kHintShown);
}

void PairScene::particla_work_in_all_game() { hints.create(*this); }

void PairScene::hint_offf(float) { hideRoundHints(*hintLayer); }

void PairScene::Appreciation() { playPraiseVoice(); }
void PairScene::wrong_Sound() { playWrongTapVoice(); }

}  // namespace single_level
