/*
 * Forwards a level scene's requests to analytics, the host, the popup and the selection screen,
 * keeping no state of its own, so the caller holds the popup pointer it gets back.
 */
#include "levels/phase_1_2_3_4_Shell.h"

#include "app/GoogleAnalytics.h"
#include "app/demoClass.h"
#include "engine/scene/Layer.h"
#include "screens/Level_Selection.h"
#include "screens/poping.h"

using namespace engine;

namespace {
constexpr int kPopupZ = 500;
}

void phase_1_2_3_4_Shell::sendScreen(const char* screenName) { GoogleAnalytics::sendScreen(screenName); }

void phase_1_2_3_4_Shell::hideMoreButton() { demoClass::QIMPromotion_HideMoreButton(); }

poping* phase_1_2_3_4_Shell::openPopup(Layer* level, Panel panel) {
    poping* popup = poping::create();
    if (!popup) return nullptr;
    // The popup joins the level before its panel is chosen, so the panel call runs on a node that
    // already has a parent.
    level->addChild(popup, kPopupZ);
    switch (panel) {
    case Panel::Pause: popup->Pausescreen(); break;
    case Panel::Failed: popup->FailScreen(); break;
    case Panel::Completed: popup->levelCompleted(); break;
    }
    return popup;
}

void phase_1_2_3_4_Shell::removePopup(poping* popup) {
    if (popup) popup->removeFromParentAndCleanup(true);
}

Scene* phase_1_2_3_4_Shell::levelSelectionScene() { return Level_Selection::scene(); }
