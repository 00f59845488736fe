// A layer for screens that take all-at-once touches. It turns the engine's
// began, moved and ended events into hooks for the class built on it: plain
// hooks (handed the touch point, or the raw touch set) and gesture hooks for
// a tap, a double tap, a long tap and a swipe with its direction, distance
// and speed. Only the first touch of an event counts. All hooks are empty
// here; override the ones you need and enable touch as for any layer.
//
//   class Picker : public XTLayer {
//       void xtTapGesture(engine::Vec2 p) override { ... }
//   };
#pragma once

#include <cstdint>
#include <vector>

#include "engine/scene/Layer.h"

class XTLayer : public engine::Layer {
public:
    // Stored as an int; y grows upwards.
    enum XTTouchDirection : int {
        XTTouchDirectionRight = 0,
        XTTouchDirectionLeft = 1,
        XTTouchDirectionDown = 2,
        XTTouchDirectionUp = 3,
    };

    // The engine's all-at-once handlers, which feed the hooks below.
    void ccTouchesBegan(const engine::TouchSet& touches, engine::Event* event) override;
    void ccTouchesMoved(const engine::TouchSet& touches, engine::Event* event) override;
    void ccTouchesEnded(const engine::TouchSet& touches, engine::Event* event) override;

    virtual void xtTouchesBegan(const engine::TouchSet&, engine::Event*) {}
    virtual void xtTouchesMoved(const engine::TouchSet&, engine::Event*) {}
    virtual void xtTouchesEnded(const engine::TouchSet&, engine::Event*) {}
    virtual void xtTouchesBegan(engine::Vec2) {}
    virtual void xtTouchesMoved(engine::Vec2) {}
    virtual void xtTouchesEnded(engine::Vec2) {}
    virtual void xtTapGesture(engine::Vec2) {}
    virtual void xtDoubleTapGesture(engine::Vec2) {}
    virtual void xtLongTapGesture(engine::Vec2) {}
    // Distance in design units, speed in design units per millisecond.
    virtual void xtSwipeGesture(XTTouchDirection, float, float) {}

    // Judges the taps counted since the first tap-like touch ended (scheduled once).
    void tapHandler(float);
    // Milliseconds of the engine's monotonic clock, in 64 bits.
    static int64_t millisecondNow();
    // The set's touches, in the set's order.
    static std::vector<engine::Touch*> xtAllTouchextromSet(const engine::TouchSet& touches);

protected:
    XTTouchDirection swipeDirection = XTTouchDirectionRight;
    float swipePercent = 30;     // least travel of a swipe, percent of the window side on its axis
    float swipeTimeLimit = 500;  // ms; a swipe ends in less time than this
    float longTapTime = 2000;    // ms; a touch at least this long is a long tap, unless a swipe
    float tapDelay = 250;        // ms from a tap-like touch's end to the tap judgement
    engine::Vec2 beganPoint, movedPoint, endedPoint;
    bool touchMoved = false;
    int64_t touchStartTime = 0;  // millisecondNow() when the current touch began
    int tapCount = 0;            // tap-like touches awaiting judgement; 0 when none is pending
};
