// Actions made of actions: sequence, spawn, repeat n times, repeat forever,
// and the delay. Time carries over exactly from one child to the next, and
// zero-length children run in the same frame as the step that reaches them.
#pragma once

#include <initializer_list>
#include <vector>

#include "engine/timing/Action.h"

namespace engine {

class Sequence : public ActionInterval {
public:
    // Null entries are skipped, so a list may end early with nullptr.
    static Sequence* create(std::initializer_list<FiniteTimeAction*> actions);
    static Sequence* create(const std::vector<FiniteTimeAction*>& actions);
    ~Sequence() override;
    void startWithTarget(Node* target) override;
    void step(Ticks dt) override;
    void update(float t) override;
    void stop() override;
    // Done once every child has run and stopped.
    bool isDone() const override { return started_ && index_ >= actions_.size(); }
    Sequence* clone() const override;
    Sequence* reverse() const override;

private:
    std::vector<FiniteTimeAction*> actions_;  // retained
    size_t index_ = 0;
    bool childStarted_ = false;
};

class Spawn : public ActionInterval {
public:
    static Spawn* create(std::initializer_list<FiniteTimeAction*> actions);
    static Spawn* create(const std::vector<FiniteTimeAction*>& actions);
    ~Spawn() override;
    void startWithTarget(Node* target) override;
    void step(Ticks dt) override;
    void update(float t) override;
    void stop() override;
    bool isDone() const override;
    Spawn* clone() const override;
    Spawn* reverse() const override;

private:
    std::vector<FiniteTimeAction*> actions_;
    std::vector<bool> finished_;
};

class Repeat : public ActionInterval {
public:
    // A null action repeats nothing: the repeat is done at once.
    static Repeat* create(FiniteTimeAction* action, unsigned times);
    void startWithTarget(Node* target) override;
    void step(Ticks dt) override;
    void update(float t) override;
    void stop() override;
    bool isDone() const override { return started_ && done_ >= times_; }
    Repeat* clone() const override;
    Repeat* reverse() const override;

private:
    RefPtr<FiniteTimeAction> inner_;
    unsigned times_ = 0;
    unsigned done_ = 0;
    bool innerRunning_ = false;  // started and not yet stopped
};

class RepeatForever : public Action {
public:
    // A null action repeats nothing: the action runs, doing nothing, until stopped.
    static RepeatForever* create(FiniteTimeAction* action);
    void startWithTarget(Node* target) override;
    void step(Ticks dt) override;
    void stop() override;
    bool isDone() const override { return false; }
    RepeatForever* clone() const override;
    FiniteTimeAction* getInnerAction() const { return inner_.get(); }

private:
    RefPtr<FiniteTimeAction> inner_;
    bool innerRunning_ = false;
};

class DelayTime : public ActionInterval {
public:
    static DelayTime* create(float seconds);
    DelayTime* clone() const override { return create(getDuration()); }
    DelayTime* reverse() const override { return create(getDuration()); }
};

}  // namespace engine
