// The row types of the levels 1-4 scene's data: the scenery table (objects
// both pictures share), the difference table (the ten pairs in test order),
// the changes single sprites get after their creation loop, the level's
// particle systems and character pair. Each level's file opens with its
// tables in these types; the scene's loops read them.
//
//   const phase_1_2_3_4_data::LevelTables* t = phase_1_2_3_4_data::tablesOf(2);
//   for (const SceneryRow& row : t->scenery) ...
#pragma once

#include <span>

#include "engine/core/Geometry.h"

namespace phase_1_2_3_4_data {

using engine::Vec2;

// Right-picture twins stand this far right of their left-picture objects.
inline constexpr float kRightOffset = 512;
// A RowChange field left at this value changes nothing.
inline constexpr int kKeep = -1;

struct SceneryRow {
    const char* image;
    Vec2 left;  // design position in the left picture
};

struct DiffRow {
    const char* image;  // the left picture's object, shown on the right once found
    Vec2 left;
    const char* changedImage = nullptr;  // the right picture's until found; null: a missing object
    bool missing() const { return changedImage == nullptr; }
};

// A pair whose hint particles stand at fixed points instead of at the pair.
struct FixedHint {
    int pair;
    Vec2 right;  // where hintParticleRight stands
    Vec2 left;   // where hintParticleLeft stands
};

// What one sprite of a row gets after its loop, in the order the rows are listed.
struct RowChange {
    int row;
    int z = kKeep;
    int opacity = kKeep;
    bool hide = false;
    float scale = kKeep;  // times the design factors (sx, sy)
};

struct ParticleRow {
    const char* file;
    Vec2 at;
    Vec2 scale;  // times (sx, sy); ignored when meanScale is set
    bool meanScale;
    int z;
};

// One copy of a level's character pair.
struct CharacterRow {
    Vec2 at;
    int z;
};

struct CharacterPair {
    const char* skeleton;
    const char* atlas;
    float scale;  // times (sx, sy)
    float timeScale;
    const char* firstAnimation;  // looping on track 0; null: none at build
    CharacterRow left, right;
};

struct LevelTables {
    const char* background;
    int leftBackgroundZ, rightBackgroundZ;
    // The z of the four creation loops.
    int leftSceneryZ, leftDiffZ, rightSceneryZ, rightDiffZ;
    const char* instructionVoice;
    std::span<const SceneryRow> scenery;
    std::span<const DiffRow, 10> diffs;
    std::span<const FixedHint> fixedHints;
    bool logsSceneryRows = false;  // the left scenery loop logs each row number
};

// The tables of level 1..4; null for any other number.
const LevelTables* tablesOf(int level);

extern const LevelTables level1Tables;
extern const LevelTables level2Tables;
extern const LevelTables level3Tables;
extern const LevelTables level4Tables;

}  // namespace phase_1_2_3_4_data
