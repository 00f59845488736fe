/*
 * Keeps, for each track, the time since its current entry started and a queue whose delays count
 * from the start of the entry before. enqueue settles each delay when the entry is added, update
 * moves the time on and makes the switches, and apply only reads the result. Times are doubles in
 * scaled ticks; seconds appear only at the interface.
 */
#include "engine/scene/AnimationState.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/scene/SkeletonPose.h"

namespace engine {
namespace {

// Times are kept in scaled ticks as doubles; a switch due within this much is taken.
constexpr double kEpsilonTicks = 1e-6;

double ticksOf(double seconds) { return std::round(seconds * kTicksPerSecond); }

}  // namespace

AnimationState::AnimationState(std::shared_ptr<const SkeletonData> data) : data_(std::move(data)) {}

// The precision argument bounds the print, as a string_view need not end in a null character.
const SkeletonAnimation* AnimationState::find(std::string_view name) const {
    const SkeletonAnimation* a = data_->findAnimation(name);
    if (!a) log("skeleton animation \"%.*s\" not found", static_cast<int>(name.size()), name.data());
    return a;
}

// Whole ticks, so that lengths such as 0.1 s end on the frame that reaches them.
double AnimationState::durationTicks(const SkeletonAnimation* animation) {
    return animation ? ticksOf(animation->duration) : 0.0;
}

bool AnimationState::setAnimation(int track, std::string_view name, bool loop) {
    const SkeletonAnimation* a = find(name);
    if (!a) return false;
    Track& t = tracks_[track];
    t.current = Entry{a, loop, 0};
    t.queue.clear();
    t.elapsed = 0;
    return true;
}

bool AnimationState::addAnimation(int track, std::string_view name, bool loop, float delay) {
    const SkeletonAnimation* a = find(name);
    if (!a) return false;
    enqueue(track, a, loop, delay);
    return true;
}

void AnimationState::addEmptyAnimation(int track, float delay) { enqueue(track, nullptr, false, delay); }

// Turns the requested delay into ticks after the previous entry's start. On an idle track a delay
// of 0 skips the queue, and an empty entry then changes nothing.
void AnimationState::enqueue(int track, const SkeletonAnimation* animation, bool loop, float delay) {
    Track& t = tracks_[track];
    double d = delay > 0 ? ticksOf(delay) : 0.0;
    if (t.idle()) {
        t.elapsed = 0;
        if (d <= 0) {
            if (animation) t.current = Entry{animation, loop, 0};
            return;
        }
    } else if (!t.queue.empty()) {
        // Behind an entry that has not started: its first pass.
        if (d <= 0) d = durationTicks(t.queue.back().animation);
    } else {
        // Behind the entry playing now.
        const Entry& cur = *t.current;
        // A 60-tick loop at elapsed 130 is in its third pass, so the switch falls at 60 * (2 + 1)
        // = 180. The epsilon counts a pass that is a rounding error short of its end as finished.
        // Taking the maximum with elapsed keeps a moment already past from starting the new entry
        // partway through: a delay of 10 at elapsed 40 becomes 40.
        double length = durationTicks(cur.animation);
        if (d > 0) d = std::max(d, t.elapsed);
        else if (cur.loop && length > 0) d = length * (std::floor(t.elapsed / length + kEpsilonTicks / length) + 1);
        else d = std::max(length, t.elapsed);
    }
    t.queue.push_back(Entry{animation, loop, d});
}

void AnimationState::clearTrack(int track) { tracks_.erase(track); }

void AnimationState::clearTracks() { tracks_.clear(); }

void AnimationState::update(Ticks dt) {
    // The scale as set, without the float's binary tail (0.8f is 0.800000012),
    // so that scaled frames add up to whole lengths.
    double scale = std::round(static_cast<double>(timeScale_) * 1e6) / 1e6;
    double step = static_cast<double>(dt) * scale;
    for (auto& [index, t] : tracks_) {
        if (t.idle()) continue;
        t.elapsed += step;
        // Loops because one step can pass several entries. Going from 55 to 65 against a delay of
        // 60 starts the next entry at 5, and that remainder is tested against the entry behind it.
        while (!t.queue.empty() && t.elapsed >= t.queue.front().delay - kEpsilonTicks) {
            Entry next = t.queue.front();
            t.queue.pop_front();
            // The epsilon can take a switch slightly early, which would leave a tiny negative time
            // without the clamp.
            t.elapsed = std::max(0.0, t.elapsed - next.delay);
            if (next.animation) t.current = next;
            else t.current.reset();
        }
    }
}

// Elapsed time is not wrapped here; a looping entry's time keeps growing and goes to the pose with
// the loop flag.
void AnimationState::apply(SkeletonPose& pose) const {
    for (const auto& [index, t] : tracks_)
        if (t.current) pose.apply(*t.current->animation, t.elapsed / kTicksPerSecond, t.current->loop);
}

TrackEntryInfo AnimationState::info(const Entry& e) {
    TrackEntryInfo i;
    i.empty = e.animation == nullptr;
    if (e.animation) i.name = e.animation->name;
    i.loop = e.loop;
    i.delay = e.delay / kTicksPerSecond;
    return i;
}

std::optional<TrackEntryInfo> AnimationState::current(int track) const {
    auto it = tracks_.find(track);
    if (it == tracks_.end() || !it->second.current) return std::nullopt;
    TrackEntryInfo i = info(*it->second.current);
    i.time = it->second.elapsed / kTicksPerSecond;
    // The stored delay refers to the entry before, which no longer matters once this one plays.
    i.delay = 0;
    return i;
}

std::vector<TrackEntryInfo> AnimationState::queued(int track) const {
    std::vector<TrackEntryInfo> out;
    auto it = tracks_.find(track);
    if (it != tracks_.end())
        for (const Entry& e : it->second.queue) out.push_back(info(e));
    return out;
}

}  // namespace engine
