/*
 * Drives the two copies of a character in step and runs its idle cycles and sad spells from tables
 * the levels supply. A sad spell raises the flag and queues a looping animation; cheerUp lowers
 * the flag and replaces that loop with the idle one. Both copies must be set before any of this
 * runs, because the pointers are used unchecked.
 */
#include "levels/Levels912Characters.h"

#include "engine/core/Random.h"
#include "engine/scene/SkeletonNode.h"
#include "engine/services/AudioEngine.h"

using namespace engine;

namespace single_level {
namespace {

void play(const char* sound) {
    if (sound) AudioEngine::shared().playEffect(sound);
}

}  // namespace

void CharacterPair::set(const char* animation, bool loop) const {
    left->setAnimation(0, animation, loop);
    right->setAnimation(0, animation, loop);
}

void CharacterPair::queue(const char* animation, bool loop) const { queueEach(animation, animation, loop); }

void CharacterPair::queueEach(const char* leftAnimation, const char* rightAnimation, bool loop) const {
    left->addAnimation(0, leftAnimation, loop, 0);
    right->addAnimation(0, rightAnimation, loop, 0);
}

bool CharacterPair::cheerUp(const char* idle, ClearOrder order) {
    if (sadFlag != 1) return false;
    sadFlag = 0;
    left->setToSetupPose();
    right->setToSetupPose();
    SkeletonNode* first = order == ClearOrder::RightFirst ? right : left;
    SkeletonNode* second = order == ClearOrder::RightFirst ? left : right;
    // Without clearing, the idle animation would queue behind the sad one instead of taking over.
    first->clearTrack(0);
    second->clearTrack(0);
    queue(idle, true);
    return true;
}

const CycleStep* advanceCycle(CharacterPair& pair, std::span<const CycleStep> steps) {
    int n = static_cast<int>(steps.size());
    // Also covers an empty table, where n is 0 and the modulo below would divide by zero.
    if (pair.expressionStep < 1 || pair.expressionStep > n) return nullptr;
    const CycleStep& step = steps[static_cast<size_t>(pair.expressionStep - 1)];
    // Steps count from 1: with three steps, 1 goes to 2, 2 to 3, and 3 back to 1.
    pair.expressionStep = pair.expressionStep % n + 1;
    play(step.sound);
    pair.queue(step.animation, step.loop);
    return &step;
}

const SadChoice& playOneOf(const CharacterPair& pair, std::span<const SadChoice> choices, const char* loop) {
    // `choices` must not be empty, and its table must outlive the returned reference, which points
    // into it.
    const SadChoice& choice = choices[arc4random() % choices.size()];
    play(choice.sound);
    // Without a left one-shot neither copy plays one, even if a right one is given.
    if (choice.oneShot)
        pair.queueEach(choice.oneShot, choice.rightOneShot ? choice.rightOneShot : choice.oneShot, false);
    pair.queue(loop, true);
    return choice;
}

const SadChoice& turnSad(CharacterPair& pair, std::span<const SadChoice> choices, const char* sadLoop) {
    pair.sadFlag = 1;
    return playOneOf(pair, choices, sadLoop);
}

}  // namespace single_level
