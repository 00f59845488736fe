// The soak stream of the table-driven level scenes (levels 13-16 and 17-20):
// a seeded random stream of taps, drags and back keys with time passing
// between them, through the headless host's touch and keypad dispatch; the
// taps fall on the level's pairs, on the HUD and popup buttons, or anywhere.
// Whenever the stream has left the level (back key, menu) a new level scene
// is started, so builds, replays and every way out repeat many times.
//
//   SoakCounts counts = runSoak(level, trace, [&](const TraceRecorder& t) { ... });
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <iterator>
#include <random>

#include "app/Globals.h"
#include "engine/core/Geometry.h"
#include "engine/core/Ticks.h"
#include "engine/core/Trace.h"
#include "engine/input/Touch.h"
#include "engine/runtime/Director.h"
#include "engine/scene/Node.h"

namespace table_scene_soak {

using engine::Vec2;

// One level's part in the stream.
struct SoakLevel {
    int level;
    unsigned seed;
    int64_t nodeBound;
    std::function<Vec2(int pair, bool right)> pairAt;
    std::function<bool()> levelRunning;  // the level's scene is the running one
    std::function<engine::Scene*()> newScene;
};

struct SoakCounts {
    int taps = 0, drags = 0, backs = 0, restarts = 0;
    int64_t mostNodes = 0;
};

inline constexpr Vec2 kButtons[] = {
    {511, 654}, {511, 725}, {511, 583},              // hint, timer plate, pause
    {730, 350}, {520, 452}, {310, 350}, {520, 236},  // pause panel: replay, resume, menu, music
    {366, 371}, {655, 371},                          // failed panel: replay, menu
    {313, 371}, {713, 371},                          // completed panel: replay, menu (not share)
};

class SoakStream {
public:
    explicit SoakStream(const SoakLevel& level) : level_(level) { rng_.seed(level.seed); }

    // Plays `events` events; `everyFiveHundred` reads the trace every 500 events, before it is cleared.
    // Fails the test (and stops) when the live nodes pass the level's bound.
    SoakCounts run(int events, engine::TraceRecorder& trace,
                   const std::function<void(const engine::TraceRecorder&)>& everyFiveHundred) {
        SoakCounts counts;
        engine::Director& director = engine::Director::shared();
        for (int event = 0; event < events; ++event) {
            int kind = uniform(0, 99);
            engine::Touch finger(1, director.convertToUI(somewhere()));
            if (kind < 72) {
                touch(engine::TouchPhase::Began, finger);
                touch(engine::TouchPhase::Ended, finger);
                ++counts.taps;
            } else if (kind < 97) {
                touch(engine::TouchPhase::Began, finger);
                for (int m = uniform(1, 6); m > 0; --m) {
                    if (uniform(0, 1)) director.mainLoop(engine::kTicksPerFrame);
                    finger.moveTo(director.convertToUI(somewhere()));
                    touch(engine::TouchPhase::Moved, finger);
                }
                touch(engine::TouchPhase::Ended, finger);
                ++counts.drags;
            } else {
                director.keypadDispatcher().dispatchBack();
                ++counts.backs;
            }
            passTime();
            counts.mostNodes = std::max(counts.mostNodes, engine::Node::liveCount());
            EXPECT_LE(engine::Node::liveCount(), level_.nodeBound) << "at event " << event;
            if (engine::Node::liveCount() > level_.nodeBound) return counts;
            // Back on the level whenever the stream has left it.
            if (!director.isTransitionRunning() && !level_.levelRunning()) {
                Which_Page = level_.level;
                director.replaceScene(level_.newScene());
                ++counts.restarts;
            }
            if (event % 500 == 0) {
                everyFiveHundred(trace);
                trace.clear();
            }
        }
        everyFiveHundred(trace);
        return counts;
    }

private:
    int uniform(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng_); }
    float jitter(float r) { return std::uniform_real_distribution<float>(-r, r)(rng_); }

    Vec2 somewhere() {
        int pick = uniform(0, 99);
        if (pick < 40) {
            int pair = uniform(0, 9);
            Vec2 at = level_.pairAt(pair, uniform(0, 1) == 1);
            return {at.x + jitter(12), at.y + jitter(12)};
        }
        if (pick < 60) {
            Vec2 at = kButtons[uniform(0, static_cast<int>(std::size(kButtons)) - 1)];
            return {at.x + jitter(8), at.y + jitter(8)};
        }
        return {static_cast<float>(uniform(-20, 1044)), static_cast<float>(uniform(-20, 788))};
    }

    // Often several events reach the level between two frames; now and then seconds go by.
    void passTime() {
        engine::Director& director = engine::Director::shared();
        int pick = uniform(0, 99);
        if (pick < 45) return;
        if (pick < 90) director.mainLoop(engine::kTicksPerFrame);
        else if (pick < 98)
            for (int n = uniform(2, 30); n > 0; --n) director.mainLoop(engine::kTicksPerFrame);
        else director.mainLoop(engine::ticksFromSeconds(uniform(1, 8)));  // one long frame
    }

    static void touch(engine::TouchPhase phase, engine::Touch& finger) {
        engine::Director::shared().touchDispatcher().dispatch(phase, {&finger});
    }

    const SoakLevel& level_;
    std::mt19937 rng_;
};

// What every table-driven soak asks of its counts.
inline void expectAStreamThatPlayed(const SoakCounts& counts, int completions) {
    EXPECT_GT(counts.restarts, 10) << "the stream hardly left the level";
    EXPECT_GT(completions, 0) << "no level was completed";
    EXPECT_GT(counts.taps, 6000);
    EXPECT_GT(counts.drags, 2000);
    EXPECT_GT(counts.backs, 200);
}

inline void printCounts(int level, const SoakCounts& c, int completions) {
    std::printf("level %d: %d taps, %d drags, %d back keys, %d restarts, %d completions, at most %lld nodes\n", level,
                c.taps, c.drags, c.backs, c.restarts, completions, static_cast<long long>(c.mostNodes));
}

}  // namespace table_scene_soak
