#include "engine/timing/Scheduler.h"

#include <algorithm>

namespace engine {

Scheduler::Entry* Scheduler::find(const Ref* target, const SelectorKey& key) {
    for (Entry& e : entries_)
        if (!e.dead && e.target == target && e.key == key) return &e;
    return nullptr;
}

const Scheduler::Entry* Scheduler::find(const Ref* target, const SelectorKey& key) const {
    return const_cast<Scheduler*>(this)->find(target, key);
}

void Scheduler::schedule(Ref* target, const SelectorKey& key, Callback callback, Ticks interval, unsigned repeat,
                         Ticks delay, bool paused) {
    if (Entry* existing = find(target, key)) {
        existing->interval = interval;
        return;
    }
    Entry e{target, key, std::move(callback), interval, repeat, delay, 0, delay > 0, paused, Clock::now()};
    entries_.push_back(std::move(e));
}

void Scheduler::unschedule(Ref* target, const SelectorKey& key) {
    if (Entry* e = find(target, key)) {
        e->dead = true;
        needsPurge_ = true;
    }
    if (!updating_) purge();
}

void Scheduler::unscheduleAll(Ref* target) {
    for (Entry& e : entries_)
        if (e.target == target && !e.dead) {
            e.dead = true;
            needsPurge_ = true;
        }
    if (!updating_) purge();
}

bool Scheduler::isScheduled(const Ref* target, const SelectorKey& key) const { return find(target, key) != nullptr; }

void Scheduler::pauseTarget(Ref* target) {
    for (Entry& e : entries_)
        if (e.target == target) e.paused = true;
}

void Scheduler::resumeTarget(Ref* target) {
    for (Entry& e : entries_)
        if (e.target == target && e.paused) {
            e.paused = false;
            e.countFrom = Clock::now();
        }
}

void Scheduler::update(Ticks dt) {
    ++updating_;
    // Schedules added by the callbacks below sit past `count` and wait for the next frame.
    // So do schedules made or resumed at this very time (by the frame's actions):
    // they have had none of this frame's time.
    const size_t count = entries_.size();
    const Ticks now = Clock::now();
    for (size_t i = 0; i < count; ++i) {
        if (entries_[i].dead || entries_[i].paused) continue;
        if (dt > 0 && entries_[i].countFrom == now) continue;
        entries_[i].elapsed += dt;
        for (;;) {
            Entry& e = entries_[i];  // re-taken: callbacks may grow the vector
            if (e.dead || e.paused) break;
            Ticks due = e.waitingDelay ? e.delay : e.interval;
            if (e.elapsed < due) break;
            bool everyFrame = !e.waitingDelay && e.interval == 0;
            float seconds = static_cast<float>(secondsFromTicks(everyFrame ? dt : due));
            e.elapsed = everyFrame ? 0 : e.elapsed - due;
            e.waitingDelay = false;
            bool last = e.repeat == 0;
            if (!last && e.repeat != kRepeatForever) --e.repeat;
            if (last) {
                e.dead = true;
                needsPurge_ = true;
            }
            Ref* target = e.target;
            Callback callback = e.callback;  // the entry may be overwritten while it runs
            target->retain();
            callback(seconds);
            target->release();
            // Every-frame callbacks (also one whose delay just ended) run once a frame.
            if (last || entries_[i].interval == 0) break;  // re-taken: the vector may have grown
        }
    }
    --updating_;
    if (!updating_) purge();
}

void Scheduler::purge() {
    if (!needsPurge_) return;
    std::erase_if(entries_, [](const Entry& e) { return e.dead; });
    needsPurge_ = false;
}

size_t Scheduler::scheduledCount() const {
    return static_cast<size_t>(std::count_if(entries_.begin(), entries_.end(), [](const Entry& e) { return !e.dead; }));
}

void Scheduler::reset() {
    entries_.clear();
    needsPurge_ = false;
}

}  // namespace engine
