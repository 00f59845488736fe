// Runs every action of every node. Actions of nodes outside the running
// scene are paused; an action run during a frame first steps on the next.
#pragma once

#include <cstddef>
#include <vector>

#include "engine/actions/Action.h"
#include "engine/core/Ticks.h"

namespace engine {

class Node;

class ActionManager {
public:
    static ActionManager& shared();

    // Starts `action` on `target` at once (it captures its start values now).
    void addAction(Action* action, Node* target, bool paused);
    // Removes without calling stop (a freed scene's actions).
    void removeAllActionsFromTarget(Node* target);
    // Stops (calls stop) and removes.
    void stopAllActionsFromTarget(Node* target);
    void stopAction(Action* action);
    void stopActionByTag(int tag, const Node* target);
    // Removes the first action with `tag` without calling stop.
    void removeActionByTag(int tag, const Node* target);
    Action* getActionByTag(int tag, const Node* target) const;
    size_t numberOfRunningActions(const Node* target) const;
    size_t runningCount() const;
    void pauseTarget(Node* target);
    void resumeTarget(Node* target);

    void update(Ticks dt);
    void reset();
    // True while an action steps if game code run by that step has stopped or
    // removed it, or paused its node: composite actions then go no further.
    bool stepHalted() const;

private:
    struct Entry {
        Node* target;
        Action* action;  // retained
        bool paused;
        Ticks countFrom;  // the clock when it was added or last resumed: it runs from then
        bool dead = false;
    };
    void kill(Entry& e, bool callStop);
    void killByTag(int tag, const Node* target, bool callStop);
    void purge();

    std::vector<Entry> entries_;
    int updating_ = 0;
    bool needsPurge_ = false;
    static constexpr size_t kNone = static_cast<size_t>(-1);
    size_t stepping_ = kNone;  // the entry whose action is stepping
};

}  // namespace engine
