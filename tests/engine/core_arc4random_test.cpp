// The C library declares an arc4random of its own; game code that includes
// <cstdlib> first must still reach the engine's scriptable one.
#include <cstdlib>

#include <gtest/gtest.h>

#include "engine/core/Random.h"

TEST(Arc4random, CallsReachTheEnginesSourceWhateverTheIncludeOrder) {
    engine::RandomSource::game().queue({11, 22});
    EXPECT_EQ(arc4random(), 11u);
    EXPECT_EQ(arc4random(), 22u);
    engine::RandomSource::game().seed(7);
    uint32_t first = arc4random();
    engine::RandomSource::game().seed(7);
    EXPECT_EQ(arc4random(), first);  // the seeded stream repeats: not the C library's
}
