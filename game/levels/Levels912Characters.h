// The character pairs of levels 9 to 12: one skeleton in each picture, both
// given the same animation calls (left copy first) on track 0, a sad flag, and
// the next step of a stepped idle cycle. The levels describe their cycles and
// their sad choices as tables and run them through these helpers from their
// own scheduled callbacks.
//
//   if (!boy.sadFlag && advanceCycle(boy, kBoySteps)) scheduleOnce(&Phase10::boy_idleExp, 1);
//   const SadChoice& choice = turnSad(boy, kBoySadChoices, "jula_sit_idle_iblink_sad");
#pragma once

#include <span>

namespace engine {
class SkeletonNode;
}

namespace single_level {

// Which copy's track a mood reset clears first.
enum class ClearOrder { RightFirst, LeftFirst };

struct CharacterPair {
    engine::SkeletonNode* left = nullptr;
    engine::SkeletonNode* right = nullptr;
    int sadFlag = 0;         // 1 while the character is sad
    int expressionStep = 1;  // the next step of its idle cycle

    // Both copies, left first: replace what track 0 plays / queue behind it with no delay.
    void set(const char* animation, bool loop) const;
    void queue(const char* animation, bool loop) const;
    // Different animations on the two copies.
    void queueEach(const char* leftAnimation, const char* rightAnimation, bool loop) const;

    // The mood reset of a tap: when sad, the flag is cleared, both copies go to the setup pose
    // (bones and slots), their tracks are cleared in `order` and `idle` is queued looping.
    // True when the character was sad.
    bool cheerUp(const char* idle, ClearOrder order = ClearOrder::RightFirst);
};

// One step of an idle cycle: a sound (or none) played first, then an animation queued on both copies.
struct CycleStep {
    const char* sound;
    const char* animation;
    bool loop = false;
    bool followUp = false;  // the level schedules a follow-up of its own (a second sound later)
};

// Plays the step `expressionStep` names and moves it on (after the last, back to 1).
// Null, doing nothing, when the step is outside the table.
const CycleStep* advanceCycle(CharacterPair& pair, std::span<const CycleStep> steps);

// A sad spell's start (or the random expression of a character with no moods), chosen by the random
// source: a sound (or none), then a one-shot on each copy (null: none; a null right one-shot is the
// left one).
struct SadChoice {
    const char* sound;
    const char* oneShot;
    const char* rightOneShot = nullptr;
    bool followUp = false;  // the level schedules a follow-up of its own (a second sound later)
};

// Plays a choice of `choices` (arc4random() % its size), then queues `loop` looping on both copies.
// Returns the choice taken, for the level's own follow-ups.
const SadChoice& playOneOf(const CharacterPair& pair, std::span<const SadChoice> choices, const char* loop);
// The same after setting the sad flag.
const SadChoice& turnSad(CharacterPair& pair, std::span<const SadChoice> choices, const char* sadLoop);

}  // namespace single_level
