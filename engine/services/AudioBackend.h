// What actually makes (or models) the sound behind the audio engine. The
// engine hands out effect ids, traces and resolves files; a back end only
// plays files that exist. Two back ends: RecordingAudioBackend (tests, the
// headless host) and SdlAudioBackend (the desktop).
#pragma once

#include <string>

namespace engine {

using EffectId = unsigned int;

class AudioBackend {
public:
    virtual ~AudioBackend() = default;

    // `file` is the name the caller gave, `path` the file found under the resource root.
    virtual void playMusic(const std::string& file, const std::string& path, bool loop) = 0;
    virtual void stopMusic() = 0;
    virtual void setMusicVolume(float volume) = 0;

    // Starts an effect under a fresh id; returns false when it could not be played.
    virtual bool playEffect(EffectId id, const std::string& file, const std::string& path, bool loop) = 0;
    // Stops the effect if it still plays; a finished id must leave every other sound alone.
    virtual void stopEffect(EffectId id) = 0;
    virtual void stopAllEffects() = 0;
    virtual bool isEffectPlaying(EffectId id) const = 0;
    virtual void setEffectVolume(float volume) = 0;
    virtual void pauseAllEffects() = 0;
    virtual void resumeAllEffects() = 0;
};

}  // namespace engine
