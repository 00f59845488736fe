// The app's life cycle through the headless host: the background step
// freezes the clock and silences the sound, the foreground step brings the
// sound back as `music` says; a second surface (the GL context lost) only
// sets the GL state up again.
#include "ScenarioSupport.h"

#include "engine/assets/TextureCache.h"
#include "engine/render/Renderer.h"
#include "engine/runtime/Application.h"
#include "engine/services/NotificationCenter.h"

using namespace scenario;
using engine::Director;

// Runs one script with the sound on and again with it off, so the fourth volume step is seen to
// follow `music` while the three before it stay the same.
TEST(LifeCycle, TheBackgroundFreezesTheClockAndSilencesTheSoundUntilTheForeground) {
    const struct {
        int music;
        const char* foregroundMusic;
    } cases[] = {{1, "music_volume 1.0"}, {0, "music_volume 0.0"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.music);
        GameRun run;
        // 0.2 s stops short of the splash's change to the title screen at 0.5 s, so that change is
        // still pending when the clock freezes.
        run.start().play("wait 0.2\n");
        // Set after construction, because GameRun's constructor puts `music` back to 1.
        music = c.music;
        run.recorder->clear();
        run.play("background\nwait 1\n");
        EXPECT_TRUE(Director::shared().isPaused());
        // A clock that kept running would read 1.2 here, 0.2 plus the wait of 1.
        EXPECT_EQ(engine::Clock::nowSeconds(), 0.2) << "the clock ran in the background";
        // Counting on from the frozen 0.2, another 0.3 s lands on 0.5, when the title screen takes
        // over.
        run.play("foreground\nwait 0.3\n");
        EXPECT_FALSE(Director::shared().isPaused());
        // The four volume steps at 0.2 s; then, at 0.5 s, the title screen's build and its scene.
        std::vector<Json> events = run.recorder->events();
        std::vector<std::string> seen = briefs(events);
        ASSERT_GE(seen.size(), 5u);
        EXPECT_EQ(std::vector<std::string>(seen.begin(), seen.begin() + 4),
                  (std::vector<std::string>{"music_volume 0.0", "effect_volume 0.0", "effect_volume 1.0",
                                            c.foregroundMusic}));
        EXPECT_EQ(seen.back(), "scene Main_Screen none");
        for (size_t i = 0; i < events.size(); ++i) EXPECT_EQ(events[i]["t"], i < 4 ? 0.2 : 0.5) << events[i].dump();
    }
}

TEST(LifeCycle, ASecondSurfaceOnlySetsTheGlStateUpAgain) {
    GameRun run;
    run.start().play("wait 0.6\n");
    engine::Application* app = engine::Application::shared();
    engine::Scene* scene = Director::shared().getRunningScene();
    Which_Page = 7;
    Current_Page = 4;
    isTimerAllowed = false;
    mang_push_but = true;
    music = 0;
    LanguageID = 3;
    ScalePixels = 61.0f;

    // A renderer, with a held texture uploaded and one no one holds, as drawn frames leave them.
    engine::Renderer renderer;
    engine::TextureCache& cache = engine::TextureCache::shared();
    engine::RefPtr<engine::Texture> held(cache.addImage("held by a node", engine::Image{1, 1, {1, 2, 3, 4}}));
    cache.addImage("held by no one", engine::Image{1, 1, {5, 6, 7, 8}});
    held->gpuName = 7;
    held->needsUpload = false;

    std::vector<std::string> steps;
    int posts = 0;
    int observer = engine::NotificationCenter::shared().addObserver(
        "event_come_to_foreground", [&](const std::string&) {
            const bool restored = held->gpuName == 0 && held->needsUpload && !cache.textureForKey("held by no one");
            steps.push_back(restored ? "GL state restored" : "GL state as it was");
            steps.push_back("event_come_to_foreground");
            ++posts;
        });
    run.recorder->clear();
    run.play("gl-lost\nwait 0.5\n");
    engine::NotificationCenter::shared().removeObserver(observer);

    EXPECT_EQ(steps, (std::vector<std::string>{"GL state restored", "event_come_to_foreground"}));
    EXPECT_EQ(posts, 1);
    EXPECT_EQ(briefs(run.recorder->events()), std::vector<std::string>{"log GL defaults restored"});
    EXPECT_EQ(engine::Application::shared(), app);
    EXPECT_EQ(Director::shared().getRunningScene(), scene);
    EXPECT_EQ(Which_Page, 7);
    EXPECT_EQ(Current_Page, 4);
    EXPECT_FALSE(isTimerAllowed);
    EXPECT_TRUE(mang_push_but);
    EXPECT_EQ(music, 0);
    EXPECT_EQ(LanguageID, 3);
    EXPECT_EQ(ScalePixels.load(), 61.0f);
    EXPECT_EQ(engine::AudioEngine::shared().backgroundMusicVolume(), 1.0f);
}
