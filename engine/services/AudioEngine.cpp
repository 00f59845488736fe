#include "engine/services/AudioEngine.h"

#include "engine/core/FileUtils.h"
#include "engine/core/Log.h"
#include "engine/core/Trace.h"
#include "engine/services/RecordingAudioBackend.h"

namespace engine {

std::optional<std::string> resolveSoundFile(const std::string& file) {
    std::optional<std::string> path = FileUtils::findResource(file);
    if (!path) logOnce("missing sound file: " + file);
    return path;
}

AudioEngine::AudioEngine() : backend_(std::make_unique<RecordingAudioBackend>()) {}

AudioEngine::~AudioEngine() = default;

// Null falls back to a recording back end, so backend_ is never null. The stored volumes are
// passed on so that a swap keeps them; music is not restarted, so music_ is cleared.
void AudioEngine::setBackend(std::unique_ptr<AudioBackend> backend) {
    backend_ = backend ? std::move(backend) : std::make_unique<RecordingAudioBackend>();
    backend_->setMusicVolume(musicVolume_);
    backend_->setEffectVolume(effectVolume_);
    music_.reset();
}

void AudioEngine::playBackgroundMusic(const std::string& file, bool loop) {
    std::optional<std::string> path = resolveSoundFile(file);
    Json event = {{"file", file}, {"loop", loop}};
    if (!path) event["missing"] = true;
    Trace::shared().emit("music", event);
    if (path) {
        backend_->playMusic(file, *path, loop);
        music_ = Music{file, loop};
    } else {
        // A missing file also ends the music that was playing, so music_ never names a track that
        // was replaced.
        backend_->stopMusic();
        music_.reset();
    }
}

void AudioEngine::stopBackgroundMusic() {
    // With no current music the event still goes out, with a null file.
    Json event = music_ ? Json{{"file", music_->file}, {"loop", music_->loop}}
                        : Json{{"file", nullptr}, {"loop", false}};
    Trace::shared().emit("music_stop", event);
    backend_->stopMusic();
    music_.reset();
}

void AudioEngine::setBackgroundMusicVolume(float volume) {
    musicVolume_ = volume;
    Trace::shared().emit("music_volume", {{"value", volume}});
    backend_->setMusicVolume(volume);
}

EffectId AudioEngine::playEffect(const std::string& file, bool loop) {
    // Counting up before use makes the first id 1. Id and name are stored before the file is
    // resolved, so a missing sound also takes an id and a later stopEffect can trace its name.
    EffectId id = ++lastId_;
    effectFiles_[id] = file;
    std::optional<std::string> path = resolveSoundFile(file);
    Json event = {{"file", file}, {"id", id}, {"loop", loop}};
    if (!path) event["missing"] = true;
    Trace::shared().emit("effect", event);
    // A back end that refuses the effect is only logged; the caller gets the id either way.
    if (path && !backend_->playEffect(id, file, *path, loop)) log("sound effect %s could not be played", file.c_str());
    return id;
}

void AudioEngine::stopEffect(EffectId id) {
    auto it = effectFiles_.find(id);
    // An id never handed out, 0 included, stops here. Finished ids stay in effectFiles_ and do
    // reach the back end, which has to ignore them.
    if (it == effectFiles_.end()) {
        Trace::shared().emit("effect_stop", {{"id", id}, {"file", nullptr}});
        return;
    }
    Trace::shared().emit("effect_stop", {{"id", id}, {"file", it->second}});
    backend_->stopEffect(id);
}

void AudioEngine::stopAllEffects() {
    Trace::shared().emit("stop_all_effects");
    backend_->stopAllEffects();
}

bool AudioEngine::isEffectPlaying(EffectId id) const { return backend_->isEffectPlaying(id); }

void AudioEngine::setEffectsVolume(float volume) {
    effectVolume_ = volume;
    Trace::shared().emit("effect_volume", {{"value", volume}});
    backend_->setEffectVolume(volume);
}

void AudioEngine::pauseAllEffects() { backend_->pauseAllEffects(); }

void AudioEngine::resumeAllEffects() { backend_->resumeAllEffects(); }

}  // namespace engine
