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
// they did). `wait` counts by the clock, not by frames: the zero-delta frame
// after a start or resume adds nothing, and while the director is paused (its
// clock stands still) each frame counts for its 1/60 s so the wait ends.
#pragma once

#include <memory>

#include "engine/core/Ticks.h"
#include "engine/runtime/Touch.h"
#include "engine/runtime/TouchDispatcher.h"
#include "host/headless/HostApp.h"
#include "host/headless/Script.h"

namespace headless {

class Runner {
public:
    explicit Runner(HostApp& app) : app_(app) {}

    // The app starts on a `width` x `height` pixel surface; its first frame runs.
    void start(int width, int height);
    void run(const Script& script);
    void execute(const Command& command);

    // Runs frames of 1/60 s until `seconds` have passed (rounded up to whole frames).
    void wait(double seconds);
    void frame();

private:
    void touch(engine::TouchPhase phase, engine::Touch& touch);
    static engine::Vec2 viewPoint(engine::Vec2 designPoint);

    HostApp& app_;
    std::unique_ptr<engine::Touch> finger_;  // the touch from a `down` to its `up`
};

}  // namespace headless
