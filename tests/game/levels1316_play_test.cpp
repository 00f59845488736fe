// The levels 13-16 scene played through the headless host, one row per level
// with a block: the timeline (instruction voice, touch from the first tick,
// the red label, the failed panel at 0), every pair found from each side with
// its reveal, sparkle, mark and score, and completion at the tenth find.
#include "levels1316_harness.h"

namespace levels1316 {
namespace {

const char* kInstruction[] = {
    "can you see some  differnces in both the pictures.mp3",  // 13
    "can you spot the differnce in both the pictures.mp3",    // 14
    "hey lets find out differnces in both the pictures.mp3",  // 15
    "can you spot the differnce in both the pictures.mp3",    // 16
};

const char* kPraise[12] = {
    "amazing.mp3",       "awesome.mp3",         "keep going.mp3",      nullptr,
    "keep it up.mp3",    "lovely.mp3",          "o great.mp3",         "super fast.mp3",
    "thats awesome.mp3", "very inteligent.mp3", "you going great.mp3", "so quick.mp3",
};

class Timeline1316 : public ::testing::TestWithParam<int> {};

TEST_P(Timeline1316, VoiceTouchFromTheFirstTickRedAtTwentyFailedAtZero) {
    LevelRun run(GetParam());
    EXPECT_EQ(run.level()->levelNumber, GetParam() - 13);
    run.until(0.68);
    EXPECT_FALSE(run.played(kInstruction[GetParam() - 13]));
    run.until(0.72);
    EXPECT_EQ(run.effects(), std::vector<std::string>{kInstruction[GetParam() - 13]});

    // Before the first tick touch is off: a tap on a pair does nothing.
    run.until(3.9);
    EXPECT_FALSE(run.level()->isTouchEnabled());
    run.tapPair(0, Side::Left);
    EXPECT_EQ(run.level()->foundCount, 0);
    EXPECT_EQ(run.timeText(), "60");
    run.until(4.02);
    EXPECT_TRUE(run.level()->isTouchEnabled());
    EXPECT_EQ(run.timeText(), "59");

    run.until(42.9);
    EXPECT_EQ(run.timeText(), "21");
    EXPECT_EQ(run.level()->hud.timeLabel->getColor(), (engine::Color3B{255, 255, 255}));
    run.until(43.02);
    EXPECT_EQ(run.timeText(), "20");
    EXPECT_EQ(run.level()->hud.timeLabel->getColor(), (engine::Color3B{255, 0, 0}));
    run.until(62.9);
    EXPECT_TRUE(run.popups().empty());
    run.until(63.02);
    EXPECT_EQ(run.timeText(), "0");
    ASSERT_EQ(run.popups().size(), 1u);
    EXPECT_EQ(Popup1, run.popups()[0]);
    EXPECT_FALSE(isTimerAllowed);
    run.until(66);
    EXPECT_EQ(shownPanel(Popup1), kFailedPanel);
    run.until(80);
    EXPECT_EQ(run.popups().size(), 1u) << "the failed panel opens once";
    EXPECT_EQ(run.timeText(), "0");
    EXPECT_EQ(run.level()->hud.timeLabel->getColor(), (engine::Color3B{255, 0, 0}));
}

INSTANTIATE_TEST_SUITE_P(Levels, Timeline1316, ::testing::ValuesIn(builtLevels()), levelName);

struct PairsCase {
    int level;
    Side side;
};
std::vector<PairsCase> pairsCases() {
    std::vector<PairsCase> cases;
    for (int n : builtLevels())
        for (Side side : {Side::Left, Side::Right}) cases.push_back({n, side});
    return cases;
}
std::string pairsName(const ::testing::TestParamInfo<PairsCase>& info) {
    return "Level" + std::to_string(info.param.level) + (info.param.side == Side::Left ? "Left" : "Right");
}

class Pairs1316 : public ::testing::TestWithParam<PairsCase> {};

TEST_P(Pairs1316, EachPairIsFoundByATapAtItsPlaceWithItsRevealAndCompletesAtTheTenth) {
    const PairsCase& c = GetParam();
    LevelRun run(c.level);
    run.until(4.1);
    LevelProbe* level = run.level();
    // Last to first, so each pair is tapped while the pairs before it are still unfound.
    for (int i = 9; i >= 0; --i) {
        SCOPED_TRACE("pair " + std::to_string(i));
        const DiffRow& row = run.block().diffs[static_cast<size_t>(i)];
        engine::Sprite* right = level->rightDiffSprites[static_cast<size_t>(i)];
        EXPECT_EQ(right->isVisible(), row.right == RightCopy::Changed);
        EXPECT_EQ(right->getPictureName(), row.right == RightCopy::Changed ? row.changedImage : row.image);
        EXPECT_EQ(right->getContentSize(), level->leftDiffSprites[static_cast<size_t>(i)]->getContentSize());

        uint32_t draw = static_cast<uint32_t>(i + 13 * (c.side == Side::Right));  // all twelve entries come up
        engine::RandomSource::game().queue({draw});
        run.trace().clear();
        run.tapPair(i, c.side);
        ASSERT_EQ(level->foundFlags[static_cast<size_t>(i)], 2) << "the tap did not find the pair";
        EXPECT_EQ(level->foundCount, 10 - i);

        std::vector<std::string> expected;
        if (const char* praise = kPraise[draw % 12]) expected.push_back(praise);
        expected.push_back("object tap sparkle.mp3");
        if (i == 0) expected.push_back("particle 1.mp3");
        EXPECT_EQ(run.effects(), expected);

        EXPECT_EQ(right->getPictureName(), row.image);
        EXPECT_EQ(right->isVisible(), row.right != RightCopy::TapAreaOnly);
        ASSERT_NE(level->sparkleParticle, nullptr);
        EXPECT_EQ(level->sparkleParticle->getFileName(), "ToolCompleteParticle.plist");
        EXPECT_EQ(level->sparkleParticle->getZOrder(), 10);
        // The sparkle shows in the other picture than the one the tap fell in.
        Vec2 other = pairAt(c.level, i, c.side == Side::Left ? Side::Right : Side::Left);
        EXPECT_EQ(level->sparkleParticle->getPosition(), other);
        EXPECT_EQ(level->foundMark->getPosition(), pairAt(c.level, i, c.side));
        EXPECT_EQ(run.scoreText(), std::to_string(10 - i) + "/10");
        if (i > 0) {
            EXPECT_TRUE(run.popups().empty());
            run.frames(61);
            EXPECT_EQ(level->foundMark->getOpacity(), 0) << "the found mark has not faded out in 1 s";
        }
    }
    // The tenth find: the burst at the centre and the completed popup at once, its panel 1.0 s later.
    ASSERT_NE(level->completeParticle, nullptr);
    EXPECT_EQ(level->completeParticle->getFileName(), "PhaseCompleteParticle.plist");
    EXPECT_EQ(level->completeParticle->getPosition(), Vec2(512, 384));
    EXPECT_EQ(level->completeParticle->getZOrder(), 10);
    ASSERT_EQ(run.popups().size(), 1u);
    EXPECT_EQ(Popup1, run.popups()[0]);
    EXPECT_EQ(Popup1->getZOrder(), 500);
    EXPECT_FALSE(isTimerAllowed);
    double at = run.now();
    run.until(at + 0.9);
    EXPECT_EQ(shownPanel(Popup1), -1);
    run.until(at + 1.6);
    EXPECT_EQ(shownPanel(Popup1), kCompletedPanel);
    EXPECT_TRUE(level->isTouchEnabled());
}

// The picture sizes keep the pairs apart and the HUD clear: the probe at a pair's place meets
// that pair alone, no two pairs' boxes meet, and no HUD button's box meets a pair's.
TEST_P(Pairs1316, NothingElseIsUnderAPairsPlace) {
    const PairsCase& c = GetParam();
    LevelRun run(c.level);
    LevelProbe* level = run.level();
    std::vector<engine::Sprite*> buttons = {level->hud.timerPlate, level->hud.pauseButton, level->hud.hintButton};
    for (int i = 0; i < 10; ++i) {
        SCOPED_TRACE("pair " + std::to_string(i));
        level->touchProbe->setPosition(pairAt(c.level, i, c.side));
        engine::Rect probe = level->touchProbe->boundingBox();
        EXPECT_GT(probe.size.width, 0);
        auto& sprites = c.side == Side::Left ? level->leftDiffSprites : level->rightDiffSprites;
        for (int j = 0; j < 10; ++j) {
            bool meets = probe.intersectsRect(level->leftDiffSprites[static_cast<size_t>(j)]->boundingBox()) ||
                         probe.intersectsRect(level->rightDiffSprites[static_cast<size_t>(j)]->boundingBox());
            EXPECT_EQ(meets, i == j) << "pair " << j;
            if (j != i) {
                EXPECT_FALSE(sprites[static_cast<size_t>(i)]->boundingBox().intersectsRect(
                    sprites[static_cast<size_t>(j)]->boundingBox()))
                    << "pairs " << i << " and " << j << " cover each other";
            }
        }
        for (engine::Sprite* b : buttons)
            EXPECT_FALSE(b->boundingBox().intersectsRect(sprites[static_cast<size_t>(i)]->boundingBox()))
                << b->getPictureName();
    }
}

INSTANTIATE_TEST_SUITE_P(Levels, Pairs1316, ::testing::ValuesIn(pairsCases()), pairsName);

}  // namespace
}  // namespace levels1316
