/*
 * Ties a sound effect to the life of an interval action: starting plays the file and stores the
 * effect's id, and stopping hands that id back to the audio engine.
 */
#include "ui/SoundAction.h"

#include "engine/services/AudioEngine.h"

using namespace engine;

SoundAction* SoundAction::create(const std::string& fileName, float duration) {
    return createWithInit<SoundAction>(fileName, duration);
}

SoundAction::~SoundAction() = default;

bool SoundAction::init(const std::string& file, float duration) {
    if (!initWithDuration(duration)) return false;
    fileName = file;
    return true;
}

void SoundAction::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    // Replaced on each start, so stop() ends the latest effect.
    soundId = AudioEngine::shared().playEffect(fileName, false);
}

void SoundAction::stop() {
    ActionInterval::stop();
    AudioEngine::shared().stopEffect(soundId);
}

SoundAction* SoundAction::reverse() const { return create(fileName, getDuration()); }

SoundAction* SoundAction::clone() const { return create(fileName, getDuration()); }
