// A horizontal scroller of full-width pages: a layer holding a row of page
// nodes side by side that follows a dragging finger, turns one page on when
// the finger is released far enough (more than a seventh of a page) and
// springs back otherwise. It judges every touch as a tap or a drag into
// `Touch_Tap`, and every frame writes the page it rests on into
// `Current_Page`. It takes single touches without swallowing them, so the
// all-at-once handlers below it see every touch after it has judged it. Of
// several fingers, only the first one down counts, until it lifts.
//
//   PageScrollLayer* s = PageScrollLayer::create(pages, 0, engine::Rect(0, 0, 1024, 768));
//   screen->addChild(s, 20);
//   s->GoToPage(Current_Page);
#pragma once

#include <vector>

#include "engine/core/Geometry.h"
#include "engine/scene/Layer.h"
#include "engine/timing/Action.h"
#include "ui/FirstFinger.h"

class PageScrollLayer : public engine::Layer {
public:
    // Pages in page order; the int is unused; touchRect is in the parent's coordinates.
    static PageScrollLayer* create(const std::vector<engine::Node*>& pages, int unused, engine::Rect touchRect);
    bool init(const std::vector<engine::Node*>& pages, int unused, engine::Rect touchRect);

    void onEnter() override;
    void onExit() override;
    bool ccTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void ccTouchMoved(engine::Touch* touch, engine::Event* event) override;
    void ccTouchEnded(engine::Touch* touch, engine::Event* event) override;
    void ccTouchCancelled(engine::Touch* touch, engine::Event* event) override;

    // 0.5 s back-out eased move to page p.
    void moveToPage(int p);
    void moveToNextPage();
    void moveToPreviousPage();
    // Stops the scroller's running moves, then rests on page p at once.
    void GoToPage(int p);
    // Locks dragging, moves to page p in 0.5 s without easing; dragging returns
    // 1.8 s after the first of the requests still pending.
    void moveToLastToFirst(int p);
    void allowTouchj(float = 0);
    // Touch-enabled property and scrolling on (false) or off (true).
    void SetTouchOff(bool off);
    // Every frame: `Current_Page` = k when the pages rest within 20 units of page k.
    void Page_CHeck(float = 0);

protected:
    static constexpr int kPageMoveTag = 0x5C011;
    static constexpr int kCheckedPages = 10;  // the pages Page_CHeck looks for

    engine::Vec2 touchPoint(const engine::Touch* touch) const;
    engine::Vec2 pagePosition(int p) const;
    void runPageMove(engine::FiniteTimeAction* move);

    int pageWidth = 0;
    bool scrollEnabled = false;
    int touchStartX = 0;
    int lastMovedX = 0;  // only moves write it, so it outlives the touch that made it
    engine::Rect touchRect;
    int currentPage = 0;
    int pageCount = 0;
    bool dragAllowed = false;
    FirstFinger firstFinger;  // the finger the scroller follows
};
