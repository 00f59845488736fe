// What the tests of levels 15 and 16 share on top of the levels 13-16
// harness: the drawing order of two siblings, and a check that a frame loop
// runs in step on a sprite's two copies.
//
//   EXPECT_TRUE(drawsOver(level->leftScenery[14], level->mainCharacterLeft));
//   expectFrameLoop(run, {left, right}, kFrames, 0.1, 0.0, 2);
#pragma once

#include <string>
#include <vector>

#include "levels1316_harness.h"

namespace levels1316 {

// Whether sibling `a` draws over `b`: a higher z, or the same z and added or moved later.
inline bool drawsOver(const engine::Node* a, const engine::Node* b) {
    if (a->getZOrder() != b->getZOrder()) return a->getZOrder() > b->getZOrder();
    return a->getArrivalOrder() > b->getArrivalOrder();
}

// From scene time `from` (a whole number of loops after the build) for `rounds` rounds of the
// loop, sampled in the middle of each frame: both copies show the same frame, frame k of the loop
// from k * `seconds` on.
inline void expectFrameLoop(LevelRun& run, const std::vector<const engine::Sprite*>& copies,
                            const std::vector<std::string>& frames, double seconds, double from, int rounds) {
    const int n = static_cast<int>(frames.size());
    for (int step = 0; step < n * rounds; ++step) {
        double t = from + seconds * (step + 0.5);
        run.until(t);
        const std::string& frame = frames[static_cast<size_t>(step % n)];
        for (const engine::Sprite* copy : copies) EXPECT_EQ(copy->getPictureName(), frame) << "at " << t;
    }
}

}  // namespace levels1316
