// An interval action that plays a sound effect: when it starts on its node it
// plays its file once, and when it stops (its duration has run, its sequence
// moved on, or it was stopped) it stops that effect. It changes nothing on
// the node; its duration bounds how long the sound may play and delays what
// follows it in a sequence.
//
//   node->runAction(engine::Sequence::create({
//       engine::DelayTime::create(1.0f), SoundAction::create("snore.mp3", 2.5f), next}));
#pragma once

#include <string>

#include "engine/timing/Action.h"

class SoundAction : public engine::ActionInterval {
public:
    static SoundAction* create(const std::string& fileName, float duration);
    ~SoundAction() override;
    void startWithTarget(engine::Node* target) override;
    void stop() override;
    // A new sound action with the same file and duration.
    SoundAction* reverse() const override;

    virtual const std::string& getFileName() const { return fileName; }
    // The audio engine's id of the effect the latest start played; 0 before any start.
    virtual unsigned int getID() const { return soundId; }
    virtual bool init(const std::string& file, float duration);
    // A new sound action with the same file and duration.
    SoundAction* clone() const override;

private:
    std::string fileName;
    unsigned int soundId = 0;
};
