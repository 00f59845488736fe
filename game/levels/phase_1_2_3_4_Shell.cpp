#include "levels/phase_1_2_3_4_Shell.h"

#include "app/Globals.h"
#include "engine/core/Log.h"
#include "engine/scene/Layer.h"

// Until the shell's pieces are on this branch, the calls log and the popup is not made.
#if __has_include("app/GoogleAnalytics.h")
#include "app/GoogleAnalytics.h"
#define VQ_HAVE_ANALYTICS 1
#endif
#if __has_include("app/demoClass.h")
#include "app/demoClass.h"
#define VQ_HAVE_DEMOCLASS 1
#endif
#if __has_include("screens/poping.h")
#include "screens/poping.h"
#define VQ_HAVE_POPING 1
#endif
#if __has_include("screens/Level_Selection.h")
#include "screens/Level_Selection.h"
#define VQ_HAVE_LEVEL_SELECTION 1
#endif

using namespace engine;

void phase_1_2_3_4_Shell::sendScreen(const char* screenName) {
#ifdef VQ_HAVE_ANALYTICS
    GoogleAnalytics::sendScreen(screenName);
#else
    log("sendScreen %s", screenName);
#endif
}

void phase_1_2_3_4_Shell::hideMoreButton() {
#ifdef VQ_HAVE_DEMOCLASS
    demoClass::QIMPromotion_HideMoreButton();
#endif
}

poping* phase_1_2_3_4_Shell::openPopup(Layer* level, Panel panel) {
#ifdef VQ_HAVE_POPING
    poping* popup = poping::create();
    if (!popup) return nullptr;
    level->addChild(popup, 500);
    switch (panel) {
    case Panel::Pause: popup->Pausescreen(); break;
    case Panel::Failed: popup->FailScreen(); break;
    case Panel::Completed: popup->levelCompleted(); break;
    }
    return popup;
#else
    (void)level;
    isTimerAllowed = false;
    log("popup %d", static_cast<int>(panel));
    return nullptr;
#endif
}

void phase_1_2_3_4_Shell::removePopup(poping* popup) {
#ifdef VQ_HAVE_POPING
    if (popup) popup->removeFromParentAndCleanup(true);
#else
    (void)popup;
#endif
}

Scene* phase_1_2_3_4_Shell::levelSelectionScene() {
#ifdef VQ_HAVE_LEVEL_SELECTION
    return Level_Selection::scene();
#else
    return Scene::create();
#endif
}
