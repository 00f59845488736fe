/*
 * Owns at most one touch, alive from press to release or cancel; its existence is the pressed
 * state.
 */
#include "host/desktop/MouseTouch.h"

namespace desktop {

void MouseTouch::dispatch(engine::TouchPhase phase) { dispatcher_.dispatch(phase, engine::TouchSet{finger_.get()}); }

void MouseTouch::down(engine::Vec2 p) {
    if (finger_) return;
    finger_ = std::make_unique<engine::Touch>(0, p);
    dispatch(engine::TouchPhase::Began);
}

void MouseTouch::move(engine::Vec2 p) {
    if (!finger_) return;
    finger_->moveTo(p);
    dispatch(engine::TouchPhase::Moved);
}

void MouseTouch::up(engine::Vec2 p) {
    if (!finger_) return;
    finger_->moveTo(p);
    dispatch(engine::TouchPhase::Ended);
    // Freed only after the dispatch, because the set passed along holds a raw pointer to it.
    finger_.reset();
}

void MouseTouch::cancel() {
    if (!finger_) return;
    dispatch(engine::TouchPhase::Cancelled);
    finger_.reset();
}

}  // namespace desktop
