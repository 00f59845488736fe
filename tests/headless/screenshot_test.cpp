// The `screenshot` command: the running scene drawn at the surface's size and
// written as a PNG; a shot that cannot be written is logged and counted.
#include <gtest/gtest.h>

#include <array>

#include "ProbeApp.h"
#include "engine/assets/Image.h"
#include "engine/core/FileUtils.h"
#include "engine/core/Trace.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/DrawNode.h"
#include "engine/temp_dir.h"
#include "host/headless/Runner.h"

using namespace headless;
using engine::Director;

namespace {

// Gives nullopt for a file that cannot be read, which lets a test use the result as proof that the
// shot exists.
std::optional<engine::Image> readPng(const std::string& path) {
    std::optional<engine::Bytes> data = engine::FileUtils::readFile(path);
    if (!data) return std::nullopt;
    return engine::decodePng(data->data(), data->size());
}

// The RGBA of a pixel, rows from the top.
std::array<uint8_t, 4> pixel(const engine::Image& image, int x, int y) {
    // Four bytes a pixel, row after row: in an image 1024 wide, x 2 and y 1 start at (1024 + 2) *
    // 4 = 4104. There is no range check, so callers must stay inside the image.
    const size_t at = (static_cast<size_t>(y) * static_cast<size_t>(image.width) + static_cast<size_t>(x)) * 4;
    return {image.rgba[at], image.rgba[at + 1], image.rgba[at + 2], image.rgba[at + 3]};
}

class ScreenshotTest : public ::testing::Test {
protected:
    void SetUp() override { engine::Engine::shared().reset(); }
    void TearDown() override { engine::Engine::shared().reset(); }

    // A red band across design y 250..350 from x 100 to 300 (round ends beyond).
    static void addBand(engine::Layer& layer) {
        engine::DrawNode* band = engine::DrawNode::create();
        // The 50 is half the thickness: the line lies at y 300 and the band covers 50 to each side
        // of it.
        band->drawSegment({100, 300}, {300, 300}, 50, {1, 0, 0, 1});
        layer.addChild(band);
    }
    static Script script(const std::string& text) {
        ScriptResult r = parseScript(text, "test");
        // An EXPECT, since gtest's fatal ASSERT macros return without a value and cannot be used
        // in a function that returns one.
        EXPECT_TRUE(r.ok()) << r.error;
        return r.script;
    }

    // gtest builds a new fixture for each test, so the tests do not find each other's shots.
    test_files::TempDir dir{"screenshot"};
};

}  // namespace

TEST_F(ScreenshotTest, TheShotIsTheRunningSceneAtTheSurfaceSize) {
    struct Case {
        int width, height;
    };
    for (const Case c : {Case{1024, 768}, Case{512, 384}, Case{1280, 720}}) {
        SCOPED_TRACE(testing::Message() << c.width << "x" << c.height);
        Director::shared().reset();
        ProbeApp app;
        Runner runner(app);
        runner.start(c.width, c.height);
        // Added after start, once the app has its layer, and before run, so the band is part of
        // the scene when the shot is taken.
        addBand(*app.layer);
        const std::string file = dir.path() + "/shot.png";
        runner.run(script("screenshot " + file));
        EXPECT_EQ(runner.failedScreenshots(), 0);
        std::optional<engine::Image> shot = readPng(file);
        ASSERT_TRUE(shot);
        ASSERT_EQ(shot->width, c.width);
        ASSERT_EQ(shot->height, c.height);
        // Design points stretched over the surface, y upwards.
        auto at = [&](float x, float y) {
            return pixel(*shot, static_cast<int>(x * static_cast<float>(c.width) / 1024),
                         static_cast<int>((768 - y) * static_cast<float>(c.height) / 768));
        };
        const std::array<uint8_t, 4> red{255, 0, 0, 255}, black{0, 0, 0, 255};
        // The sample points keep at least 10 design units from the band's edges, so rounding to a
        // pixel cannot change the expected colour.
        EXPECT_EQ(at(200, 300), red);
        EXPECT_EQ(at(120, 260), red);
        EXPECT_EQ(at(200, 400), black);
        EXPECT_EQ(at(700, 300), black);
        EXPECT_EQ(at(512, 700), black);
    }
}

TEST_F(ScreenshotTest, AShotThatCannotBeWrittenIsLoggedCountedAndTheRunGoesOn) {
    // Created before the run so that it is already recording when the failures are logged.
    engine::TraceRecorder recorder;
    ProbeApp app;
    Runner runner(app);
    runner.start(1024, 768);
    const std::string bad = dir.path() + "/no-such-folder/a.png", good = dir.path() + "/b.png";
    // The good shot stands between two bad ones: it must still be written after the first failure,
    // and the second failure must be counted as well.
    runner.run(script("screenshot " + bad + "\nwait 0.5\nscreenshot " + good + "\nscreenshot " + bad));
    EXPECT_EQ(runner.failedScreenshots(), 2);
    EXPECT_TRUE(readPng(good));
    std::vector<engine::Json> failures;
    // The text must start with the message for this path; whatever else was logged during the run
    // is passed over.
    for (const engine::Json& e : recorder.ofKind("log"))
        if (e["text"].get<std::string>().rfind("screenshot " + bad + " failed", 0) == 0) failures.push_back(e);
    EXPECT_EQ(failures.size(), 2u);
    EXPECT_EQ(app.calls, std::vector<std::string>{"start 1024x768"});
    // Only the wait moves the clock; the three screenshot commands, failed or not, add no time.
    EXPECT_DOUBLE_EQ(engine::Clock::nowSeconds(), 0.5);
}
