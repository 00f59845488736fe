// The row types of a table-driven level scene's level blocks (levels 13-16
// and 17-20): the background pair, the character copies, the ambient
// particle systems, the scenery table (objects both pictures share), the
// difference table (the ten pairs in test order), the build steps in the
// level's own order, the changes single nodes get between the loops, what a
// find changes besides its own right sprite, and the fixed hint points.
// Each level's file opens with its tables in these types and ends with one
// LevelBlock; the scene's shared loops read them.
//
//   const table_scene::LevelBlock* block = Phase_13_14_15_16_data::blockOf(13);
//   for (const table_scene::BuildStep& step : block->steps) ...
#pragma once

#include <limits>
#include <span>

#include "engine/core/Geometry.h"

namespace table_scene {

using engine::Vec2;

constexpr int kPairs = 10;
// Right-picture twins of table entries stand this far right of their left-picture objects.
inline constexpr float kRightOffset = 512;
// A Change field left at this value changes nothing (z orders below 0 are real values).
inline constexpr int kKeep = std::numeric_limits<int>::min();

enum class Side { Left, Right };

struct SceneryRow {
    const char* image;
    Vec2 left;  // design position in the left picture
};

// What the right picture shows of a pair until it is found, and so what the find reveals.
enum class RightCopy {
    Missing,      // hidden (it keeps its box, so a tap on the empty place finds the pair); shown by the find
    Changed,      // the left image's size showing `changedImage`; the find puts the left image back
    TapAreaOnly,  // hidden in both pictures for good: only the pair's tap area; the find shows nothing
};

struct DiffRow {
    const char* image;  // the left picture's object
    Vec2 left;
    RightCopy right;
    const char* changedImage = nullptr;  // RightCopy::Changed only
};

// The nodes a Change can act on. Rows of Ambient count in the level's ambient table.
enum class Target { LeftScenery, LeftDiff, RightScenery, RightDiff, Ambient };

// What one node gets at its build step or at a find; fields left alone change nothing.
struct Change {
    Target target;
    int row;
    int z = kKeep;
    int opacity = kKeep;
    bool hide = false;
    bool show = false;
    float scale = static_cast<float>(kKeep);   // times the design factors (sx, sy)
    const char* texture = nullptr;             // a texture change that keeps the sprite's size
    bool move = false;                         // to `to`, at once
    Vec2 to{};                                 // design point
    std::span<const char* const> frames = {};  // a frame animation repeated for ever
    float frameSeconds = 0;
};

struct BackgroundPair {
    const char* image;
    Vec2 left, right;
    int leftZ = 0, rightZ = 0;
};

// One copy of a character: a skeleton node from `skeleton` and `atlas`, looping `animation` on track 0.
struct CharacterRow {
    int slot;  // which character pair of the scene (the scene names its slots)
    Side side;
    const char* skeleton;
    const char* atlas;
    const char* animation;
    Vec2 at;
    int z;
    float scale;  // times (sx, sy)
    float timeScale = 0.8f;
};

// One copy of an ambient particle system.
struct AmbientRow {
    int slot;  // which ambient pair of the scene (the scene names its slots)
    Side side;
    const char* file;
    Vec2 at;
    Vec2 scale;  // times (sx, sy)
    int z;
    bool hidden = false;
};

// A pair whose hint particles stand at points of their own: fixed design points, or with
// `fromPair` set, offsets from the pair's left position.
struct FixedHint {
    int pair;
    Vec2 left, right;
    bool fromPair = false;
};

// What a find of `pair` does besides revealing its own right sprite.
struct RevealExtra {
    int pair;
    Change change;
};

// The steps of a level block, each run in the order the level lists them.
enum class Build {
    Backgrounds,    // left, then right
    Characters,     // the character rows in order
    Ambient,        // the ambient rows in order
    LeftScenery,    // creation loop 1, adding at `z`
    LeftDiffs,      // creation loop 2 (a TapAreaOnly pair's sprite hidden)
    RightScenery,   // creation loop 3, at x + 512
    RightDiffs,     // creation loop 4, at x + 512, missing and tap-area-only sprites hidden before they are added
    ChangedImages,  // the changed objects' right sprites get their other image
    Changes,        // `changes`, in order
    Hook,           // the scene's level hook `hook` (content the tables do not hold)
};

struct BuildStep {
    Build what;
    int z = 0;
    std::span<const Change> changes = {};
    int hook = 0;
};

// Everything one level builds and what its finds and hints do.
struct LevelBlock {
    const char* instructionVoice;
    BackgroundPair background;
    std::span<const CharacterRow> characters;
    std::span<const AmbientRow> ambient;
    std::span<const SceneryRow> scenery;
    std::span<const DiffRow, kPairs> diffs;
    std::span<const BuildStep> steps;
    std::span<const RevealExtra> revealExtras = {};
    std::span<const FixedHint> fixedHints = {};
};

}  // namespace table_scene
