// The engine's application: the shared instance, the run (rendering thread,
// pictures from the texture cache, the render queue at every frame start,
// then the start-up routine), the device-language queries over the 55-code
// table, the full-screen ad, and the GL context steps' hooks.
#include <gtest/gtest.h>

#include <thread>

#include "engine/assets/PictureSource.h"
#include "engine/assets/TextureCache.h"
#include "engine/core/Trace.h"
#include "engine/runtime/Application.h"
#include "engine/runtime/Director.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/Label.h"
#include "engine/services/HostBridge.h"
#include "engine/services/InProcessHost.h"
#include "engine/services/RenderThreadQueue.h"

using namespace engine;

namespace {

const std::string kActivity = "org/example/test/EngineActivity";

// Stands in for a game: it counts its launches, notes the thread at the moment of the call, and
// hands back a result the test picks.
class RecordingApp : public Application {
public:
    bool applicationDidFinishLaunching() override {
        startedOnRenderingThread = RenderThreadQueue::shared().isRenderingThread();
        ++launches;
        return result;
    }
    void applicationDidEnterBackground() override {}
    void applicationWillEnterForeground() override {}

    bool result = true;
    int launches = 0;
    bool startedOnRenderingThread = false;
};

class ApplicationTest : public ::testing::Test {
protected:
    void SetUp() override {
        HostBridge::install(&host_);
        Application::setActivityClass(kActivity);
    }
    // Undoes the process-wide hooks that the set-up and a run leave behind, so that no test sees
    // another's. The bridge holds a plain pointer to host_, which is destroyed after this, so it
    // has to be cleared here.
    void TearDown() override {
        HostBridge::install(nullptr);
        Application::setActivityClass("");
        Director::shared().setFrameStartHook(nullptr);
        Engine::shared().reset();
        PictureSource::install(nullptr);
        TextSource::install(nullptr);
    }
    InProcessHost host_;
};

}  // namespace

TEST_F(ApplicationTest, TheLastApplicationMadeIsTheSharedOneUntilItGoes) {
    EXPECT_EQ(Application::shared(), nullptr);
    {
        RecordingApp first;
        EXPECT_EQ(Application::shared(), &first);
        {
            RecordingApp second;
            EXPECT_EQ(Application::shared(), &second);
        }
        // The end of the second application clears the shared pointer and does not put `first`
        // back, although that one is still alive.
        EXPECT_EQ(Application::shared(), nullptr);
    }
    EXPECT_EQ(Application::shared(), nullptr);
}

TEST_F(ApplicationTest, RunSetsTheEngineUpThenCallsTheStartUpRoutineOnce) {
    RecordingApp app;
    // A false result shows that run() passes on what the start-up routine returned; the launch
    // count beside it rules out a false that came from never reaching the routine.
    app.result = false;
    EXPECT_FALSE(app.run());
    EXPECT_EQ(app.launches, 1);
    EXPECT_TRUE(app.startedOnRenderingThread);

    // The load goes through the general picture source, so finding the key in the cache proves
    // that run() connected the two. A file that does not exist still leaves a texture under its
    // key.
    PictureSource::load("nothing-here.png");
    EXPECT_NE(TextureCache::shared().textureForKey("nothing-here.png"), nullptr) << "not the texture cache";
    Label* label = Label::create("Pause", "GROBOLD", 30);
    DrawList drawn;
    label->draw(drawn, AffineTransform::identity());
    EXPECT_EQ(drawn.commands().size(), 1u) << "labels are not drawn with the font cache";

    bool ran = false;
    // Work handed over by another thread is queued and not run there. The join comes before `ran`
    // is read, so the two threads never touch it at once, and the single frame below then empties
    // the queue.
    std::thread([&] { RenderThreadQueue::shared().runOrPost([&] { ran = true; }); }).join();
    EXPECT_FALSE(ran);
    Director::shared().mainLoop(kTicksPerFrame);
    EXPECT_TRUE(ran) << "the frame did not run the render queue";
}

TEST_F(ApplicationTest, BothLanguageQueriesGiveTheDeviceCodesIndex) {
    RecordingApp app;
    const struct {
        std::optional<std::string> code;
        // An unknown code, an empty one and none at all give 13, the index of "en". Indices count
        // from 0, so "zh" at 54 is the last of the 55 entries.
        int index;
    } cases[] = {{"ad", 0}, {"de", 10}, {"en", 13}, {"fr", 19}, {"zh", 54}, {"xx", 13}, {"", 13}, {std::nullopt, 13}};
    for (const auto& c : cases) {
        host_.setLanguage(c.code);
        EXPECT_EQ(app.getCurrentLanguage(), c.index) << c.code.value_or("(none)");
        EXPECT_EQ(app.getCurrentLanguageID(), c.index) << c.code.value_or("(none)");
    }
    EXPECT_EQ(app.getTargetPlatform(), TargetPlatform::Linux);
}

TEST_F(ApplicationTest, TheFullScreenAdAndTheAnimationInterval) {
    RecordingApp app;
    // The method is defined under the full class path before the call, which is what makes "found"
    // true. The trace gives only the last part of that path, and "()V" is the JNI signature for no
    // arguments and no result.
    host_.define(kActivity, "showInterstitialAd", "()V");
    TraceRecorder rec;
    app.ShowFullScreenAd();
    std::vector<Json> calls = rec.ofKind("host");
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0]["class"], "EngineActivity");
    EXPECT_EQ(calls[0]["method"], "showInterstitialAd");
    EXPECT_EQ(calls[0]["sig"], "()V");
    EXPECT_EQ(calls[0]["found"], true);

    // The interval is read back from the director, so the application has to pass it on and not
    // merely store it.
    app.setAnimationInterval(1.0 / 30);
    EXPECT_DOUBLE_EQ(Director::shared().getAnimationInterval(), 1.0 / 30);
}
