// A soak of each level: a seeded random stream of 10,000 taps, drags and back
// keys, with time passing between them, played through the touch and keypad
// dispatch. Whenever the stream has left the level (back key, menu), a new
// level scene is started, so builds, replays and every way out repeat many
// times. No crash or sanitizer report, no node left over, and a bounded
// number of live nodes.
#include <random>

#include "engine/runtime/TransitionRoundFade.h"
#include "levels14_harness.h"

namespace levels14 {
namespace {

constexpr int kEvents = 10000;
// A level scene holds 65-85 nodes; each popup adds about 60, each hint two particle systems and each
// find a sparkle while the scene lives, and a round fade holds two scenes for 1.5 s. The seeded
// streams peak between 290 and 580.
constexpr int64_t kNodeBound = 1000;

const Vec2 kButtons[] = {
    {511, 654}, {511, 725}, {511, 583},                // hint, timer plate, pause
    {730, 350}, {520, 452}, {310, 350}, {520, 236},    // pause panel: replay, resume, menu, music
    {366, 371}, {655, 371},                            // failed panel: replay, menu
    {313, 371}, {713, 371},                            // completed panel: replay, menu (not share)
    {251, 708}, {763, 708},                            // level 3's light switches
};

class Soak : public LevelTest, public ::testing::WithParamInterface<int> {
protected:
    std::mt19937 rng;
    int uniform(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); }
    float jitter(float r) { return std::uniform_real_distribution<float>(-r, r)(rng); }

    Vec2 somewhere(int levelNumber) {
        int pick = uniform(0, 99);
        if (pick < 40) {
            const auto& row = tablesOf(levelNumber).diffs[uniform(0, 9)];
            Vec2 at = uniform(0, 1) ? rightOf(row.left) : row.left;
            return {at.x + jitter(12), at.y + jitter(12)};
        }
        if (pick < 60) {
            Vec2 at = kButtons[uniform(0, std::size(kButtons) - 1)];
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
    void stayOnTheLevel(int levelNumber) {
        if (Director::shared().isTransitionRunning()) return;
        if (dynamic_cast<phase_1_2_3_4*>(runningLayer())) return;
        Which_Page = levelNumber;
        Director::shared().replaceScene(phase_1_2_3_4::scene());
        ++restarts;
    }

    int restarts = 0;
};

std::string levelName(const ::testing::TestParamInfo<int>& info) { return "Level" + std::to_string(info.param); }

TEST_P(Soak, TenThousandRandomTapsDragsAndBackKeys) {
    const int n = GetParam();
    rng.seed(1234u + static_cast<unsigned>(n));
    RandomSource::game().seed(99u + static_cast<uint64_t>(n));
    start(n);
    level = nullptr;  // the stream replaces it
    int64_t most = 0;
    int taps = 0, drags = 0, backs = 0;
    for (int event = 0; event < kEvents; ++event) {
        int kind = uniform(0, 99);
        if (kind < 72) {
            tap(somewhere(n));
            ++taps;
        } else if (kind < 97) {
            Touch finger(1, Director::shared().convertToUI(somewhere(n)));
            TouchDispatcher& d = Director::shared().touchDispatcher();
            d.dispatch(TouchPhase::Began, {&finger});
            for (int m = uniform(1, 6); m > 0; --m) {
                if (uniform(0, 1)) frames(1);
                finger.moveTo(Director::shared().convertToUI(somewhere(n)));
                d.dispatch(TouchPhase::Moved, {&finger});
            }
            d.dispatch(TouchPhase::Ended, {&finger});
            ++drags;
        } else {
            back();
            ++backs;
        }
        passTime();
        most = std::max(most, Node::liveCount());
        ASSERT_LE(Node::liveCount(), kNodeBound) << "at event " << event;
        stayOnTheLevel(n);
    }
    RecordProperty("restarts", restarts);
    RecordProperty("most_nodes", static_cast<int>(most));
    int completions = 0;
    for (const Json& e : trace.ofKind("effect")) completions += e["file"] == "particle 1.mp3";
    EXPECT_GT(restarts, 10) << "the stream hardly left the level";
    EXPECT_GT(completions, 0) << "no level was completed";
    EXPECT_GT(taps, 6000);
    EXPECT_GT(drags, 2000);
    EXPECT_GT(backs, 200);
    std::printf("level %d: %d taps, %d drags, %d back keys, %d restarts, %d completions, at most %lld nodes\n", n,
                taps, drags, backs, restarts, completions, static_cast<long long>(most));
}

INSTANTIATE_TEST_SUITE_P(Levels, Soak, ::testing::Values(1, 2, 3, 4), levelName);

}  // namespace
}  // namespace levels14
