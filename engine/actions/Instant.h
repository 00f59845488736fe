// Instant actions: call-backs, show and hide, place, flips.
#pragma once

#include <functional>

#include "engine/core/Geometry.h"
#include "engine/timing/Action.h"

namespace engine {

class CallFunc : public ActionInstant {
public:
    static CallFunc* create(std::function<void()> fn);
    void update(float) override {
        // An empty std::function throws bad_function_call when called, so an action made without
        // one does nothing.
        if (fn_) fn_();
    }
    CallFunc* clone() const override { return create(fn_); }
    // A call-back has no opposite, so the reversed action calls the same function again.
    CallFunc* reverse() const override { return create(fn_); }

private:
    std::function<void()> fn_;
};

// A call-back handed the action's target.
class CallFuncN : public ActionInstant {
public:
    static CallFuncN* create(std::function<void(Node*)> fn);
    void update(float) override {
        // target_ is read when the action fires, so one function can serve several nodes through
        // clones.
        if (fn_) fn_(target_);
    }
    CallFuncN* clone() const override { return create(fn_); }
    CallFuncN* reverse() const override { return create(fn_); }

private:
    std::function<void(Node*)> fn_;
};

class Show : public ActionInstant {
public:
    static Show* create();
    void update(float) override;
    Show* clone() const override { return create(); }
    // Returns the base type because Hide is not declared yet here, and an override's narrower
    // return type must be a complete class.
    ActionInstant* reverse() const override;
};

class Hide : public ActionInstant {
public:
    static Hide* create();
    void update(float) override;
    Hide* clone() const override { return create(); }
    ActionInstant* reverse() const override;
};

class ToggleVisibility : public ActionInstant {
public:
    static ToggleVisibility* create();
    void update(float) override;
    ToggleVisibility* clone() const override { return create(); }
    // Toggling is its own opposite: visible to hidden, then back to visible.
    ToggleVisibility* reverse() const override { return create(); }
};

class Place : public ActionInstant {
public:
    static Place* create(Vec2 position);
    void update(float) override;
    Place* clone() const override { return create(position_); }
    // The place the node came from is not kept, so the reverse puts it at position_ too.
    Place* reverse() const override { return create(position_); }

private:
    Vec2 position_;
};

// Flips a sprite's picture (other nodes are left alone).
class FlipX : public ActionInstant {
public:
    static FlipX* create(bool flip);
    void update(float) override;
    FlipX* clone() const override { return create(flip_); }
    // The reverse carries the opposite flag, create(true) giving create(false); it does not look
    // up how the sprite was before.
    FlipX* reverse() const override { return create(!flip_); }

private:
    bool flip_ = false;
};

class FlipY : public ActionInstant {
public:
    static FlipY* create(bool flip);
    void update(float) override;
    FlipY* clone() const override { return create(flip_); }
    FlipY* reverse() const override { return create(!flip_); }

private:
    bool flip_ = false;
};

}  // namespace engine
