// Level 3: the lamp glows as light switches, the boy's chain of looks with
// its times, happy and sad, and the mood reset every tap runs first.
#include <cstdio>
#include <set>

#include "levels14_harness.h"

namespace levels14 {
namespace {

// Plays level 3 through taps and a running clock, then compares the level's fields, its sprites
// and the trace of played effects with fixed expectations. The glow cases come from a table and
// are judged right after their taps, while the two mood tests follow one timeline that begins with
// start(3), so their runUntil calls have to stand in rising order. Two helpers reduce the effect
// trace and the boy's animation track to strings. Left and right places lie 512 apart in x, as 251
// and 763 do here.
const Vec2 kLeftGlow{251, 708};
const Vec2 kRightGlow{763, 708};
const std::set<std::string> kChainSounds = {"BOY HAPPY.mp3", "EYE DOWN.mp3", "EYE ROTATION 1 side.mp3", "YE HEE.mp3"};

// Keeps the trace order and drops sounds outside the set, so button and wrong-tap effects never
// shift the list. The time is rounded to one decimal, which absorbs the offset of a frame: an
// effect at 4.1167 s reads "4.1 BOY HAPPY.mp3".
std::vector<std::string> chainSounds(const TraceRecorder& trace) {
    std::vector<std::string> out;
    for (const Json& e : trace.ofKind("effect")) {
        std::string file = e["file"];
        if (!kChainSounds.count(file)) continue;
        char t[16];
        std::snprintf(t, sizeof t, "%.1f", e["t"].get<double>());
        out.push_back(std::string(t) + " " + file);
    }
    return out;
}

// Names the animation track 0 will end on: the last queued entry, or the current one when nothing
// waits behind it. An empty string means the track holds nothing at all.
std::string lastQueued(const SkeletonNode* boy) {
    auto queued = boy->getAnimationState().queued(0);
    if (!queued.empty()) return queued.back().name;
    auto current = boy->getAnimationState().current(0);
    return current ? current->name : "";
}

struct GlowCase {
    const char* name;
    std::vector<Vec2> taps;
    int left, right;  // the states after them: 1 lit, 2 off
};
// Both lights start lit, so a light's final state follows from whether its taps are odd or even in
// number: three taps on the left run 1, 2, 1, 2 and end off. The edge case lands 50 right of and
// 30 above the right light's usual tap point.
const GlowCase kGlows[] = {
    {"RightOff", {kRightGlow}, 1, 2},
    {"RightOffAndOnAgain", {kRightGlow, kRightGlow}, 1, 1},
    {"LeftOff", {kLeftGlow}, 2, 1},
    {"BothOff", {kLeftGlow, kRightGlow}, 2, 2},
    {"LeftThreeTimes", {kLeftGlow, kLeftGlow, kLeftGlow}, 2, 1},
    {"AtTheEdgeOfTheRightGlow", {{813, 738}}, 1, 2},
};

class Glows : public LevelTest, public ::testing::WithParamInterface<GlowCase> {};
std::string glowName(const ::testing::TestParamInfo<GlowCase>& info) { return info.param.name; }

TEST_P(Glows, ATapOnAGlowSwitchesThatLightAndNothingElse) {
    const GlowCase& c = GetParam();
    startPlaying(3);
    Sprite* leftGlow = level->leftScenery[11];
    Sprite* rightGlow = level->rightScenery[11];
    EXPECT_EQ(leftGlow->getZOrder(), 3);
    EXPECT_EQ(rightGlow->getZOrder(), 0);
    EXPECT_EQ(level->leftGlowState, 1);
    EXPECT_EQ(level->rightGlowState, 1);
    // Counted after the level has started, so only the effects of the taps below are compared.
    size_t before = effectCount();
    for (Vec2 at : c.taps) tap(at);
    EXPECT_EQ(effectsSince(before), std::vector<std::string>(c.taps.size(), "Other button.mp3"));
    EXPECT_EQ(level->leftGlowState, c.left);
    EXPECT_EQ(level->rightGlowState, c.right);
    EXPECT_EQ(leftGlow->isVisible(), c.left == 1);
    EXPECT_EQ(rightGlow->isVisible(), c.right == 1);
    EXPECT_EQ(level->foundCount, 0);
    EXPECT_EQ(level->wrongMark()->getOpacity(), 255) << "a switch tap showed the wrong mark";
    // The wrong mark waits at this place far outside the picture. A wrong tap would move it to the
    // tapped point, so the unchanged position shows that no tap fell through the switch to the
    // wrong-tap path.
    EXPECT_EQ(level->wrongMark()->getPosition(), Vec2(6456, 5646));
}

INSTANTIATE_TEST_SUITE_P(Level3, Glows, ::testing::ValuesIn(kGlows), glowName);

TEST_F(LevelTest, Level3ChainIsHappyForItsFirstPassAndSadFromThirtyFiveSeconds) {
    start(3);
    EXPECT_FALSE(level->leftCharacter()->getAnimationState().current(0).has_value()) << "no animation at the build";
    runUntil(35.6);
    // The first pass lasts 31.5 s, so its second round starts at 31.6 and the next step falls at
    // 35.6, just after the mood has turned. That step is therefore the first sad one.
    EXPECT_EQ(level->sadFlag, 1);
    EXPECT_EQ(lastQueued(level->leftCharacter()), "front_look_idle_iblink_sad");
    EXPECT_EQ(lastQueued(level->rightCharacter()), "front_look_idle_iblink_sad");
    runUntil(67.6);
    // The seven sad gaps add up to 32 s, and 35.6 + 32 = 67.6. The sad steps add no sound to the
    // list below, which is why it stops at 31.6.
    EXPECT_EQ(lastQueued(level->leftCharacter()), "front_look_idle_sad") << "the second pass begins, sad";
    runUntil(75.0);
    EXPECT_EQ(chainSounds(trace), (std::vector<std::string>{
                                      "0.1 BOY HAPPY.mp3", "4.1 BOY HAPPY.mp3", "10.1 EYE DOWN.mp3",
                                      "14.1 EYE ROTATION 1 side.mp3", "18.1 EYE DOWN.mp3",
                                      "26.1 YE HEE.mp3",  // 22.1: the step with no sound
                                      "27.6 YE HEE.mp3",
                                      "31.6 BOY HAPPY.mp3",  // the second pass, 31.5 s after the first
                                  }));
    // Sad steps from 35.6 are 6, 4, 4, 4, 4, 2 and 8 s apart: 71.6 is the second pass's second step.
    EXPECT_EQ(lastQueued(level->leftCharacter()), "front_look_idle_iblink_sad");
    // The message is evaluated only when the expectation fails, so front() is not reached on an
    // empty list.
    EXPECT_TRUE(missingResources().empty()) << missingResources().front();
}

TEST_F(LevelTest, Level3EveryTapPutsTheBoyBackToHisIdleAndEndsTheSadMood) {
    start(3);
    runUntil(36.0);
    ASSERT_EQ(level->sadFlag, 1);
    tap(kLeftGlow);  // a light switch resets the boy too
    EXPECT_EQ(level->sadFlag, 0);
    EXPECT_EQ(level->leftCharacter()->getAnimationState().current(0)->name, "front_look_idle");
    runUntil(40.0);
    // The mood is set by hand because its timer has already fired at 35 s and does not come round
    // again until 70 s.
    level->sadFlag = 1;
    tap({256, 20});  // a wrong tap
    EXPECT_EQ(level->sadFlag, 0);
    for (SkeletonNode* boy : {level->leftCharacter(), level->rightCharacter()}) {
        auto current = boy->getAnimationState().current(0);
        ASSERT_TRUE(current.has_value());
        EXPECT_EQ(current->name, "front_look_idle");
        EXPECT_TRUE(current->loop);
        // The reset must also drop what was queued, or a sad look lined up earlier would still
        // follow the idle.
        EXPECT_TRUE(boy->getAnimationState().queued(0).empty());
    }
    runUntil(75.0);
    std::vector<std::string> sounds = chainSounds(trace);
    // Eight chain sounds, from 0.1 to 31.6, were played before the taps. The reset does not
    // restart the chain: the sad step at 35.6 had already set the next one 6 s later, so the happy
    // steps resume at 41.6 with the third step's sound.
    std::vector<std::string> after(sounds.begin() + 8, sounds.end());
    EXPECT_EQ(after, (std::vector<std::string>{"41.6 EYE DOWN.mp3", "45.6 EYE ROTATION 1 side.mp3", "49.6 EYE DOWN.mp3",
                                               "57.6 YE HEE.mp3", "59.1 YE HEE.mp3", "63.1 BOY HAPPY.mp3",
                                               "67.1 BOY HAPPY.mp3"}))
        << "the steps after the tap run happy until the sad timer at 70 s, through the time-over at 63 s";
}

TEST_F(LevelTest, Level3SceneryAsTheTablesGiveIt) {
    start(3);
    for (Sprite* water : {level->leftScenery[5], level->rightScenery[5]}) EXPECT_FALSE(water->isVisible());
    for (int row : {1, 6, 10}) {
        EXPECT_EQ(level->leftScenery[row]->getZOrder(), 3) << row;
        EXPECT_EQ(level->rightScenery[row]->getZOrder(), 3) << row;
    }
    runUntil(3.0);
    // One side is checked in x and the other in y, with a tolerance because the scale is reached
    // through many frame steps.
    EXPECT_NEAR(level->leftScenery[10]->getScaleX(), 0.9f, 1e-3) << "the doll's water breathes in 3 s";
    EXPECT_NEAR(level->rightScenery[10]->getScaleY(), 0.9f, 1e-3);
    EXPECT_EQ(level->leftCharacter()->getPosition(), Vec2(250, 130));
    EXPECT_EQ(level->rightCharacter()->getPosition(), Vec2(762, 130));
    EXPECT_FLOAT_EQ(level->rightCharacter()->getScaleY(), 0.3f);
    EXPECT_EQ(level->rightDiffSprite(5)->getPictureName(), "level_3_mainCupBoard.png");
}

}  // namespace
}  // namespace levels14
