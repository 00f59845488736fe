// A soak of each single-level scene of levels 9 to 12: 10,000 seeded random
// events (taps, drags with a few moves, back keys, and now and then a second
// finger) with time passing between them, through the real touch and keypad
// dispatch. Whenever the stream has left the level (back key, menu), a new
// scene of the level takes over, so builds, pauses, replays, completions,
// failures and every way out repeat many times. No crash or sanitizer report,
// a bounded number of live nodes, none left over at the end.
#include <algorithm>
#include <cstdio>
#include <random>

#include "engine/input/Touch.h"
#include "engine/input/TouchDispatcher.h"
#include "level_scenario.h"

using namespace engine;
using namespace level_test;

namespace {

constexpr int kEvents = 10000;
// A level holds about 100 nodes; each popup adds about 60, each hint two particle systems and
// each find a sparkle while the scene lives, and a round fade holds two scenes for 1.5 s.
constexpr int64_t kMostNodes = 1000;

// The HUD column and the popup panels' buttons (pause, failed, completed; not share).
const Vec2 kButtons[] = {{511, 660}, {511, 734}, {511, 585}, {730, 350}, {520, 452}, {310, 350},
                         {520, 236}, {366, 371}, {655, 371}, {313, 371}, {713, 371}};

class Stream {
public:
    Stream(const LevelCase& c, unsigned seed) : level_(c), rng_(seed) {}

    int pick(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng_); }

    // A view point: near a pair's place, near a button, or anywhere (a little off the window too).
    Vec2 point() {
        auto near = [this](Vec2 p, float r) {
            std::uniform_real_distribution<float> d(-r, r);
            return Vec2{p.x + d(rng_), p.y + d(rng_)};
        };
        int kind = pick(0, 9);
        Vec2 design;
        if (kind < 4) {
            const PairCase& p = level_.pairs[static_cast<size_t>(pick(0, 9))];
            design = near(pick(0, 1) ? p.left : p.right, 14);
        } else if (kind < 6) {
            design = near(kButtons[pick(0, static_cast<int>(std::size(kButtons)) - 1)], 8);
        } else {
            design = {static_cast<float>(pick(-20, 1044)), static_cast<float>(pick(-20, 788))};
        }
        return Director::shared().convertToUI(design);
    }

    // Nothing, one frame, a few frames, or one long frame of a few seconds.
    void passTime() {
        int kind = pick(0, 99);
        int frames = kind < 45 ? 0 : kind < 90 ? 1 : kind < 98 ? pick(2, 30) : -1;
        if (frames < 0) Director::shared().mainLoop(ticksFromSeconds(pick(1, 8)));
        for (int i = 0; i < frames; ++i) Director::shared().mainLoop(kTicksPerFrame);
    }

private:
    const LevelCase& level_;
    std::mt19937 rng_;
};

// True when a new scene of the level had to be started because the stream had left it.
bool backOnTheLevel(const LevelCase& c) {
    Director& director = Director::shared();
    if (director.isTransitionRunning()) return false;
    Scene* running = director.getRunningScene();
    if (running && !running->getChildren().empty() && running->getChildren().front()->className() == c.name)
        return false;
    Which_Page = c.level;
    director.replaceScene(c.scene());
    return true;
}

class Levels912Soak : public ::testing::TestWithParam<LevelCase> {};

TEST_P(Levels912Soak, TenThousandRandomEvents) {
    const LevelCase& c = GetParam();
    Stream stream(c, 9120u + static_cast<unsigned>(c.level));
    TouchDispatcher& touches = Director::shared().touchDispatcher();
    int64_t most = 0;
    int taps = 0, drags = 0, backs = 0, seconds = 0, restarts = 0, completions = 0;
    {
        LevelScenario s(c);
        RandomSource::game().seed(912u + static_cast<uint64_t>(c.level));
        for (int event = 0; event < kEvents; ++event) {
            int kind = stream.pick(0, 99);
            if (kind < 70) {
                Touch finger(1, stream.point());
                touches.dispatch(TouchPhase::Began, {&finger});
                touches.dispatch(TouchPhase::Ended, {&finger});
                ++taps;
            } else if (kind < 97) {
                Touch finger(1, stream.point());
                touches.dispatch(TouchPhase::Began, {&finger});
                for (int m = stream.pick(1, 5); m > 0; --m) {
                    if (stream.pick(0, 1)) Director::shared().mainLoop(kTicksPerFrame);
                    finger.moveTo(stream.point());
                    touches.dispatch(TouchPhase::Moved, {&finger});
                }
                if (stream.pick(0, 3) == 0) {  // a second finger taps while the first is down
                    Touch other(2, stream.point());
                    touches.dispatch(TouchPhase::Began, {&other});
                    touches.dispatch(TouchPhase::Ended, {&other});
                    ++seconds;
                }
                touches.dispatch(TouchPhase::Ended, {&finger});
                ++drags;
            } else {
                Director::shared().keypadDispatcher().dispatchBack();
                ++backs;
            }
            stream.passTime();
            most = std::max(most, Node::liveCount());
            ASSERT_LE(Node::liveCount(), kMostNodes) << "at event " << event;
            restarts += backOnTheLevel(c) ? 1 : 0;
        }
        completions = s.count("aha you found out all objects.mp3");
        Director::shared().reset();
        EXPECT_EQ(Node::liveCount(), 0) << "nodes left over once the level is gone";
    }
    std::printf(
        "%s: %d taps, %d drags (%d with a second finger), %d back keys, %d restarts, %d completions, "
        "at most %lld nodes\n",
        c.name.c_str(), taps, drags, seconds, backs, restarts, completions, static_cast<long long>(most));
    // The stream reached every part of the level often enough to mean something.
    const std::pair<const char*, std::pair<int, int>> reached[] = {
        {"taps", {taps, 6000}},       {"drags", {drags, 2000}},          {"back keys", {backs, 200}},
        {"restarts", {restarts, 10}}, {"completions", {completions, 0}},
    };
    for (const auto& [what, counts] : reached) EXPECT_GT(counts.first, counts.second) << what;
}

INSTANTIATE_TEST_SUITE_P(Levels912, Levels912Soak, ::testing::ValuesIn(formLevelCases()),
                         ::testing::PrintToStringParamName());

}  // namespace
