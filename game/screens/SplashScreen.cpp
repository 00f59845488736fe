/*
 * Shows one centred picture and starts a half-second timer in init(); when it fires, the director
 * swaps in a newly built title screen, so the hand-over waits for no input.
 */
#include "screens/SplashScreen.h"

#include "app/demoClass.h"
#include "engine/runtime/Director.h"
#include "screens/Main_Screen.h"
#include "ui/DesignFactors.h"

using engine::Director;

engine::Scene* SplashScreen::scene() {
    engine::Scene* scene = engine::Scene::create();
    scene->addChild(SplashScreen::create());
    return scene;
}

SplashScreen* SplashScreen::create() { return engine::createWithInit<SplashScreen>(); }

bool SplashScreen::init() {
    if (!Layer::init()) return false;
    // The title screen's init() makes the opposite pair of calls, which ends this quiet period.
    demoClass::QIMPromotion_HideMoreButton();
    demoClass::QIMPromotion_ShowHomeScreenPopup(false);
    setTouchEnabled(true);

    engine::Size win = Director::shared().getWinSize();
    splashSprite = engine::Sprite::create("Default.png");
    splashSprite->setPosition({win.width / 2, win.height / 2});
    DesignFactors f = DesignFactors::current();
    // Each axis has its own factor, so the picture fills the window even if that distorts it.
    splashSprite->setScale(f.sx, f.sy);
    addChild(splashSprite, 0);

    scheduleOnce(&SplashScreen::RunMyScene, 0.5f);
    return true;
}

void SplashScreen::RunMyScene(float) { Director::shared().replaceScene(Main_Screen::scene()); }
