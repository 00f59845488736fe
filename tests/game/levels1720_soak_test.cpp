// A soak of each level of the levels 17-20 scene, as for the other levels: a
// seeded random stream of 10,000 taps, drags and back keys with time passing
// between them, through the headless host's touch and keypad dispatch.
// Whenever the stream has left the level (back key, menu) a new level scene
// is started, so builds, replays and every way out repeat many times. No
// crash or sanitizer report, no node left over, a bounded number of nodes.
#include <random>

#include "engine/runtime/Touch.h"
#include "levels1720_harness.h"

namespace levels1720 {
namespace {

constexpr int kEvents = 10000;
// A level scene holds 90 to 130 nodes (level 20's scenery and trains the most); each popup adds
// about 60, each hint two particle systems and each find a sparkle while the scene lives, and a
// round fade holds two scenes for 1.5 s.
constexpr int64_t kNodeBound = 1300;

const Vec2 kButtons[] = {
    {511, 654}, {511, 725}, {511, 583},              // hint, timer plate, pause
    {730, 350}, {520, 452}, {310, 350}, {520, 236},  // pause panel: replay, resume, menu, music
    {366, 371}, {655, 371},                          // failed panel: replay, menu
    {313, 371}, {713, 371},                          // completed panel: replay, menu (not share)
};

class Levels1720Soak : public ::testing::TestWithParam<int> {
protected:
    std::mt19937 rng;
    int uniform(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); }
    float jitter(float r) { return std::uniform_real_distribution<float>(-r, r)(rng); }

    Vec2 somewhere(int level) {
        int pick = uniform(0, 99);
        if (pick < 40) {
            Vec2 at = pairAt(level, uniform(0, 9), uniform(0, 1) ? Side::Right : Side::Left);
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
        int pick = uniform(0, 99);
        if (pick < 45) return;
        if (pick < 90) engine::Director::shared().mainLoop(engine::kTicksPerFrame);
        else if (pick < 98)
            for (int n = uniform(2, 30); n > 0; --n) engine::Director::shared().mainLoop(engine::kTicksPerFrame);
        else engine::Director::shared().mainLoop(engine::ticksFromSeconds(uniform(1, 8)));  // one long frame
    }

    static void touch(engine::TouchPhase phase, engine::Touch& finger) {
        engine::Director::shared().touchDispatcher().dispatch(phase, {&finger});
    }

    // Completions, counted from the trace: a visit of the level with ten finds.
    void countCompletions(const engine::TraceRecorder& trace) {
        for (const Json& e : trace.events()) {
            if (e["kind"] == "scene" && e["class"] == "Phase_17_18_19_20") findsInVisit = 0;
            if (e["kind"] == "effect" && e["file"] == "object tap sparkle.mp3" && ++findsInVisit == 10) ++completions;
        }
    }
    int findsInVisit = 0;
    int completions = 0;
};

TEST_P(Levels1720Soak, TenThousandRandomTapsDragsAndBackKeys) {
    const int n = GetParam();
    rng.seed(1720u + static_cast<unsigned>(n));
    auto owned = std::make_unique<LevelRun>(n);
    LevelRun& run = *owned;
    engine::RandomSource::game().seed(99u + static_cast<uint64_t>(n));
    int64_t most = 0;
    int taps = 0, drags = 0, backs = 0, restarts = 0;
    for (int event = 0; event < kEvents; ++event) {
        int kind = uniform(0, 99);
        engine::Touch finger(1, engine::Director::shared().convertToUI(somewhere(n)));
        if (kind < 72) {
            touch(engine::TouchPhase::Began, finger);
            touch(engine::TouchPhase::Ended, finger);
            ++taps;
        } else if (kind < 97) {
            touch(engine::TouchPhase::Began, finger);
            for (int m = uniform(1, 6); m > 0; --m) {
                if (uniform(0, 1)) engine::Director::shared().mainLoop(engine::kTicksPerFrame);
                finger.moveTo(engine::Director::shared().convertToUI(somewhere(n)));
                touch(engine::TouchPhase::Moved, finger);
            }
            touch(engine::TouchPhase::Ended, finger);
            ++drags;
        } else {
            engine::Director::shared().keypadDispatcher().dispatchBack();
            ++backs;
        }
        passTime();
        most = std::max(most, engine::Node::liveCount());
        ASSERT_LE(engine::Node::liveCount(), kNodeBound) << "at event " << event;
        // Back on the level whenever the stream has left it.
        if (!engine::Director::shared().isTransitionRunning() && !run.game().screen<Phase_17_18_19_20>()) {
            Which_Page = n;
            engine::Director::shared().replaceScene(Phase_17_18_19_20::scene());
            ++restarts;
        }
        if (event % 500 == 0) {
            countCompletions(run.trace());
            run.trace().clear();
        }
    }
    countCompletions(run.trace());
    EXPECT_GT(restarts, 10) << "the stream hardly left the level";
    EXPECT_GT(completions, 0) << "no level was completed";
    EXPECT_GT(taps, 6000);
    EXPECT_GT(drags, 2000);
    EXPECT_GT(backs, 200);
    owned.reset();
    EXPECT_EQ(engine::Node::liveCount(), 0) << "nodes left over after the game ended";
    EXPECT_EQ(hint3, nullptr) << "the hint layer pointer outlived its scene";
    EXPECT_EQ(poping4, nullptr) << "the popup pointer outlived its scene";
    std::printf("level %d: %d taps, %d drags, %d back keys, %d restarts, %d completions, at most %lld nodes\n", n,
                taps, drags, backs, restarts, completions, static_cast<long long>(most));
}

INSTANTIATE_TEST_SUITE_P(Levels, Levels1720Soak, ::testing::ValuesIn(kLevels), levelName);

}  // namespace
}  // namespace levels1720
