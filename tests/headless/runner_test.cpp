/*
 * Plays short scripts through a Runner and checks what they do to the app, the clock, the frame
 * count and the random source. The path is the same throughout: play parses the text, starts the
 * app, notes the frame count and runs the commands, and the test then reads what ProbeApp and its
 * layer recorded. The Director, the clock and the random queue are shared by the whole process, so
 * the fixture resets the engine before and after a test, and loops over cases reset the Director
 * between them. Frame expectations are relative to startFrames because starting already runs one
 * frame.
 */
#include <gtest/gtest.h>

#include "ProbeApp.h"
#include "engine/core/Random.h"
#include "engine/core/Ticks.h"
#include "engine/runtime/Engine.h"
#include "host/headless/Runner.h"

using namespace headless;
using engine::Director;

namespace {

class RunnerTest : public ::testing::Test {
protected:
    void SetUp() override { engine::Engine::shared().reset(); }
    void TearDown() override { engine::Engine::shared().reset(); }

    // Starts `app` on a surface of the given pixels and plays `text`.
    void play(ProbeApp& app, const std::string& text, int width = 1024, int height = 768) {
        // A script that does not parse ends play here, before an app is started, so the parser's
        // message is the first failure shown.
        ScriptResult script = parseScript(text, "test");
        ASSERT_TRUE(script.ok()) << script.error;
        // The Runner lives only inside play, while the app belongs to the caller, which reads the
        // app's records after the Runner is gone.
        Runner runner(app);
        runner.start(width, height);
        // Taken between start and run, so it includes the app's first frame but none of the
        // script's.
        startFrames = Director::shared().frameCount();
        runner.run(script.script);
    }

    uint64_t startFrames = 0;
};

}  // namespace

TEST_F(RunnerTest, StartCallsTheAppAndRunsItsFirstFrame) {
    ProbeApp app;
    play(app, "");
    EXPECT_EQ(app.calls, std::vector<std::string>{"start 1024x768"});
    EXPECT_EQ(startFrames, 1u);
    EXPECT_EQ(engine::Clock::now(), 0);
    EXPECT_TRUE(app.layer->isRunning());
}

TEST_F(RunnerTest, WaitAdvancesTheClockByTheClockNotByFrames) {
    struct Case {
        const char* script;
        double seconds;  // where the clock ends
    };
    const Case cases[] = {
        {"wait 0.5", 0.5},
        {"wait 0", 0},
        {"wait 0.01", 1.0 / 60},  // rounded up to a whole frame
        {"wait 0.05\nwait 1", 1.05},
        // Paused frames end the wait without moving the clock; the zero-delta
        // frame after the resume does not count towards the next wait.
        {"wait 0.25\nbackground\nwait 1\nforeground\nwait 0.5", 0.75},
        {"background\nforeground\nwait 2", 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.script);
        // The expected times count from zero, so time left over from the previous case would add
        // to this one's.
        Director::shared().reset();
        ProbeApp app;
        play(app, c.script);
        // Compared in ticks, so the match is exact. For "wait 0.05" and "wait 1" that is 3 + 60
        // frames, or 63/60 = 1.05 seconds; in the background case 15 + 30 moving frames give 0.75.
        EXPECT_EQ(engine::Clock::now(), engine::ticksFromSeconds(c.seconds));
    }
}

TEST_F(RunnerTest, WaitRunsOneFramePerSixtiethOfASecond) {
    ProbeApp app;
    play(app, "wait 0.5");
    // Half a second at 60 frames a second is 30 frames; the frame from start is already in
    // startFrames and drops out.
    EXPECT_EQ(Director::shared().frameCount() - startFrames, 30u);
}

TEST_F(RunnerTest, TapReachesTheLayerAtTheDesignPointInOneFrame) {
    // Surfaces that stretch the design space differently in x and y, and handlers of both kinds.
    for (auto [width, height] : {std::pair{1024, 768}, std::pair{1280, 720}, std::pair{2048, 1536}}) {
        for (bool targeted : {false, true}) {
            SCOPED_TRACE(std::to_string(width) + "x" + std::to_string(height) + (targeted ? " targeted" : " standard"));
            Director::shared().reset();
            ProbeApp app(targeted);
            play(app, "tap 100 200", width, height);
            ASSERT_EQ(app.layer->seen.size(), 2u);
            for (size_t i = 0; i < 2; ++i) {
                EXPECT_EQ(app.layer->seen[i].what, i == 0 ? "began" : "ended");
                // On 1280x720 a design unit is 1.25 pixels wide but 0.9375 high, so mixing up the
                // axes would miss by far more than this tolerance, which only absorbs float
                // rounding.
                EXPECT_NEAR(app.layer->seen[i].point.x, 100, 1e-3);
                EXPECT_NEAR(app.layer->seen[i].point.y, 200, 1e-3);
                EXPECT_EQ(app.layer->seen[i].frame, startFrames);  // both before the tap's frame
            }
            EXPECT_EQ(Director::shared().frameCount(), startFrames + 1);
        }
    }
}

TEST_F(RunnerTest, DownMoveUpDeliverOneTouchAFrame) {
    ProbeApp app(true);
    play(app, "down 300 200\nmove 320 210\nup 340 220", 1280, 720);
    const auto& seen = app.layer->seen;
    ASSERT_EQ(seen.size(), 3u);
    const char* phases[] = {"began", "moved", "ended"};
    const engine::Vec2 points[] = {{300, 200}, {320, 210}, {340, 220}};
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(seen[i].what, phases[i]);
        EXPECT_NEAR(seen[i].point.x, points[i].x, 1e-3);
        EXPECT_NEAR(seen[i].point.y, points[i].y, 1e-3);
        // The frame seen by the handler is the count before the command's own frame, so the three
        // touches read startFrames, +1 and +2.
        EXPECT_EQ(seen[i].frame, startFrames + i);
    }
    EXPECT_EQ(Director::shared().frameCount(), startFrames + 3);
}

TEST_F(RunnerTest, BackReachesEveryKeypadDelegateThenAFrameRuns) {
    ProbeApp app;
    struct Second : engine::KeypadDelegate {
        int backs = 0;
        void keyBackClicked() override { ++backs; }
    } second;
    // Registered next to the layer, which also records the key, so the test can tell delivery to
    // all delegates from delivery to just one.
    Director::shared().keypadDispatcher().addDelegate(&second);
    play(app, "back\nback");
    ASSERT_EQ(app.layer->seen.size(), 2u);
    EXPECT_EQ(app.layer->seen[0].what, "back");
    EXPECT_EQ(app.layer->seen[0].frame, startFrames);
    EXPECT_EQ(app.layer->seen[1].frame, startFrames + 1);
    EXPECT_EQ(second.backs, 2);
    // The dispatcher was given the address of a local and belongs to the shared Director, so the
    // delegate is taken out before the local goes out of scope.
    Director::shared().keypadDispatcher().removeDelegate(&second);
}

TEST_F(RunnerTest, LifecycleAndHostEventsReachTheAppWithoutAFrame) {
    ProbeApp app;
    play(app, "background\nforeground\ngl-lost\nhost ScaleMyView 90\nhost saveShareCallback");
    const std::vector<std::string> expected = {"start 1024x768",
                                               "background",
                                               "foreground",
                                               "gl-lost",
                                               "host ScaleMyView [90]",
                                               "host saveShareCallback (none)"};
    EXPECT_EQ(app.calls, expected);
    EXPECT_EQ(Director::shared().frameCount(), startFrames);
}

TEST_F(RunnerTest, RandomQueuesTheGameSourcesNextValues) {
    ProbeApp app;
    play(app, "random 3 7\nrandom 1");
    // The two random lines add to one queue in script order, so the draws are 3, 7, then 1, and
    // the queue is empty after them.
    EXPECT_EQ(arc4random(), 3u);
    EXPECT_EQ(arc4random(), 7u);
    EXPECT_EQ(arc4random(), 1u);
    EXPECT_EQ(engine::RandomSource::game().queued(), 0u);
}
