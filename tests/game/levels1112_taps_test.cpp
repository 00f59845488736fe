// Taps of levels 11 and 12 at the places their pictures make special: the
// reach of level 11's wide tap rectangle around the cups, a place covered by
// two unfound pairs (the first in test order wins, the other is found by the
// next tap there), level 12's sticker found anywhere on its cupboard part,
// and scenery, characters and the no-pair object, which are wrong taps.
#include <gtest/gtest.h>

#include "level_scenario.h"

using namespace engine;
using namespace level_test;

namespace {

const LevelCase& classCase(const std::string& name) {
    for (const LevelCase& c : formLevelCases())
        if (c.name == name) return c;
    throw std::runtime_error("no class " + name);
}

// A tap and the pair it finds (0: a wrong tap).
struct Tap {
    Vec2 at;
    int finds;
};

struct TapCase {
    std::string name;
    std::string level;
    std::vector<Tap> taps;  // in order, one after the other
};
void PrintTo(const TapCase& c, std::ostream* out) { *out << c.name; }

const std::vector<TapCase> kCases = {
    // The cup's box is x 222..262, y 385..425 (right: 739..779); the rectangle reaches 50 right and up.
    {"CupFoundFromBelowAndLeftOfTheLeftCup", "Phase11", {{{230, 340}, 3}}},
    {"CupFoundFromBelowAndLeftOfTheRightCup", "Phase11", {{{747, 340}, 3}}},
    {"CupNotReachedFromFiftyOneUnitsLeft", "Phase11", {{{171, 400}, 0}}},
    // On the board, and its rectangle reaches the cup: the cup first, then the board.
    {"BoardUnderTheCupsReach", "Phase11", {{{210, 375}, 3}, {{210, 375}, 9}, {{210, 375}, 0}}},
    // Pairs 1 and 2 are tested before the cup: a tap on the door handle finds it even where the
    // rectangle would reach nothing else.
    {"TowelAndDoorHandleAtTheirPlaces", "Phase11", {{{448, 473}, 2}, {{369, 607}, 1}}},
    {"RightToyStands512Right", "Phase11", {{{813, 335}, 0}, {{301, 335}, 0}}},
    {"GrannyAndBabyAreNoPairs", "Phase11", {{{70, 270}, 0}, {{845, 240}, 0}}},
    // The switch (y 478..558) and the bulb (y 551..701) share a band: the switch first.
    {"SwitchBeforeBulb", "Phase12", {{{141, 555}, 5}, {{141, 555}, 6}, {{141, 555}, 0}}},
    {"StickerFoundOffTheStickerOnTheCupboardPart", "Phase12", {{{355, 470}, 8}}},
    {"StickerFoundOnTheRightCupboardPart", "Phase12", {{{870, 470}, 8}, {{355, 470}, 0}}},
    {"TheBadObjectIsNoPair", "Phase12", {{{434, 230}, 0}, {{946, 230}, 0}}},
    {"BoysSeatedBoyAndFanAreNoPairs", "Phase12", {{{256, 380}, 0}, {{225, 230}, 0}, {{801, 670}, 0}}},
};

class Levels1112Taps : public ::testing::TestWithParam<TapCase> {};

TEST_P(Levels1112Taps, EachTapFindsItsPairOrIsWrong) {
    const TapCase& c = GetParam();
    LevelScenario s(classCase(c.level));
    s.until(3.7);
    int found = 0;
    for (const Tap& tap : c.taps) {
        SCOPED_TRACE("tap at (" + std::to_string(tap.at.x) + ", " + std::to_string(tap.at.y) + ")");
        s.trace().clear();
        s.tap(tap.at);
        s.frames(1);
        if (tap.finds == 0) {
            EXPECT_TRUE(s.played("wrong tap.mp3"));
            EXPECT_EQ(s.found(), found);
            continue;
        }
        EXPECT_FALSE(s.played("wrong tap.mp3"));
        EXPECT_EQ(s.found(), ++found);
        const PairCase& p = s.pair(tap.finds);
        Sprite* reveal = s.sprite(p.revealAfter, p.revealAt);
        ASSERT_NE(reveal, nullptr) << "pair " << tap.finds << " not revealed";
        EXPECT_TRUE(reveal->isVisible());
    }
}

INSTANTIATE_TEST_SUITE_P(Levels1112, Levels1112Taps, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<TapCase>& p) { return p.param.name; });

class Levels912PairPlaces : public ::testing::TestWithParam<LevelCase> {};

// Last pair first, so every pair is tapped while all the pairs tested before it are still unfound.
TEST_P(Levels912PairPlaces, EachPairIsFoundAtItsPlaceWhileThePairsBeforeItAreUnfound) {
    for (bool left : {true, false}) {
        SCOPED_TRACE(left ? "left" : "right");
        LevelScenario s(GetParam());
        s.until(3.7);
        for (int k = 10; k >= 1; --k) {
            const PairCase& p = s.pair(k);
            s.tapPair(k, left);
            s.frames(1);
            EXPECT_EQ(s.found(), 11 - k) << "pair " << k;
            Sprite* reveal = s.sprite(p.revealAfter, p.revealAt);
            EXPECT_TRUE(reveal && reveal->isVisible()) << "pair " << k;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Levels912, Levels912PairPlaces, ::testing::ValuesIn(formLevelCases()),
                         ::testing::PrintToStringParamName());

}  // namespace
