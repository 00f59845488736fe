// The two mood loops of a single-level scene's characters: an idle loop
// from the start and a sad loop that the sad timer starts, each step picking
// a random entry of its set (an animation per character on both of its
// copies, follow-ups queued behind it, maybe a sound) and re-arming itself on
// one character copy after the entry's delay. Every step stops that copy's
// actions, so only one loop runs at a time. Levels describe who a step acts
// on (MoodCast) and give their sets as tables of MoodEntry.
//
//   moods.step(single_level::Mood::Idle, [this] { CallingIdeal(); });
#pragma once

#include <array>
#include <functional>
#include <span>
#include <vector>

#include "engine/services/AudioBackend.h"

namespace engine {
class SkeletonNode;
}

namespace single_level {

enum class Mood { Idle, Sad };
enum class PoseReset { Bones, BonesAndSlots };

constexpr int kMaxMoodCharacters = 3;

// What an entry plays on one character (both copies); a null name leaves the character alone.
struct MoodAnimation {
    const char* name = nullptr;
    bool loop = false;
    const char* followUp = nullptr;   // queued without looping and without delay
    const char* followUp2 = nullptr;  // queued after the first follow-up
};

struct MoodEntry {
    std::array<MoodAnimation, kMaxMoodCharacters> animations;  // in the order of the loop's characters
    const char* sound = nullptr;
    bool keepsSoundId = true;  // the sound's id goes into lastEffectId
    float nextStep = 2;        // seconds to the next step of the loop
    float echo = 0;            // seconds after which the level plays the sound once more (0: never)
};

// One copy that a step clears: its track 0 is emptied and an empty entry queued.
struct MoodCopy {
    engine::SkeletonNode* node = nullptr;
    bool stopsActions = true;  // its actions (a pending re-arm among them) are stopped first
};

// Who the steps of one mood act on.
struct MoodStepCast {
    std::vector<MoodCopy> cleared;                     // in order
    std::vector<engine::SkeletonNode*> resetOnChange;  // set to the setup pose when this mood takes over
    PoseReset changeReset = PoseReset::BonesAndSlots;
    std::vector<engine::SkeletonNode*> bonesEveryStep;  // bones set to the setup pose at every step
};

struct MoodCast {
    // The loop's characters, each as {left copy, right copy}.
    std::vector<std::array<engine::SkeletonNode*, 2>> characters;
    MoodStepCast idle, sad;
    engine::SkeletonNode* rearm = nullptr;  // runs the delay to the next step
    bool stopsLastEffect = true;            // every step stops the sound lastEffectId
};

class MoodLoop {
public:
    // Runs one step of `mood` with an entry of its set; `again` is the level's step of the same mood.
    const MoodEntry& step(Mood mood, const std::function<void()>& again);

    MoodCast cast;
    std::span<const MoodEntry> idleSet, sadSet;

    bool idleFlag = false;  // the idle loop runs
    bool sadFlag = false;   // the sad loop runs
    engine::EffectId lastEffectId = 0;
};

}  // namespace single_level
