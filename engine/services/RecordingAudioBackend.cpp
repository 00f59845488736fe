/*
 * Models audio playback as bookkeeping on the virtual clock, with no sound. An effect's play time
 * is the time saved at the last pause plus the current run, and whether it has finished is worked
 * out when asked.
 */
#include "engine/services/RecordingAudioBackend.h"

namespace engine {

void RecordingAudioBackend::setDuration(const std::string& file, Ticks length) { durations_[file] = length; }

void RecordingAudioBackend::playMusic(const std::string& file, const std::string&, bool loop) {
    music_ = file;
    musicLoops_ = loop;
}

void RecordingAudioBackend::stopMusic() { music_.reset(); }

bool RecordingAudioBackend::playEffect(EffectId id, const std::string& file, const std::string&, bool loop) {
    // Finished effects stay in the map until this sweep, which keeps it from growing with each one
    // played.
    std::erase_if(effects_, [this](const auto& entry) { return !isPlaying(entry.second); });
    effects_[id] = Effect{file, loop, 0, Clock::now()};
    return true;
}

void RecordingAudioBackend::stopEffect(EffectId id) { effects_.erase(id); }

void RecordingAudioBackend::stopAllEffects() { effects_.clear(); }

Ticks RecordingAudioBackend::playedSoFar(const Effect& e) const {
    return paused_ ? e.played : e.played + (Clock::now() - e.runningSince);
}

bool RecordingAudioBackend::isEffectPlaying(EffectId id) const {
    auto it = effects_.find(id);
    return it != effects_.end() && isPlaying(it->second);
}

bool RecordingAudioBackend::isPlaying(const Effect& e) const {
    auto length = durations_.find(e.file);
    if (e.loop || length == durations_.end()) return true;
    return playedSoFar(e) < length->second;
}

void RecordingAudioBackend::pauseAllEffects() {
    if (paused_) return;
    // Must come before paused_ is set, after which playedSoFar returns only the saved time.
    // Started at 10 and paused at 40, an effect saves 30; resumed at 90, it has played 60 at 120.
    for (auto& [id, e] : effects_) e.played = playedSoFar(e);
    paused_ = true;
}

void RecordingAudioBackend::resumeAllEffects() {
    if (!paused_) return;
    paused_ = false;
    for (auto& [id, e] : effects_) e.runningSince = Clock::now();
}

}  // namespace engine
