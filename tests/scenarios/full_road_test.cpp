// The full road through the shell's screens as the velloquins-headless
// program plays it from a script (full_road.script): splash, title, play,
// level selection, level 1, pause, resume, pause again, menu, the level
// selection again and its back key to the title. The trace shows each scene
// and each screen's report in order, and a tree dump on every screen; played
// in this process with a renderer, every `screenshot` line gives a picture.
#include <set>

#include "ScenarioSupport.h"
#include "engine/render/ImageEncode.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Layer.h"
#include "host/common/HeadlessGL.h"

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
    ProgramRun run = runProgram(dir, readFile(VQ_SCENARIO_SCRIPTS "/full_road.script"),
                                "--data-dir '" + dir.path() + "'");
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

namespace {

// The distinct colours of a picture, sampled on a coarse grid.
size_t colourCount(const engine::Image& image) {
    std::set<uint32_t> colours;
    for (int y = 0; y < image.height; y += 16)
        for (int x = 0; x < image.width; x += 16) {
            const uint8_t* p = &image.rgba[(static_cast<size_t>(y) * image.width + x) * 4];
            colours.insert(static_cast<uint32_t>(p[0] >> 3) << 10 | static_cast<uint32_t>(p[1] >> 3) << 5 |
                           (p[2] >> 3));
        }
    return colours.size();
}

}  // namespace

// The same script in this process, the frame drawn through the GLES2 renderer on a
// surfaceless context at each `screenshot` line and saved as a PNG (kept in the build
// tree for a look: full_road/*.png).
TEST(FullRoad, EveryScreenOfTheRoadIsDrawnIntoAScreenshot) {
    std::unique_ptr<engine::HeadlessGL> gl = engine::HeadlessGL::create(1024, 768);
    ASSERT_NE(gl, nullptr) << engine::HeadlessGL::lastError();
    engine::Renderer renderer;
    ASSERT_TRUE(renderer.init());
    headless::ScriptResult script = headless::loadScript(VQ_SCENARIO_SCRIPTS "/full_road.script");
    ASSERT_TRUE(script.ok()) << script.error;
    const std::filesystem::path shots = std::filesystem::path(VQ_FULL_ROAD_SHOTS);
    std::filesystem::create_directories(shots);

    GameRun run;
    run.start();
    struct Shot {
        std::string file, screen;
        engine::Image image;
    };
    std::vector<Shot> taken;
    for (const headless::Command& c : script.script.commands) {
        if (c.kind != headless::CommandKind::Screenshot) {
            run.runner->execute(c);
            continue;
        }
        engine::DrawList list;
        engine::Director::shared().drawScene(list);
        renderer.drawFrame(list, {1024, 768}, {1024, 768});
        engine::Scene* scene = engine::Director::shared().getRunningScene();
        taken.push_back({c.name, scene->getChildren().front()->className(), gl->capture()});
        EXPECT_TRUE(engine::savePng((shots / c.name).string(), taken.back().image)) << c.name;
    }

    const char* const screens[] = {"SplashScreen",  "Main_Screen",   "Level_Selection", "phase_1_2_3_4",
                                   "phase_1_2_3_4", "phase_1_2_3_4", "Level_Selection", "Main_Screen"};
    ASSERT_EQ(taken.size(), std::size(screens));
    for (size_t i = 0; i < taken.size(); ++i) {
        SCOPED_TRACE(taken[i].file);
        EXPECT_EQ(taken[i].screen, screens[i]);
        EXPECT_EQ(taken[i].image.width, 1024);
        EXPECT_EQ(taken[i].image.height, 768);
        EXPECT_GT(colourCount(taken[i].image), 8u) << "a screen of pictures, not a blank frame";
        if (i > 0) { EXPECT_NE(taken[i].image.rgba, taken[i - 1].image.rgba) << "the same frame as the screen before"; }
    }
}
