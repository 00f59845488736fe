// Real time to engine ticks, and the 60-frames-a-second cap.
#include <gtest/gtest.h>

#include "host/desktop/FrameClock.h"

using namespace desktop;
using engine::kTicksPerSecond;
using engine::Ticks;

TEST(TickClock, CountsEveryTickOfRealTimeWhateverTheCounter) {
    struct Case {
        const char* name;
        uint64_t perSecond;
        uint64_t step;  // counts between frames
        int frames;
    };
    const Case cases[] = {
        {"nanoseconds, exact 1/60 s frames would be 16666666.67 ns", 1'000'000'000, 16'666'667, 600},
        {"microseconds, uneven frames", 1'000'000, 16'001, 1000},
        {"a counter slower than the tick rate", 1000, 17, 500},
        {"a counter that is not a multiple of anything", 3'579'545, 59'659, 777},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const uint64_t start = 123'456'789;
        TickClock clock(c.perSecond, start);
        Ticks total = 0;
        uint64_t now = start;
        for (int i = 0; i < c.frames; ++i) {
            now += c.step + static_cast<uint64_t>(i % 3);  // a little jitter
            const Ticks dt = clock.advance(now);
            EXPECT_GE(dt, 0);
            total += dt;
        }
        // The sum is the whole elapsed time rounded down once, not once per frame.
        const uint64_t elapsed = now - start;
        const Ticks exact = static_cast<Ticks>((static_cast<unsigned __int128>(elapsed) * kTicksPerSecond) /
                                               c.perSecond);
        EXPECT_EQ(total, exact);
    }
}

TEST(TickClock, AFrameOfASixtiethOfASecondIsAThousandTicks) {
    TickClock clock(600'000, 0);  // 10'000 counts a frame
    for (uint64_t frame = 1; frame <= 120; ++frame) EXPECT_EQ(clock.advance(frame * 10'000), 1000) << frame;
}

TEST(TickClock, LongGapsAndRestarts) {
    const uint64_t ns = 1'000'000'000;
    TickClock clock(ns, 0);
    // A day away does not overflow the conversion.
    EXPECT_EQ(clock.advance(86'400 * ns), 86'400 * kTicksPerSecond);
    // A reading that goes back counts nothing, and nothing is owed afterwards.
    EXPECT_EQ(clock.advance(86'000 * ns), 0);
    EXPECT_EQ(clock.advance(86'401 * ns), kTicksPerSecond);
    // A restart drops the time before it, the part of a tick carried with it:
    // 999.6 ticks after it stay 999 (with the half tick carried they would be 1000).
    EXPECT_EQ(clock.advance(86'401 * ns + 8'333), 0);  // half a tick
    clock.restart(90'000 * ns);
    EXPECT_EQ(clock.advance(90'000 * ns + 16'660'000), 999);
}

TEST(FramePacer, HoldsFramesToSixtyASecondWithoutDrift) {
    const uint64_t us = 1'000'000;  // microseconds: a 16'666 us period
    FramePacer pacer(us);
    EXPECT_EQ(pacer.millisecondsToWait(5), 0u);  // the first frame starts at once
    pacer.frameStarted(0);
    struct Row {
        const char* name;
        uint64_t now;
        uint32_t wait;
    };
    const Row rows[] = {
        {"right after the first frame", 1'000, 15},
        {"a frame's work done in 10 ms", 10'000, 6},
        {"due", 16'666, 0},
        {"late", 20'000, 0},
    };
    for (const Row& r : rows) EXPECT_EQ(pacer.millisecondsToWait(r.now), r.wait) << r.name;

    // Frames that start on time, or up to a millisecond early, keep the cadence.
    uint64_t due = 0;
    for (int i = 1; i <= 600; ++i) {
        due += 16'666;
        pacer.frameStarted(due - (i % 2 ? 900 : 0));
    }
    EXPECT_EQ(pacer.millisecondsToWait(due), 16u);  // 16'666 us to the next
    EXPECT_EQ(pacer.millisecondsToWait(due + 16'666), 0u);

    // A stall of more than a frame does not bring a burst of frames after it.
    const uint64_t stalled = due + 500'000;
    pacer.frameStarted(stalled);
    EXPECT_EQ(pacer.millisecondsToWait(stalled + 1), 16u);
}
