// The audio back end with no sound: it keeps what would be playing, for tests
// and the headless host. Effects play until stopped unless told how long
// their file lasts; then a one-shot effect finishes after that much virtual
// time (time spent paused does not count).
#pragma once

#include <map>
#include <optional>
#include <string>

#include "engine/core/Ticks.h"
#include "engine/services/AudioBackend.h"

namespace engine {

class RecordingAudioBackend : public AudioBackend {
public:
    // One-shot effects of `file` finish `length` ticks after they start.
    void setDuration(const std::string& file, Ticks length);

    void playMusic(const std::string& file, const std::string& path, bool loop) override;
    void stopMusic() override;
    void setMusicVolume(float volume) override { musicVolume_ = volume; }

    bool playEffect(EffectId id, const std::string& file, const std::string& path, bool loop) override;
    void stopEffect(EffectId id) override;
    void stopAllEffects() override;
    bool isEffectPlaying(EffectId id) const override;
    void setEffectVolume(float volume) override { effectVolume_ = volume; }
    void pauseAllEffects() override;
    void resumeAllEffects() override;

    // The music playing now (file as given), if any.
    std::optional<std::string> music() const { return music_; }
    bool musicLoops() const { return musicLoops_; }
    float musicVolume() const { return musicVolume_; }
    float effectVolume() const { return effectVolume_; }
    bool effectsPaused() const { return paused_; }

private:
    struct Effect {
        std::string file;
        bool loop;
        Ticks played = 0;        // time played before the current run
        Ticks runningSince = 0;  // start of the current run (when not paused)
    };
    Ticks playedSoFar(const Effect& e) const;
    bool isPlaying(const Effect& e) const;

    std::map<std::string, Ticks> durations_;
    std::map<EffectId, Effect> effects_;  // started and not stopped; may have finished
    std::optional<std::string> music_;
    bool musicLoops_ = false;
    float musicVolume_ = 1.0f;
    float effectVolume_ = 1.0f;
    bool paused_ = false;
};

}  // namespace engine
