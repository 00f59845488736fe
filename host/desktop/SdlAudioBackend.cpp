/*
 * Plays one music track at a time and up to 32 overlapping effects through SDL_mixer. open brings
 * up SDL audio and then the mixer, and the destructor takes them down in reverse. playEffect
 * records the id it started in channelOwner_, and channelOf turns an id back into a channel for
 * the stop and query calls. The effect volume and the pause state are remembered so that effects
 * started later follow them.
 */
#include "host/desktop/SdlAudioBackend.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"

namespace engine {
namespace {

constexpr int kChannels = 32;

// Maps a 0 to 1 volume onto the mixer's 0 to 128: 0.5 gives 64, and 2.0 is capped at 128.
int mixerVolume(float volume) {
    if (!(volume > 0.0f)) return 0;  // also NaN
    return std::min(MIX_MAX_VOLUME, static_cast<int>(std::lround(volume * MIX_MAX_VOLUME)));
}

}  // namespace

std::unique_ptr<SdlAudioBackend> SdlAudioBackend::open() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        log("audio: SDL audio could not start: %s", SDL_GetError());
        return nullptr;
    }
    Mix_Init(MIX_INIT_MP3);
    if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        log("audio: the mixer could not open the device: %s", Mix_GetError());
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    std::unique_ptr<SdlAudioBackend> backend(new SdlAudioBackend());
    // Sized by the count the mixer granted; 0 marks a channel that has had no owner yet.
    backend->channelOwner_.assign(static_cast<size_t>(Mix_AllocateChannels(kChannels)), 0);
    return backend;
}

SdlAudioBackend::~SdlAudioBackend() {
    // Playback stops before the sound data is freed, and the data is freed before the mixer
    // closes.
    Mix_HaltChannel(-1);
    Mix_HaltMusic();
    if (music_) Mix_FreeMusic(music_);
    for (auto& [path, chunk] : chunks_)
        if (chunk) Mix_FreeChunk(chunk);
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SdlAudioBackend::playMusic(const std::string& file, const std::string& path, bool loop) {
    stopMusic();
    music_ = Mix_LoadMUS(path.c_str());
    if (!music_) {
        logOnce("audio: cannot load music " + file + ": " + Mix_GetError());
        return;
    }
    // One pass: Mix_PlayMusic plays once for a count of 1; -1 loops for ever.
    if (Mix_PlayMusic(music_, loop ? -1 : 1) != 0) log("audio: cannot play music %s: %s", file.c_str(), Mix_GetError());
}

void SdlAudioBackend::stopMusic() {
    Mix_HaltMusic();
    if (music_) Mix_FreeMusic(music_);
    music_ = nullptr;
}

void SdlAudioBackend::setMusicVolume(float volume) { Mix_VolumeMusic(mixerVolume(volume)); }

bool SdlAudioBackend::playEffect(EffectId id, const std::string& file, const std::string& path, bool loop) {
    auto it = chunks_.find(path);
    if (it == chunks_.end()) {
        Mix_Chunk* loaded = Mix_LoadWAV(path.c_str());
        if (!loaded) logOnce("audio: cannot load sound " + file + ": " + Mix_GetError());
        // A failed load is stored as null too, so a bad path is tried once and later calls return
        // false without touching the disk.
        it = chunks_.emplace(path, loaded).first;
    }
    if (!it->second) return false;
    int channel = Mix_PlayChannel(-1, it->second, loop ? -1 : 0);
    if (channel < 0 || static_cast<size_t>(channel) >= channelOwner_.size()) {
        if (channel >= 0) Mix_HaltChannel(channel);
        return false;
    }
    channelOwner_[static_cast<size_t>(channel)] = id;
    Mix_Volume(channel, effectVolume_);
    // An effect started during a pause is paused at once, and resumeAllEffects lets it run.
    if (paused_) Mix_Pause(channel);
    return true;
}

int SdlAudioBackend::channelOf(EffectId id) const {
    if (id == 0) return -1;
    auto it = std::find(channelOwner_.begin(), channelOwner_.end(), id);
    if (it == channelOwner_.end()) return -1;
    int channel = static_cast<int>(it - channelOwner_.begin());
    // Entries are not cleared when a sound ends, so a stale id has to be checked against the
    // mixer. A paused channel still counts as playing.
    return Mix_Playing(channel) ? channel : -1;
}

void SdlAudioBackend::stopEffect(EffectId id) {
    int channel = channelOf(id);
    if (channel >= 0) Mix_HaltChannel(channel);
}

void SdlAudioBackend::stopAllEffects() { Mix_HaltChannel(-1); }

bool SdlAudioBackend::isEffectPlaying(EffectId id) const { return channelOf(id) >= 0; }

void SdlAudioBackend::setEffectVolume(float volume) {
    effectVolume_ = mixerVolume(volume);
    Mix_Volume(-1, effectVolume_);
}

void SdlAudioBackend::pauseAllEffects() {
    paused_ = true;
    Mix_Pause(-1);
}

void SdlAudioBackend::resumeAllEffects() {
    paused_ = false;
    Mix_Resume(-1);
}

}  // namespace engine
