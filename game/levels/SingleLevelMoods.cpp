/*
 * Runs one step of a mood loop: it clears the characters, draws a random entry, plays it and
 * schedules the next step on cast.rearm. The two flags carry the current mood from step to step,
 * and lastEffectId carries the sound to stop. The level fills the cast and both sets before the
 * first step, and gets the entry back to act on its remaining fields, such as echo.
 */
#include "levels/SingleLevelMoods.h"

#include "engine/actions/Composite.h"
#include "engine/actions/Instant.h"
#include "engine/core/Random.h"
#include "engine/scene/SkeletonNode.h"
#include "engine/services/AudioEngine.h"

using namespace engine;

namespace single_level {

const MoodEntry& MoodLoop::step(Mood mood, const std::function<void()>& again) {
    bool idle = mood == Mood::Idle;
    const MoodStepCast& steps = idle ? cast.idle : cast.sad;
    // Read before the flags are rewritten. On the very first step both are false, so it does not
    // count as a change of mood.
    bool tookOver = idle ? sadFlag : idleFlag;
    idleFlag = idle;
    sadFlag = !idle;
    if (tookOver)
        for (SkeletonNode* copy : steps.resetOnChange) {
            if (steps.changeReset == PoseReset::Bones) copy->setBonesToSetupPose();
            else copy->setToSetupPose();
        }

    for (const MoodCopy& copy : steps.cleared) {
        // The pending next step is an action of cast.rearm, so that copy must be listed here with
        // stopsActions set, or the other mood's loop keeps running beside this one.
        if (copy.stopsActions) copy.node->stopAllActions();
        copy.node->clearTrack(0);
        copy.node->addEmptyAnimation(0);
    }
    for (SkeletonNode* copy : steps.bonesEveryStep) copy->setBonesToSetupPose();
    if (cast.stopsLastEffect) AudioEngine::shared().stopEffect(lastEffectId);

    std::span<const MoodEntry> set = idle ? idleSet : sadSet;
    // The set must not be empty, since the remainder by zero is undefined.
    const MoodEntry& entry = set[arc4random() % set.size()];
    for (size_t c = 0; c < cast.characters.size(); ++c) {
        const MoodAnimation& animation = entry.animations[c];
        if (!animation.name) continue;
        for (SkeletonNode* copy : cast.characters[c]) {
            copy->setAnimation(0, animation.name, animation.loop);
            if (animation.followUp) copy->addAnimation(0, animation.followUp, false, 0);
            if (animation.followUp2) copy->addAnimation(0, animation.followUp2, false, 0);
        }
    }
    if (entry.sound) {
        EffectId id = AudioEngine::shared().playEffect(entry.sound);
        if (entry.keepsSoundId) lastEffectId = id;
    }
    cast.rearm->runAction(Sequence::create({DelayTime::create(entry.nextStep), CallFunc::create(again)}));
    return entry;
}

}  // namespace single_level
