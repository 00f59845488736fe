// Which level scene class plays which level: the one table the level-selection
// screen and the popup's replay button both open levels through. A row whose
// class is not built into the library yet has no scene operation; asking for
// its level (or for a number outside 1..20) gives no scene and is logged.
//
//   if (engine::Scene* level = newLevelScene(Which_Page))
//       engine::Director::shared().replaceScene(level);
#pragma once

#include <span>

namespace engine {
class Scene;
}

struct LevelSceneRow {
    int firstLevel, lastLevel;  // the levels this class plays, both included
    const char* className;
    engine::Scene* (*scene)();  // the class's static scene operation; null until the class is built
};

// Every row, in level order; together they cover 1..20 once.
std::span<const LevelSceneRow> levelSceneRows();
// The row of `level`, or null outside 1..20.
const LevelSceneRow* levelSceneRow(int level);
// A new scene holding a new layer of the level's class; null (logged) when there is none.
engine::Scene* newLevelScene(int level);
