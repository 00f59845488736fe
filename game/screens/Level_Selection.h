// The level-selection screen: twenty level pictures, two on each of the ten
// pages of a page scroller, page dots with a marker on the page shown, and a
// back button, over a sky with drifting clouds. The first visit in a run
// sweeps from page 10 back to page 1; later visits open on the page of the
// level played last. A tap on a level picture stores the level in
// `Which_Page` and, 1.0 s later, opens its level scene through a 1.5 s round
// fade; the back button and the back key return to the title screen.
//
//   director.replaceScene(engine::TransitionRoundFade::create(1.5f, Level_Selection::scene()));
#pragma once

#include <array>

#include "ui/FirstFinger.h"
#include "ui/XTLayer.h"

namespace engine {
class Menu;
class MenuItemImage;
class ParticleSystem;
class Sprite;
}  // namespace engine
class PageScrollLayer;

class Level_Selection : public XTLayer {
public:
    static constexpr int kPageCount = 10;
    static constexpr int kLevelCount = 20;
    static constexpr int kBackButtonTag = 10;

    // A new scene holding a new level-selection screen.
    static engine::Scene* scene();
    static Level_Selection* create();
    bool init() override;

    // From 1.7 s on: to a new title screen through a 1.5 s round fade.
    void keyBackClicked() override;
    using XTLayer::xtTouchesBegan;
    using XTLayer::xtTouchesEnded;
    using XTLayer::xtTouchesMoved;
    void xtTouchesBegan(const engine::TouchSet& touches, engine::Event* event) override;
    void xtTouchesMoved(const engine::TouchSet& touches, engine::Event* event) override;
    // Page dots first (tap or drag), then, for a tap, the two pictures of the page shown.
    void xtTouchesEnded(const engine::TouchSet& touches, engine::Event* event) override;

    // Scheduled steps of the screen.
    void keyback_problem(float = 0);   // back key on
    void fuul_ad(float = 0);           // asks the host for a full-screen ad
    void setTouchOn(float = 0);        // page scroller and the screen's own touch on
    void moveFirstTolast(float = 0);   // one step of the opening sweep, every 0.5 s
    void page_select(float = 0);       // every frame: the marker of `Current_Page` shows
    void ScaleMyView_Init(float = 0);  // every frame: the banner-room scale, at once
    void Navigation(float = 0);        // opens the picked level
    void NavigationToHome(float = 0);  // back to a new title screen
    // The back button's callback.
    void ActionOnButton(engine::Node* item);

protected:
    void buildSky();
    void buildPages();
    void buildDotsAndBackButton();
    void pickLevel(int level);
    // Back key, back button, page scroller and the screen's touch off until the scene goes.
    void lock();

    engine::Sprite* background = nullptr;
    std::array<engine::Layer*, kPageCount> pageLayers{};
    PageScrollLayer* pageScroller = nullptr;
    std::array<engine::Sprite*, kPageCount> pageDotMarkers{};  // their boxes are the page-dot tap areas
    std::array<engine::Sprite*, kPageCount> pageDots{};
    std::array<engine::Sprite*, kLevelCount> levelPictures{};  // index 0..19 for levels 1..20
    engine::MenuItemImage* backButton = nullptr;
    engine::Menu* backMenu = nullptr;
    engine::ParticleSystem* pickParticle = nullptr;
    int sweepPage = 0;  // where the next step of the opening sweep moves to
    std::array<engine::Sprite*, 5> clouds{};
    engine::Sprite* smoke = nullptr;
    engine::Vec2 touchPoint;  // the first finger's latest point, in the screen's coordinates
    FirstFinger firstFinger;
};
