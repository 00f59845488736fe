// The ten difference pairs of levels 5 to 8: each found from either side by
// a tap at its place (taken in reverse test order, so no earlier pair may
// cover a later one's place), with its reveal in the right picture.
#include <gtest/gtest.h>

#include "levels58_scenario.h"

using namespace engine;
using namespace levels58_test;

namespace {

struct SideCase {
    LevelCase level;
    bool left;
    std::string name;
};

std::vector<SideCase> sideCases() {
    std::vector<SideCase> out;
    for (const LevelCase& level : levelCases()) {
        out.push_back({level, true, level.name + "_left"});
        out.push_back({level, false, level.name + "_right"});
    }
    return out;
}

void PrintTo(const SideCase& c, std::ostream* out) { *out << c.name; }

class PairsTest : public ::testing::TestWithParam<SideCase> {};

}  // namespace

TEST_P(PairsTest, EveryPairIsFoundAtItsPlaceAndRevealedOnTheRight) {
    const SideCase& c = GetParam();
    LevelScenario s(c.level);
    s.until(c.level.touchFrom);
    for (int k = 10; k >= 1; --k) {
        SCOPED_TRACE("pair " + std::to_string(k));
        const PairCase& pair = c.level.pairs[static_cast<size_t>(k - 1)];
        Sprite* reveal = s.sprite(pair.revealBefore, pair.revealAt);
        ASSERT_NE(reveal, nullptr);
        Size size = reveal->getContentSize();
        EXPECT_EQ(reveal->isVisible(), !pair.hiddenBefore);
        int before = s.found();
        s.tapPair(k, c.left);
        s.frames(1);
        EXPECT_EQ(s.found(), before + 1);
        EXPECT_TRUE(reveal->isVisible());
        EXPECT_EQ(reveal->getPictureName(), pair.revealAfter);
        EXPECT_FLOAT_EQ(reveal->getScaleX(), pair.revealScale);
        EXPECT_FLOAT_EQ(reveal->getScaleY(), pair.revealScale);
        EXPECT_EQ(reveal->getContentSize(), size) << "a revealed sprite keeps its size";
        EXPECT_TRUE(s.played("particle.mp3"));
        EXPECT_FALSE(s.played("wrong tap.mp3"));
        s.trace().clear();
    }
}

INSTANTIATE_TEST_SUITE_P(Levels58, PairsTest, ::testing::ValuesIn(sideCases()),
                         [](const auto& p) { return p.param.name; });
