/*
 * Turns readings of a counter into whole engine ticks and spaces out frame starts, both in integer
 * arithmetic on counts.
 */
#include "host/desktop/FrameClock.h"

#include <algorithm>

namespace desktop {

TickClock::TickClock(uint64_t countsPerSecond, uint64_t now)
    : countsPerSecond_(std::max<uint64_t>(countsPerSecond, 1)), last_(now) {}

void TickClock::restart(uint64_t now) {
    last_ = now;
    carried_ = 0;
}

engine::Ticks TickClock::advance(uint64_t now) {
    const uint64_t elapsed = now > last_ ? now - last_ : 0;
    last_ = std::max(now, last_);
    // Whole seconds first, so a long gap cannot overflow the product.
    const uint64_t seconds = elapsed / countsPerSecond_;
    // With 1000 counts and, say, 60 ticks a second, 17 counts make 1020: one tick now, and 20
    // carried into the next call.
    const uint64_t rest = (elapsed % countsPerSecond_) * engine::kTicksPerSecond + carried_;
    carried_ = rest % countsPerSecond_;
    return static_cast<engine::Ticks>(seconds * engine::kTicksPerSecond + rest / countsPerSecond_);
}

FramePacer::FramePacer(uint64_t countsPerSecond, int framesPerSecond)
    : countsPerSecond_(std::max<uint64_t>(countsPerSecond, 1)),
      period_(countsPerSecond_ / static_cast<uint64_t>(std::max(framesPerSecond, 1))) {}

uint32_t FramePacer::millisecondsToWait(uint64_t now) const {
    if (!started_ || now >= next_) return 0;
    return static_cast<uint32_t>((next_ - now) * 1000 / countsPerSecond_);
}

void FramePacer::frameStarted(uint64_t now) {
    // With a period of 100 and next_ at 200, a start at 230 keeps the beat at 300, while one at
    // 310 moves it to 410.
    if (started_ && now < next_ + period_) next_ += period_;
    else next_ = now + period_;
    started_ = true;
}

}  // namespace desktop
