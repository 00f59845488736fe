// A soak of each level, 1 to 12: a seeded random stream of 10,000 taps,
// drags and back keys, with time passing between them, played through the
// touch and keypad dispatch of the real game. Whenever the stream has left
// the level (back key, menu), a new scene of the level is started, so builds,
// replays, pauses, completions, failures and every way out repeat many
// times. No crash or sanitizer report, no node left over, and a bounded
// number of live nodes.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <random>

#include "level_scenario.h"
#include "support/Frames.h"

using namespace engine;
using namespace level_test;
using testsupport::frames;

namespace {

constexpr int kEvents = 10000;
// A level scene holds 65 to 100 nodes; each popup adds about 60, each hint two particle systems and
// each find a sparkle while the scene lives, and a round fade holds two scenes for 1.5 s.
constexpr int64_t kNodeBound = 1000;

const Vec2 kPanelButtons[] = {
    {730, 350}, {520, 452}, {310, 350}, {520, 236},  // pause panel: replay, resume, menu, music
    {366, 371}, {655, 371},                          // failed panel: replay, menu
    {313, 371}, {713, 371},                          // completed panel: replay, menu (not share)
};

// The HUD buttons, the panels' buttons and the level's own.
std::vector<Vec2> buttonsOf(const LevelCase& c) {
    std::vector<Vec2> out{c.hud.hintButton, c.hud.timerPlate, c.hud.pauseButton};
    out.insert(out.end(), std::begin(kPanelButtons), std::end(kPanelButtons));
    out.insert(out.end(), c.switches.begin(), c.switches.end());
    return out;
}

class SoakTest : public ::testing::TestWithParam<LevelCase> {
protected:
    std::mt19937 rng;
    int uniform(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); }
    float jitter(float r) { return std::uniform_real_distribution<float>(-r, r)(rng); }

    Vec2 somewhere(const LevelCase& c) {
        int pick = uniform(0, 99);
        if (pick < 40) {
            const PairCase& pair = c.pairs[static_cast<size_t>(uniform(0, 9))];
            Vec2 at = uniform(0, 1) ? pair.right : pair.left;
            return {at.x + jitter(12), at.y + jitter(12)};
        }
        if (pick < 60) {
            std::vector<Vec2> buttons = buttonsOf(c);
            Vec2 at = buttons[static_cast<size_t>(uniform(0, static_cast<int>(buttons.size()) - 1))];
            return {at.x + jitter(8), at.y + jitter(8)};
        }
        return {static_cast<float>(uniform(-20, 1044)), static_cast<float>(uniform(-20, 788))};
    }

    // Often several events reach the level between two frames; now and then seconds go by.
    void passTime() {
        int pick = uniform(0, 99);
        if (pick < 45) return;
        if (pick < 90) frames(1);
        else if (pick < 98) frames(uniform(2, 30));
        else testsupport::longFrame(uniform(1, 8));
    }

    // Back on the level whenever the stream has left it.
    int stayOnTheLevel(const LevelCase& c) {
        if (Director::shared().isTransitionRunning()) return 0;
        Scene* running = Director::shared().getRunningScene();
        if (running && !running->getChildren().empty() && running->getChildren().front()->className() == c.layerClass())
            return 0;
        Which_Page = c.level;
        Director::shared().replaceScene(c.scene());
        return 1;
    }
};

}  // namespace

TEST_P(SoakTest, TenThousandRandomTapsDragsAndBackKeys) {
    const LevelCase& c = GetParam();
    rng.seed(5800u + static_cast<unsigned>(c.level));
    int64_t most = 0;
    int taps = 0, drags = 0, backs = 0, restarts = 0, completions = 0, popups = 0;
    {
        LevelScenario s(c);
        RandomSource::game().seed(77u + static_cast<uint64_t>(c.level));
        TouchDispatcher& d = Director::shared().touchDispatcher();
        for (int event = 0; event < kEvents; ++event) {
            int kind = uniform(0, 99);
            if (kind < 72) {
                Touch finger(1, Director::shared().convertToUI(somewhere(c)));
                d.dispatch(TouchPhase::Began, {&finger});
                d.dispatch(TouchPhase::Ended, {&finger});
                ++taps;
            } else if (kind < 97) {
                Touch finger(1, Director::shared().convertToUI(somewhere(c)));
                d.dispatch(TouchPhase::Began, {&finger});
                for (int m = uniform(1, 6); m > 0; --m) {
                    if (uniform(0, 1)) frames(1);
                    finger.moveTo(Director::shared().convertToUI(somewhere(c)));
                    d.dispatch(TouchPhase::Moved, {&finger});
                }
                d.dispatch(TouchPhase::Ended, {&finger});
                ++drags;
            } else {
                Director::shared().keypadDispatcher().dispatchBack();
                ++backs;
            }
            passTime();
            most = std::max(most, Node::liveCount());
            ASSERT_LE(Node::liveCount(), kNodeBound) << "at event " << event;
            restarts += stayOnTheLevel(c);
        }
        completions = static_cast<int>(s.started(c.completionSound).size());
        for (const Json& e : s.trace().ofKind("log")) popups += e["text"] == "popup pause Open";
        Director::shared().reset();
        EXPECT_EQ(Node::liveCount(), 0) << "nodes left over once the level is gone";
        EXPECT_EQ(hint, nullptr) << "the hint layer pointer outlived its scene";
    }
    RecordProperty("restarts", restarts);
    RecordProperty("most_nodes", static_cast<int>(most));
    EXPECT_GT(restarts, 10) << "the stream hardly left the level";
    EXPECT_GT(completions, 0) << "no level was completed";
    EXPECT_GT(taps, 6000);
    EXPECT_GT(drags, 2000);
    EXPECT_GT(backs, 200);
    std::printf("%s: %d taps, %d drags, %d back keys, %d restarts, %d completions, %d popups, at most %lld nodes\n",
                c.name.c_str(), taps, drags, backs, restarts, completions, popups, static_cast<long long>(most));
}

INSTANTIATE_TEST_SUITE_P(Levels, SoakTest, ::testing::ValuesIn(allLevelCases()), LevelName());
