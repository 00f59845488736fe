/*
 * Runs composite actions by sharing out each step's ticks among their children. The sequence and
 * the two repeats pass time through runChild, which starts, steps and stops one child and leaves
 * the unused ticks for the next, while a spawn offers the same ticks to all its children. Child
 * calls can run game code that stops the composite or its node's actions, so the step code checks
 * halted after them and returns without going on. Flags that say a child is running change before
 * the child is stopped, so a nested stop does not stop it twice.
 */
#include "engine/actions/Composite.h"

#include <algorithm>

#include "engine/timing/ActionManager.h"

namespace engine {
namespace {

// Game code run by a child (a call-back) has stopped this action, or removed
// or paused its node: the composite goes no further in this step.
bool halted(const Action* composite) { return composite->isStopped() || ActionManager::shared().stepHalted(); }

// Children usually arrive autoreleased, so each is retained here to outlive the pool; releaseAll
// in the destructor gives back exactly these references.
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

// Finished means the child ran out its time and was stopped, so the next may start. Paused means
// the ticks ran out first, and Halted that game code intervened; on either, callers return at
// once.
enum class ChildStep { Finished, Paused, Halted };

// Gives `child` up to `left` ticks of time, starting it first if it is not
// running; a child that uses up its time is stopped, and `left` keeps what is
// over for whatever comes next.
ChildStep runChild(const Action* owner, FiniteTimeAction* child, bool& running, Ticks& left, Ticks* ownerElapsed) {
    if (!running) {
        // Set before the start, so that if the start runs game code that stops the owner, the
        // owner's stop sees this child as running and stops it too.
        running = true;
        child->startWithTarget(owner->getTarget());
        if (halted(owner)) return ChildStep::Halted;
    }
    Ticks room = child->remainingTicks();
    // With 5 ticks left and room for 3, the child takes 3, finishes and leaves 2. With 2 left it
    // takes both and pauses. A zero-length child has room 0, takes 0 and finishes even when
    // nothing is left.
    Ticks used = std::min(left, room);
    child->step(used);
    if (ownerElapsed) *ownerElapsed += used;
    left -= used;
    if (halted(owner)) return ChildStep::Halted;
    if (used < room) return ChildStep::Paused;
    running = false;
    child->stop();
    return halted(owner) ? ChildStep::Halted : ChildStep::Finished;
}

// An eased or otherwise remapped progress t, turned into the ticks still to run.
Ticks ticksToReach(float t, Ticks duration, Ticks elapsed) {
    // Progress 0.5 of 100 ticks with 30 elapsed gives 20. Progress 0.2 gives 0, since a composite
    // cannot run backwards when a curve dips; the clamp cuts off overshoot. The product is taken
    // in double to keep large tick counts accurate.
    Ticks target = static_cast<Ticks>(std::clamp(t, 0.0f, 1.0f) * static_cast<double>(duration));
    return target > elapsed ? target - elapsed : 0;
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
    // The loop goes on with no ticks left, so zero-length children run in the step that reaches
    // them. For lengths 2, 0 and 3, a step of 4 finishes the first two and leaves the third 1 tick
    // short.
    while (index_ < actions_.size()) {
        if (runChild(this, actions_[index_], childStarted_, left, &elapsed_) != ChildStep::Finished) return;
        ++index_;
    }
}

// Serves callers that drive by progress, such as an ease. The step adds to elapsed_, so the next
// call asks only for the difference.
void Sequence::update(float t) {
    if (Ticks more = ticksToReach(t, duration_, elapsed_)) step(more);
}

void Sequence::stop() {
    if (childStarted_ && index_ < actions_.size()) {
        childStarted_ = false;  // first, so that a stop that stops this sequence runs once
        actions_[index_]->stop();
    }
    ActionInterval::stop();
}

Sequence* Sequence::clone() const {
    std::vector<FiniteTimeAction*> copies;
    for (FiniteTimeAction* a : actions_) copies.push_back(a->clone());
    return create(copies);
}

// Both the order and each child are reversed, so the last child's reverse comes first.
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
    // All children start before any of them steps, so none starts from values another has already
    // changed.
    for (FiniteTimeAction* a : actions_) a->startWithTarget(target);
}

void Spawn::step(Ticks dt) {
    dt = std::max<Ticks>(0, dt);
    elapsed_ = std::min(duration_, elapsed_ + dt);
    for (size_t i = 0; i < actions_.size(); ++i) {
        if (finished_[i]) continue;
        FiniteTimeAction* a = actions_[i];
        // Each child gets at most what it has left: for lengths 2 and 5, a step of 3 finishes the
        // first and leaves the second 2 to go.
        a->step(std::min(dt, a->remainingTicks()));
        if (halted(this)) return;
        if (a->isDone()) {
            finished_[i] = true;
            a->stop();
            if (halted(this)) return;
        }
    }
}

bool Spawn::isDone() const {
    // all_of is true for an empty list, so started_ keeps an unstarted spawn from counting as
    // done; an empty one is done once started.
    return started_ && std::all_of(finished_.begin(), finished_.end(), [](bool f) { return f; });
}

void Spawn::update(float t) {
    if (Ticks more = ticksToReach(t, duration_, elapsed_)) step(more);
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
    // Zero passes for a null action also keeps the start and step code from touching inner_.
    r->times_ = action ? times : 0;
    r->duration_ = action ? action->durationTicks() * times : 0;
    return autoreleased(r);
}

void Repeat::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    done_ = 0;
    innerRunning_ = false;
    if (times_ > 0) {
        innerRunning_ = true;
        inner_->startWithTarget(target);
    }
}

void Repeat::step(Ticks dt) {
    Ticks left = std::max<Ticks>(0, dt);
    // runChild clears innerRunning_ after a full pass and starts the body again on the next turn.
    // With a body of 4 ticks, a step of 10 completes two passes and puts 2 ticks into the third.
    while (done_ < times_) {
        if (runChild(this, inner_.get(), innerRunning_, left, &elapsed_) != ChildStep::Finished) return;
        ++done_;
    }
}

void Repeat::update(float t) {
    if (Ticks more = ticksToReach(t, duration_, elapsed_)) step(more);
}

void Repeat::stop() {
    done_ = times_;
    if (innerRunning_) {
        innerRunning_ = false;
        inner_->stop();
    }
    ActionInterval::stop();
}

Repeat* Repeat::clone() const { return create(inner_ ? inner_->clone() : nullptr, times_); }
Repeat* Repeat::reverse() const { return create(inner_ ? inner_->reverse() : nullptr, times_); }

// ---- RepeatForever

RepeatForever* RepeatForever::create(FiniteTimeAction* action) {
    auto* r = new RepeatForever();
    r->inner_ = action;
    return autoreleased(r);
}

void RepeatForever::startWithTarget(Node* target) {
    Action::startWithTarget(target);
    if (!inner_) return;
    innerRunning_ = true;
    inner_->startWithTarget(target);
}

void RepeatForever::step(Ticks dt) {
    if (!inner_) return;
    Ticks left = std::max<Ticks>(0, dt);
    // A zero-length body runs once a frame rather than forever within one.
    bool zeroLength = inner_->durationTicks() == 0;
    for (;;) {
        if (runChild(this, inner_.get(), innerRunning_, left, nullptr) != ChildStep::Finished) return;
        // Extra time carries over into the next pass, which starts now.
        innerRunning_ = true;
        // Started here even with no ticks left, so the new pass takes its start values in this
        // frame. innerRunning_ is already true, which keeps runChild from starting it a second
        // time.
        inner_->startWithTarget(target_);
        if (zeroLength || halted(this)) return;
    }
}

void RepeatForever::stop() {
    if (innerRunning_) {
        innerRunning_ = false;
        inner_->stop();
    }
    Action::stop();
}

RepeatForever* RepeatForever::clone() const { return create(inner_ ? inner_->clone() : nullptr); }

// ---- DelayTime

DelayTime* DelayTime::create(float seconds) {
    auto* d = new DelayTime();
    d->initWithDuration(seconds);
    return autoreleased(d);
}

}  // namespace engine
