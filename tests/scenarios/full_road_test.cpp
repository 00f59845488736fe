// The full road through the shell's screens as the velloquins-headless
// program plays it from a script (full_road.script): splash, title, play,
// level selection, level 1, pause, resume, pause again, menu, the level
// selection again and its back key to the title. The trace shows each scene
// and each screen's report in order, and a tree dump on every screen.
#include "ScenarioSupport.h"

using namespace scenario;

namespace {

// The class of the screen a tree dump shows: the layer under the scene at the root.
std::string screenOf(const Json& tree) {
    const Json& nodes = tree["nodes"];
    for (const Json& n : nodes)
        if (n["parent"] == 0 && n.contains("class") && n["class"].is_string()) return n["class"];
    return "";
}

// The x scale of the popup's panels (its layer children, in the order pause, failed, completed).
std::vector<float> popupPanels(const Json& tree) {
    const Json& nodes = tree["nodes"];
    std::vector<float> scales;
    for (size_t popup = 0; popup < nodes.size(); ++popup) {
        if (nodes[popup]["class"] != "poping") continue;
        scales.clear();  // the latest popup
        for (const Json& n : nodes)
            if (n["parent"] == popup && n["type"] == "Layer") scales.push_back(n["scalex"]);
    }
    return scales;
}

}  // namespace

TEST(FullRoad, SplashTitleLevelSelectionLevelOnePauseResumeMenuAndBackToTheTitle) {
    ScratchFolder dir;
    ProgramRun run = runProgram(dir, readFile(VQ_SCENARIO_SCRIPTS "/full_road.script"), "--data-dir '" + dir.path() + "'");
    ASSERT_EQ(run.status, 0);

    std::vector<std::string> scenes, screens;
    std::vector<Json> trees;
    for (const Json& e : run.trace) {
        if (e["kind"] == "scene") scenes.push_back(brief(e));
        if (e["kind"] == "host" && e["method"] == "sendScreen") screens.push_back(e["arg"]);
        if (e["kind"] == "tree") trees.push_back(e);
    }
    EXPECT_EQ(scenes, (std::vector<std::string>{"scene SplashScreen none", "scene Main_Screen none",
                                                "scene Level_Selection fade", "scene phase_1_2_3_4 fade",
                                                "scene Level_Selection fade", "scene Main_Screen fade"}));
    EXPECT_EQ(screens, (std::vector<std::string>{"Velloquins_Main_Screen", "Velloquins_Level_Selection",
                                                 "Velloquins_phase_1_2_3_4", "Velloquins_poping", "Velloquins_poping",
                                                 "Velloquins_Level_Selection", "Velloquins_Main_Screen"}));

    struct Row {
        const char* name;
        const char* screen;
        std::vector<float> panels;  // the latest popup's panels; empty: no popup
    };
    const Row rows[] = {
        {"splash", "SplashScreen", {}},
        {"title", "Main_Screen", {}},
        {"level selection", "Level_Selection", {}},
        {"level 1", "phase_1_2_3_4", {}},
        {"pause", "phase_1_2_3_4", {1, 0, 0}},
        {"resumed", "phase_1_2_3_4", {0, 0, 0}},
        {"level selection again", "Level_Selection", {}},
        {"title again", "Main_Screen", {}},
    };
    ASSERT_EQ(trees.size(), std::size(rows));
    for (size_t i = 0; i < trees.size(); ++i) {
        SCOPED_TRACE(rows[i].name);
        EXPECT_EQ(screenOf(trees[i]), rows[i].screen);
        EXPECT_EQ(popupPanels(trees[i]), rows[i].panels);
    }

    // The level was picked on page 1 and the road took the popup's menu back: the
    // second visit opened on page 1 without a sweep, asking for an ad each time.
    int ads = 0;
    for (const Json& e : run.trace)
        if (e["kind"] == "host" && e["method"] == "showInterstitialAd") ++ads;
    EXPECT_EQ(ads, 2);
}
