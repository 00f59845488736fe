// Engine time: integer ticks, so that timers and actions land exactly on the
// frame that reaches their time (no sum of float deltas).
#pragma once

#include <cmath>
#include <cstdint>

namespace engine {

using Ticks = int64_t;

inline constexpr Ticks kTicksPerSecond = 60000;  // a 1/60 s frame is exactly 1000 ticks
inline constexpr Ticks kTicksPerFrame = kTicksPerSecond / 60;

inline Ticks ticksFromSeconds(double seconds) { return static_cast<Ticks>(std::llround(seconds * kTicksPerSecond)); }
inline constexpr double secondsFromTicks(Ticks t) { return static_cast<double>(t) / kTicksPerSecond; }

// The virtual monotonic clock every time reading in the library comes from
// (its count is the engine owner's).
class Clock {
public:
    static Ticks now();
    static double nowSeconds() { return secondsFromTicks(now()); }
    static int64_t nowMilliseconds() { return now() * 1000 / kTicksPerSecond; }
    static void advance(Ticks dt);
    static void reset();
};

}  // namespace engine
