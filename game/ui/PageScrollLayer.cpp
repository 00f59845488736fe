/*
 * Lays pages out in a row and shows one by moving the whole layer left or right. A followed touch
 * shifts the layer while it moves; its release is judged as tap or drag and then starts an eased
 * move to a page. currentPage is the page the scroller is heading for and changes as soon as a
 * move starts, while the global Current_Page follows the layer's real position. Two switches gate
 * input: dragAllowed makes touches pass without effect, scrollEnabled stops just the scrolling and
 * leaves the tap judgement working.
 */
#include "ui/PageScrollLayer.h"

#include "app/Globals.h"
#include "engine/actions/Ease.h"
#include "engine/actions/Interval.h"
#include "engine/core/Log.h"
#include "engine/runtime/Director.h"

using namespace engine;

PageScrollLayer* PageScrollLayer::create(const std::vector<Node*>& pages, int unused, Rect touchRect) {
    return createWithInit<PageScrollLayer>(pages, unused, touchRect);
}

bool PageScrollLayer::init(const std::vector<Node*>& pages, int, Rect rect) {
    if (!Layer::init()) return false;
    dragAllowed = true;
    currentPage = 1;
    touchRect = rect;
    pageWidth = 1024;
    int i = 0;
    for (Node* page : pages) {
        page->setAnchorPoint({0, 0});
        // Places count from 0 but page numbers from 1: page 3 sits at x = 2048 and shows when the
        // layer is at -2048.
        page->setPosition(static_cast<float>(i * pageWidth), 0);
        addChild(page, 0);
        ++i;
    }
    scrollEnabled = true;
    pageCount = static_cast<int>(pages.size());
    return true;
}

void PageScrollLayer::onEnter() {
    schedule(&PageScrollLayer::Page_CHeck);
    Director::shared().touchDispatcher().addTargetedDelegate(this, 0, false, this);
    Layer::onEnter();
}

// Undoes the registration made in onEnter. The finger is forgotten too, since its lift would no
// longer arrive here and later touches would be ignored.
void PageScrollLayer::onExit() {
    Director::shared().touchDispatcher().removeDelegate(this);
    firstFinger.forget();
    Layer::onExit();
}

// Measured in the parent's space because the layer itself moves under the finger; in its own space
// each shift would alter the next reading.
Vec2 PageScrollLayer::touchPoint(const Touch* touch) const {
    return getParent() ? getParent()->convertTouchToNodeSpace(touch) : touch->getLocation();
}

Vec2 PageScrollLayer::pagePosition(int p) const { return {static_cast<float>((1 - p) * pageWidth), 0}; }

// The tag lets GoToPage find these moves. An earlier move is not stopped here, so several with
// this tag can be running at once.
void PageScrollLayer::runPageMove(FiniteTimeAction* move) {
    move->setTag(kPageMoveTag);
    runAction(move);
}

bool PageScrollLayer::ccTouchBegan(Touch* touch, Event*) {
    // Claimed whichever finger it is; only the first one down counts until it lifts.
    if (!firstFinger.began(touch)) return true;
    Vec2 point = touchPoint(touch);
    if (dragAllowed) touchStartX = static_cast<int>(point.x);
    return true;
}

void PageScrollLayer::ccTouchMoved(Touch* touch, Event*) {
    if (!firstFinger.is(touch)) return;
    Vec2 point = touchPoint(touch);
    if (!dragAllowed) return;
    lastMovedX = static_cast<int>(point.x);
    Touch_Tap = 2;
    if (scrollEnabled && touchRect.containsPoint(point)) {
        log("dont touch");
        // The page's rest position plus the finger's travel: on page 2, a drag from 600 to 500
        // gives -1024 - 100 = -1124.
        setPosition(static_cast<float>((1 - currentPage) * pageWidth) + (point.x - static_cast<float>(touchStartX)), 0);
    }
}

void PageScrollLayer::ccTouchEnded(Touch* touch, Event*) {
    // Comes before the dragAllowed check so that the finger is released even while dragging is
    // locked.
    if (!firstFinger.lifted(touch)) return;
    Vec2 point = touchPoint(touch);
    int endX = static_cast<int>(point.x);
    if (!dragAllowed) return;

    // Tap or drag. A touch that moved has already set Touch_Tap to 2.
    const int startX = touchStartX, movedX = lastMovedX;
    // movedX may date from an earlier touch. A touch that did not move has endX equal to startX,
    // so it comes out as a tap in whichever branch it lands.
    if (movedX > startX) {
        if (endX - startX <= 29) {
            Touch_Tap = 1;
            log("Difference----%d", startX - endX);
        }
    } else if (movedX < startX) {
        if (startX - endX <= 29) {
            Touch_Tap = 1;
            log("touch");
        }
    } else if (endX == startX) {
        Touch_Tap = 1;
        log("touch");
    } else {
        Touch_Tap = 2;
    }

    // Release: turn a page when the finger went more than a seventh of a page, else spring back.
    if (scrollEnabled) {
        if (touchRect.containsPoint(point)) {
            int travel = endX - startX;
            // Integer division makes the limit 146: a travel of -147 turns to the next page, -146
            // springs back. The page checks keep the first and last page from being passed.
            if (travel < pageWidth / -7 && currentPage < pageCount) moveToNextPage();
            else if (travel > pageWidth / 7 && currentPage > 1) moveToPreviousPage();
            else moveToPage(currentPage);
        } else {
            moveToPage(currentPage);
        }
    }
    scrollEnabled = true;
}

void PageScrollLayer::ccTouchCancelled(Touch* touch, Event*) { firstFinger.lifted(touch); }

void PageScrollLayer::moveToPage(int p) {
    runPageMove(EaseBackOut::create(MoveTo::create(0.5f, pagePosition(p))));
    currentPage = p;
}

void PageScrollLayer::moveToNextPage() {
    // Equals pagePosition(currentPage + 1): from page 2 it goes to -2048. It must be computed
    // before currentPage changes, and the range check is left to the caller.
    runPageMove(EaseBackOut::create(MoveTo::create(0.5f, {static_cast<float>(-(currentPage * pageWidth)), 0})));
    currentPage += 1;
}

void PageScrollLayer::moveToPreviousPage() {
    runPageMove(EaseBackOut::create(MoveTo::create(0.5f, {static_cast<float>((2 - currentPage) * pageWidth), 0})));
    currentPage -= 1;
}

void PageScrollLayer::GoToPage(int p) {
    // A move still running (the spring-back of the touch that asked for this
    // jump) would otherwise carry the pages away from page p again.
    while (getActionByTag(kPageMoveTag)) stopActionByTag(kPageMoveTag);
    setPosition(pagePosition(p));
    currentPage = p;
}

// Clearing dragAllowed also silences a touch already in progress, as its moves and release return
// early.
void PageScrollLayer::moveToLastToFirst(int p) {
    dragAllowed = false;
    runPageMove(MoveTo::create(0.5f, pagePosition(p)));
    currentPage = p;
    scheduleOnce(&PageScrollLayer::allowTouchj, 1.8f);
}

void PageScrollLayer::allowTouchj(float) { dragAllowed = true; }

void PageScrollLayer::SetTouchOff(bool off) {
    setTouchEnabled(!off);
    scrollEnabled = !off;
}

// Page 2 matches from -1044 to -1004. Between windows Current_Page keeps its last value, so during
// a move it still names the page left behind.
void PageScrollLayer::Page_CHeck(float) {
    float x = getPositionX();
    // Always the ten windows of the level-selection screen's pages, whatever pageCount is.
    for (int k = 1; k <= kCheckedPages; ++k) {
        float rest = pagePosition(k).x;
        if (rest - 20 <= x && x <= rest + 20) {
            Current_Page = k;
            return;
        }
    }
}
