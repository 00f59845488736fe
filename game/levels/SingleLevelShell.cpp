/*
 * Links a running level to the popups, sounds and screens around it through two shared flags.
 * pauseLevel sets mang_push_but and closes isTimerAllowed; backKey reads the first to choose
 * between closing the popup and leaving. The popup pointer is passed by reference, so the level's
 * own pointer follows each opening and removal.
 */
#include "levels/SingleLevelShell.h"

#include "app/Globals.h"
#include "app/GoogleAnalytics.h"
#include "app/demoClass.h"
#include "engine/core/Log.h"
#include "engine/runtime/Director.h"
#include "engine/runtime/TransitionRoundFade.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/services/AudioEngine.h"
#include "screens/Level_Selection.h"
#include "screens/poping.h"

using namespace engine;

namespace single_level {

void reportScreen(const char* screenName) { GoogleAnalytics::sendScreen(screenName); }

void hideMoreButton() { demoClass::QIMPromotion_HideMoreButton(); }

poping* openPopup(Layer& level, PopupPanel panel) {
    poping* popup = poping::create();
    // A failed creation gives null, which the callers store as the current popup.
    if (!popup) return nullptr;
    level.addChild(popup, kPopupZ);
    switch (panel) {
        case PopupPanel::Pause: popup->Pausescreen(); break;
        case PopupPanel::Failed: popup->FailScreen(); break;
        case PopupPanel::Completed: popup->levelCompleted(); break;
    }
    return popup;
}

void pauseLevel(Layer& level, poping*& currentPopup, ButtonSound sound) {
    const char* const buttonSound = "Other button.mp3";
    if (sound == ButtonSound::BeforePopup) AudioEngine::shared().playEffect(buttonSound);
    mang_push_but = true;
    currentPopup = openPopup(level, PopupPanel::Pause);
    isTimerAllowed = false;
    if (sound == ButtonSound::AfterPopup) AudioEngine::shared().playEffect(buttonSound);
}

// mang_push_but is not set here, so this panel alone does not make the back key stay in the level.
void failLevel(Layer& level, poping*& currentPopup) {
    level.setTouchEnabled(false);
    currentPopup = openPopup(level, PopupPanel::Failed);
}

void completeLevel(Layer& level, poping*& currentPopup) {
    currentPopup = openPopup(level, PopupPanel::Completed);
    level.setTouchEnabled(false);
    AudioEngine::shared().playEffect("particle.mp3");
    AudioEngine::shared().playEffect("aha you found out all objects.mp3");
    level.addChild(ParticleSystem::create("PhaseCompleteParticle.plist"), 100);
}

// One press does one step: with the flag set, the first press clears it and returns false, and a
// second press finds it clear and leaves.
bool backKey(Layer& level, poping*& currentPopup) {
    if (mang_push_but) {
        mang_push_but = false;
        // After a replay from the pause panel the flag is still set but this level has no
        // popup: then nothing else changes, and the next back key leaves.
        if (currentPopup) {
            isTimerAllowed = true;
            level.removeChild(currentPopup);
            currentPopup = nullptr;
        }
        log("popu proble=%d", mang_push_but);
        return false;
    }
    // Touch goes off first, so the level takes no taps during the 1.5 s fade.
    level.setTouchEnabled(false);
    Director::shared().replaceScene(TransitionRoundFade::create(1.5f, Level_Selection::scene()));
    log("popu levlescrenn");
    return true;
}

}  // namespace single_level
