// A soak of each level of the levels 17-20 scene, as for the other levels:
// 10,000 events of the table-driven scenes' soak stream. No crash or
// sanitizer report, no node left over, a bounded number of nodes, and the
// scene's hint-layer and popup globals cleared with it.
#include "levels1720_harness.h"
#include "table_scene_soak.h"

namespace levels1720 {
namespace {

using table_scene_soak::SoakLevel;

// A level scene holds 90 to 130 nodes (level 20's scenery and trains the most); each popup adds
// about 60, each hint two particle systems and each find a sparkle while the scene lives, and a
// round fade holds two scenes for 1.5 s.
constexpr int64_t kNodeBound = 1300;

class Levels1720Soak : public ::testing::TestWithParam<int> {};

TEST_P(Levels1720Soak, TenThousandRandomTapsDragsAndBackKeys) {
    const int n = GetParam();
    auto owned = std::make_unique<LevelRun>(n);
    LevelRun& run = *owned;
    engine::RandomSource::game().seed(99u + static_cast<uint64_t>(n));
    const SoakLevel level{n,
                          1720u + static_cast<unsigned>(n),
                          kNodeBound,
                          [n](int pair, bool right) { return pairAt(n, pair, right ? Side::Right : Side::Left); },
                          [&run] { return run.game().screen<Phase_17_18_19_20>() != nullptr; },
                          [] { return Phase_17_18_19_20::scene(); }};
    // Completions, counted from the trace: a visit of the level with ten finds (the burst sound also
    // plays at every touch end after completion, so it does not count visits).
    int findsInVisit = 0, completions = 0;
    table_scene_soak::SoakStream stream(level);
    table_scene_soak::SoakCounts counts = stream.run(10000, run.trace(), [&](const engine::TraceRecorder& trace) {
        for (const Json& e : trace.events()) {
            if (e["kind"] == "scene" && e["class"] == "Phase_17_18_19_20") findsInVisit = 0;
            if (e["kind"] == "effect" && e["file"] == "object tap sparkle.mp3" && ++findsInVisit == 10) ++completions;
        }
    });
    table_scene_soak::expectAStreamThatPlayed(counts, completions);
    owned.reset();
    EXPECT_EQ(engine::Node::liveCount(), 0) << "nodes left over after the game ended";
    EXPECT_EQ(hint3, nullptr) << "the hint layer pointer outlived its scene";
    EXPECT_EQ(poping4, nullptr) << "the popup pointer outlived its scene";
    table_scene_soak::printCounts(n, counts, completions);
}

INSTANTIATE_TEST_SUITE_P(Levels, Levels1720Soak, ::testing::ValuesIn(kLevels), levelName);

}  // namespace
}  // namespace levels1720
