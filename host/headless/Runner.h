// Plays a parsed script against the engine's director and a HostApp: the
// script's events are the host's commands, each turned into what the Android
// host would do (a touch, the back key, a lifecycle call, frames).
//
//   Runner runner(app);
//   runner.start(1024, 768);   // the GL surface is created; one frame runs
//   runner.run(script);
//
// Touches and the back key are dispatched and then one frame runs; the
// lifecycle and host callbacks only call the app (the next frame shows what
// they did). `screenshot` draws the running scene at the surface's size and
// writes it as a PNG (see Screenshot.h); a shot that cannot be written is
// logged and counted. The same context serves the game's render targets. `gl-lost` makes the screenshots' GL context
// anew before the app hears of it. `wait` counts by the clock, not by frames: the zero-delta frame after a start or
// resume adds nothing, and while the director is paused (its clock stands still) each frame counts for its 1/60 s so
// the wait ends.
#pragma once

#include <memory>

#include "engine/core/Ticks.h"
#include "engine/input/Touch.h"
#include "engine/input/TouchDispatcher.h"
#include "host/headless/HostApp.h"
#include "host/headless/Screenshot.h"
#include "host/headless/Script.h"

namespace headless {

class Runner {
public:
    // While it lives, render targets drawn with no renderer active use its screenshots' one.
    explicit Runner(HostApp& app);
    ~Runner();
    Runner(const Runner&) = delete;
    Runner& operator=(const Runner&) = delete;

    // The app starts on a `width` x `height` pixel surface; its first frame runs.
    void start(int width, int height);
    void run(const Script& script);
    void execute(const Command& command);

    // Runs frames of 1/60 s until `seconds` have passed (rounded up to whole frames).
    void wait(double seconds);
    void frame();

    // Screenshots that could not be written so far.
    int failedScreenshots() const { return failedScreenshots_; }

private:
    void touch(engine::TouchPhase phase, engine::Touch& touch);
    static engine::Vec2 viewPoint(engine::Vec2 designPoint);
    void screenshot(const std::string& path);

    HostApp& app_;
    std::unique_ptr<engine::Touch> finger_;  // the touch from a `down` to its `up`
    Screenshots shots_;
    int width_ = 0, height_ = 0;  // the surface
    int failedScreenshots_ = 0;
};

}  // namespace headless
