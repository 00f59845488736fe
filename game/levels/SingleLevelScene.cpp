/*
 * Carries out the steps the level forms share: opening the layer, following the finger, and
 * answering the HUD column and the back key. The touch handlers store the point in touchPoint
 * first, because takeHudTouch tests the buttons against that stored point.
 */
#include "levels/SingleLevelScene.h"

#include "app/Globals.h"
#include "engine/core/Log.h"
#include "engine/services/AudioEngine.h"
#include "levels/SingleLevelShell.h"

using namespace engine;

namespace single_level {

bool LevelScene::openLevel(const char* screenName) {
    if (!Layer::init()) return false;
    reportScreen(screenName);
    isTimerAllowed = true;
    hideMoreButton();
    setKeypadEnabled(true);
    setTouchEnabled(false);
    return true;
}

void LevelScene::keepTouchPoint(const TouchSet& touches) {
    // An empty set leaves the last point standing.
    if (!touches.empty()) touchPoint = convertTouchToNodeSpace(touches.front());
}

void LevelScene::ccTouchesMoved(const TouchSet& touches, Event*) { keepTouchPoint(touches); }

void LevelScene::ccTouchesEnded(const TouchSet& touches, Event*) {
    keepTouchPoint(touches);
    touchEnded();
    log("ccp(POSX*%2.0f,POSY*%2.0f)", touchPoint.x, touchPoint.y);
}

bool LevelScene::takeHudTouch(const std::function<void()>& hint) {
    switch (hud.buttonAt(touchPoint)) {
        case HudButton::TimerPlate: return true;
        case HudButton::Hint:
            AudioEngine::shared().playEffect("Other button.mp3");
            hint();
            return true;
        case HudButton::Pause:
            // Such a level's long-running sound does not play on under the pause panel.
            if (soundStops_ == SoundStops::AlsoAtPauseAndLeave) stopLevelSounds();
            pauseLevel(*this, currentPopup);
            return true;
        case HudButton::None: break;
    }
    return false;
}

void LevelScene::keyBackClicked() {
    // backKey returns false when it only closes the pause popup, so the sounds stop here just when
    // the level is being left.
    if (backKey(*this, currentPopup) && soundStops_ == SoundStops::AlsoAtPauseAndLeave) stopLevelSounds();
}

}  // namespace single_level
