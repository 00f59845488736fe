// Follows the first finger down until it lifts, so that a second finger on
// the screen changes nothing in a tap-or-drag verdict or a drag.
//
//   bool ccTouchBegan(Touch* t, Event*) { if (!first.began(t)) return true; ... }
//   void ccTouchEnded(Touch* t, Event*) { if (!first.lifted(t)) return; ... }
#pragma once

#include <optional>

#include "engine/input/Touch.h"

class FirstFinger {
public:
    // True when `touch` is now the first finger: none was down, or it is the
    // one that was (a finger cannot go down twice, so its earlier touch ended unseen).
    bool began(const engine::Touch* touch) {
        if (id_ && *id_ != touch->getID()) return false;
        id_ = touch->getID();
        return true;
    }
    bool is(const engine::Touch* touch) const { return id_ && *id_ == touch->getID(); }
    // True when `touch` is the first finger, which is then no longer down.
    bool lifted(const engine::Touch* touch) {
        if (!is(touch)) return false;
        id_.reset();
        return true;
    }
    // The first finger's touch in `touches`, or null.
    engine::Touch* in(const engine::TouchSet& touches) const {
        for (engine::Touch* touch : touches)
            if (is(touch)) return touch;
        return nullptr;
    }
    // Forgets the finger (its handler will not see it lift).
    void forget() { id_.reset(); }

private:
    std::optional<int> id_;
};
