// The levels of the levels 17-20 scene, one per level file: each level's
// block of tables for the table-driven frame, and beside it what the frame's
// tables do not hold: the characters it places (with their own scales and
// first animations), the looping actions its scenery runs, and the expression
// sets its characters draw from. Also the names the tables use for the
// scene's character and ambient slots and its level hooks.
//
//   const Phase_17_18_19_20_data::Level* level = Phase_17_18_19_20_data::levelOf(Which_Page);
//   for (const SkeletonRow& row : level->characters) ...
#pragma once

#include <array>
#include <span>

#include "levels/TableSceneData.h"

class Phase_17_18_19_20;

namespace Phase_17_18_19_20_data {

using engine::Vec2;
using table_scene::Side;

// Character slots: doorBoyLeft/Right, standingBoyLeft/Right, ... toyRoomBoyLeft/Right.
enum CharacterSlot {
    kDoorBoy,
    kStandingBoy,
    kSeatedBoy,
    kBaby,
    kLargeSideChild,
    kSmallSideChild,
    kFrontChild,
    kToyRoomBoy,
};
// Ambient slots: fountainParticleLeft/Right, waterfall..., spray..., water..., overflow...
enum AmbientSlot { kFountain, kWaterfall, kSpray, kWater, kOverflow };
// Level hooks (BuildStep Build::Hook).
enum LevelHook {
    kAddCharacters = 1,   // the level's character rows, then its expression steps, once and every 5 s
    kStartChain,          // level 19: the character chain's first step, 0.1 s later
    kTiltSprays,          // level 19: both sprays turned 3 degrees counter-clockwise
    kLogSceneryRows,      // level 19: the left scenery loop's diagnostic line per row
    kLeftSceneryLoops,    // the scenery's looping actions on the left picture
    kRightSceneryLoops,   // ... on the right picture
    kStartTrainSounds,    // level 20: the train and horn loops on the level layer
    kLeftClockAndTrain,   // level 20: the clock hands and the train layer of the left picture
    kRightClockAndTrain,  // ... of the right picture
};

// A scale given either as (x, y) times (sx, sy) or as one factor times the mean design factor.
struct DesignScale {
    Vec2 xy;
    bool mean = false;
};

// How a character starts animating when it is built.
enum class FirstAnimation {
    None,            // its expression step or chain gives it one
    QueuedLooping,   // queued looping on track 0 with no delay
    ClearedLooping,  // track 0 cleared, then set looping
};

// One skeleton copy, created in row order at skeleton scale 1.
struct SkeletonRow {
    int slot;
    Side side;
    const char* skeleton;
    const char* atlas;
    Vec2 at;
    DesignScale scale;
    float timeScale;
    int z;
    FirstAnimation start = FirstAnimation::None;
    const char* animation = nullptr;
};

// The looping actions of scenery sprites, each repeated for ever and built from the sprite's own
// position and the design factors when it starts.
enum class Loop {
    Sway,      // anchor to the bottom centre, rock to 5 degrees and back twice (4 s)
    Ripple,    // squash to 0.75 in y and back (1 s)
    Ripple80,  // squash to 0.8 in y and back (1 s)
    Bob,       // wait 2 s, sink 10, rise to 10 above the start with a back-out ease (6 s)
    Wobble,    // 1.2 both ways, then (1, 1.2), (1.2, 1), (1, 1.2), (1, 1), 0.5 s each (2.5 s)
    Breathe,   // shrink to 0.85 and back, 2 s each (4 s)
    Blink,     // hidden for the first half of every second
    Hop,       // a jump of height 10 in place in 1 s, then a 1 s wait (2 s)
};
struct LoopRow {
    int row;  // scenery row
    Loop loop;
};

// One row of a character's expression set: an optional sound and the animation queued.
struct ExpressionRow {
    const char* sound;  // null: none
    const char* animation;
};
struct ExpressionSet {
    std::span<const ExpressionRow> rows;  // drawn by arc4random() % size
    const char* loopAnimation;            // queued looping after the row's animation
};
// A character pair that changes its expression every 5 s: `step` is the scene's operation that
// runs it (scheduled by name), reading the idle or the sad set by the mood.
struct ExpressionCharacter {
    int slot;
    void (Phase_17_18_19_20::*step)(float);
    ExpressionSet idle, sad;
    const char* resetLoop = nullptr;  // set: every tap puts both copies back on this idle loop
};

// One step of level 19's character chain, on the four side-view children; the mood is read
// when the step runs. The first step loops its animation and, in the idle mood, clears the
// track and resets the slots first.
struct ChainStep {
    void (Phase_17_18_19_20::*next)(float);  // scheduled once, `nextAfter` later
    float nextAfter;
    std::array<const char*, 2> idleSounds;  // started together; null: none
    const char* idleAnimation;
    const char* sadSound;
    const char* sadAnimation;
    bool first = false;
};

// Everything the scene reads of one level.
struct Level {
    const table_scene::LevelBlock& block;
    std::span<const SkeletonRow> characters;
    std::span<const LoopRow> sceneryLoops;  // started in row order on each picture
    std::span<const ExpressionCharacter> expressions;
};

// Level 17..20; null for any other number.
const Level* levelOf(int level);

extern const Level level17;
extern const Level level18;
extern const Level level19;
extern const Level level20;
extern const ChainStep kLevel19Chain[5];

}  // namespace Phase_17_18_19_20_data
