// Runs every action of every node. Actions of nodes outside the running
// scene are paused; an action run during a frame first steps on the next.
// A target is known by its address and kept alive while its action steps;
// the node that runs an action starts it on itself (Node::runAction).
#pragma once

#include <cstddef>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Ticks.h"
#include "engine/timing/Action.h"

namespace engine {

class ActionManager {
public:
    static ActionManager& shared();

    // Takes `action` on for `target`; false (logged) when it already runs. The caller
    // then starts it on the target at once (it captures its start values then).
    bool addAction(Action* action, Ref* target, bool paused);
    // Removes without calling stop (a freed scene's actions).
    void removeAllActionsFromTarget(Ref* target);
    // Stops (calls stop) and removes.
    void stopAllActionsFromTarget(Ref* target);
    void stopAction(Action* action);
    void stopActionByTag(int tag, const Ref* target);
    // Removes the first action with `tag` without calling stop.
    void removeActionByTag(int tag, const Ref* target);
    Action* getActionByTag(int tag, const Ref* target) const;
    size_t numberOfRunningActions(const Ref* target) const;
    size_t runningCount() const;
    void pauseTarget(Ref* target);
    void resumeTarget(Ref* target);

    void update(Ticks dt);
    void reset();
    // True while an action steps if game code run by that step has stopped or
    // removed it, or paused its node: composite actions then go no further.
    bool stepHalted() const;

private:
    struct Entry {
        Ref* target;
        Action* action;  // retained
        bool paused;
        Ticks countFrom;  // the clock when it was added or last resumed: it runs from then
        bool dead = false;
    };
    void kill(Entry& e, bool callStop);
    void killByTag(int tag, const Ref* target, bool callStop);
    void purge();

    std::vector<Entry> entries_;
    int updating_ = 0;
    bool needsPurge_ = false;
    static constexpr size_t kNone = static_cast<size_t>(-1);
    size_t stepping_ = kNone;  // the entry whose action is stepping
};

}  // namespace engine
