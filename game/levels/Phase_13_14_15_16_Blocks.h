// The level blocks of the levels 13-16 scene, one per level file, and the
// names its tables use for the scene's character and ambient slots and its
// level hooks. A level whose block is not in yet has none: the scene then
// builds the HUD and the countdown alone.
//
//   const table_scene::LevelBlock* block = Phase_13_14_15_16_data::blockOf(Which_Page);
#pragma once

#include "levels/TableSceneData.h"

namespace Phase_13_14_15_16_data {

// Character slots: mainCharacterLeft/Right and secondCharacterLeft/Right.
enum CharacterSlot { kMainCharacter = 0, kSecondCharacter = 1 };
// Ambient slots: sprayParticleLeft/Right and notesParticleLeft/Right.
enum AmbientSlot { kSpray = 0, kNotes = 1 };
// Level hooks (BuildStep Build::Hook): level 15's snoring letters over both boys, now and every 1.3 s.
enum LevelHook { kStartSnoringLetters = 1 };

// The block of level 13..16; null for a level with none.
const table_scene::LevelBlock* blockOf(int level);

extern const table_scene::LevelBlock level13Block;
extern const table_scene::LevelBlock level14Block;
extern const table_scene::LevelBlock level15Block;
extern const table_scene::LevelBlock level16Block;

}  // namespace Phase_13_14_15_16_data
