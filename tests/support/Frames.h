// The one frame stepper of the tests: the director driven by whole frames of
// 1/60 s on the virtual clock (or by one frame of a given length), so a
// 60-second level runs in milliseconds and repeats exactly.
//
//   testsupport::frames(3);
//   testsupport::runUntil(3.7);   // frames until the clock reaches 3.7 s
#pragma once

#include <cstdint>

#include "engine/core/Ticks.h"
#include "engine/runtime/Director.h"

namespace testsupport {

// Runs n frames of 1/60 s.
inline void frames(int n) {
    for (int i = 0; i < n; ++i) engine::Director::shared().mainLoop(engine::kTicksPerFrame);
}

// Runs whole frames until the clock reaches `seconds` (it never goes back).
inline void runUntil(double seconds) {
    while (engine::Clock::now() < engine::ticksFromSeconds(seconds)) frames(1);
}

// One frame `seconds` long (a device that stalled).
inline void longFrame(double seconds) { engine::Director::shared().mainLoop(engine::ticksFromSeconds(seconds)); }

// One frame exactly `ms` milliseconds long (thresholds in milliseconds fall between whole frames).
inline void frameOfMs(int64_t ms) { engine::Director::shared().mainLoop(ms * (engine::kTicksPerSecond / 1000)); }

}  // namespace testsupport
