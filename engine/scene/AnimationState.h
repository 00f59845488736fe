// Which animations a skeleton instance plays: numbered tracks, each with a
// current entry and a queue. There is no mixing: the current entry of each
// track is applied alone, tracks in ascending order (a later track wins
// where two key the same value).
//
// The rules:
// - setAnimation replaces the track's current entry at once and drops its queue.
// - addAnimation queues an entry behind the track's last one. A delay of 0 (or
//   less) starts it when the entry before it has played its duration, or, for
//   a looping entry, its current pass; on a track with nothing playing or
//   queued it starts at once. A positive delay counts from the start of the
//   entry before it (a moment already past starts it at once); on an idle
//   track it counts from the call. Every switch carries the frame's
//   remaining time over, so a queue plays without drift.
// - addEmptyAnimation queues an empty entry the same way; when it is reached
//   the track becomes empty and stops applying (the pose keeps its last
//   values). Entries behind it follow it as behind any entry of length 0.
// - clearTrack empties the track and its queue (the pose keeps its values).
// - A finished one-shot stays current and holds its last pose.
// - An unknown animation name is logged and the call ignored.
// - The time scale multiplies every step of every track.
//
//   AnimationState state(data);
//   state.setAnimation(0, "walk", true);
//   state.addAnimation(0, "jump", false, 0);   // after the current walk pass
//   state.update(kTicksPerFrame);
//   state.apply(pose);
#pragma once

#include <deque>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/SkeletonData.h"
#include "engine/core/Ticks.h"

namespace engine {

class SkeletonPose;

// What a track plays or has queued (tests and diagnostics).
struct TrackEntryInfo {
    std::string name;  // empty for an empty entry
    bool loop = false;
    bool empty = false;
    double time = 0;   // seconds played (current entry)
    double delay = 0;  // seconds after the start of the entry before it (queued entry)
};

class AnimationState {
public:
    explicit AnimationState(std::shared_ptr<const SkeletonData> data);

    // False (logged) when the skeleton has no such animation.
    bool setAnimation(int track, std::string_view name, bool loop);
    bool addAnimation(int track, std::string_view name, bool loop, float delay);
    void addEmptyAnimation(int track, float delay);
    void clearTrack(int track);
    void clearTracks();

    void setTimeScale(float scale) { timeScale_ = scale; }
    float timeScale() const { return timeScale_; }

    // Advances every track by dt times the time scale, starting queued entries that are due.
    void update(Ticks dt);
    // Sets the current entries' values on the pose (call the pose's world update after).
    void apply(SkeletonPose& pose) const;

    std::optional<TrackEntryInfo> current(int track) const;
    std::vector<TrackEntryInfo> queued(int track) const;

private:
    struct Entry {
        const SkeletonAnimation* animation = nullptr;  // null: the empty entry
        bool loop = false;
        double delay = 0;  // scaled ticks after the previous entry's start
    };
    struct Track {
        std::optional<Entry> current;
        std::deque<Entry> queue;
        double elapsed = 0;  // scaled ticks since the current entry (or the last reached) started
        bool idle() const { return !current && queue.empty(); }
    };

    const SkeletonAnimation* find(std::string_view name) const;
    void enqueue(int track, const SkeletonAnimation* animation, bool loop, float delay);
    static double durationTicks(const SkeletonAnimation* animation);
    static TrackEntryInfo info(const Entry& e);

    std::shared_ptr<const SkeletonData> data_;
    std::map<int, Track> tracks_;
    float timeScale_ = 1;
};

}  // namespace engine
