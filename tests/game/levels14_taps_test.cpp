// Taps in the levels 1-4 scene besides the finds: wrong taps with their
// voices and mark, a tap on a pair already found, the timer plate, hints with
// their fixed points, and the banner room.
#include <array>
#include <set>

#include "levels14_harness.h"
#include "ui/HintAnimation.h"

namespace levels14 {
namespace {

// Checks what a tap does when it finds no new pair, mostly by counting the effects before the tap
// and comparing the ones added after it. Where a voice is drawn, the test queues the random number
// first, so the outcome is fixed. Hints are judged by the particle systems they leave among the
// level's children, and the pairs found beforehand decide which pair is marked. The banner and
// snore tests bypass taps and work on globals or call the level directly.
const Vec2 kEmptyPlace{256, 20};  // no pair of any level reaches it
const Vec2 kHintButton{511, 654};
const Vec2 kTimerPlate{511, 725};

// Selects by file name, since other particle systems such as a find's sparkle can be children of
// the level too. The result keeps child order, and the hint test relies on the left mark coming
// before the right one.
std::vector<ParticleSystem*> hintParticles(const Node* level) {
    std::vector<ParticleSystem*> out;
    for (Node* c : level->getChildren())
        if (auto* p = dynamic_cast<ParticleSystem*>(c); p && p->getFileName() == "hint.plist") out.push_back(p);
    return out;
}

// Finds the listed pairs by tapping their left places.
void findPairs(LevelProbe* level, const std::vector<int>& pairs) {
    // Taps follow the list order, so {1, 0, 3} finds pair 1 before pair 0.
    for (int i : pairs) tap(level->diffPosition(i));
}

struct WrongVoiceCase {
    uint32_t draw;
    const char* voice;  // null: none
};
// The draw is reduced modulo 9, and remainders 2 and 3 give no voice. The last two rows show the
// wrap: 14 leaves 5, "not that.mp3", and 9002 leaves 2, silence.
const WrongVoiceCase kWrongVoices[] = {
    {0, "a ahhh.mp3"},
    {1, "aha.mp3"},
    {2, nullptr},
    {3, nullptr},
    {4, "keep trying.mp3"},
    {5, "not that.mp3"},
    {6, "try again.mp3"},
    {7, "ov its a wrong pick.mp3"},
    {8, "thats not the correct one.mp3"},
    {9 + 5, "not that.mp3"},
    {9 * 1000 + 2, nullptr},
};

TEST_F(LevelTest, AWrongTapPlaysItsSoundAndTheDrawnVoiceAndFlashesTheWrongMark) {
    startPlaying(1);
    int secondsBefore = level->secondsLeft();
    for (const WrongVoiceCase& c : kWrongVoices) {
        SCOPED_TRACE(c.draw);
        // The number has to be queued before the tap, because the tap is what draws it.
        RandomSource::game().queue({c.draw});
        size_t before = effectCount();
        // Shifting x by the draw gives consecutive cases different places, for example 264 for 8,
        // 270 for 14 and 258 for 9002, so a mark left at the previous place would be noticed.
        Vec2 at{kEmptyPlace.x + static_cast<float>(c.draw % 50), kEmptyPlace.y};
        tap(at);
        std::vector<std::string> expected = {"wrong tap.mp3"};
        if (c.voice) expected.push_back(c.voice);
        EXPECT_EQ(effectsSince(before), expected);
        EXPECT_EQ(level->wrongMark()->getPosition(), at);
        EXPECT_EQ(level->wrongMark()->getOpacity(), 255);
        // This second lets the mark fade, and over the eleven cases it also makes up the 11 s
        // counted at the end.
        runUntil(Clock::nowSeconds() + 1.0);
        EXPECT_EQ(level->wrongMark()->getOpacity(), 0);
    }
    EXPECT_EQ(level->foundCount, 0);
    EXPECT_EQ(level->secondsLeft(), secondsBefore - 11) << "wrong taps cost time";  // 11 s went by, one tick each
}

class EveryLevel : public LevelTest, public ::testing::WithParamInterface<int> {};
std::string levelName(const ::testing::TestParamInfo<int>& info) { return "Level" + std::to_string(info.param); }

TEST_P(EveryLevel, ATapOnAFoundPairIsAWrongTapAndTheTimerPlateTakesATapSilently) {
    startPlaying(GetParam());
    Vec2 pair = level->diffPosition(4);
    tap(pair);
    ASSERT_EQ(level->foundCount, 1);
    // A found pair has to be refused on both pictures, although it was found through its left
    // place only.
    for (Vec2 at : {pair, rightOf(pair)}) {
        size_t before = effectCount();
        // Queued anew for each tap, as each wrong tap uses up one draw; 0 selects "a ahhh.mp3".
        RandomSource::game().queue({0});
        tap(at);
        EXPECT_EQ(effectsSince(before), (std::vector<std::string>{"wrong tap.mp3", "a ahhh.mp3"}));
        EXPECT_EQ(level->wrongMark()->getPosition(), at);
    }
    size_t before = effectCount();
    tap(kTimerPlate);
    // An empty list means the plate took the tap before the wrong-tap path, which would have
    // played "wrong tap.mp3".
    EXPECT_EQ(effectsSince(before), std::vector<std::string>{});
    EXPECT_EQ(level->foundCount, 1);
    EXPECT_EQ(level->currentPopup, nullptr);
}

TEST_P(EveryLevel, TheBannerRoomShrinksTheLayerTowardItsTopOncePerReport) {
    startPlaying(GetParam());
    ScalePixels = 90.0f;
    IsScaleWithAnimation = true;
    frames(1);
    // One frame consumes the report by clearing the flag, so the shrink is not started again on
    // the next frame.
    EXPECT_FALSE(IsScaleWithAnimation);
    // With the anchor at the middle of the top edge, scaling the height leaves the top in place
    // and frees room at the bottom.
    EXPECT_EQ(level->getAnchorPoint(), Vec2(0.5f, 1));
    runUntil(Clock::nowSeconds() + 0.5);
    EXPECT_FLOAT_EQ(level->getScaleX(), 1);
    EXPECT_NEAR(level->getScaleY(), 0.9f, 1e-5);
    EXPECT_EQ(level->numberOfRunningActions(), GetParam() == 4 ? 1u : 0u) << "level 4's eye sound runs on the layer";
}

TEST_P(EveryLevel, StopLevelSoundsStopsOnlyLevelTwosSnore) {
    startPlaying(GetParam());
    // Stops already in the trace are counted first, so only those caused by the call below are
    // judged.
    size_t stopsBefore = trace.ofKind("effect_stop").size();
    level->stopLevelSounds();
    std::vector<Json> stops = trace.ofKind("effect_stop");
    if (GetParam() == 2) {
        ASSERT_EQ(stops.size(), stopsBefore + 1);
        EXPECT_EQ(stops.back()["file"], "SNORING.mp3");
    } else {
        // An id of 0 stands for no snore, and the call must then stop nothing.
        EXPECT_EQ(level->snoreEffectId, 0u);
        EXPECT_EQ(stops.size(), stopsBefore);
    }
}

INSTANTIATE_TEST_SUITE_P(Levels, EveryLevel, ::testing::Values(1, 2, 3, 4), levelName);

struct HintCase {
    const char* name;
    int level;
    std::vector<int> found;
    Vec2 right, left;  // where hintParticleRight and hintParticleLeft stand
};
// The marked pair is the lowest index not in the found list, so {1, 0, 3} gives pair 2, the same
// points as {0, 1}. The right mark usually stands 512 to the right of the left one, as 583 and 71
// do. Level 1's pair 2 and level 3's pair 8 have this reversed, with the right mark at 455 and the
// left at 967 in the first.
const HintCase kHints[] = {
    {"Level1FirstPair", 1, {}, {583, 242}, {71, 242}},
    {"Level1SecondWhenTheFirstIsFound", 1, {0}, {924, 124}, {412, 124}},
    {"Level1PairTwoAtItsFixedPoints", 1, {0, 1}, {455, 729}, {967, 729}},
    {"Level1OutOfOrderFinds", 1, {1, 0, 3}, {455, 729}, {967, 729}},
    {"Level1LastPair", 1, {0, 1, 2, 3, 4, 5, 6, 7, 8}, {978, 379}, {466, 379}},
    {"Level2SecondPair", 2, {0}, {551, 703}, {39, 703}},
    {"Level2PairTwo", 2, {0, 1}, {828, 678}, {316, 678}},
    {"Level3PairFiveAtItsFixedPoints", 3, {0, 1, 2, 3, 4}, {563, 195}, {51, 195}},
    {"Level3PairSix", 3, {0, 1, 2, 3, 4, 5}, {989, 555}, {477, 555}},
    {"Level3PairEightAtItsFixedPoints", 3, {0, 1, 2, 3, 4, 5, 6, 7}, {124, 325}, {636, 325}},
    {"Level4PairThree", 4, {0, 1, 2}, {601, 504}, {89, 504}},
};

class Hints : public LevelTest, public ::testing::WithParamInterface<HintCase> {};
std::string hintName(const ::testing::TestParamInfo<HintCase>& info) { return info.param.name; }

TEST_P(Hints, TheFirstUnfoundPairIsMarkedOnBothPicturesAndTheLeftMarkGoesAfterThreeSeconds) {
    const HintCase& c = GetParam();
    startPlaying(c.level);
    findPairs(level, c.found);
    ASSERT_EQ(level->foundCount, static_cast<int>(c.found.size()));
    size_t before = effectCount();
    tap(kHintButton);
    EXPECT_EQ(effectsSince(before), std::vector<std::string>{"Other button.mp3"});
    std::vector<ParticleSystem*> shown = hintParticles(level);
    // Fatal on a mismatch, because the next lines index both entries.
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[0], level->hintParticleLeft());
    EXPECT_EQ(shown[1], level->hintParticleRight());
    EXPECT_EQ(level->hintParticleRight()->getPosition(), c.right);
    EXPECT_EQ(level->hintParticleLeft()->getPosition(), c.left);
    for (ParticleSystem* p : shown) {
        EXPECT_EQ(p->getZOrder(), 100);
        EXPECT_FLOAT_EQ(p->getScale(), 0.5f);
    }
    EXPECT_EQ(level->foundCount, static_cast<int>(c.found.size())) << "a hint found a pair";

    double hintedAt = Clock::nowSeconds();
    // Stops one frame short of three seconds, so that the single frame after it pins the moment
    // the left mark goes.
    runUntil(hintedAt + 3.0 - 1.0 / 60);
    EXPECT_FLOAT_EQ(level->hintParticleLeft()->getScale(), 0.5f);
    frames(1);
    EXPECT_FLOAT_EQ(level->hintParticleLeft()->getScale(), 0);
    EXPECT_FLOAT_EQ(level->hintParticleRight()->getScale(), 0.5f);

    // Hints are unlimited: each adds two more; the earlier ones stay.
    tap(kHintButton);
    // Four and not three: the first left mark was only scaled to 0 and is still a child of the
    // level.
    EXPECT_EQ(hintParticles(level).size(), 4u);
    EXPECT_EQ(level->hintParticleRight()->getPosition(), c.right);
}

INSTANTIATE_TEST_SUITE_P(Levels, Hints, ::testing::ValuesIn(kHints), hintName);

TEST_F(LevelTest, TheHintLayerStaysHiddenAndAHintWithEveryPairFoundShowsNothing) {
    startPlaying(2);
    ASSERT_NE(hint, nullptr);
    EXPECT_TRUE(hasChild(level, hint));
    EXPECT_EQ(hint->getZOrder(), 20);
    tap(kHintButton);
    runUntil(Clock::nowSeconds() + 3.0);
    // The hint shows through particle systems on the level, while the markers of this separate
    // layer stay fully transparent.
    for (Node* marker : hint->getChildren()) EXPECT_EQ(marker->getOpacity(), 0);
    findPairs(level, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9});
    ASSERT_EQ(level->foundCount, 10);
    size_t before = effectCount();
    tap(kHintButton);  // the completed panel has not grown yet: the tap reaches the level
    EXPECT_EQ(effectsSince(before), std::vector<std::string>{"Other button.mp3"});
    // These two come from the hint before the finds; the second press adds none, as no unfound
    // pair remains to be marked.
    EXPECT_EQ(hintParticles(level).size(), 2u);
}

}  // namespace
}  // namespace levels14
