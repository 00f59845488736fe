/*
 * Actions that do their whole work in one update call on the target. The factories build an
 * autoreleased object and then fill in its settings. Show and Hide reverse into each other.
 */
#include "engine/actions/Instant.h"

#include "engine/scene/Sprite.h"

namespace engine {
namespace {
// The caller gets an autoreleased object and must retain it to keep it longer.
template <class T>
T* make() {
    auto* a = new T();
    a->autorelease();
    return a;
}
}  // namespace

CallFunc* CallFunc::create(std::function<void()> fn) {
    auto* a = make<CallFunc>();
    a->fn_ = std::move(fn);
    return a;
}

CallFuncN* CallFuncN::create(std::function<void(Node*)> fn) {
    auto* a = make<CallFuncN>();
    a->fn_ = std::move(fn);
    return a;
}

Show* Show::create() { return make<Show>(); }
void Show::update(float) { target_->setVisible(true); }
ActionInstant* Show::reverse() const { return Hide::create(); }

Hide* Hide::create() { return make<Hide>(); }
void Hide::update(float) { target_->setVisible(false); }
ActionInstant* Hide::reverse() const { return Show::create(); }

ToggleVisibility* ToggleVisibility::create() { return make<ToggleVisibility>(); }
// Reads the visibility when it runs, so the outcome depends on what earlier actions left behind.
void ToggleVisibility::update(float) { target_->setVisible(!target_->isVisible()); }

Place* Place::create(Vec2 position) {
    auto* a = make<Place>();
    a->position_ = position;
    return a;
}
void Place::update(float) { target_->setPosition(position_); }

FlipX* FlipX::create(bool flip) {
    auto* a = make<FlipX>();
    a->flip_ = flip;
    return a;
}
void FlipX::update(float) {
    // The cast yields null for a node that is no Sprite, and the action then does nothing.
    if (auto* s = dynamic_cast<Sprite*>(target_)) s->setFlipX(flip_);
}

FlipY* FlipY::create(bool flip) {
    auto* a = make<FlipY>();
    a->flip_ = flip;
    return a;
}
void FlipY::update(float) {
    if (auto* s = dynamic_cast<Sprite*>(target_)) s->setFlipY(flip_);
}

}  // namespace engine
