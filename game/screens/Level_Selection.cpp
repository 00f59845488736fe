/*
 * Lays out the level pages with touch off, then lets scheduled callbacks do the rest: the opening
 * sweep or page jump ends in `setTouchOn`, and a pick or the back button calls `lock` and leaves
 * the scene change to a delayed callback. Two values kept outside the class link the steps:
 * `Current_Page` drives the dot markers and decides which two pictures can be tapped, and
 * `Which_Page` carries the picked level to `Navigation`. When the first finger lifts, the dots are
 * tested before the pictures, and the pictures only if `Touch_Tap` is 1.
 */
#include "screens/Level_Selection.h"

#include <cstdio>
#include <vector>

#include "app/BannerRoom.h"
#include "app/Globals.h"
#include "app/GoogleAnalytics.h"
#include "app/demoClass.h"
#include "engine/actions/Composite.h"
#include "engine/actions/Instant.h"
#include "engine/actions/Interval.h"
#include "engine/core/Log.h"
#include "engine/runtime/Director.h"
#include "engine/runtime/TransitionRoundFade.h"
#include "engine/scene/Menu.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/scene/Sprite.h"
#include "engine/services/AudioEngine.h"
#include "screens/LevelSceneTable.h"
#include "screens/Main_Screen.h"
#include "ui/DesignFactors.h"
#include "ui/PageScrollLayer.h"

using namespace engine;

namespace {

const char* const kDotPicture = "Level_UnSelected.png";
const char* const kMarkerPicture = "Level_Selected.png";
constexpr float kDotsY = 124;

// Dot centres run from 292 for k = 0 to 742 for k = 9.
float dotX(int k) { return 292.0f + 50.0f * static_cast<float>(k); }

Action* forever(std::initializer_list<FiniteTimeAction*> steps) {
    return RepeatForever::create(Sequence::create(steps));
}

}  // namespace

Scene* Level_Selection::scene() {
    Scene* scene = Scene::create();
    if (Level_Selection* layer = create()) scene->addChild(layer);
    return scene;
}

Level_Selection* Level_Selection::create() { return createWithInit<Level_Selection>(); }

// The opening page comes from the last level: `Which_Page` 7 gives (7 + 1) / 2 = 4, the page of
// levels 7 and 8, and 0 or less gives page 1. The pages must be built before the scroller is used
// further down.
bool Level_Selection::init() {
    if (!Layer::init()) return false;
    GoogleAnalytics::sendScreen("Velloquins_Level_Selection");

    mang_push_but = false;
    setTouchEnabled(false);
    demoClass::QIMPromotion_ShowMoreButton();
    demoClass::QIMPromotion_ShowHomeScreenPopup(false);
    // 1.7 s outlasts the 1.5 s fade with which the title screen opens this one, so the back key
    // cannot start another scene change during it.
    scheduleOnce(&Level_Selection::keyback_problem, 1.7f);

    // The page of the level played last; a number above 20 leaves the page as it was.
    if (Which_Page <= 2) Current_Page = 1;
    else if (Which_Page <= kLevelCount) Current_Page = (Which_Page + 1) / 2;

    buildSky();
    buildPages();
    buildDotsAndBackButton();

    schedule(&Level_Selection::page_select);
    scheduleOnce(&Level_Selection::fuul_ad, 0.7f);
    // Off in both cases below; each of them ends in `setTouchOn`, which turns it on again.
    pageScroller->SetTouchOff(true);
    if (isScrollLayerFirstTime) {
        sweepPage = kPageCount;
        schedule(&Level_Selection::moveFirstTolast, 0.5f);
    } else {
        pageScroller->GoToPage(Current_Page);
        // Even with a delay of 0 the call comes from the scheduler, not from inside `init`.
        scheduleOnce(&Level_Selection::setTouchOn, 0);
    }
    schedule(&Level_Selection::ScaleMyView_Init);
    return true;
}

// The sky, the smoke and five clouds drifting across for ever.
void Level_Selection::buildSky() {
    DesignFactors f = DesignFactors::current();
    auto add = [this, f](const char* file, Vec2 position) {
        Sprite* sprite = Sprite::create(file);
        sprite->setPosition(position);
        sprite->setScale(f.sx, f.sy);
        addChild(sprite, 0);
        return sprite;
    };
    background = add("Level_screen_bg.png", {512, 384});
    smoke = add("level_screen_smoke.png", {450, 600});
    clouds[0] = add("level_screen_up_cloud.png", {50, 750});
    // `Place` jumps the cloud back while it is beyond the 1024-wide design area, which hides the
    // seam of the loop. The first lap starts at x 50 and covers 1450 units in 22 s; later laps
    // start at -100 and cover 1600 in the same time, so they run a little faster.
    clouds[0]->runAction(forever({MoveTo::create(22, {1500, 750}), Place::create({-100, 750})}));
    clouds[1] = add("level_screen_up_cloud.png", {1000, 730});
    clouds[1]->runAction(forever({MoveTo::create(20, {-500, 730}), Place::create({1500, 730})}));
    clouds[2] = add("level_screen_down_cloud2.png", {212, 384});
    clouds[2]->runAction(
        forever({MoveTo::create(18, {512, 130}), MoveTo::create(18, {1200, 800}), Place::create({-300, 384})}));
    clouds[3] = add("level_screen_down_cloud2.png", {100, 130});
    clouds[3]->runAction(
        forever({MoveTo::create(16, {500, 630}), MoveTo::create(16, {1200, 400}), Place::create({-200, 130})}));
    clouds[4] = add("level_screen_down_cloud2.png", {1000, 200});
    clouds[4]->runAction(
        forever({MoveTo::create(14, {500, 430}), MoveTo::create(14, {-500, 700}), Place::create({1500, 200})}));
}

// Ten pages of two level pictures each, in the page scroller.
void Level_Selection::buildPages() {
    DesignFactors f = DesignFactors::current();
    // Taken by reference so that the new layers are stored in the array itself.
    for (Layer*& page : pageLayers) page = Layer::create();
    for (int level = 1; level <= kLevelCount; ++level) {
        char file[32];
        std::snprintf(file, sizeof file, "Level_image%d.png", level);
        Sprite* picture = Sprite::create(file);
        picture->setPosition(level % 2 == 1 ? Vec2(270, 400) : Vec2(750, 400));
        picture->setScale(0.8f * f.sx, 0.8f * f.sy);
        // Integer division pairs the levels: 7 and 8 both give index 3, the fourth page. The
        // pictures themselves are indexed by level - 1.
        pageLayers[static_cast<size_t>((level - 1) / 2)]->addChild(picture, 0);
        levelPictures[static_cast<size_t>(level - 1)] = picture;
    }
    pageScroller = PageScrollLayer::create(std::vector<Node*>(pageLayers.begin(), pageLayers.end()), 0,
                                           Rect(0, 0, 1024, 768));
    pageScroller->setPosition(0, 0);
    addChild(pageScroller, 20);
}

void Level_Selection::buildDotsAndBackButton() {
    DesignFactors f = DesignFactors::current();
    for (int k = 0; k < kPageCount; ++k) {
        Sprite* dot = Sprite::create(kDotPicture);
        dot->setPosition(dotX(k), kDotsY);
        dot->setScale(f.mean);
        addChild(dot, 50);
        pageDots[static_cast<size_t>(k)] = dot;
        // Given its z after its dot, so it is drawn above it.
        Sprite* marker = Sprite::create(kMarkerPicture);
        // Hidden until `page_select` shows the one for the current page.
        marker->setVisible(false);
        marker->setPosition(dotX(k), kDotsY);
        marker->setScale(f.mean);
        addChild(marker, 50);
        pageDotMarkers[static_cast<size_t>(k)] = marker;
    }

    backButton = MenuItemImage::create("Setting_Previous.png", "Setting_Previous.png",
                                       [this](Node* item) { ActionOnButton(item); });
    backButton->setPosition(50, 720);
    backButton->setScale(0.7f * f.sx, 0.7f * f.sy * Scaling_Y);
    backButton->setTag(kBackButtonTag);
    backButton->runAction(
        forever({ScaleTo::create(0.2f, 0.6f * f.mean), ScaleTo::create(0.1f, 0.7f * f.mean), DelayTime::create(1.0f)}));
    backMenu = Menu::create();
    backMenu->setPosition(0, 0);
    addChild(backMenu, 100);
    backMenu->addItem(backButton);

    // Built once, parked far outside the screen and stopped; `pickLevel` restarts it and moves it
    // onto the chosen picture.
    pickParticle = ParticleSystem::create("Tool_Completion_Particle.plist");
    pickParticle->setPosition(15000, 12000);
    pickParticle->setScale(f.sx, f.sy);
    addChild(pickParticle, 10000);
    pickParticle->stopSystem();
}

void Level_Selection::keyback_problem(float) { setKeypadEnabled(true); }

void Level_Selection::fuul_ad(float) { demoClass::ShowFullScreenAd(); }

// Called after the sweep, after the opening page jump and 1.0 s after a tap on a page dot.
void Level_Selection::setTouchOn(float) {
    firstFinger.forget();  // a finger down while touch was off was never seen to lift
    pageScroller->SetTouchOff(false);
    setTouchEnabled(true);
}

// With `sweepPage` starting at 10, ten calls move through pages 10 to 1. The eleventh, at about
// 5.5 s, finds 0 and ends the sweep, and touch comes on half a second later.
void Level_Selection::moveFirstTolast(float) {
    if (sweepPage > 0) {
        pageScroller->SetTouchOff(true);
        pageScroller->moveToLastToFirst(sweepPage);
        sweepPage -= 1;
        return;
    }
    scheduleOnce(&Level_Selection::setTouchOn, 0.5f);
    isScrollLayerFirstTime = 0;
    // Without this the finishing branch would run again every 0.5 s.
    unschedule(&Level_Selection::moveFirstTolast);
}

// Polls `Current_Page`, so whatever changes the page need not tell this screen. Every marker is
// hidden before one is shown, which also means that a page outside 1..10 shows none.
void Level_Selection::page_select(float) {
    for (Sprite* marker : pageDotMarkers) {
        marker->setVisible(false);
        marker->setTexture(kDotPicture);
    }
    if (Current_Page < 1 || Current_Page > kPageCount) return;
    Sprite* shown = pageDotMarkers[static_cast<size_t>(Current_Page - 1)];
    shown->setVisible(true);
    shown->setTexture(kMarkerPicture);
}

void Level_Selection::ScaleMyView_Init(float) {
    // Applied at once on every frame, whether or not a new report came.
    takeBannerRoomFlag();
    // Anchored at the top centre, the layer keeps its upper edge in place when its height shrinks,
    // and the room opens at the bottom.
    setAnchorPoint({0.5f, 1});
    setScaleY(bannerRoomTargetScale());
}

void Level_Selection::Navigation(float) {
    demoClass::QIMPromotion_HideMoreButton();
    // `newLevelScene` may give null, and then no transition is built and the current scene stays.
    if (Scene* level = newLevelScene(Which_Page))
        Director::shared().replaceScene(TransitionRoundFade::create(1.5f, level));
}

void Level_Selection::NavigationToHome(float) {
    Director::shared().replaceScene(TransitionRoundFade::create(1.5f, Main_Screen::scene()));
}

// The back key, the scroller, the menu button and the layer's own touches are separate inputs, so
// each one has to be switched off.
void Level_Selection::lock() {
    setKeypadEnabled(false);
    pageScroller->SetTouchOff(true);
    backButton->setEnabled(false);
    setTouchEnabled(false);
}

void Level_Selection::ActionOnButton(Node* item) {
    if (!item || item->getTag() != kBackButtonTag) return;
    DesignFactors f = DesignFactors::current();
    backButton->runAction(
        Sequence::create({ScaleTo::create(0.2f, 0.6f * f.mean), ScaleTo::create(0.1f, 0.7f * f.mean)}));
    AudioEngine::shared().playEffect("Other button.mp3");
    // 0.3 s is the length of the button's pulse, 0.2 + 0.1.
    scheduleOnce(&Level_Selection::NavigationToHome, 0.3f);
    // No level pick, page jump or second press while the screen is on its way out.
    lock();
}

void Level_Selection::keyBackClicked() {
    // Switched off first, so a second press during the fade cannot replace the scene again.
    setKeypadEnabled(false);
    Director::shared().replaceScene(TransitionRoundFade::create(1.5f, Main_Screen::scene()));
    log("maingscreen");
}

// Only the first finger down counts, until it lifts: the scroller's verdict is about that finger.
void Level_Selection::xtTouchesBegan(const TouchSet& touches, Event*) {
    for (Touch* touch : xtAllTouchextromSet(touches)) {
        if (!firstFinger.began(touch)) continue;
        touchPoint = convertTouchToNodeSpace(touch);
        return;
    }
}

void Level_Selection::xtTouchesMoved(const TouchSet& touches, Event*) {
    if (Touch* touch = firstFinger.in(touches)) touchPoint = convertTouchToNodeSpace(touch);
}

void Level_Selection::xtTouchesEnded(const TouchSet& touches, Event*) {
    Touch* touch = firstFinger.in(touches);
    if (!touch) return;
    // Released before any of the returns below; otherwise the next finger down would not be
    // accepted as the first.
    firstFinger.lifted(touch);
    touchPoint = convertTouchToNodeSpace(touch);
    log("Curent Page %d", Current_Page);

    // A page dot jumps to its page, whether the touch was a tap or a drag.
    for (int k = 0; k < kPageCount; ++k) {
        // The boxes of hidden markers count too, so every dot can be tapped, not just the lit one.
        if (!pageDotMarkers[static_cast<size_t>(k)]->boundingBox().containsPoint(touchPoint)) continue;
        // Touch stays off for 1.0 s while the scroller moves to the page.
        setTouchEnabled(false);
        scheduleOnce(&Level_Selection::setTouchOn, 1.0f);
        pageScroller->GoToPage(k + 1);
        return;
    }
    if (Touch_Tap != 1) return;
    // Keeps the picture indexes in range. Page 4 tests levels 7 and 8 at indexes 6 and 7, whereas
    // page 0 would start at index -2.
    if (Current_Page < 1 || Current_Page > kPageCount) return;
    // The pictures of the page shown, at their resting places (page coordinates).
    for (int level = 2 * Current_Page - 1; level <= 2 * Current_Page; ++level) {
        if (levelPictures[static_cast<size_t>(level - 1)]->boundingBox().containsPoint(touchPoint)) {
            pickLevel(level);
            return;
        }
    }
}

void Level_Selection::pickLevel(int level) {
    AudioEngine& audio = AudioEngine::shared();
    audio.playEffect("particle.mp3");
    audio.playEffect("Other button.mp3");
    // Stored now because `Navigation` reads it when it runs, 1.0 s later.
    Which_Page = level;
    scheduleOnce(&Level_Selection::Navigation, 1.0f);
    lock();

    Sprite* picture = levelPictures[static_cast<size_t>(level - 1)];
    pickParticle->resetSystem();
    // The picture's position is in page coordinates and the particle's in the screen's; they agree
    // while the page is at rest.
    pickParticle->setPosition(picture->getPosition());
    DesignFactors f = DesignFactors::current();
    // Five steps of 0.3 s take 1.5 s, so the wobble is still running when `Navigation` fires at
    // 1.0 s.
    picture->runAction(Sequence::create({
        ScaleTo::create(0.3f, 0.9f * f.mean),
        ScaleTo::create(0.3f, 0.7f * f.sx, 0.9f * f.sy),
        ScaleTo::create(0.3f, 0.9f * f.sx, 0.7f * f.sy),
        ScaleTo::create(0.3f, 0.7f * f.sx, 0.9f * f.sy),
        ScaleTo::create(0.3f, 0.7f * f.mean),
    }));
}
