#include "engine/actions/Composite.h"

#include <algorithm>

namespace engine {
namespace {

std::vector<FiniteTimeAction*> retainAll(const std::vector<FiniteTimeAction*>& in) {
    std::vector<FiniteTimeAction*> out;
    for (FiniteTimeAction* a : in)
        if (a) {
            a->retain();
            out.push_back(a);
        }
    return out;
}

void releaseAll(std::vector<FiniteTimeAction*>& actions) {
    for (FiniteTimeAction* a : actions) a->release();
    actions.clear();
}

template <class T>
T* autoreleased(T* object) {
    object->autorelease();
    return object;
}

}  // namespace

// ---- Sequence

Sequence* Sequence::create(std::initializer_list<FiniteTimeAction*> actions) {
    return create(std::vector<FiniteTimeAction*>(actions));
}

Sequence* Sequence::create(const std::vector<FiniteTimeAction*>& actions) {
    auto* s = new Sequence();
    s->actions_ = retainAll(actions);
    for (FiniteTimeAction* a : s->actions_) s->duration_ += a->durationTicks();
    return autoreleased(s);
}

Sequence::~Sequence() { releaseAll(actions_); }

void Sequence::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    index_ = 0;
    childStarted_ = false;
}

void Sequence::step(Ticks dt) {
    Ticks left = std::max<Ticks>(0, dt);
    elapsed_ = std::min(duration_, elapsed_ + left);
    while (index_ < actions_.size()) {
        FiniteTimeAction* current = actions_[index_];
        if (!childStarted_) {
            current->startWithTarget(target_);
            childStarted_ = true;
        }
        Ticks room = current->remainingTicks();
        if (left < room) {
            current->step(left);
            return;
        }
        current->step(room);
        left -= room;
        if (stopped_) return;  // the step's game code stopped this sequence
        current->stop();
        ++index_;
        childStarted_ = false;
        if (stopped_) return;
    }
}

void Sequence::update(float t) {
    Ticks target = static_cast<Ticks>(std::clamp(t, 0.0f, 1.0f) * static_cast<double>(duration_));
    if (target > elapsed_) step(target - elapsed_);
}

void Sequence::stop() {
    if (childStarted_ && index_ < actions_.size()) actions_[index_]->stop();
    childStarted_ = false;
    ActionInterval::stop();
}

Sequence* Sequence::clone() const {
    std::vector<FiniteTimeAction*> copies;
    for (FiniteTimeAction* a : actions_) copies.push_back(a->clone());
    return create(copies);
}

Sequence* Sequence::reverse() const {
    std::vector<FiniteTimeAction*> copies;
    for (auto it = actions_.rbegin(); it != actions_.rend(); ++it) copies.push_back((*it)->reverse());
    return create(copies);
}

// ---- Spawn

Spawn* Spawn::create(std::initializer_list<FiniteTimeAction*> actions) {
    return create(std::vector<FiniteTimeAction*>(actions));
}

Spawn* Spawn::create(const std::vector<FiniteTimeAction*>& actions) {
    auto* s = new Spawn();
    s->actions_ = retainAll(actions);
    for (FiniteTimeAction* a : s->actions_) s->duration_ = std::max(s->duration_, a->durationTicks());
    return autoreleased(s);
}

Spawn::~Spawn() { releaseAll(actions_); }

void Spawn::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    finished_.assign(actions_.size(), false);
    for (FiniteTimeAction* a : actions_) a->startWithTarget(target);
}

void Spawn::step(Ticks dt) {
    dt = std::max<Ticks>(0, dt);
    elapsed_ = std::min(duration_, elapsed_ + dt);
    for (size_t i = 0; i < actions_.size(); ++i) {
        if (finished_[i]) continue;
        FiniteTimeAction* a = actions_[i];
        a->step(std::min(dt, a->remainingTicks()));
        if (stopped_) return;
        if (a->isDone()) {
            finished_[i] = true;
            a->stop();
        }
    }
}

void Spawn::update(float t) {
    Ticks target = static_cast<Ticks>(std::clamp(t, 0.0f, 1.0f) * static_cast<double>(duration_));
    if (target > elapsed_) step(target - elapsed_);
}

void Spawn::stop() {
    for (size_t i = 0; i < actions_.size(); ++i)
        if (i < finished_.size() && !finished_[i]) {
            finished_[i] = true;
            actions_[i]->stop();
        }
    ActionInterval::stop();
}

Spawn* Spawn::clone() const {
    std::vector<FiniteTimeAction*> copies;
    for (FiniteTimeAction* a : actions_) copies.push_back(a->clone());
    return create(copies);
}

Spawn* Spawn::reverse() const {
    std::vector<FiniteTimeAction*> copies;
    for (FiniteTimeAction* a : actions_) copies.push_back(a->reverse());
    return create(copies);
}

// ---- Repeat

Repeat* Repeat::create(FiniteTimeAction* action, unsigned times) {
    auto* r = new Repeat();
    r->inner_ = action;
    action->retain();
    r->times_ = times;
    r->duration_ = action->durationTicks() * times;
    return autoreleased(r);
}

Repeat::~Repeat() {
    if (inner_) inner_->release();
}

void Repeat::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    done_ = 0;
    if (times_ > 0) inner_->startWithTarget(target);
}

void Repeat::step(Ticks dt) {
    Ticks left = std::max<Ticks>(0, dt);
    elapsed_ = std::min(duration_, elapsed_ + left);
    while (done_ < times_) {
        Ticks room = inner_->remainingTicks();
        if (left < room) {
            inner_->step(left);
            return;
        }
        inner_->step(room);
        left -= room;
        if (stopped_) return;
        inner_->stop();
        ++done_;
        if (stopped_) return;
        if (done_ < times_) inner_->startWithTarget(target_);
    }
}

void Repeat::update(float t) {
    Ticks target = static_cast<Ticks>(std::clamp(t, 0.0f, 1.0f) * static_cast<double>(duration_));
    if (target > elapsed_) step(target - elapsed_);
}

void Repeat::stop() {
    if (started_ && done_ < times_) inner_->stop();
    done_ = times_;
    ActionInterval::stop();
}

Repeat* Repeat::clone() const { return create(inner_->clone(), times_); }
Repeat* Repeat::reverse() const { return create(inner_->reverse(), times_); }

// ---- RepeatForever

RepeatForever* RepeatForever::create(FiniteTimeAction* action) {
    auto* r = new RepeatForever();
    r->inner_ = action;
    action->retain();
    return autoreleased(r);
}

RepeatForever::~RepeatForever() {
    if (inner_) inner_->release();
}

void RepeatForever::startWithTarget(Node* target) {
    Action::startWithTarget(target);
    inner_->startWithTarget(target);
}

void RepeatForever::step(Ticks dt) {
    Ticks left = std::max<Ticks>(0, dt);
    // A zero-length body runs once a frame rather than forever within one.
    bool zeroLength = inner_->durationTicks() == 0;
    for (;;) {
        Ticks room = inner_->remainingTicks();
        if (left < room) {
            inner_->step(left);
            return;
        }
        inner_->step(room);
        left -= room;
        if (stopped_) return;
        inner_->stop();
        if (stopped_) return;
        inner_->startWithTarget(target_);  // extra time carries over into the next pass
        if (zeroLength) return;
    }
}

void RepeatForever::stop() {
    if (!stopped_) inner_->stop();
    Action::stop();
}

RepeatForever* RepeatForever::clone() const { return create(inner_->clone()); }

// ---- DelayTime

DelayTime* DelayTime::create(float seconds) {
    auto* d = new DelayTime();
    d->initWithDuration(seconds);
    return autoreleased(d);
}

}  // namespace engine
