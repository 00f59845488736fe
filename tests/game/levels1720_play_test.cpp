// The levels 17-20 scene played through the headless host, one row per level
// where the cases are alike: the timeline (each level's own instruction voice,
// touch from the countdown start at 3.0 s, the red label, the failed panel at
// 0), completion (the popup at the tenth find, the burst when the finger
// lifts and at every later lift), voices that cut each other off, the hint
// with its fixed points, the pause button near the end of the countdown, and
// the back key with the pause popup open.
#include <cmath>

#include "levels1720_harness.h"

namespace levels1720 {
namespace {

const char* instructionOf(int level) {
    switch (level) {
        case 17: return "can you see some  differnces in both the pictures.mp3";
        case 18: return "can you spot the differnce in both the pictures.mp3";
        case 19: return "hey lets find out differnces in both the pictures.mp3";
        default: return "lets play a wonderful game.mp3";
    }
}

bool contains(const std::vector<std::string>& files, const std::string& file) {
    return std::find(files.begin(), files.end(), file) != files.end();
}

class Levels1720Timeline : public ::testing::TestWithParam<int> {};

TEST_P(Levels1720Timeline, VoiceTouchFromThreeSecondsRedAtTwentyFailedAtZero) {
    LevelRun run(GetParam());
    run.until(0.68);
    EXPECT_FALSE(contains(run.effects(), instructionOf(GetParam())));
    run.until(0.72);
    EXPECT_TRUE(contains(run.effects(), instructionOf(GetParam())));

    // Touch comes on with the countdown start: a tap at 2.9 s does nothing, one at 3.0 s counts.
    run.until(2.9);
    EXPECT_FALSE(run.level()->isTouchEnabled());
    run.tapPair(1, Side::Left);
    EXPECT_EQ(run.level()->foundCount, 0);
    run.until(3.0);
    EXPECT_TRUE(run.level()->isTouchEnabled());
    EXPECT_EQ(run.timeText(), "60");
    run.tapPair(1, Side::Left);
    EXPECT_EQ(run.level()->foundCount, 1);
    run.until(4.02);
    EXPECT_EQ(run.timeText(), "59");

    run.until(42.9);
    EXPECT_EQ(run.timeText(), "21");
    run.until(43.02);
    EXPECT_EQ(run.timeText(), "20");
    EXPECT_EQ(run.level()->hud.timeLabel->getColor(), (engine::Color3B{255, 0, 0}));
    run.until(62.9);
    EXPECT_TRUE(run.popups().empty());
    run.until(63.02);
    EXPECT_EQ(run.timeText(), "0");
    ASSERT_EQ(run.popups().size(), 1u);
    EXPECT_EQ(poping4, run.popups()[0]);
    run.until(66);
    EXPECT_EQ(shownPanel(poping4), kFailedPanel);
    EXPECT_TRUE(run.level()->isTouchEnabled()) << "touch stays on after the time-over";
    run.until(80);
    EXPECT_EQ(run.popups().size(), 1u) << "the failed panel opens once";
}

INSTANTIATE_TEST_SUITE_P(Levels, Levels1720Timeline, ::testing::ValuesIn(kLevels), levelName);

class Levels1720Completion : public ::testing::TestWithParam<int> {};

// The popup comes at the tenth find, the burst when the finger lifts. A tap that reaches the level
// again once a tick has turned touch back on is a wrong tap, and its lift plays another burst.
TEST_P(Levels1720Completion, PopupAtTheTenthFindBurstAtEveryLift) {
    LevelRun run(GetParam());
    run.until(3.0);
    run.findAll(9);
    run.trace().clear();
    engine::RandomSource::game().queue({3});
    run.game().down(pairAt(GetParam(), 9, Side::Left));
    EXPECT_EQ(run.level()->foundCount, 10);
    ASSERT_EQ(run.popups().size(), 1u);
    EXPECT_EQ(poping4, run.popups()[0]);
    EXPECT_FALSE(isTimerAllowed);
    EXPECT_EQ(run.level()->completeParticle, nullptr) << "no burst before the finger lifts";
    EXPECT_EQ(run.effects(), (std::vector<std::string>{"object tap sparkle.mp3", "particle 1.mp3"}));

    run.game().up(pairAt(GetParam(), 9, Side::Left));
    ASSERT_NE(run.level()->completeParticle, nullptr);
    EXPECT_EQ(run.level()->completeParticle->getFileName(), "PhaseCompleteParticle.plist");
    EXPECT_EQ(run.level()->completeParticle->getPosition(), Vec2(512, 384));
    EXPECT_EQ(run.level()->completeParticle->getZOrder(), 10);
    EXPECT_FALSE(run.level()->isTouchEnabled());
    EXPECT_EQ(run.timesPlayed("particle 1.mp3"), 2);

    // Within the second before the panel shows, a tick turns touch on again.
    engine::ParticleSystem* firstBurst = run.level()->completeParticle;
    run.until(std::floor(run.now()) + 1.0);
    ASSERT_TRUE(run.level()->isTouchEnabled());
    ASSERT_EQ(shownPanel(poping4), -1) << "the panel has not grown in yet";
    run.trace().clear();
    engine::RandomSource::game().queue({0});
    run.tap({300, 400});
    EXPECT_EQ(run.effects(), (std::vector<std::string>{"wrong tap.mp3", "a ahhh.mp3", "particle 1.mp3"}));
    EXPECT_NE(run.level()->completeParticle, firstBurst);
    EXPECT_FALSE(run.level()->isTouchEnabled());

    // A completed level never fails, whatever opens the gate after it.
    std::string shown = run.timeText();
    run.until(run.now() + 70);
    EXPECT_EQ(run.timeText(), shown);
    EXPECT_EQ(run.popups().size(), 1u);
    EXPECT_EQ(shownPanel(poping4), kCompletedPanel);
}

INSTANTIATE_TEST_SUITE_P(Levels, Levels1720Completion, ::testing::ValuesIn(kLevels), levelName);

class Levels1720Voices : public ::testing::TestWithParam<int> {};

// Each praise or wrong-tap voice first stops the last one started, also when its own draw is the
// entry without a voice.
TEST_P(Levels1720Voices, APraiseOrWrongTapVoiceCutsTheOneStillPlaying) {
    LevelRun run(GetParam());
    run.until(3.0);
    auto stops = [&] {
        std::vector<engine::EffectId> ids;
        for (const Json& e : run.trace().ofKind("effect_stop")) ids.push_back(e["id"].get<engine::EffectId>());
        return ids;
    };
    engine::RandomSource::game().queue({6});  // "try again.mp3"
    run.tap({300, 400});
    engine::EffectId wrongVoice = run.level()->lastVoiceId;
    ASSERT_NE(wrongVoice, 0u);
    run.trace().clear();
    engine::RandomSource::game().queue({0});  // "amazing.mp3"
    run.tapPair(2, Side::Left);
    EXPECT_EQ(stops(), std::vector<engine::EffectId>{wrongVoice});
    engine::EffectId praise = run.level()->lastVoiceId;
    EXPECT_NE(praise, wrongVoice);

    run.trace().clear();
    engine::RandomSource::game().queue({2});  // no voice
    run.tap({300, 400});
    EXPECT_EQ(stops(), std::vector<engine::EffectId>{praise});
    EXPECT_EQ(run.level()->lastVoiceId, praise) << "the entry without a voice keeps the last id";
    EXPECT_EQ(run.effects(), std::vector<std::string>{"wrong tap.mp3"});
}

INSTANTIATE_TEST_SUITE_P(Levels, Levels1720Voices, ::testing::ValuesIn(kLevels), levelName);

// The hint marks the first pair not found; three pairs have points of their own.
struct HintCase {
    const char* name;
    int level;
    int found;  // pairs 0 .. found-1 found first
    Vec2 left, right;
};
const HintCase kHintCases[] = {
    {"Level17Pair0", 17, 0, {55, 165}, {567, 165}},  {"Level17Pair7", 17, 7, {399, 562}, {911, 562}},
    {"Level17Pair9", 17, 9, {443, 326}, {955, 326}}, {"Level18Pair3", 18, 3, {114, 607}, {626, 607}},
    {"Level19Pair8", 19, 8, {476, 244}, {988, 244}}, {"Level20Pair0", 20, 0, {42, 178}, {554, 178}},
    {"Level20Pair1", 20, 1, {167, 652}, {679, 652}},
};

class Levels1720Hint : public ::testing::TestWithParam<HintCase> {};

TEST_P(Levels1720Hint, TwoParticlesOnTheFirstPairNotFound) {
    const HintCase& c = GetParam();
    LevelRun run(c.level);
    run.until(3.0);
    run.findAll(c.found);
    for (int hint = 0; hint < 2; ++hint) {  // a second hint puts a second pair on the same pair
        run.trace().clear();
        engine::ParticleSystem* before = run.level()->hints.hintParticleLeft;
        run.tap({511, 654});
        EXPECT_EQ(run.effects(), std::vector<std::string>{"Other button.mp3"});
        ASSERT_NE(run.level()->hints.hintParticleLeft, before);
        EXPECT_EQ(run.level()->hints.hintParticleLeft->getPosition(), c.left);
        EXPECT_EQ(run.level()->hints.hintParticleRight->getPosition(), c.right);
        EXPECT_EQ(run.level()->hints.hintParticleLeft->getZOrder(), 100);
        EXPECT_EQ(run.level()->hints.hintParticleLeft->getFileName(), "hint.plist");
    }
    EXPECT_EQ(run.level()->foundCount, c.found) << "a hint finds nothing";
}

INSTANTIATE_TEST_SUITE_P(Levels, Levels1720Hint, ::testing::ValuesIn(kHintCases),
                         [](const ::testing::TestParamInfo<HintCase>& p) { return std::string(p.param.name); });

TEST(Levels1720HintAllFound, PlaysTheButtonSoundAndNothingElse) {
    LevelRun run(18);
    run.until(3.0);
    run.findAll();
    run.until(run.now() + 1.0);  // a tick turns touch on again
    engine::ParticleSystem* last = run.level()->hints.hintParticleLeft;
    run.trace().clear();
    run.game().down({511, 654});
    EXPECT_EQ(run.effects(), std::vector<std::string>{"Other button.mp3"});
    EXPECT_EQ(run.level()->hints.hintParticleLeft, last);
}

// The class's own names: hint_in_all_phase is the hint, partical_work_done the completion burst.
TEST(Levels1720Operations, HintInAllPhaseHintsParticalWorkDoneBursts) {
    LevelRun run(17);
    run.level()->hint_in_all_phase();
    ASSERT_NE(run.level()->hints.hintParticleLeft, nullptr);
    EXPECT_EQ(run.level()->hints.hintParticleLeft->getPosition(), Vec2(55, 165));
    EXPECT_EQ(run.level()->completeParticle, nullptr);
    run.trace().clear();
    run.level()->partical_work_done();
    ASSERT_NE(run.level()->completeParticle, nullptr);
    EXPECT_EQ(run.level()->completeParticle->getFileName(), "PhaseCompleteParticle.plist");
    EXPECT_EQ(run.effects(), std::vector<std::string>{"particle 1.mp3"});
}

// The pause button does nothing with 1 s left; with 2 s left it opens the pause popup.
struct PauseCase {
    int level;
    int secondsLeft;
    bool opens;
};
class Levels1720Pause : public ::testing::TestWithParam<PauseCase> {};

TEST_P(Levels1720Pause, OpensWithTwoSecondsLeftNotWithOne) {
    const PauseCase& c = GetParam();
    LevelRun run(c.level);
    run.until(3.0 + 60 - c.secondsLeft + 0.02);
    ASSERT_EQ(run.level()->secondsLeft(), c.secondsLeft);
    run.trace().clear();
    run.tap({511, 583});
    EXPECT_EQ(run.popups().size(), c.opens ? 1u : 0u);
    EXPECT_EQ(mang_push_but, c.opens);
    EXPECT_EQ(isTimerAllowed, !c.opens);
    EXPECT_EQ(run.effects(), c.opens ? std::vector<std::string>{"Other button.mp3"} : std::vector<std::string>{});
    run.until(run.now() + 3);
    EXPECT_EQ(run.level()->secondsLeft(), c.opens ? c.secondsLeft : 0) << "the countdown stands under the pause";
}

std::vector<PauseCase> pauseCases() {
    std::vector<PauseCase> cases;
    for (int level : kLevels) {
        cases.push_back({level, 2, true});
        cases.push_back({level, 1, false});
    }
    return cases;
}
INSTANTIATE_TEST_SUITE_P(Levels, Levels1720Pause, ::testing::ValuesIn(pauseCases()),
                         [](const ::testing::TestParamInfo<PauseCase>& p) {
                             return "Level" + std::to_string(p.param.level) + "With" +
                                    std::to_string(p.param.secondsLeft) + "Left";
                         });

}  // namespace
}  // namespace levels1720
