// The action base classes. An action runs on one target node: it starts
// (captures what it needs), steps by the frame's ticks, and stops when it is
// done or stopped. Interval actions map their elapsed time to a progress t in
// [0, 1] and call update(t); game code may derive its own interval actions
// (start, update, stop, clone, reverse).
#pragma once

#include "engine/core/Ref.h"
#include "engine/core/Ticks.h"

namespace engine {

// The node an action runs on. The timing layer only passes it along; the
// actions that move, scale or fade it (actions/) live above the scene.
class Node;

class Action : public Ref {
public:
    static constexpr int kInvalidTag = -1;

    virtual void startWithTarget(Node* target);
    // Runs when the action ends or is stopped explicitly; freeing a scene skips it.
    virtual void stop();
    virtual void step(Ticks dt) = 0;
    virtual bool isDone() const = 0;
    // A fresh copy, autoreleased.
    virtual Action* clone() const = 0;

    Node* getTarget() const { return target_; }
    int getTag() const { return tag_; }
    void setTag(int tag) { tag_ = tag; }
    bool isStopped() const { return stopped_; }

protected:
    Node* target_ = nullptr;
    int tag_ = kInvalidTag;
    bool stopped_ = false;
};

// An action with a known duration: instant (0) or interval.
class FiniteTimeAction : public Action {
public:
    float getDuration() const { return static_cast<float>(secondsFromTicks(duration_)); }
    Ticks durationTicks() const { return duration_; }
    virtual Ticks elapsedTicks() const = 0;
    Ticks remainingTicks() const { return duration_ - elapsedTicks(); }
    // Applies progress t (0 start, 1 end; eases may go beyond).
    virtual void update(float t) = 0;
    FiniteTimeAction* clone() const override = 0;
    // The action that undoes this one, autoreleased; null where there is none.
    virtual FiniteTimeAction* reverse() const = 0;

protected:
    Ticks duration_ = 0;
};

class ActionInterval : public FiniteTimeAction {
public:
    bool initWithDuration(float seconds);
    void startWithTarget(Node* target) override;
    void step(Ticks dt) override;
    bool isDone() const override { return started_ && elapsed_ >= duration_; }
    Ticks elapsedTicks() const override { return elapsed_; }
    float getElapsed() const { return static_cast<float>(secondsFromTicks(elapsed_)); }
    void update(float) override {}

protected:
    Ticks elapsed_ = 0;
    bool started_ = false;
};

class ActionInstant : public FiniteTimeAction {
public:
    void startWithTarget(Node* target) override;
    void step(Ticks) override;
    bool isDone() const override { return done_; }
    Ticks elapsedTicks() const override { return 0; }

protected:
    bool done_ = false;
};

}  // namespace engine
