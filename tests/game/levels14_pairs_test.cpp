// Every difference pair of every level, found by a tap on its left sprite
// and by a tap on its right one (the empty place of a hidden right sprite
// included), with the reveal, the sounds and praise voice, the sparkle on the
// counterpart, the found mark and the score; the tenth find completes the
// level. The pairs are tapped last to first, so each is tapped while every
// pair before it in the table is still unfound: a pair covered by an earlier
// one would be missed.
#include <array>

#include "levels14_harness.h"

namespace levels14 {
namespace {

const std::array<const char*, 11> kPraise = {
    "amazing.mp3",       "awesome.mp3",         "keep going.mp3",      nullptr,
    "keep it up.mp3",    "lovely.mp3",          "o great.mp3",         "super fast.mp3",
    "thats awesome.mp3", "very inteligent.mp3", "you going great.mp3",
};

struct PairsCase {
    const char* name;
    int level;
    bool rightSide;
};
const PairsCase kPairsCases[] = {
    {"Level1Left", 1, false}, {"Level1Right", 1, true}, {"Level2Left", 2, false}, {"Level2Right", 2, true},
    {"Level3Left", 3, false}, {"Level3Right", 3, true}, {"Level4Left", 4, false}, {"Level4Right", 4, true},
};

class Pairs : public LevelTest, public ::testing::WithParamInterface<PairsCase> {};

std::string caseName(const ::testing::TestParamInfo<PairsCase>& info) { return info.param.name; }

TEST_P(Pairs, EachPairIsFoundByATapAtItsPlace) {
    const PairsCase& c = GetParam();
    const LevelTables& tables = tablesOf(c.level);
    startPlaying(c.level);
    for (int i = 9; i >= 0; --i) {
        SCOPED_TRACE(i);
        const auto& row = tables.diffs[i];
        Vec2 at = c.rightSide ? rightOf(row.left) : row.left;
        Sprite* right = level->rightDiffSprite(i);
        EXPECT_EQ(right->isVisible(), !row.missing());
        EXPECT_EQ(right->getPictureName(), row.missing() ? row.image : row.changedImage);

        uint32_t draw = static_cast<uint32_t>(i + (c.rightSide ? 1 : 0) + 11 * i);  // every praise entry comes up
        RandomSource::game().queue({draw});
        size_t before = effectCount();
        int findsBefore = level->foundCount;
        tap(at);
        ASSERT_EQ(level->foundCount, findsBefore + 1) << "the tap found nothing";
        EXPECT_EQ(level->foundFlags[i], 2);

        std::vector<std::string> expected = {"object tap sparkle.mp3"};
        if (const char* praise = kPraise[draw % 11]) expected.push_back(praise);
        if (i == 0) expected.push_back("particle 1.mp3");
        EXPECT_EQ(effectsSince(before), expected);

        EXPECT_TRUE(right->isVisible());
        EXPECT_EQ(right->getPictureName(), row.image);
        EXPECT_EQ(right->getContentSize(), level->leftDiffSprite(i)->getContentSize());
        Vec2 sparkleAt = c.rightSide ? row.left : rightOf(row.left);
        ASSERT_NE(level->sparkleParticle(), nullptr);
        EXPECT_EQ(level->sparkleParticle()->getPosition(), sparkleAt);
        EXPECT_EQ(level->sparkleParticle()->getFileName(), "ToolCompleteParticle.plist");
        EXPECT_EQ(level->sparkleParticle()->getZOrder(), 10);
        EXPECT_EQ(level->foundMark()->getPosition(), at);
        EXPECT_EQ(level->foundMark()->getOpacity(), 255);
        frames(1);
        EXPECT_EQ(level->scoreLabel()->getString(), std::to_string(10 - i) + "/10");
        if (i > 0) {
            EXPECT_EQ(level->currentPopup, nullptr);
            runUntil(Clock::nowSeconds() + 1.0);
            EXPECT_EQ(level->foundMark()->getOpacity(), 0) << "the found mark has not faded out in 1 s";
        }
    }
    // The tenth find: the burst, and the completed panel 1.0 s later; the countdown holds.
    ASSERT_NE(level->completeParticle(), nullptr);
    EXPECT_EQ(level->completeParticle()->getFileName(), "PhaseCompleteParticle.plist");
    EXPECT_EQ(level->completeParticle()->getPosition(), Vec2(512, 384));
    EXPECT_EQ(level->completeParticle()->getZOrder(), 10);
    ASSERT_NE(level->currentPopup, nullptr);
    EXPECT_EQ(level->currentPopup->getZOrder(), 500);
    EXPECT_FALSE(isTimerAllowed);
    EXPECT_TRUE(level->isTouchEnabled());
    std::string holds = level->timeLabel()->getString();
    double completedAt = Clock::nowSeconds();
    runUntil(completedAt + 0.9);
    EXPECT_EQ(shownPanel(level->currentPopup), Panel::None);
    runUntil(completedAt + 1.5);
    EXPECT_EQ(shownPanel(level->currentPopup), Panel::Completed);
    runUntil(completedAt + 70);
    EXPECT_EQ(level->timeLabel()->getString(), holds);
    EXPECT_EQ(popupsOf(level).size(), 1u);
}

// The sizes of the difference pictures keep the pairs apart: a tap at a pair's place (left or
// right) meets that pair alone, and no HUD button or light switch tried before the pairs holds it.
TEST_P(Pairs, NothingElseIsUnderAPairsPlace) {
    const PairsCase& c = GetParam();
    startPlaying(c.level);
    std::vector<Sprite*> triedFirst = {level->timerPlate(), level->pauseButton(), level->hintButton()};
    if (c.level == 3) {
        triedFirst.push_back(level->leftScenery[11]);
        triedFirst.push_back(level->rightScenery[11]);
    }
    for (int i = 0; i < 10; ++i) {
        SCOPED_TRACE(i);
        Vec2 at = c.rightSide ? rightOf(level->diffPosition(i)) : level->diffPosition(i);
        level->touchProbe()->setPosition(at);
        Rect probe = level->touchProbe()->boundingBox();
        EXPECT_GT(probe.size.width, 0);
        for (int j = 0; j < 10; ++j) {
            bool meets = probe.intersectsRect(level->leftDiffSprite(j)->boundingBox()) ||
                         probe.intersectsRect(level->rightDiffSprite(j)->boundingBox());
            EXPECT_EQ(meets, i == j) << "pair " << j;
            if (j != i) {
                Rect mine = level->leftDiffSprite(i)->boundingBox();
                EXPECT_FALSE(mine.intersectsRect(level->leftDiffSprite(j)->boundingBox()))
                    << "pairs " << i << " and " << j << " cover each other";
            }
        }
        for (Sprite* s : triedFirst) EXPECT_FALSE(s->boundingBox().containsPoint(at)) << s->getPictureName();
    }
}

INSTANTIATE_TEST_SUITE_P(Levels, Pairs, ::testing::ValuesIn(kPairsCases), caseName);

}  // namespace
}  // namespace levels14
