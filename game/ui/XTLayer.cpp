/*
 * Sorts all-at-once touches into swipes, long taps and taps by comparing where and when a touch
 * began and ended. Swipes and long taps are reported as the touch ends, before the plain ended
 * hooks; taps are counted and judged later by tapHandler, so that a second one can still arrive.
 */
#include "ui/XTLayer.h"

#include <cmath>

#include "engine/core/Ticks.h"
#include "engine/runtime/Director.h"

using namespace engine;

int64_t XTLayer::millisecondNow() { return Clock::nowMilliseconds(); }

std::vector<Touch*> XTLayer::xtAllTouchextromSet(const TouchSet& touches) {
    return std::vector<Touch*>(touches.begin(), touches.end());
}

void XTLayer::ccTouchesBegan(const TouchSet& touches, Event* event) {
    std::vector<Touch*> all = xtAllTouchextromSet(touches);
    if (all.empty()) return;
    touchMoved = false;
    touchStartTime = millisecondNow();
    Vec2 point = convertTouchToNodeSpace(all[0]);
    beganPoint = point;
    xtTouchesBegan(point);
    xtTouchesBegan(touches, event);
}

void XTLayer::ccTouchesMoved(const TouchSet& touches, Event* event) {
    std::vector<Touch*> all = xtAllTouchextromSet(touches);
    if (all.empty()) return;
    touchMoved = true;
    Vec2 point = convertTouchToNodeSpace(all[0]);
    movedPoint = point;
    xtTouchesMoved(point);
    xtTouchesMoved(touches, event);
}

void XTLayer::ccTouchesEnded(const TouchSet& touches, Event* event) {
    std::vector<Touch*> all = xtAllTouchextromSet(touches);
    if (all.empty()) return;
    int64_t elapsed = millisecondNow() - touchStartTime;
    Vec2 point = convertTouchToNodeSpace(all[0]);
    endedPoint = point;
    float dx = beganPoint.x - endedPoint.x;
    float dy = beganPoint.y - endedPoint.y;
    Size win = Director::shared().getWinSize();
    float adx = std::fabs(dx), ady = std::fabs(dy);
    bool quick = static_cast<float>(elapsed) < swipeTimeLimit;

    // On a window 1024 wide, a travel of 308 is 30.08 percent and counts as a swipe if it took
    // under 500 ms; 307 does not. Taking 200 ms, it reports a speed of 1.54. Equal travel on both
    // axes is no swipe.
    if (adx > ady && std::fabs(dx / win.width * 100) > swipePercent && quick) {
        swipeDirection = dx < 0 ? XTTouchDirectionRight : XTTouchDirectionLeft;
        xtSwipeGesture(swipeDirection, adx, static_cast<float>(adx / static_cast<double>(elapsed)));
    } else if (adx < ady && std::fabs(dy / win.height * 100) > swipePercent && quick) {
        swipeDirection = dy < 0 ? XTTouchDirectionUp : XTTouchDirectionDown;
        xtSwipeGesture(swipeDirection, ady, static_cast<float>(ady / static_cast<double>(elapsed)));
    } else if (static_cast<float>(elapsed) >= longTapTime) {
        xtLongTapGesture(endedPoint);
    } else {
        // The timer starts with the first tap, and later taps do not extend it. scheduleOnce takes
        // seconds, hence the division.
        if (tapCount == 0) scheduleOnce(&XTLayer::tapHandler, tapDelay / 1000);
        tapCount += 1;
    }
    xtTouchesEnded(point);
    xtTouchesEnded(touches, event);
}

// Three or more taps call no hook, but the count is still cleared so that the next tap schedules a
// new judgement.
void XTLayer::tapHandler(float) {
    unschedule(&XTLayer::tapHandler);
    if (tapCount == 1) {
        if (!touchMoved) xtTapGesture(endedPoint);
    } else if (tapCount == 2) {
        xtDoubleTapGesture(endedPoint);
    }
    tapCount = 0;
}
