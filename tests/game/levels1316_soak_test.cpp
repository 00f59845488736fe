// A soak of each level of the levels 13-16 scene, as for levels 1-8: 10,000
// events of the table-driven scenes' soak stream. No crash or sanitizer
// report, no node left over, a bounded number of nodes.
#include "levels1316_harness.h"
#include "table_scene_soak.h"

namespace levels1316 {
namespace {

using table_scene_soak::SoakLevel;

// A level scene holds about 90 nodes; each popup adds about 60, each hint two particle systems
// and each find a sparkle while the scene lives, and a round fade holds two scenes for 1.5 s.
constexpr int64_t kNodeBound = 1200;

class Soak1316 : public ::testing::TestWithParam<int> {};

TEST_P(Soak1316, TenThousandRandomTapsDragsAndBackKeys) {
    const int n = GetParam();
    auto owned = std::make_unique<LevelRun>(n);
    LevelRun& run = *owned;
    engine::RandomSource::game().seed(99u + static_cast<uint64_t>(n));
    const SoakLevel level{n,
                          1316u + static_cast<unsigned>(n),
                          kNodeBound,
                          [n](int pair, bool right) { return pairAt(n, pair, right ? Side::Right : Side::Left); },
                          [&run] { return run.game().screen<Phase_13_14_15_16>() != nullptr; },
                          [] { return Phase_13_14_15_16::scene(); }};
    int completions = 0;
    table_scene_soak::SoakStream stream(level);
    table_scene_soak::SoakCounts counts = stream.run(10000, run.trace(), [&](const engine::TraceRecorder& trace) {
        for (const Json& e : trace.ofKind("effect")) completions += e["file"] == "particle 1.mp3";
    });
    table_scene_soak::expectAStreamThatPlayed(counts, completions);
    owned.reset();
    EXPECT_EQ(engine::Node::liveCount(), 0) << "nodes left over after the game ended";
    table_scene_soak::printCounts(n, counts, completions);
}

INSTANTIATE_TEST_SUITE_P(Levels, Soak1316, ::testing::ValuesIn(builtLevels()), levelName);

}  // namespace
}  // namespace levels1316
