// Screenshots of the game: the splash as drawn, and the same picture again
// after the GL context was lost and made anew (the library's GL steps have
// the renderer start afresh and upload every picture again).
#include <set>

#include "ScenarioSupport.h"
#include "engine/assets/Image.h"
#include "engine/core/FileUtils.h"

using scenario::GameRun;

namespace {

std::optional<engine::Image> readPng(const std::string& path) {
    std::optional<engine::Bytes> data = engine::FileUtils::readFile(path);
    if (!data) return std::nullopt;
    return engine::decodePng(data->data(), data->size());
}

size_t colours(const engine::Image& image) {
    std::set<uint32_t> seen;
    for (size_t i = 0; i + 3 < image.rgba.size(); i += 4)
        seen.insert(static_cast<uint32_t>(image.rgba[i]) << 16 | static_cast<uint32_t>(image.rgba[i + 1]) << 8 |
                    image.rgba[i + 2]);
    return seen.size();
}

}  // namespace

TEST(ScreenshotScenario, TheSplashLooksTheSameBeforeAndAfterALostContext) {
    GameRun run;
    run.start();
    scenario::ScratchFolder shots;
    const std::string before = shots.file("before.png"), after = shots.file("after.png");
    run.play("wait 0.2\nscreenshot " + before + "\ngl-lost\nscreenshot " + after + "\n");
    EXPECT_EQ(run.runner->failedScreenshots(), 0);
    std::optional<engine::Image> a = readPng(before), b = readPng(after);
    ASSERT_TRUE(a && b);
    EXPECT_EQ(a->width, 1024);
    EXPECT_EQ(a->height, 768);
    EXPECT_GT(colours(*a), 8u) << "the splash picture is drawn, not a flat frame";
    EXPECT_TRUE(a->rgba == b->rgba);
}
