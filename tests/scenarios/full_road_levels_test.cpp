// The full road through one level of each level scene class, as the
// velloquins-headless program plays it from a script made here: title, play,
// level selection, then for each class a level picked on its page (a page
// dot first), its ten pairs tapped at their places, the level-completed
// panel, and the panel's menu back to the level selection. The trace shows
// each level's scene and a tree dump with its completed panel grown in.
#include <cstdio>
#include <sstream>

#include "ScenarioSupport.h"
#include "game/level_cases.h"
#include "levels/Phase_13_14_15_16.h"
#include "levels/Phase_17_18_19_20.h"
#include "screens/LevelSceneTable.h"

using namespace scenario;

namespace {

using engine::Vec2;

// One level of a class and where its ten pairs are tapped (their left places).
struct RoadLevel {
    int level;
    std::vector<Vec2> pairs;
};

std::vector<Vec2> leftPlaces(const auto& rows) {
    std::vector<Vec2> out;
    for (const auto& row : rows) out.push_back(row.left);
    return out;
}

std::vector<RoadLevel> roadLevels() {
    const auto& singles = level_test::allLevelCases();
    std::vector<RoadLevel> road = {{1, leftPlaces(phase_1_2_3_4_data::tablesOf(1)->diffs)}};
    for (int level = 5; level <= 8; ++level)
        road.push_back({level, leftPlaces(singles[static_cast<size_t>(level - 1)].pairs)});
    for (const level_test::LevelCase& c : level_test::formLevelCases()) road.push_back({c.level, leftPlaces(c.pairs)});
    road.push_back({13, leftPlaces(Phase_13_14_15_16_data::blockOf(13)->diffs)});
    road.push_back({17, leftPlaces(Phase_17_18_19_20_data::levelOf(17)->block.diffs)});
    return road;
}

Vec2 pictureOf(int level) { return level % 2 == 1 ? Vec2{270, 400} : Vec2{750, 400}; }
Vec2 pageDot(int page) { return {292.0f + 50.0f * static_cast<float>(page - 1), 124}; }
const Vec2 kPlay{572, 193}, kCompletedMenu{713, 371};

std::string at(Vec2 p) {
    char text[48];
    std::snprintf(text, sizeof text, "%g %g", static_cast<double>(p.x), static_cast<double>(p.y));
    return text;
}

std::string roadScript(const std::vector<RoadLevel>& road) {
    std::ostringstream s;
    s << "wait 9.8\ntap " << at(kPlay) << "\n";
    s << "wait 7.2\n";  // the level selection's opening sweep and its touches
    for (const RoadLevel& r : road) {
        s << "tap " << at(pageDot((r.level + 1) / 2)) << "\nwait 1.1\n";
        s << "tap " << at(pictureOf(r.level)) << "\n";
        s << "wait 7\n";  // 1 s, the 1.5 s fade, and the level's touches from 2.2 to 4.0 s
        // Last to first: a pair is tapped while every pair before it is still unfound.
        for (auto p = r.pairs.rbegin(); p != r.pairs.rend(); ++p) s << "tap " << at(*p) << "\nwait 0.1\n";
        s << "wait 3\ndump\n";
        s << "tap " << at(kCompletedMenu) << "\nwait 3\n";
    }
    return s.str();
}

// The class of the screen a tree dump shows, and the x scales of its latest popup's panels.
std::string screenOf(const Json& tree) {
    for (const Json& n : tree["nodes"])
        if (n["parent"] == 0 && n.contains("class") && n["class"].is_string()) return n["class"];
    return "";
}
std::vector<float> popupPanels(const Json& tree) {
    const Json& nodes = tree["nodes"];
    std::vector<float> scales;
    for (size_t popup = 0; popup < nodes.size(); ++popup) {
        if (nodes[popup]["class"] != "poping") continue;
        scales.clear();
        for (const Json& n : nodes)
            if (n["parent"] == popup && n["type"] == "Layer") scales.push_back(n["scalex"]);
    }
    return scales;
}

}  // namespace

TEST(FullRoadLevels, OneLevelOfEachClassPlayedToItsCompletedPanel) {
    const std::vector<RoadLevel> road = roadLevels();
    ScratchFolder dir;
    ProgramRun run = runProgram(dir, roadScript(road), "--data-dir '" + dir.path() + "'");
    ASSERT_EQ(run.status, 0);

    std::vector<std::string> levelScenes;
    std::vector<Json> trees;
    for (const Json& e : run.trace) {
        if (e["kind"] == "scene" && e["class"] != "Level_Selection" && e["class"] != "Main_Screen" &&
            e["class"] != "SplashScreen")
            levelScenes.push_back(e["class"]);
        if (e["kind"] == "tree") trees.push_back(e);
    }
    std::vector<std::string> classes;
    for (const RoadLevel& r : road) classes.push_back(levelSceneRow(r.level)->className);
    EXPECT_EQ(levelScenes, classes);
    ASSERT_EQ(trees.size(), road.size());
    for (size_t i = 0; i < road.size(); ++i) {
        SCOPED_TRACE(classes[i]);
        EXPECT_EQ(screenOf(trees[i]), classes[i]);
        EXPECT_EQ(popupPanels(trees[i]), (std::vector<float>{0, 0, 1})) << "the level-completed panel";
    }
}
