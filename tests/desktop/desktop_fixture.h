// The desktop host in-process on SDL's offscreen video driver (a real GLES2
// context on llvmpipe, no display needed) and its dummy audio driver, with
// the game on the placeholder resource pack and a fresh data folder, the
// trace recorded. Helpers read PNG files back.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <optional>
#include <string>

#include "engine/assets/Image.h"
#include "engine/core/FileUtils.h"
#include "engine/core/Trace.h"
#include "engine/temp_dir.h"
#include "host/desktop/DesktopHost.h"

namespace desktop_test {

// The picture in a PNG file; nullopt when there is none or it does not decode.
inline std::optional<engine::Image> readPng(const std::string& path) {
    std::optional<engine::Bytes> data = engine::FileUtils::readFile(path);
    if (!data) return std::nullopt;
    return engine::decodePng(data->data(), data->size());
}

// How many pixels differ from the first one (0: the picture is one flat colour).
inline size_t pixelsUnlikeTheFirst(const engine::Image& image) {
    size_t differ = 0;
    for (size_t i = 4; i + 3 < image.rgba.size(); i += 4)
        if (!std::equal(image.rgba.begin() + static_cast<std::ptrdiff_t>(i),
                        image.rgba.begin() + static_cast<std::ptrdiff_t>(i + 4), image.rgba.begin()))
            ++differ;
    return differ;
}

class DesktopHostTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        ::setenv("SDL_VIDEODRIVER", "offscreen", 1);
        ::setenv("SDL_AUDIODRIVER", "dummy", 1);
    }
    void SetUp() override { open({}); }
    void TearDown() override { host.reset(); }

    // A new host (the old one closed first) with these options and the test's folders.
    void open(std::optional<desktop::ScreenshotAfter> shot) {
        host.reset();
        desktop::Options options{.resourceDir = VQ_RESOURCES_DIR, .dataDir = dir.path(), .screenshot = shot};
        std::string error;
        host = desktop::DesktopHost::open(options, error);
        ASSERT_NE(host, nullptr) << error;
    }
    // Handles every SDL event waiting.
    void pump() {
        SDL_Event e;
        while (SDL_PollEvent(&e)) host->handle(e);
    }
    // `n` frames of 1/60 s, each drawn and shown.
    void frames(int n) {
        for (int i = 0; i < n; ++i) {
            pump();
            host->step(engine::kTicksPerFrame);
            host->present();
        }
    }
    std::vector<std::string> scenes() const {
        std::vector<std::string> classes;
        for (const engine::Json& e : trace.ofKind("scene")) classes.push_back(e["class"]);
        return classes;
    }

    test_files::TempDir dir{"desktop"};
    engine::TraceRecorder trace;
    std::unique_ptr<desktop::DesktopHost> host;
};

}  // namespace desktop_test
