// The ten pairs of each single-level scene of levels 9 to 12, found from
// either side: the reveal of the right sprite, the found mark on the tapped
// sprite, the sparkle on its counterpart and the praise; the wide tap
// rectangle's reach; and the finds that come to nothing (a found pair again).
#include "level_scenario.h"

using namespace engine;
using namespace level_test;

namespace {

struct SideCase {
    LevelCase level;
    bool left;
};

std::vector<SideCase> bothSides() {
    std::vector<SideCase> out;
    for (const LevelCase& c : formLevelCases())
        for (bool left : {true, false}) out.push_back({c, left});
    return out;
}

class Levels912Pairs : public ::testing::TestWithParam<SideCase> {};

TEST_P(Levels912Pairs, EveryPairIsFoundAtItsPlaceAndRevealed) {
    const LevelCase& c = GetParam().level;
    bool left = GetParam().left;
    LevelScenario s(c);
    s.until(3.7);
    for (int k = 1; k <= 10; ++k) {
        SCOPED_TRACE("pair " + std::to_string(k));
        const PairCase& p = s.pair(k);
        Sprite* reveal = s.sprite(p.revealBefore, p.revealAt);
        ASSERT_NE(reveal, nullptr);
        EXPECT_EQ(reveal->isVisible(), !p.hiddenBefore);
        size_t sparkles = s.particles("ToolCompleteParticle.plist").size();
        s.trace().clear();

        s.tapPair(k, left);
        s.frames(1);
        EXPECT_EQ(s.found(), k);
        EXPECT_TRUE(s.played("object tap sparkle.mp3"));
        EXPECT_FALSE(s.played("wrong tap.mp3"));
        EXPECT_TRUE(reveal->isVisible());
        EXPECT_EQ(reveal->getPictureName(), p.revealAfter);
        EXPECT_FLOAT_EQ(reveal->getScaleX(), 1);
        Vec2 mark = (left ? p.markLeft : p.markRight).value_or(s.pairPlace(k, left));
        EXPECT_TRUE(near(s.foundMark()->getPosition(), mark)) << s.foundMark()->getPosition().x;
        EXPECT_FLOAT_EQ(s.foundMark()->getScaleX(), 1);
        std::vector<ParticleSystem*> now = s.particles("ToolCompleteParticle.plist");
        ASSERT_EQ(now.size(), sparkles + 1);
        Vec2 counterpart = (left ? p.markRight : p.markLeft).value_or(s.pairPlace(k, !left));
        EXPECT_TRUE(near(now.back()->getPosition(), counterpart));
        EXPECT_EQ(now.back()->getZOrder(), single_level::kTopZ);
        s.up(s.pairPlace(k, left));
    }
}

TEST_P(Levels912Pairs, TheFoundMarkShowsForTheClassTimeOnTheTappedSide) {
    const LevelCase& c = GetParam().level;
    bool left = GetParam().left;
    double seconds = left ? c.markLeft : c.markRight;
    LevelScenario s(c);
    s.until(3.7);
    s.tapPair(1, left);
    double start = s.now();
    s.until(start + seconds - 2.0 / 60);
    EXPECT_GT(s.foundMark()->getScaleX(), 0);
    s.until(start + seconds + 2.0 / 60);
    EXPECT_EQ(s.foundMark()->getScaleX(), 0);
}

TEST_P(Levels912Pairs, AFoundPairTappedAgainIsAWrongTap) {
    const LevelCase& c = GetParam().level;
    bool left = GetParam().left;
    LevelScenario s(c);
    s.until(3.7);
    for (int k = 1; k <= 9; ++k) {  // the tenth find's finger lift would complete the level
        SCOPED_TRACE("pair " + std::to_string(k));
        s.tapPair(k, left);
        s.trace().clear();
        s.tapPair(k, !left);
        s.tapPair(k, left);
        EXPECT_EQ(s.count("wrong tap.mp3"), 2);
        EXPECT_FALSE(s.played("object tap sparkle.mp3"));
        EXPECT_EQ(s.found(), k);
        EXPECT_TRUE(near(s.wrongMark()->getPosition(), s.pairPlace(k, left)));
        EXPECT_FLOAT_EQ(s.wrongMark()->getScaleX(), 1);
    }
}

class Levels912PairBoxes : public ::testing::TestWithParam<LevelCase> {};

// With the pack's picture sizes no pair's box meets a HUD button's, so the HUD, tested first, never
// takes a tap meant for a pair.
TEST_P(Levels912PairBoxes, NoPairBoxMeetsAHudButton) {
    LevelScenario s(GetParam());
    LevelHudSprites hud = s.level()->hudSprites();
    for (int k = 1; k <= 10; ++k) {
        for (Sprite* sprite : {s.tapSprite(k, true), s.tapSprite(k, false)}) {
            ASSERT_NE(sprite, nullptr) << "pair " << k;
            for (Sprite* button : {hud.hintButton, hud.timerPlate, hud.pauseButton})
                EXPECT_FALSE(sprite->boundingBox().intersectsRect(button->boundingBox()))
                    << "pair " << k << " " << sprite->getPictureName() << " meets " << button->getPictureName();
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Levels912, Levels912PairBoxes, ::testing::ValuesIn(formLevelCases()),
                         ::testing::PrintToStringParamName());

INSTANTIATE_TEST_SUITE_P(Levels912, Levels912Pairs, ::testing::ValuesIn(bothSides()),
                         [](const ::testing::TestParamInfo<SideCase>& p) {
                             return p.param.level.name + (p.param.left ? "Left" : "Right");
                         });

}  // namespace
