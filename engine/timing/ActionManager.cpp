/*
 * Keeps the actions in one list, in the order they were added, and steps them from update().
 * Stopping or removing only marks an entry dead; purge() erases it, waiting for the outermost
 * update() to end when one is running, so that the loop's indexes stay valid. Each entry owns one
 * reference to its action, taken in addAction() and dropped in purge(), while the target is a
 * plain pointer retained only during a step.
 */
#include "engine/timing/ActionManager.h"

#include <algorithm>

#include "engine/core/Log.h"

namespace engine {

bool ActionManager::addAction(Action* action, Ref* target, bool paused) {
    // Dead entries are passed over, so an action stopped earlier in this frame can be added again;
    // the old and the new entry each hold their own reference.
    for (const Entry& e : entries_)
        if (!e.dead && e.action == action) {
            log("action already running; the second run is ignored");
            return false;
        }
    action->retain();
    entries_.push_back({target, action, paused, Clock::now()});
    return true;
}

// Marking the entry dead before stop() keeps stop() from running twice if game code inside it
// stops the same action again. `e` must not be used after that call, which may grow the vector.
void ActionManager::kill(Entry& e, bool callStop) {
    if (e.dead) return;
    e.dead = true;
    needsPurge_ = true;
    if (callStop) e.action->stop();
}

void ActionManager::removeAllActionsFromTarget(Ref* target) {
    for (Entry& e : entries_)
        if (e.target == target) kill(e, false);
    if (!updating_) purge();
}

void ActionManager::stopAllActionsFromTarget(Ref* target) {
    // stop() may run game code that adds actions: walk by index.
    for (size_t i = 0; i < entries_.size(); ++i)
        if (entries_[i].target == target) kill(entries_[i], true);
    if (!updating_) purge();
}

void ActionManager::stopAction(Action* action) {
    for (size_t i = 0; i < entries_.size(); ++i)
        if (entries_[i].action == action && !entries_[i].dead) {
            kill(entries_[i], true);
            // addAction() allows one live entry per action, so there is no second match to look
            // for.
            break;
        }
    if (!updating_) purge();
}

void ActionManager::stopActionByTag(int tag, const Ref* target) { killByTag(tag, target, true); }

void ActionManager::removeActionByTag(int tag, const Ref* target) { killByTag(tag, target, false); }

void ActionManager::killByTag(int tag, const Ref* target, bool callStop) {
    for (size_t i = 0; i < entries_.size(); ++i)
        if (!entries_[i].dead && entries_[i].target == target && entries_[i].action->getTag() == tag) {
            kill(entries_[i], callStop);
            break;
        }
    if (!updating_) purge();
}

Action* ActionManager::getActionByTag(int tag, const Ref* target) const {
    for (const Entry& e : entries_)
        if (!e.dead && e.target == target && e.action->getTag() == tag) return e.action;
    return nullptr;
}

// Paused entries count too; only dead ones are left out.
size_t ActionManager::numberOfRunningActions(const Ref* target) const {
    return static_cast<size_t>(std::count_if(entries_.begin(), entries_.end(),
                                             [target](const Entry& e) { return !e.dead && e.target == target; }));
}

size_t ActionManager::runningCount() const {
    return static_cast<size_t>(std::count_if(entries_.begin(), entries_.end(), [](const Entry& e) { return !e.dead; }));
}

void ActionManager::pauseTarget(Ref* target) {
    for (Entry& e : entries_)
        if (e.target == target) e.paused = true;
}

void ActionManager::resumeTarget(Ref* target) {
    for (Entry& e : entries_)
        if (e.target == target && e.paused) {
            // Entries that were not paused keep their countFrom, so resuming a running target does
            // not cost its actions a frame.
            e.paused = false;
            e.countFrom = Clock::now();
        }
}

bool ActionManager::stepHalted() const {
    return stepping_ != kNone && (entries_[stepping_].dead || entries_[stepping_].paused);
}

void ActionManager::update(Ticks dt) {
    ++updating_;
    // Actions run during this frame (past `count`, or added or resumed at this
    // very time by the actions before them) first step on the next frame.
    const size_t count = entries_.size();
    const Ticks now = Clock::now();
    for (size_t i = 0; i < count; ++i) {
        if (entries_[i].dead || entries_[i].paused) continue;
        // A dt of 0 bypasses this test, so an entry added at this very time can still step.
        if (dt > 0 && entries_[i].countFrom == now) continue;
        Ref* target = entries_[i].target;
        Action* action = entries_[i].action;
        // The step may free the node (a callback removing it); keep both alive until it returns.
        target->retain();
        action->retain();
        stepping_ = i;
        action->step(dt);
        // The step may have grown entries_, so the entry is looked up again by index below; a
        // reference taken before it could dangle.
        stepping_ = kNone;
        // A step that paused its own node (took it out of the scene) is not done yet.
        if (!entries_[i].dead && !entries_[i].paused && action->isDone()) kill(entries_[i], true);
        action->release();
        target->release();
    }
    --updating_;
    if (!updating_) purge();
}

void ActionManager::purge() {
    if (!needsPurge_) return;
    std::vector<Action*> doomed;
    std::erase_if(entries_, [&doomed](const Entry& e) {
        if (e.dead) doomed.push_back(e.action);
        return e.dead;
    });
    needsPurge_ = false;
    // Released only after the erase, so a destructor that calls back into the manager finds the
    // list already consistent.
    for (Action* a : doomed) a->release();
}

void ActionManager::reset() {
    for (Entry& e : entries_) e.dead = true;
    needsPurge_ = true;
    purge();
}

}  // namespace engine
