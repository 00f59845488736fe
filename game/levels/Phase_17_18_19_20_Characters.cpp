// The characters of the levels 17-20 scene: the copies each level places,
// the expression steps (a row drawn at random from the idle or the sad set,
// with its sound, queued on both copies, then the set's loop), level 19's
// five-step chain on its four side-view children, and the mood reset with
// which every tap ends the sad mood.
#include "app/Globals.h"
#include "engine/core/Random.h"
#include "engine/scene/SkeletonNode.h"
#include "levels/Phase_17_18_19_20.h"
#include "ui/DesignFactors.h"
#include "ui/SoundAction.h"

using namespace engine;
using namespace Phase_17_18_19_20_data;

namespace {

constexpr float kExpressionEvery = 5.0f;
constexpr float kSoundSeconds = 1.0f;

}  // namespace

// Positions scale by axis. With sx 2 and sy 1.5, level 17's left seated boy at {260, 35} lands at
// {520, 52.5}, and his 0.4 scale becomes 0.8 by 0.6. A row marked mean uses one factor for both
// axes, so equal x and y scales stay equal.
void Phase_17_18_19_20::addCharacterRows() {
    DesignFactors f = DesignFactors::current();
    for (const SkeletonRow& row : level->characters) {
        SkeletonNode* character = SkeletonNode::create(row.skeleton, row.atlas, 1.0f);
        if (row.scale.mean) character->setScale(row.scale.xy.x * f.mean, row.scale.xy.y * f.mean);
        else character->setScale(row.scale.xy.x * f.sx, row.scale.xy.y * f.sy);
        character->setTimeScale(row.timeScale);
        character->setPosition({row.at.x * f.sx, row.at.y * f.sy});
        addChild(character, row.z);
        if (row.start == FirstAnimation::QueuedLooping) character->addAnimation(0, row.animation, true, 0);
        if (row.start == FirstAnimation::ClearedLooping) {
            character->clearTrack(0);
            character->setAnimation(0, row.animation, true);
        }
        // A second row with the same slot and side would replace the pointer and leave the earlier
        // node on screen out of reach of the steps.
        characterSlot(row.slot, row.side) = character;
    }
}

// The direct call gives characters without a first animation something to play before the first 5
// s have passed.
void Phase_17_18_19_20::startExpressions() {
    for (const ExpressionCharacter& character : level->expressions) {
        (this->*character.step)(0);
        schedule(character.step, kExpressionEvery);
    }
}

void Phase_17_18_19_20::characterSound(const char* file) {
    if (file) runAction(SoundAction::create(file, kSoundSeconds));
}

// One draw serves both copies, so the two pictures show the same expression and the sound plays
// once. A draw of 10 on a set of four rows gives 10 % 4 = 2, the third row. A set must have at
// least one row, or the remainder would divide by zero.
void Phase_17_18_19_20::expressionStep(const ExpressionCharacter& character) {
    const ExpressionSet& set = sadFlag == 1 ? character.sad : character.idle;
    const ExpressionRow& row = set.rows[arc4random() % set.rows.size()];
    characterSound(row.sound);
    SkeletonNode* left = characterSlot(character.slot, Side::Left);
    SkeletonNode* right = characterSlot(character.slot, Side::Right);
    for (SkeletonNode* copy : {left, right}) copy->addAnimation(0, row.animation, false, 0);
    // Queued after the one-shot so that the character settles into the loop of its mood; in the
    // reverse order the one-shot would end the queue.
    for (SkeletonNode* copy : {left, right}) copy->addAnimation(0, set.loopAnimation, true, 0);
}

void Phase_17_18_19_20::moodOnTap() {
    if (!level) return;
    if (sadFlag == 1) sadFlag = 0;
    for (const ExpressionCharacter& character : level->expressions) {
        // Characters without a reset loop keep what they are playing and take up the new mood at
        // their next step.
        if (!character.resetLoop) continue;
        for (Side side : {Side::Left, Side::Right}) {
            SkeletonNode* copy = characterSlot(character.slot, side);
            copy->setToSetupPose();
            // Drops what is playing or queued, so the idle loop needn't wait behind it. The 5 s
            // schedule is left running.
            copy->clearTrack(0);
            copy->addAnimation(0, character.resetLoop, true, 0);
        }
    }
}

// The index must be 0 to 4, the rows of kLevel19Chain. The mood is read once per step, so sound
// and animation agree within it.
void Phase_17_18_19_20::chainStep(int index) {
    const ChainStep& step = kLevel19Chain[index];
    bool sad = sadFlag == 1;
    if (sad) {
        characterSound(step.sadSound);
    } else {
        for (const char* sound : step.idleSounds) characterSound(sound);
    }
    const char* animation = sad ? step.sadAnimation : step.idleAnimation;
    for (SkeletonNode* child : {smallSideChildRight, smallSideChildLeft, largeSideChildRight, largeSideChildLeft}) {
        if (step.first && !sad) {
            child->clearTrack(0);
            child->setSlotsToSetupPose();
        }
        child->addAnimation(0, animation, step.first, 0);
    }
    // Each step books its successor, so the table's next pointers decide the order and whether the
    // chain goes round.
    scheduleOnce(step.next, step.nextAfter);
}

// The scheduler takes member functions without an index, so each row has a wrapper; its number
// must match its row.
void Phase_17_18_19_20::phase_19_animation_idel(float) { chainStep(0); }
void Phase_17_18_19_20::phase_19_animation_idel_blink(float) { chainStep(1); }
void Phase_17_18_19_20::phase_19_animation_right(float) { chainStep(2); }
void Phase_17_18_19_20::phase_19_animation_right_eyeblink(float) { chainStep(3); }
void Phase_17_18_19_20::phase_19_animation_touch(float) { chainStep(4); }
