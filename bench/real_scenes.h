// The game's real scenes for the renderer benchmark: the title screen, the
// level selection and each level whose class the level-scene table has (so
// levels join as their classes land), built by the game itself on the
// placeholder pack through the shared game host, as a phone would start it.
// A scene's frame is its draw list after 4 s of game time.
#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "app/Globals.h"
#include "engine/core/Paths.h"
#include "engine/core/Random.h"
#include "engine/core/Ticks.h"
#include "engine/runtime/Director.h"
#include "engine/scene/DrawList.h"
#include "host/common/GameHost.h"
#include "screens/LevelSceneTable.h"
#include "screens/Level_Selection.h"
#include "screens/Main_Screen.h"

namespace real_scenes {

struct SceneEntry {
    std::string name;  // "title", "level_selection", "level:N"
    int level = 0;     // the level played, 0 for the shell's screens
    std::function<engine::Scene*()> make;
};

inline std::vector<SceneEntry> entries() {
    std::vector<SceneEntry> out{{"title", 0, &Main_Screen::scene}, {"level_selection", 0, &Level_Selection::scene}};
    for (const LevelSceneRow& row : levelSceneRows()) {
        if (!row.scene) continue;
        for (int level = row.firstLevel; level <= row.lastLevel; ++level)
            out.push_back({"level:" + std::to_string(level), level, row.scene});
    }
    return out;
}

// The game, started once for the whole run: the library loaded and its GL surface
// made, with a store of its own in a fresh folder. Never freed: it lasts the program.
inline bool startGame(std::string& error) {
    static const bool started = [] {
        std::error_code ec;
        const std::filesystem::path data = std::filesystem::temp_directory_path(ec) / "vq-render-bench";
        std::filesystem::create_directories(data, ec);
        engine::Paths::setResourceRoot(VQ_RESOURCES_DIR);
        engine::Paths::setWritableFolder(data.string());
        auto* game = new hosts::GameHost({});
        game->start(1024, 768);
        return std::filesystem::exists(std::string(VQ_RESOURCES_DIR) + "/Main_Screen_bg.png");
    }();
    if (!started) error = "no placeholder pack in " VQ_RESOURCES_DIR " (build the resources target)";
    return started;
}

// Puts the entry's scene in place of the running one, runs 4 s of 1/60 s frames and
// fills `list` with its frame; false (with the reason) when the game cannot start.
inline bool frameOf(const SceneEntry& entry, engine::DrawList& list, std::string& error) {
    if (!startGame(error)) return false;
    engine::Director& director = engine::Director::shared();
    if (entry.level > 0) Which_Page = entry.level;  // as the level selection leaves it
    engine::RandomSource::game().seed(17);          // the same frame every run
    director.replaceScene(entry.make());
    for (int frame = 0; frame < 4 * 60; ++frame) director.mainLoop(engine::kTicksPerFrame);
    list.clear();
    director.drawScene(list);
    return true;
}

}  // namespace real_scenes
