// Real time for the frame loop, read from a counter of `countsPerSecond`
// (SDL's performance counter): TickClock turns counter readings into engine
// ticks, carrying the remainder so no time is lost between frames, and
// FramePacer keeps frames from starting more often than 60 times a second
// (where vsync is not there to hold them back, as under Xvfb).
//
//   TickClock clock(SDL_GetPerformanceFrequency(), SDL_GetPerformanceCounter());
//   FramePacer pacer(SDL_GetPerformanceFrequency());
//   for (;;) {
//       SDL_Delay(pacer.millisecondsToWait(SDL_GetPerformanceCounter()));
//       pacer.frameStarted(SDL_GetPerformanceCounter());
//       director.mainLoop(clock.advance(SDL_GetPerformanceCounter()));
//   }
#pragma once

#include <cstdint>

#include "engine/core/Ticks.h"

namespace desktop {

class TickClock {
public:
    TickClock(uint64_t countsPerSecond, uint64_t now);
    // Counts from `now` on; what went before is dropped (the loop stood still).
    void restart(uint64_t now);
    // The ticks from the last reading to `now`; the part of a tick left over counts next time.
    engine::Ticks advance(uint64_t now);

private:
    uint64_t countsPerSecond_;
    uint64_t last_;
    uint64_t carried_ = 0;  // in counts x kTicksPerSecond, below countsPerSecond_
};

class FramePacer {
public:
    explicit FramePacer(uint64_t countsPerSecond, int framesPerSecond = 60);
    // Whole milliseconds to wait at `now` before the next frame may start (0: start it now).
    uint32_t millisecondsToWait(uint64_t now) const;
    // A frame starts at `now`: the next one is due a period after the last one was
    // due, or a period from now when the loop has fallen more than a frame behind.
    void frameStarted(uint64_t now);

private:
    uint64_t countsPerSecond_;
    uint64_t period_;
    uint64_t next_ = 0;
    bool started_ = false;
};

}  // namespace desktop
