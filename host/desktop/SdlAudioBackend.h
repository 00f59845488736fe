// The desktop's audio back end on SDL2_mixer: music streamed with
// Mix_LoadMUS, effects loaded once per file with Mix_LoadWAV (WAV and MP3)
// and played on mixer channels. SDL_AUDIODRIVER=dummy runs it with no sound
// device (CI).
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/services/AudioBackend.h"

struct Mix_Chunk;
struct _Mix_Music;

namespace engine {

class SdlAudioBackend : public AudioBackend {
public:
    // Opens the audio device; null (logged) when SDL audio or the mixer cannot start.
    static std::unique_ptr<SdlAudioBackend> open();
    ~SdlAudioBackend() override;
    SdlAudioBackend(const SdlAudioBackend&) = delete;
    SdlAudioBackend& operator=(const SdlAudioBackend&) = delete;

    void playMusic(const std::string& file, const std::string& path, bool loop) override;
    void stopMusic() override;
    void setMusicVolume(float volume) override;

    bool playEffect(EffectId id, const std::string& file, const std::string& path, bool loop) override;
    void stopEffect(EffectId id) override;
    void stopAllEffects() override;
    bool isEffectPlaying(EffectId id) const override;
    void setEffectVolume(float volume) override;
    void pauseAllEffects() override;
    void resumeAllEffects() override;

private:
    SdlAudioBackend() = default;
    // The channel playing `id` now, or -1 (finished, stopped, or the channel moved on).
    int channelOf(EffectId id) const;

    std::map<std::string, Mix_Chunk*> chunks_;  // by resolved path
    _Mix_Music* music_ = nullptr;
    std::vector<EffectId> channelOwner_;  // the id last started on each channel
    int effectVolume_ = 128;
    bool paused_ = false;
};

}  // namespace engine
