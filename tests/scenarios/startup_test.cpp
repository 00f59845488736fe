// Start-up through the headless host: the start-up routine's steps in their
// order, the first start against later starts on a real store file, the
// splash giving way to the title screen, and a host without the promotion
// and analytics methods.
#include "ScenarioSupport.h"

#include "app/Globals.h"
#include "engine/runtime/Application.h"
#include "engine/scene/Sprite.h"
#include "screens/SplashScreen.h"

using namespace scenario;
using engine::Director;

namespace {

// The events up to and including the first scene.
std::vector<std::string> startUp(const std::vector<Json>& events) {
    // The scene event itself is kept, as the loop breaks after adding it; with no scene in the
    // list, the whole list comes back.
    std::vector<std::string> out;
    for (const Json& e : events) {
        out.push_back(brief(e));
        if (e["kind"] == "scene") break;
    }
    return out;
}

}  // namespace

TEST(StartUp, RunsItsStepsInOrderOnTheFirstSurface) {
    // A frame of 1280 by 800 differs from the 1024 by 768 design space, so the size checks below
    // can tell the two apart.
    GameRun run(deviceSettings("fr"), 1280, 800);
    run.start();
    // IsFirstTime is stored here because GameRun's scratch folder is new, so there is no store
    // file from an earlier start.
    EXPECT_EQ(startUp(run.recorder->events()), (std::vector<std::string>{
                                                   "host AnalyticsBridge.setTrackerWithTrackingId " VQ_TRACKING_ID,
                                                   "store IsFirstTime true",
                                                   "store_flush",
                                                   "host EngineActivity.getCurrentLanguage",
                                                   "host GameActivity.call_multilang 10",
                                                   "music music.mp3 loop",
                                                   "music_volume 1.0",
                                                   "host GameActivity.hideMore",
                                                   "host GameActivity.mainScreenFalse",
                                                   "scene SplashScreen none",
                                               }));
    // Checks the full recording, not just the part up to the scene; no wait has been played, so
    // the clock still stands at 0.
    for (const Json& e : run.recorder->events()) EXPECT_EQ(e["t"], 0.0) << e.dump();

    Director& d = Director::shared();
    EXPECT_TRUE(d.hasOpenGLView());
    EXPECT_EQ(d.getFrameSize().width, 1280);
    EXPECT_EQ(d.getFrameSize().height, 800);
    EXPECT_EQ(d.getWinSize().width, 1024);  // the design space, stretched over the frame
    EXPECT_EQ(d.getWinSize().height, 768);
    EXPECT_FALSE(d.isDisplayStats());
    EXPECT_DOUBLE_EQ(d.getAnimationInterval(), 1.0 / 60);
    // GameRun resets LanguageID to 10, so 19 can only come from start-up's handling of "fr".
    EXPECT_EQ(LanguageID, 19) << "the raw device index, until the title screen settles it";
    EXPECT_EQ(music, 1);
    ASSERT_NE(engine::Application::shared(), nullptr);
}

// Uses separate program runs that share one data folder, so the store file is what carries over
// from run to run. GameRun would not do here, as each one makes a folder of its own.
TEST(StartUp, OnlyTheFirstStartEverStoresIsFirstTime) {
    ScratchFolder dir;
    const std::string data = "--data-dir '" + dir.path() + "'";
    std::vector<std::vector<std::string>> storeEvents;
    for (int runIndex = 0; runIndex < 3; ++runIndex) {
        ProgramRun run = runProgram(dir, "wait 0.1\n", data);
        ASSERT_EQ(run.status, 0);
        std::vector<std::string> store;
        for (const Json& e : run.trace)
            if (e["kind"] == "store" || e["kind"] == "store_flush") store.push_back(brief(e));
        // Added even when empty, so a run that stores nothing still has its place in the
        // comparison.
        storeEvents.push_back(store);
        // Checked after each run: the later runs must find the key still in the file, so their
        // silence doesn't come from a lost store.
        EXPECT_NE(readFile(dir.file("UserDefault.xml")).find("key=\"IsFirstTime\" value=\"true\""), std::string::npos);
    }
    EXPECT_EQ(storeEvents, (std::vector<std::vector<std::string>>{{"store IsFirstTime true", "store_flush"}, {}, {}}));
}

TEST(StartUp, TheSplashGivesWayToTheTitleScreenAtHalfASecondWithoutATransition) {
    GameRun run;
    run.start();
    // The splash is the first child of the running scene. It is inspected before the script plays
    // on, since the scene is replaced at 0.5 s.
    auto* splash = dynamic_cast<SplashScreen*>(Director::shared().getRunningScene()->getChildren().front());
    ASSERT_NE(splash, nullptr);
    ASSERT_NE(splash->splashSprite, nullptr);
    EXPECT_EQ(splash->splashSprite->getPictureName(), "Default.png");
    // The centre of the 1024 by 768 design space: 1024 / 2 and 768 / 2.
    EXPECT_EQ(splash->splashSprite->getPosition(), (engine::Vec2{512, 384}));
    EXPECT_EQ(splash->splashSprite->getScaleX(), 1.0f);
    EXPECT_EQ(splash->splashSprite->getScaleY(), 1.0f);
    EXPECT_EQ(splash->splashSprite->getZOrder(), 0);
    EXPECT_EQ(splash->splashSprite->getParent(), splash);

    // Drops the start-up events, so the empty check below covers the input alone.
    run.recorder->clear();
    // The input must end before 0.5 s, or the title screen would receive it: at 1/60 s a frame,
    // four frames after 0.4 end near 0.467. The last two lines make a sideways drag.
    run.play("wait 0.4\ntap 512 384\nback\ndown 100 100\nup 200 100\n");  // t = 0.4, then four frames
    EXPECT_TRUE(run.recorder->events().empty()) << "touches and the back key on the splash did something";
    run.play("wait 0.1\n");
    std::vector<Json> scenes = run.recorder->ofKind("scene");
    ASSERT_EQ(scenes.size(), 1u);
    EXPECT_EQ(scenes[0]["class"], "Main_Screen");
    EXPECT_EQ(scenes[0]["transition"], "none");
    EXPECT_EQ(scenes[0]["t"], 0.5);
    // Everything else comes from the title screen's build, which opens with its analytics report.
    std::vector<Json> events = run.recorder->events();
    ASSERT_GE(events.size(), 2u);
    // The order is the proof here: were the splash to log, play or store something, that event
    // would come before the title screen's two.
    EXPECT_EQ(events[0]["text"], "called") << "the splash plays, reports and stores nothing";
    EXPECT_EQ(events[1]["arg"], "Velloquins_Main_Screen") << "the splash plays, reports and stores nothing";
}

TEST(StartUp, AHostWithoutThePromotionAndAnalyticsMethodsStartsAsUsual) {
    // The methods have to be removed between construction, which creates the host, and start(),
    // whose start-up routine calls them.
    GameRun run;
    for (const char* method : {"showMore", "hideMore", "mainScreenTrue", "mainScreenFalse", "call_multilang"})
        for (const char* sig : {"()L" VQ_JAVA_PACKAGE "/GameActivity;", "(Ljava/lang/String;)V"})
            run.app->host().remove(VQ_JAVA_PACKAGE "/GameActivity", method, sig);
    run.app->host().remove(VQ_JAVA_PACKAGE "/AnalyticsBridge", "setTrackerWithTrackingId", "(Ljava/lang/String;)V");
    // 0.6 s runs past the splash's change at 0.5 s, so the title screen's scene is in the
    // recording too.
    run.start().play("wait 0.6\n");
    std::vector<std::string> events = briefs(run.recorder->events());
    auto has = [&](const std::string& s) { return std::find(events.begin(), events.end(), s) != events.end(); };
    // A call to a missing method is still recorded; brief() adds the "(not found)" ending, and
    // has() compares whole lines, so the ending must match.
    EXPECT_TRUE(has("host AnalyticsBridge.setTrackerWithTrackingId " VQ_TRACKING_ID " (not found)"));
    EXPECT_TRUE(has("log Failed to find static method of setTrackerWithTrackingId"));
    EXPECT_TRUE(has("host GameActivity.call_multilang 10 (not found)"));
    EXPECT_TRUE(has("host GameActivity.hideMore (not found)"));
    EXPECT_TRUE(has("scene SplashScreen none"));
    EXPECT_TRUE(has("scene Main_Screen none"));
    std::vector<Json> logs = run.recorder->ofKind("log");
    EXPECT_EQ(std::count_if(logs.begin(), logs.end(),
                            [](const Json& e) {
                                // Several calls miss their method in this run, but just the
                                // tracker's may log it, so a count of 1 also shows that the
                                // GameActivity calls fail quietly.
                                return e.contains("tag") && e["text"].get<std::string>().starts_with("Failed to find");
                            }),
              1)
        << "only the analytics facade reports a missing method";
}
