// Every difference pair of levels 17 to 20, found by a tap at its place in
// the left picture and in the right one (the empty place of a hidden right
// sprite included), with the reveal, the find sound, the praise voice, the
// sparkle with its own sound in the other picture and the found mark. The
// pairs are tapped last to first, so each is tapped while every pair before
// it in the table is still unfound: a pair covered by an earlier one, or by
// a HUD button, would be missed.
#include "levels1720_harness.h"

namespace levels1720 {
namespace {

struct PairsCase {
    int level;
    Side side;
};
std::string caseName(const ::testing::TestParamInfo<PairsCase>& info) {
    return "Level" + std::to_string(info.param.level) + (info.param.side == Side::Left ? "Left" : "Right");
}

class Levels1720Pairs : public ::testing::TestWithParam<PairsCase> {};

TEST_P(Levels1720Pairs, EachPairIsFoundByATapAtItsPlaceAndRevealed) {
    const PairsCase& c = GetParam();
    LevelRun run(c.level);
    const LevelBlock& block = run.block();
    run.until(3.0);
    for (int i = 9; i >= 0; --i) {
        SCOPED_TRACE(i);
        const DiffRow& row = block.diffs[static_cast<size_t>(i)];
        engine::Sprite* right = run.level()->rightDiffSprites[static_cast<size_t>(i)];
        bool changed = row.right == RightCopy::Changed;
        EXPECT_EQ(right->isVisible(), changed);
        EXPECT_EQ(right->getPictureName(), changed ? row.changedImage : row.image);

        uint32_t draw = static_cast<uint32_t>(i * 3 + (c.side == Side::Right ? 1 : 0));
        engine::RandomSource::game().queue({draw});
        run.trace().clear();
        Vec2 at = pairAt(c.level, i, c.side);
        run.tap(at);
        ASSERT_EQ(run.level()->foundFlags[static_cast<size_t>(i)], 2) << "the tap did not find the pair";
        EXPECT_EQ(run.level()->foundCount, 10 - i);

        std::vector<std::string> expected = {"object tap sparkle.mp3"};
        if (const char* praise = kPraise[draw % 11]) expected.push_back(praise);
        expected.push_back("particle 1.mp3");
        if (i == 0) expected.push_back("particle 1.mp3");  // the burst, as the finger lifts
        EXPECT_EQ(run.effects(), expected);

        EXPECT_TRUE(right->isVisible());
        EXPECT_EQ(right->getPictureName(), row.image);
        EXPECT_EQ(right->getContentSize(), run.level()->leftDiffSprites[static_cast<size_t>(i)]->getContentSize());
        ASSERT_NE(run.level()->sparkleParticle, nullptr);
        EXPECT_EQ(run.level()->sparkleParticle->getPosition(), c.side == Side::Left ? rightOf(row.left) : row.left);
        EXPECT_EQ(run.level()->sparkleParticle->getFileName(), "ToolCompleteParticle.plist");
        EXPECT_EQ(run.level()->sparkleParticle->getScaleX(), 1.0f);
        EXPECT_EQ(run.level()->foundMark->getPosition(), at);
        EXPECT_EQ(run.scoreText(), std::to_string(10 - i) + "/10");
    }
}

std::vector<PairsCase> pairsCases() {
    std::vector<PairsCase> cases;
    for (int level : kLevels)
        for (Side side : {Side::Left, Side::Right}) cases.push_back({level, side});
    return cases;
}
INSTANTIATE_TEST_SUITE_P(Levels, Levels1720Pairs, ::testing::ValuesIn(pairsCases()), caseName);

// The picture sizes keep the pairs apart and the HUD clear: the probe at a pair's place meets that
// pair alone, no two pairs' boxes meet, and no HUD button's box meets a pair's.
class Levels1720PairSizes : public ::testing::TestWithParam<PairsCase> {};

TEST_P(Levels1720PairSizes, NothingElseIsUnderAPairsPlace) {
    const PairsCase& c = GetParam();
    LevelRun run(c.level);
    LevelProbe* level = run.level();
    std::vector<engine::Sprite*> buttons = {level->hud.timerPlate, level->hud.pauseButton, level->hud.hintButton};
    auto& sprites = c.side == Side::Left ? level->leftDiffSprites : level->rightDiffSprites;
    for (size_t i = 0; i < 10; ++i) {
        SCOPED_TRACE("pair " + std::to_string(i));
        level->touchProbe->setPosition(pairAt(c.level, static_cast<int>(i), c.side));
        engine::Rect probe = level->touchProbe->boundingBox();
        ASSERT_GT(probe.size.width, 0);
        for (size_t j = 0; j < 10; ++j) {
            bool meets = probe.intersectsRect(level->leftDiffSprites[j]->boundingBox()) ||
                         probe.intersectsRect(level->rightDiffSprites[j]->boundingBox());
            EXPECT_EQ(meets, i == j) << "pair " << j;
            if (j != i) {
                EXPECT_FALSE(sprites[i]->boundingBox().intersectsRect(sprites[j]->boundingBox()))
                    << "pairs " << i << " and " << j << " cover each other";
            }
        }
        for (engine::Sprite* b : buttons)
            EXPECT_FALSE(b->boundingBox().intersectsRect(sprites[i]->boundingBox())) << b->getPictureName();
    }
}
INSTANTIATE_TEST_SUITE_P(Levels, Levels1720PairSizes, ::testing::ValuesIn(pairsCases()), caseName);

}  // namespace
}  // namespace levels1720
