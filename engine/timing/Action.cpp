/*
 * Starting an action resets its progress, so the same object can run again; each step then turns
 * ticks into update() calls.
 */
#include "engine/timing/Action.h"

#include <algorithm>

namespace engine {

void Action::startWithTarget(Node* target) {
    target_ = target;
    stopped_ = false;
}

void Action::stop() { stopped_ = true; }

bool ActionInterval::initWithDuration(float seconds) {
    duration_ = std::max<Ticks>(0, ticksFromSeconds(seconds));
    return true;
}

void ActionInterval::startWithTarget(Node* target) {
    Action::startWithTarget(target);
    elapsed_ = 0;
    started_ = true;
}

void ActionInterval::step(Ticks dt) {
    // Time never runs backwards or past the end: 90 of 100 ticks plus 20 gives 100, so t ends at
    // exactly 1.
    elapsed_ = std::min(duration_, elapsed_ + std::max<Ticks>(0, dt));
    update(duration_ == 0 ? 1.0f : static_cast<float>(static_cast<double>(elapsed_) / static_cast<double>(duration_)));
}

void ActionInstant::startWithTarget(Node* target) {
    Action::startWithTarget(target);
    done_ = false;
}

void ActionInstant::step(Ticks) {
    if (done_) return;
    done_ = true;
    update(1);
}

}  // namespace engine
