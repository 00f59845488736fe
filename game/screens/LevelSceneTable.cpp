/*
 * Finds a level's scene class by a linear search through a constant table of inclusive ranges,
 * then opens it through the row's function pointer. Level 14 lands in the 13 to 16 row and level
 * 21 in none. The scene operation receives no level number, so a class that plays several levels
 * has to learn the number another way.
 */
#include "screens/LevelSceneTable.h"

#include "engine/core/Log.h"
#include "levels/Phase10.h"
#include "levels/Phase11.h"
#include "levels/Phase12.h"
#include "levels/Phase6.h"
#include "levels/Phase9.h"
#include "levels/Phase_13_14_15_16.h"
#include "levels/Phase_17_18_19_20.h"
#include "levels/phase5.h"
#include "levels/phase7.h"
#include "levels/phase8.h"
#include "levels/phase_1_2_3_4.h"

namespace {

// A class's scene operation goes in its row once the class is in the library.
const LevelSceneRow kRows[] = {
    {1, 4, "phase_1_2_3_4", &phase_1_2_3_4::scene},
    {5, 5, "phase5", &phase5::scene},
    {6, 6, "Phase6", &Phase6::scene},
    {7, 7, "phase7", &phase7::scene},
    {8, 8, "phase8", &phase8::scene},
    {9, 9, "Phase10", &Phase10::scene},
    {10, 10, "Phase9", &Phase9::scene},
    {11, 11, "Phase11", &Phase11::scene},
    {12, 12, "Phase12", &Phase12::scene},
    {13, 16, "Phase_13_14_15_16", &Phase_13_14_15_16::scene},
    {17, 20, "Phase_17_18_19_20", &Phase_17_18_19_20::scene},
};

}  // namespace

std::span<const LevelSceneRow> levelSceneRows() { return kRows; }

// Levels 9 and 10 belong to `Phase10` and `Phase9`, so take the class from the row, not from the
// number.
const LevelSceneRow* levelSceneRow(int level) {
    for (const LevelSceneRow& row : kRows)
        if (row.firstLevel <= level && level <= row.lastLevel) return &row;
    return nullptr;
}

engine::Scene* newLevelScene(int level) {
    const LevelSceneRow* row = levelSceneRow(level);
    if (!row) {
        engine::log("Level %d has no level scene", level);
        return nullptr;
    }
    // Tested before the call below, which would otherwise go through a null pointer.
    if (!row->scene) {
        engine::log("Level %d: its scene class %s is not built yet", level, row->className);
        return nullptr;
    }
    return row->scene();
}
