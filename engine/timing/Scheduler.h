// Timed callbacks of nodes (a target is known by its address and kept alive
// while its callback runs): every frame, fixed interval, one-shot, repeat
// count with delay. Timers keep their remainder, so an interval of 1 s made
// at 3.0 s fires at 4.0, 5.0, ... exactly. Callbacks run in the order they
// were scheduled and may schedule or unschedule anything, themselves included;
// a schedule made during a frame first counts time from the next frame.
#pragma once

#include <climits>
#include <cstddef>
#include <functional>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Ticks.h"
#include "engine/timing/Selector.h"

namespace engine {

class Scheduler {
public:
    static constexpr unsigned kRepeatForever = UINT_MAX - 1;
    using Callback = std::function<void(float)>;

    static Scheduler& shared();

    // Schedules `callback` on `target`: first after `delay` (or one interval
    // when delay is 0 and interval is not), then every `interval`, `repeat`
    // more times. A key still scheduled on the same target keeps its schedule
    // and its time; only its interval is replaced.
    void schedule(Ref* target, const SelectorKey& key, Callback callback, Ticks interval, unsigned repeat, Ticks delay,
                  bool paused);
    void unschedule(Ref* target, const SelectorKey& key);
    void unscheduleAll(Ref* target);
    bool isScheduled(const Ref* target, const SelectorKey& key) const;
    void pauseTarget(Ref* target);
    void resumeTarget(Ref* target);

    // Advances every unpaused timer by dt and fires those that are due.
    void update(Ticks dt);
    size_t scheduledCount() const;
    // Drops every schedule (tests).
    void reset();

private:
    struct Entry {
        Ref* target;
        SelectorKey key;
        Callback callback;
        Ticks interval;
        unsigned repeat;  // firings left after the next one; kRepeatForever never runs out
        Ticks delay;
        Ticks elapsed = 0;
        bool waitingDelay;
        bool paused;
        Ticks countFrom = 0;  // the clock when it was made or last resumed: it counts from then
        bool dead = false;
    };
    Entry* find(const Ref* target, const SelectorKey& key);
    const Entry* find(const Ref* target, const SelectorKey& key) const;
    void purge();

    std::vector<Entry> entries_;
    int updating_ = 0;
    bool needsPurge_ = false;
};

}  // namespace engine
