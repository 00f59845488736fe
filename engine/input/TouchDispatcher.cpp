/*
 * Delivers touches and keys to registered delegates. A touch goes first to the targeted handlers,
 * one at a time in priority order, and what they do not swallow goes to the standard handlers as a
 * group. Adds and removals requested by a callback are queued while locked_ is set and applied
 * after the walk, whereas a forgotten delegate is marked dead and skipped at once. The keypad
 * dispatcher follows the same scheme without priorities or claims.
 */
#include "engine/input/TouchDispatcher.h"

#include <algorithm>

namespace engine {

void TouchDispatcher::insert(Handler h) {
    auto& list = h.targeted ? targeted_ : standard_;
    // A delegate gets each touch once: registering it again changes nothing.
    for (const Handler& o : list)
        if (!o.dead && o.targeted == h.targeted && o.standard == h.standard) return;
    h.order = ++nextOrder_;
    // Ascending priority; the newest first among equals.
    auto at = std::find_if(list.begin(), list.end(), [&h](const Handler& o) { return o.priority >= h.priority; });
    list.insert(at, std::move(h));
}

void TouchDispatcher::addTargetedDelegate(TargetedTouchDelegate* d, int priority, bool swallows, const void* owner) {
    Handler h;
    h.targeted = d;
    h.owner = owner;
    h.priority = priority;
    h.swallows = swallows;
    if (locked_) pendingAdds_.push_back(std::move(h));
    else insert(std::move(h));
}

void TouchDispatcher::addStandardDelegate(StandardTouchDelegate* d, int priority, const void* owner) {
    Handler h;
    h.standard = d;
    h.owner = owner;
    h.priority = priority;
    if (locked_) pendingAdds_.push_back(std::move(h));
    else insert(std::move(h));
}

// During a dispatch the entry stays in place, so the delegate can still be called for the current
// event and must remain alive until it ends; forgetDelegate is the call for one that is going
// away.
void TouchDispatcher::removeDelegate(const void* owner) {
    if (locked_) {
        pendingRemovals_.push_back(owner);
        // An add queued earlier in the same event is cancelled here, because applyPending runs
        // removals before adds and would otherwise register it after all.
        std::erase_if(pendingAdds_, [owner](const Handler& h) { return h.owner == owner; });
        return;
    }
    std::erase_if(targeted_, [owner](const Handler& h) { return h.owner == owner; });
    std::erase_if(standard_, [owner](const Handler& h) { return h.owner == owner; });
}

// Marking the entry dead stops further calls through its pointer without shifting the list under a
// running dispatch. The entry itself goes now, or in applyPending when locked.
void TouchDispatcher::forgetDelegate(const void* owner) {
    for (auto* list : {&targeted_, &standard_})
        for (Handler& h : *list)
            if (h.owner == owner) h.dead = true;
    std::erase_if(pendingAdds_, [owner](const Handler& h) { return h.owner == owner; });
    if (!locked_) removeDelegate(owner);
}

void TouchDispatcher::removeAll() {
    targeted_.clear();
    standard_.clear();
    pendingAdds_.clear();
    pendingRemovals_.clear();
}

// Must run with locked_ already false, or removeDelegate would append to the very list being
// walked. With removals first, an owner removed and then added again in one event ends up
// registered, in the place its new priority gives.
void TouchDispatcher::applyPending() {
    for (const void* owner : pendingRemovals_) removeDelegate(owner);
    pendingRemovals_.clear();
    std::vector<Handler> adds;
    adds.swap(pendingAdds_);
    for (Handler& h : adds) insert(std::move(h));
    std::erase_if(targeted_, [](const Handler& h) { return h.dead; });
    std::erase_if(standard_, [](const Handler& h) { return h.dead; });
}

void TouchDispatcher::dispatch(TouchPhase phase, const TouchSet& touches) {
    if (!dispatching_ || touches.empty()) return;
    locked_ = true;
    Event event;
    // Starts with all touches and loses the swallowed ones; the caller's set is left unchanged.
    TouchSet remaining = touches;
    for (Touch* touch : touches) {
        for (size_t i = 0; i < targeted_.size(); ++i) {
            Handler& h = targeted_[i];
            if (h.dead) continue;
            bool claimed = false;
            if (phase == TouchPhase::Began) {
                claimed = h.targeted->ccTouchBegan(touch, &event);
                // The callback may have forgotten its own delegate, so the dead flag is checked
                // again before the claim is stored. Later phases of this touch reach only the
                // targeted handlers that stored its ID.
                if (claimed && !targeted_[i].dead) targeted_[i].claimed.insert(touch->getID());
            } else if (h.claimed.count(touch->getID())) {
                claimed = true;
                if (phase == TouchPhase::Moved) h.targeted->ccTouchMoved(touch, &event);
                else {
                    // The claim ends before the callback runs, so a new touch that reuses the ID
                    // starts unclaimed.
                    targeted_[i].claimed.erase(touch->getID());
                    if (phase == TouchPhase::Ended) targeted_[i].targeted->ccTouchEnded(touch, &event);
                    else targeted_[i].targeted->ccTouchCancelled(touch, &event);
                }
            }
            // Swallowing needs a claim. If the first of three handlers claims touch 7 without
            // swallowing and the second claims and swallows it, the third and the standard
            // handlers never see touch 7, while the first two both get its moves.
            if (claimed && targeted_[i].swallows) {
                std::erase(remaining, touch);
                break;
            }
        }
    }
    // Each standard handler gets the remaining touches in one call, and none is called when every
    // touch was swallowed.
    if (!remaining.empty()) {
        for (size_t i = 0; i < standard_.size(); ++i) {
            Handler& h = standard_[i];
            if (h.dead) continue;
            switch (phase) {
                case TouchPhase::Began: h.standard->ccTouchesBegan(remaining, &event); break;
                case TouchPhase::Moved: h.standard->ccTouchesMoved(remaining, &event); break;
                case TouchPhase::Ended: h.standard->ccTouchesEnded(remaining, &event); break;
                case TouchPhase::Cancelled: h.standard->ccTouchesCancelled(remaining, &event); break;
            }
        }
    }
    locked_ = false;
    applyPending();
}

// Counts list entries: one that was forgotten or queued for removal during a dispatch still counts
// until the dispatch ends, and a queued add does not count yet.
size_t TouchDispatcher::handlerCount() const { return targeted_.size() + standard_.size(); }

bool TouchDispatcher::isRegistered(const void* owner) const {
    auto has = [owner](const std::vector<Handler>& list) {
        return std::any_of(list.begin(), list.end(), [owner](const Handler& h) { return h.owner == owner && !h.dead; });
    };
    return has(targeted_) || has(standard_);
}

// ---- keypad

void KeypadDispatcher::addDelegate(KeypadDelegate* d) {
    if (locked_) {
        // Adding cancels a removal queued in the same event, so a delegate that was registered
        // keeps its place; the queued add then finds it present and does nothing.
        std::erase(pendingRemovals_, d);
        pendingAdds_.push_back(d);
        return;
    }
    if (!isRegistered(d)) delegates_.push_back({d});
}

void KeypadDispatcher::removeDelegate(KeypadDelegate* d) {
    if (locked_) {
        // The reverse case: a removal cancels an add queued earlier in this event.
        std::erase(pendingAdds_, d);
        pendingRemovals_.push_back(d);
        return;
    }
    std::erase_if(delegates_, [d](const Entry& e) { return e.delegate == d; });
}

void KeypadDispatcher::forgetDelegate(KeypadDelegate* d) {
    for (Entry& e : delegates_)
        if (e.delegate == d) e.dead = true;
    std::erase(pendingAdds_, d);
    if (!locked_) removeDelegate(d);
}

void KeypadDispatcher::removeAll() {
    delegates_.clear();
    pendingAdds_.clear();
    pendingRemovals_.clear();
}

bool KeypadDispatcher::isRegistered(const KeypadDelegate* d) const {
    // Dead entries do not count, so a new delegate at the same address as a forgotten one can
    // still be added.
    return std::any_of(delegates_.begin(), delegates_.end(),
                       [d](const Entry& e) { return e.delegate == d && !e.dead; });
}

void KeypadDispatcher::dispatch(void (KeypadDelegate::*key)()) {
    if (!dispatching_) return;
    locked_ = true;
    // Every live delegate hears the key, in order of registration; none can stop it from reaching
    // the next.
    for (size_t i = 0; i < delegates_.size(); ++i)
        if (!delegates_[i].dead) (delegates_[i].delegate->*key)();
    locked_ = false;
    applyPending();
}

void KeypadDispatcher::dispatchBack() { dispatch(&KeypadDelegate::keyBackClicked); }
void KeypadDispatcher::dispatchMenu() { dispatch(&KeypadDelegate::keyMenuClicked); }

void KeypadDispatcher::applyPending() {
    for (KeypadDelegate* d : pendingRemovals_) removeDelegate(d);
    pendingRemovals_.clear();
    std::vector<KeypadDelegate*> adds;
    adds.swap(pendingAdds_);
    for (KeypadDelegate* d : adds) addDelegate(d);
    // Dead entries go last, once the queued adds are in; they match by flag, not by pointer, so a
    // new entry with the same address survives.
    std::erase_if(delegates_, [](const Entry& e) { return e.dead; });
}

}  // namespace engine
