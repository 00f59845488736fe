// The audio engine the game calls: background music and sound effects by
// file name (resolved under the resource root), volumes, stop one, stop all.
// Effect ids are never 0 and never reused within a run; stopping 0, an
// unknown or a finished id does nothing. Every call is traced ("effect",
// "effect_stop", "stop_all_effects", "music", "music_stop", "music_volume",
// "effect_volume"). A missing file plays nothing, is logged once, and an
// effect still gets a fresh id. Used on the rendering thread.
//
//   EffectId id = AudioEngine::shared().playEffect("snore.mp3", true);
//   AudioEngine::shared().stopEffect(id);
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>

#include "engine/services/AudioBackend.h"

namespace engine {

class AudioEngine {
public:
    static AudioEngine& shared();

    AudioEngine();
    ~AudioEngine();

    // Replaces the back end (the default is a RecordingAudioBackend); ids keep counting.
    void setBackend(std::unique_ptr<AudioBackend> backend);
    AudioBackend& backend() { return *backend_; }

    void playBackgroundMusic(const std::string& file, bool loop);
    void stopBackgroundMusic();
    void setBackgroundMusicVolume(float volume);
    float backgroundMusicVolume() const { return musicVolume_; }

    EffectId playEffect(const std::string& file, bool loop = false);
    void stopEffect(EffectId id);
    void stopAllEffects();
    bool isEffectPlaying(EffectId id) const;
    void setEffectsVolume(float volume);
    float effectsVolume() const { return effectVolume_; }
    void pauseAllEffects();
    void resumeAllEffects();

private:
    struct Music {
        std::string file;
        bool loop;
    };

    std::unique_ptr<AudioBackend> backend_;
    EffectId lastId_ = 0;
    std::map<EffectId, std::string> effectFiles_;  // every id handed out this run
    std::optional<Music> music_;
    float musicVolume_ = 1.0f;
    float effectVolume_ = 1.0f;
};

// The file a sound name refers to under the resource root; nullopt (logged once)
// when there is no such file or the name is refused (absolute, or climbing out).
std::optional<std::string> resolveSoundFile(const std::string& file);

}  // namespace engine
