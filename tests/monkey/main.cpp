// velloquins-monkey: the whole game under a seeded monkey (Monkey.h).
//   velloquins-monkey --seed N --events M [--replay FILE] [--play FILE]
//   velloquins-monkey --list-levels
// Prints one JSON line of figures (events, events per second, scenes and
// levels reached, peak nodes, textures, memory) and exits 0, or 1 with the
// failed check and its event; --replay writes every event, before it runs,
// as a headless script (velloquins-headless --script FILE plays it again);
// --play FILE plays such a script under the same checks. --list-levels
// prints the levels the level-scene table can build, one a line.
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <string>

#include "Monkey.h"
#include "engine/core/Trace.h"
#include "screens/LevelSceneTable.h"

// The heap at the 1st, 10th, 100th, ... and last visit of the level selection, in MB.
engine::Json heapByVisit(const std::vector<size_t>& heap) {
    engine::Json out = engine::Json::object();
    auto mb = [](size_t bytes) { return static_cast<double>(bytes >> 10) / 1024; };
    for (size_t visit = 1; visit <= heap.size(); visit *= 10) out[std::to_string(visit)] = mb(heap[visit - 1]);
    if (!heap.empty()) out[std::to_string(heap.size())] = mb(heap.back());
    return out;
}

int main(int argc, char** argv) {
    if (argc == 2 && std::string(argv[1]) == "--list-levels") {
        for (const LevelSceneRow& row : levelSceneRows())
            if (row.scene)
                for (int level = row.firstLevel; level <= row.lastLevel; ++level) std::cout << level << '\n';
        return 0;
    }
    uint32_t seed = 1;
    size_t events = 10000;
    std::string replayPath, playPath;
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string option = argv[i], value = argv[i + 1];
        if (option == "--seed") seed = static_cast<uint32_t>(std::strtoul(value.c_str(), nullptr, 10));
        else if (option == "--events") events = std::strtoull(value.c_str(), nullptr, 10);
        else if (option == "--replay") replayPath = value;
        else if (option == "--play") playPath = value;
        else {
            std::cerr << "usage: velloquins-monkey --seed N --events M [--replay FILE] [--play FILE]\n";
            return 2;
        }
    }
    std::ofstream replay;
    if (!replayPath.empty()) replay.open(replayPath, std::ios::trunc);
    std::ifstream play;
    if (!playPath.empty()) {
        play.open(playPath);
        if (!play) {
            std::cerr << "velloquins-monkey: cannot read '" << playPath << "'\n";
            return 2;
        }
    }

    const auto started = std::chrono::steady_clock::now();
    monkey::Monkey player(seed);
    monkey::Result r = player.run(events, replayPath.empty() ? nullptr : &replay, playPath.empty() ? nullptr : &play);
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();

    engine::Json figures = {
        {"seed", seed},
        {"events", r.events},
        {"seconds", seconds},
        {"events_per_second", seconds > 0 ? static_cast<double>(r.events) / seconds : 0.0},
        {"virtual_seconds", r.virtualSeconds},
        {"scenes", r.scenes},
        {"levels", r.levels},
        {"peak_nodes", r.peakNodes},
        {"peak_textures", r.peakTextures},
        {"peak_rss_mb", static_cast<double>(r.peakRssKb) / 1024.0},
        {"heap_mb_at_level_selection",
         r.heapAtLevelSelection.empty()
             ? engine::Json(nullptr)
             : engine::Json({static_cast<double>(r.heapAtLevelSelection.front() >> 10) / 1024,
                             static_cast<double>(r.heapAtLevelSelection.back() >> 10) / 1024})},
        {"level_selection_visits", r.heapAtLevelSelection.size()},
        {"heap_mb_by_visit", heapByVisit(r.heapAtLevelSelection)},
        {"ok", r.failure.empty()},
    };
    if (!r.failure.empty()) {
        figures["failure"] = r.failure;
        figures["failed_at_event"] = r.failedAt;
    }
    std::cout << figures.dump() << std::endl;
    return r.failure.empty() ? 0 : 1;
}
