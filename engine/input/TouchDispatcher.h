// Hands touches to their handlers. Single-touch (targeted) handlers run
// first, by ascending priority, the most recently registered first among
// equals; a handler that claims a touch gets its moves and end, and if it
// swallows, the touch goes no further. What is left goes to the all-at-once
// (standard) handlers. Registrations changed during a dispatch apply after
// it. Whoever owns the scenes turns dispatch off while a scene change runs
// (the director, during a transition); nothing is dispatched then.
#pragma once

#include <cstdint>
#include <set>
#include <vector>

#include "engine/input/Touch.h"

namespace engine {

class TargetedTouchDelegate {
public:
    virtual ~TargetedTouchDelegate() = default;
    // True claims the touch: its moves and its end then come here too.
    virtual bool ccTouchBegan(Touch*, Event*) { return false; }
    virtual void ccTouchMoved(Touch*, Event*) {}
    virtual void ccTouchEnded(Touch*, Event*) {}
    virtual void ccTouchCancelled(Touch*, Event*) {}
};

class StandardTouchDelegate {
public:
    virtual ~StandardTouchDelegate() = default;
    virtual void ccTouchesBegan(const TouchSet&, Event*) {}
    virtual void ccTouchesMoved(const TouchSet&, Event*) {}
    virtual void ccTouchesEnded(const TouchSet&, Event*) {}
    virtual void ccTouchesCancelled(const TouchSet&, Event*) {}
};

enum class TouchPhase { Began, Moved, Ended, Cancelled };

class TouchDispatcher {
public:
    static TouchDispatcher& shared();

    // `owner` identifies the registration for removal (the layer itself).
    void addTargetedDelegate(TargetedTouchDelegate* d, int priority, bool swallows, const void* owner);
    void addStandardDelegate(StandardTouchDelegate* d, int priority, const void* owner);
    // Withdraws every registration of `owner` (after the dispatch, if one runs).
    void removeDelegate(const void* owner);
    // The owner is going away: its registrations are dead at once.
    void forgetDelegate(const void* owner);
    void removeAll();

    void dispatch(TouchPhase phase, const TouchSet& touches);
    // Off: dispatch() does nothing (registrations still change).
    void setDispatching(bool on) { dispatching_ = on; }
    size_t handlerCount() const;
    bool isRegistered(const void* owner) const;

private:
    struct Handler {
        TargetedTouchDelegate* targeted = nullptr;
        StandardTouchDelegate* standard = nullptr;
        const void* owner = nullptr;
        int priority = 0;
        bool swallows = false;
        uint64_t order = 0;
        std::set<int> claimed;
        bool dead = false;
    };
    void insert(Handler h);
    void applyPending();

    std::vector<Handler> targeted_, standard_;
    std::vector<Handler> pendingAdds_;
    std::vector<const void*> pendingRemovals_;
    bool locked_ = false;
    bool dispatching_ = true;
    uint64_t nextOrder_ = 0;
};

class KeypadDelegate {
public:
    virtual ~KeypadDelegate() = default;
    virtual void keyBackClicked() {}
    virtual void keyMenuClicked() {}
};

// The back key goes to every registered delegate, in registration order;
// nothing goes while dispatch is off.
class KeypadDispatcher {
public:
    static KeypadDispatcher& shared();

    void addDelegate(KeypadDelegate* d);
    void removeDelegate(KeypadDelegate* d);
    void forgetDelegate(KeypadDelegate* d);
    void dispatchBack();
    void dispatchMenu();
    void removeAll();
    void setDispatching(bool on) { dispatching_ = on; }
    bool isRegistered(const KeypadDelegate* d) const;

private:
    struct Entry {
        KeypadDelegate* delegate;
        bool dead = false;
    };
    void dispatch(void (KeypadDelegate::*key)());
    void applyPending();
    std::vector<Entry> delegates_;
    std::vector<KeypadDelegate*> pendingAdds_, pendingRemovals_;
    bool locked_ = false;
    bool dispatching_ = true;
};

}  // namespace engine
