// Taps in the levels 13-16 scene: which pair a tap finds (the first unfound
// one the probe meets, also at a sprite's edge), wrong taps with their voices
// and marks, the hint on the first unfound pair with each level's fixed
// points, and the score label.
#include "levels1316_harness.h"

namespace levels1316 {
namespace {

using engine::Sprite;

const char* kWrongVoices[9] = {
    "a ahhh.mp3",
    "aha.mp3",
    nullptr,
    nullptr,
    "keep trying.mp3",
    "not that.mp3",
    "try again.mp3",
    "ov its a wrong pick.mp3",
    "thats not the correct one.mp3",
};

class Taps1316 : public ::testing::TestWithParam<int> {};

// A free place of the left picture: no pair and no HUD button under it.
const Vec2 kNowhere{470, 60};

TEST_P(Taps1316, AWrongTapPlaysItsVoiceAndSoundAndMovesTheWrongMark) {
    LevelRun run(GetParam());
    run.until(4.1);
    for (uint32_t draw = 0; draw < 9; ++draw) {
        SCOPED_TRACE(draw);
        engine::RandomSource::game().queue({draw});
        run.trace().clear();
        Vec2 at{kNowhere.x, kNowhere.y + static_cast<float>(draw)};
        run.tap(at);
        std::vector<std::string> expected;
        if (kWrongVoices[draw]) expected.push_back(kWrongVoices[draw]);
        expected.push_back("wrong tap.mp3");
        EXPECT_EQ(run.effects(), expected);
        // Within a second of the last one: the fade starts again at the new place.
        EXPECT_EQ(run.level()->wrongMark->getPosition(), at);
        EXPECT_GE(run.level()->wrongMark->getOpacity(), 245) << "at full opacity a frame ago";
        run.frames(30);
        EXPECT_GT(run.level()->wrongMark->getOpacity(), 0);
    }
    run.frames(61);
    EXPECT_EQ(run.level()->wrongMark->getOpacity(), 0);
    EXPECT_EQ(run.level()->foundCount, 0);
}

TEST_P(Taps1316, ATapOnAFoundPairAloneIsAWrongTap) {
    LevelRun run(GetParam());
    run.until(4.1);
    run.tapPair(6, Side::Left);
    ASSERT_EQ(run.level()->foundCount, 1);
    run.trace().clear();
    engine::RandomSource::game().queue({2});  // a silent wrong-tap voice
    run.tapPair(6, Side::Right);
    EXPECT_EQ(run.level()->foundCount, 1);
    EXPECT_EQ(run.effects(), std::vector<std::string>{"wrong tap.mp3"});
    EXPECT_EQ(run.level()->wrongMark->getPosition(), pairAt(GetParam(), 6, Side::Right));
}

// Pairs laid over one another for the test: the probe meets pairs 2 and 5 at once.
TEST_P(Taps1316, ATapOverTwoPairsFindsTheUnfoundOneEarlierInTheTable) {
    LevelRun run(GetParam());
    run.until(4.1);
    LevelProbe* level = run.level();
    Vec2 at = pairAt(GetParam(), 5, Side::Left);
    level->leftDiffSprites[2]->setPosition(at);
    run.tap(at);
    EXPECT_EQ(level->foundFlags[2], 2) << "the earlier pair in the table";
    EXPECT_EQ(level->foundFlags[5], 0);
    run.tap(at);
    EXPECT_EQ(level->foundFlags[5], 2) << "a found pair under the tap is passed over";
    EXPECT_EQ(level->foundCount, 2);
}

// The probe (an 8 x 8 box about the tap) still meets a sprite whose box the touch point misses;
// the sparkle then goes to the left picture, since the left box does not hold the point.
TEST_P(Taps1316, TheProbeBoxFindsAPairJustOutsideItsSprite) {
    LevelRun run(GetParam());
    run.until(4.1);
    LevelProbe* level = run.level();
    const int pair = 3;
    engine::Rect box = level->leftDiffSprites[pair]->boundingBox();
    Vec2 at{box.origin.x + box.size.width + 3, box.origin.y + box.size.height / 2};
    run.tap(at);
    ASSERT_EQ(level->foundFlags[pair], 2);
    EXPECT_EQ(level->sparkleParticle->getPosition(), pairAt(GetParam(), pair, Side::Left));
    EXPECT_EQ(level->foundMark->getPosition(), at);
    run.tap({box.origin.x - 5, box.origin.y - 5});
    EXPECT_EQ(level->foundCount, 1) << "5 units off is out of reach";
}

TEST_P(Taps1316, TheScoreLabelCountsTheFinds) {
    LevelRun run(GetParam());
    run.until(4.1);
    for (int i = 0; i < 10; ++i) {
        run.frames(1);
        EXPECT_EQ(run.scoreText(), std::to_string(i) + "/10");
        run.tapPair(i, Side::Right);
    }
    run.frames(1);
    EXPECT_EQ(run.scoreText(), "10/10");
}

INSTANTIATE_TEST_SUITE_P(Levels, Taps1316, ::testing::ValuesIn(builtLevels()), levelName);

// Where a hint's two particle systems stand while a pair is the first unfound one.
struct HintCase {
    const char* name;
    int level;
    int pair;  // the pairs before it are found first
    Vec2 left, right;
};
const HintCase kHints[] = {
    {"Level13Pair0AtItsPlace", 13, 0, {157, 737}, {669, 737}},
    {"Level13Pair1AtItsFixedPoints", 13, 1, {54, 514}, {566, 514}},
    {"Level13Pair2AtItsPlace", 13, 2, {350, 736}, {862, 736}},
    {"Level14Pair0FiftyToTheRight", 14, 0, {445, 602}, {957, 602}},
    {"Level14Pair1AtItsPlace", 14, 1, {21, 320}, {533, 320}},
    {"Level14Pair2AtItsFixedPoints", 14, 2, {86, 396}, {598, 396}},
    {"Level14Pair9AtItsPlace", 14, 9, {421, 330}, {933, 330}},
    {"Level15Pair0AtItsPlace", 15, 0, {404, 610}, {916, 610}},
    {"Level16Pair8AtItsPlace", 16, 8, {67, 667}, {579, 667}},
    {"Level16Pair9AtItsFixedPoints", 16, 9, {365, 673}, {877, 673}},
};

class Hints1316 : public ::testing::TestWithParam<HintCase> {};

TEST_P(Hints1316, AHintPointsAtTheFirstUnfoundPairOnePairPerHint) {
    const HintCase& c = GetParam();
    LevelRun run(c.level);
    run.until(4.1);
    run.findAll(c.pair);
    LevelProbe* level = run.level();
    std::vector<engine::ParticleSystem*> placed;
    for (int hint = 0; hint < 2; ++hint) {
        run.trace().clear();
        run.tap({511, 654});
        EXPECT_EQ(run.effects(), std::vector<std::string>{"Other button.mp3"});
        ASSERT_NE(level->hints.hintParticleLeft, nullptr);
        EXPECT_EQ(level->hints.hintParticleLeft->getFileName(), "hint.plist");
        EXPECT_EQ(level->hints.hintParticleLeft->getPosition(), c.left);
        EXPECT_EQ(level->hints.hintParticleRight->getPosition(), c.right);
        EXPECT_EQ(level->hints.hintParticleRight->getZOrder(), 100);
        EXPECT_FLOAT_EQ(level->hints.hintParticleRight->getScale(), 0.5f);
        placed.push_back(level->hints.hintParticleLeft);
        placed.push_back(level->hints.hintParticleRight);
    }
    // The second hint on the same pair adds a second pair of particle systems; none is removed.
    EXPECT_NE(placed[0], placed[2]);
    run.until(run.now() + 3.5);
    for (engine::ParticleSystem* p : placed) EXPECT_EQ(p->getParent(), level);
}

INSTANTIATE_TEST_SUITE_P(Levels, Hints1316, ::testing::ValuesIn(kHints),
                         [](const ::testing::TestParamInfo<HintCase>& p) { return p.param.name; });

TEST(HintsAllFound1316, WithEveryPairFoundAHintPlaysOnlyItsButtonSound) {
    for (int n : builtLevels()) {
        SCOPED_TRACE(n);
        LevelRun run(n);
        run.until(4.1);
        run.findAll();
        run.tap({511, 654});  // the completed panel is not shown yet
        engine::ParticleSystem* last = run.level()->hints.hintParticleLeft;
        run.trace().clear();
        run.tap({511, 654});
        EXPECT_EQ(run.effects(), std::vector<std::string>{"Other button.mp3"});
        EXPECT_EQ(run.level()->hints.hintParticleLeft, last);
    }
}

}  // namespace
}  // namespace levels1316

namespace levels1316 {
namespace {

// What a find changes besides its pair's right sprite.
TEST(Reveals1316, Level13sStandAndSprayAndLevel14sSprayMove) {
    {
        LevelRun run(13);
        run.until(4.1);
        LevelProbe* l = run.level();
        EXPECT_EQ(l->rightScenery[1]->getPictureName(), "HD_Phase_13_Stand1.png");
        run.tap({700, 386});  // the empty place of the stand part in the right picture
        ASSERT_EQ(l->foundFlags[4], 2);
        EXPECT_EQ(l->rightScenery[1]->getPictureName(), "HD_Phase_13_Stand.png");
        EXPECT_EQ(l->rightScenery[1]->getContentSize(), l->leftScenery[1]->getContentSize());
        EXPECT_FALSE(l->leftDiffSprites[4]->isVisible());
        EXPECT_FALSE(l->rightDiffSprites[4]->isVisible()) << "nothing else becomes visible";
        EXPECT_EQ(l->sparkleParticle->getPosition(), Vec2(188, 386)) << "in the left picture";

        EXPECT_TRUE(l->sprayParticleLeft->isVisible());
        EXPECT_FALSE(l->sprayParticleRight->isVisible());
        run.tapPair(7, Side::Left);
        EXPECT_TRUE(l->rightDiffSprites[7]->isVisible());
        EXPECT_TRUE(l->sprayParticleRight->isVisible()) << "the right tap and its spray appear together";
    }
    LevelRun run(14);
    run.until(4.1);
    LevelProbe* l = run.level();
    EXPECT_EQ(l->sprayParticleRight->getPosition(), Vec2(629, 417));
    run.tapPair(2, Side::Right);
    ASSERT_EQ(l->foundFlags[2], 2);
    EXPECT_EQ(l->rightDiffSprites[2]->getPictureName(), "HD_Phase_14_Botel.png");
    EXPECT_EQ(l->sprayParticleRight->getPosition(), Vec2(630, 415)) << "at once, at its twin place";
    EXPECT_EQ(l->sprayParticleRight->numberOfRunningActions(), 0u);
    run.tapPair(7, Side::Left);
    EXPECT_TRUE(l->rightDiffSprites[7]->isVisible());
    EXPECT_EQ(l->rightDiffSprites[7]->getOpacity(), 150) << "the cake stays at 150 when shown";
}

}  // namespace
}  // namespace levels1316
