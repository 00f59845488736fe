// Level 15: the bedroom's stack (the boys between the bed and the blanket,
// the still boys behind the background, the strawberry under the left
// blanket and over the right one), the frame animation by the television in
// both pictures, and the two boys' snoring: letters over each sleeper every
// 1.3 s, a snore 5 s in, each boy waking 1.0 s after his step (his letters
// stop) and falling asleep again with a snore, the tap that ends the sad
// mood, no snoring in the scene's other levels, and the mend that stops every
// snore when the scene ends, whichever way it ends.
#include <algorithm>
#include <cstdio>
#include <functional>

#include "engine/services/AudioEngine.h"
#include "levels1516_support.h"

namespace levels1316 {
namespace {

using engine::EffectId;
using engine::Node;
using engine::SkeletonNode;
using engine::Sprite;

std::string at(double seconds) {
    char t[16];
    std::snprintf(t, sizeof t, "%.1f", seconds);
    return t;
}

TEST(Level15, StackOfTheBedroom) {
    LevelRun run(15);
    LevelProbe* level = run.level();
    // Scenery z by row in the left and the right picture; the still boys lie behind the background.
    const int kLeftZ[17] = {2, 0, 0, -1, -1, 2, 2, 2, 0, 2, 0, 2, 0, 0, 4, 0, 0};
    const int kRightZ[17] = {2, 0, 0, -3, -3, 2, 2, 2, 0, 2, 0, 2, 0, 0, 4, 0, 0};
    for (size_t k = 0; k < 17; ++k) {
        SCOPED_TRACE("scenery " + std::to_string(k));
        EXPECT_EQ(level->leftScenery[k]->getZOrder(), kLeftZ[k]);
        EXPECT_EQ(level->rightScenery[k]->getZOrder(), kRightZ[k]);
    }
    const int kLeftDiffZ[10] = {0, 0, 0, 0, 0, 0, 0, 4, 4, 3};
    const int kRightDiffZ[10] = {0, 0, 0, 0, 0, 0, 0, 4, 4, 4};
    for (size_t i = 0; i < 10; ++i) {
        SCOPED_TRACE("pair " + std::to_string(i));
        EXPECT_EQ(level->leftDiffSprites[i]->getZOrder(), kLeftDiffZ[i]);
        EXPECT_EQ(level->rightDiffSprites[i]->getZOrder(), kRightDiffZ[i]);
        EXPECT_FALSE(level->rightDiffSprites[i]->isVisible()) << "every pair is a missing object";
    }
    for (SkeletonNode* boy : {level->mainCharacterLeft, level->secondCharacterLeft}) {
        EXPECT_TRUE(drawsOver(level->leftScenery[14], boy)) << "the blanket over the boys";
        EXPECT_TRUE(drawsOver(boy, level->leftScenery[0])) << "the boys over the bed";
    }
    for (size_t pair : {7u, 8u}) {
        EXPECT_TRUE(drawsOver(level->leftDiffSprites[pair], level->leftScenery[14])) << pair;
        EXPECT_TRUE(drawsOver(level->rightDiffSprites[pair], level->rightScenery[14])) << pair;
    }
    EXPECT_TRUE(drawsOver(level->leftScenery[14], level->leftDiffSprites[9]))
        << "the strawberry under the left blanket";
    EXPECT_TRUE(drawsOver(level->rightDiffSprites[9], level->rightScenery[14])) << "and over the right one";
    EXPECT_EQ(level->leftScenery[13]->getPictureName(), level->leftDiffSprites[0]->getPictureName())
        << "two wall lamps on the left, one on the right until pair 0 is found";
    for (SkeletonNode* boy : {level->mainCharacterLeft, level->secondCharacterLeft, level->mainCharacterRight,
                              level->secondCharacterRight}) {
        EXPECT_FLOAT_EQ(boy->getTimeScale(), 0.8f);
        ASSERT_TRUE(boy->getAnimationState().current(0).has_value());
        EXPECT_EQ(boy->getAnimationState().current(0)->name, "room_6_on_bed_iclose_idle");
        EXPECT_TRUE(boy->getAnimationState().current(0)->loop);
    }
    EXPECT_EQ(level->secondCharacterRight->getSkeletonFile(), "other_boy_1.json");
}

TEST(Level15, FrameAnimationRunsInBothPicturesWhateverHappens) {
    LevelRun run(15);
    Sprite* left = run.level()->leftScenery[16];
    Sprite* right = run.level()->rightScenery[16];
    const engine::Size size = left->getContentSize();
    EXPECT_EQ(left->getPictureName(), "Phase15_animation1.png") << "only the image before the first frame";
    const std::vector<std::string> kFrames = {"Phase15_animation2.png", "Phase15_animation3.png",
                                              "Phase15_animation4.png", "Phase15_animation5.png",
                                              "Phase15_animation6.png", "Phase15_animation7.png"};
    auto expectFrames = [&](double from) { expectFrameLoop(run, {left, right}, kFrames, 0.1, from, 2); };
    expectFrames(0);
    run.until(4.1);
    run.findAll();
    ASSERT_EQ(run.level()->foundCount, 10);
    expectFrames(9.0);  // 15 loops on, under the completed panel
    EXPECT_EQ(left->getContentSize(), size);
}

// The effects and stops heard until scene time `seconds`, as "t kind file".
std::vector<std::string> heardUntil(LevelRun& run, double seconds) {
    run.frames(1);
    // The level writes a diagnostic line every frame: its time in the trace is the scene time now.
    double sceneStart = run.trace().ofKind("log").back()["t"].get<double>() - run.now();
    run.until(seconds);
    std::vector<std::string> heard;
    for (const Json& e : run.trace().events()) {
        if (e["kind"] != "effect" && e["kind"] != "effect_stop") continue;
        heard.push_back(at(e["t"].get<double>() - sceneStart) + " " + e["kind"].get<std::string>() + " " +
                        (e["file"].is_null() ? "?" : e["file"].get<std::string>()));
    }
    return heard;
}

TEST(Level15, SnoresAndWakeUpsOverTheFirstFortySeconds) {
    LevelRun run(15);
    EXPECT_EQ(heardUntil(run, 40.0),
              (std::vector<std::string>{
                  "0.7 effect hey lets find out differnces in both the pictures.mp3", "5.0 effect SNORING.mp3",
                  "6.5 effect_stop SNORING.mp3",  // the 1.5 s sound action
                  "11.0 effect wake up.mp3",      // the first boy, 1.0 s after his step
                  "13.0 effect wake up.mp3",      // the second boy, after his at 12 s
                  "18.7 effect SNORING.mp3",      // the first boy asleep again
                  "20.3 effect SNORING.mp3",      // the second boy
                  "21.0 effect wake up.mp3", "25.0 effect wake up.mp3", "28.7 effect SNORING.mp3",
                  "31.0 effect wake up.mp3", "32.3 effect SNORING.mp3",
                  "38.7 effect SNORING.mp3",  // sad since 35 s, the wake-up of 31 s still ends
                  "40.0 effect SNORING.mp3",  // the sad step only snores
              }));
    EXPECT_EQ(run.level()->sadFlag, 1);
}

// The snoring starts by the level number alone: the other levels of the scene never snore.
TEST(Level15, NoOtherLevelSnoresOrShowsLetters) {
    for (int n : {13, 14, 16}) {
        SCOPED_TRACE(n);
        LevelRun run(n);
        run.until(25.0);
        EXPECT_FALSE(run.played("SNORING.mp3"));
        EXPECT_FALSE(run.played("wake up.mp3"));
        EXPECT_TRUE(screens_test::spritesShowing(run.level(), "Z.png").empty());
        EXPECT_FALSE(run.level()->isScheduled(&Phase_13_14_15_16::zzParticale));
    }
}

const std::vector<std::string> kBedSequence = {
    "room_6_on_bed_iclose_idle",        "room_6_on_bed_iclose_end", "room_6_on_bed_idle",
    "room_6_on_bed_idle_iblink",        "room_6_on_bed_sit_start",  "room_6_on_bed_sit_idle",
    "room_6_on_bed_sit_idle_iblink",    "room_6_on_bed_sit_end",    "room_6_on_bed_iclose_start",
    "room_6_on_bed_iclose_idle (loop)",
};

// The last `n` animations a copy plays and has queued on track 0.
std::vector<std::string> lastQueued(const SkeletonNode* boy, size_t n) {
    std::vector<std::string> names;
    auto name = [](const std::string& animation, bool loop) { return animation + (loop ? " (loop)" : ""); };
    if (auto current = boy->getAnimationState().current(0)) names.push_back(name(current->name, current->loop));
    for (const auto& entry : boy->getAnimationState().queued(0)) names.push_back(name(entry.name, entry.loop));
    if (names.size() > n) names.erase(names.begin(), names.end() - static_cast<std::ptrdiff_t>(n));
    return names;
}
size_t queuedCount(const SkeletonNode* boy) { return boy->getAnimationState().queued(0).size(); }

// The letters made in the latest frame stand, unseen, at their start point.
std::vector<Sprite*> newLetters(const Node* level, Vec2 from) {
    std::vector<Sprite*> out;
    for (Node* c : level->getChildren())
        if (auto* z = dynamic_cast<Sprite*>(c);
            z && z->getPictureName() == "Z.png" && z->getPosition() == from && z->getOpacity() == 0)
            out.push_back(z);
    return out;
}

TEST(Level15, LettersRiseOverEachSleeperUntilHeWakes) {
    LevelRun run(15);
    const Vec2 kFirstFrom{230, 375}, kSecondFrom{355, 375};
    std::vector<std::string> first, second;
    while (run.now() < 22.0) {
        if (!newLetters(run.level(), kFirstFrom).empty()) first.push_back(at(run.now()));
        if (!newLetters(run.level(), kSecondFrom).empty()) second.push_back(at(run.now()));
        run.frames(1);
    }
    // Every 1.3 s from the build; the wake-ups at 11 s and 21 s (13 s) stop them, the snores at
    // 18.7 s (20.3 s) start them again. The second boy's burst due at 13.0 s, scheduled before
    // his wake-up of that moment, still comes.
    EXPECT_EQ(first, (std::vector<std::string>{"0.0", "1.3", "2.6", "3.9", "5.2", "6.5", "7.8", "9.1", "10.4", "18.7",
                                               "20.0"}));
    EXPECT_EQ(second, (std::vector<std::string>{"0.0", "1.3", "2.6", "3.9", "5.2", "6.5", "7.8", "9.1", "10.4", "11.7",
                                                "13.0", "20.3", "21.6"}));
}

TEST(Level15, LetterPathsInBothPictures) {
    LevelRun run(15);
    struct Path {
        Vec2 from, middle, to;
    };
    const Path kPaths[] = {
        {{230, 375}, {215, 410}, {235, 435}},
        {{742, 375}, {727, 410}, {747, 435}},  // the first boy
        {{355, 375}, {340, 410}, {360, 435}},
        {{867, 375}, {852, 410}, {872, 435}},  // the second
    };
    std::vector<Sprite*> letters;
    for (const Path& p : kPaths) {
        std::vector<Sprite*> made = newLetters(run.level(), p.from);
        ASSERT_EQ(made.size(), 1u) << p.from.x;
        letters.push_back(made[0]);
        EXPECT_EQ(made[0]->getZOrder(), 5);
        EXPECT_FLOAT_EQ(made[0]->getScaleX(), 0.6f);
        EXPECT_FLOAT_EQ(made[0]->getScaleY(), 0.6f);
    }
    run.until(1.8);
    for (size_t k = 0; k < letters.size(); ++k) {
        EXPECT_NEAR(letters[k]->getPositionX(), kPaths[k].middle.x, 0.01) << k;
        EXPECT_NEAR(letters[k]->getPositionY(), kPaths[k].middle.y, 0.01) << k;
        EXPECT_EQ(letters[k]->getOpacity(), 255) << k;
    }
    run.until(3.55);  // the letters are taken away at 3.6 s
    for (size_t k = 0; k < letters.size(); ++k) {
        EXPECT_NEAR(letters[k]->getPositionX(), kPaths[k].to.x, 1.0) << k;
        EXPECT_NEAR(letters[k]->getPositionY(), kPaths[k].to.y, 1.0) << k;
        EXPECT_LT(letters[k]->getOpacity(), 10) << k;
    }
}

TEST(Level15, ATapInTheSadMoodWakesBothBoys) {
    LevelRun run(15);
    LevelProbe* level = run.level();
    // Sad from 35 s; from 38.7 s both boys snore with their letters, and the sad step of 40 s only snores.
    run.until(41.0);
    ASSERT_EQ(level->sadFlag, 1);
    ASSERT_TRUE(level->isScheduled(&Phase_13_14_15_16::zzParticale));
    ASSERT_TRUE(level->isScheduled(&Phase_13_14_15_16::zzParticale1));
    size_t first = queuedCount(level->mainCharacterLeft), second = queuedCount(level->secondCharacterRight);
    run.trace().clear();
    run.tap({100, 740});  // on nothing: a wrong tap
    double tapped = run.now();
    EXPECT_EQ(level->sadFlag, 0);
    EXPECT_GE(queuedCount(level->mainCharacterLeft), first + kBedSequence.size() - 1);
    EXPECT_GE(queuedCount(level->secondCharacterRight), second + kBedSequence.size() - 1);
    EXPECT_EQ(lastQueued(level->mainCharacterRight, kBedSequence.size()), kBedSequence);
    EXPECT_EQ(lastQueued(level->secondCharacterLeft, kBedSequence.size()), kBedSequence);
    run.until(tapped + 0.95);
    EXPECT_EQ(run.timesPlayed("wake up.mp3"), 0);
    EXPECT_TRUE(level->isScheduled(&Phase_13_14_15_16::zzParticale));
    run.until(tapped + 1.0);
    EXPECT_EQ(run.timesPlayed("wake up.mp3"), 2) << "each boy wakes 1.0 s after the tap";
    EXPECT_FALSE(level->isScheduled(&Phase_13_14_15_16::zzParticale));
    EXPECT_FALSE(level->isScheduled(&Phase_13_14_15_16::zzParticale1));
}

// Mend: every snore of the level stops when its scene ends, whichever way it ends. The snores
// play from 5.0 s (the 1.5 s sound action) and from 18.7 s and 20.3 s (one-shots of 3 s).
void openPause(LevelRun& run) {
    run.tap({511, 583});
    run.until(run.now() + 1.05);  // the panel has grown
}
void completeLevel(LevelRun& run) {
    run.findAll();
    run.until(run.now() + 2.05);  // shown 1.0 s after the tenth find, grown 1.0 s later
}
struct RouteCase {
    const char* name;
    double from;
    std::function<void(LevelRun&)> prepare;
    std::function<void(LevelRun&)> leave;
};
void tapAt(LevelRun& run, Vec2 p) { run.tap(p); }
const RouteCase kRoutes[] = {
    {"PauseThenReplayDuringTheFirstSnore", 4.1, openPause,
     [](LevelRun& r) {
         tapAt(r, {730, 350});
     }},
    {"BackKey", 18.8, [](LevelRun&) {}, [](LevelRun& r) { r.back(); }},
    {"PauseThenReplay", 18.8, openPause,
     [](LevelRun& r) {
         tapAt(r, {730, 350});
     }},
    {"PauseThenMenu", 18.8, openPause,
     [](LevelRun& r) {
         tapAt(r, {310, 350});
     }},
    {"CompletedThenReplay", 18.8, completeLevel,
     [](LevelRun& r) {
         tapAt(r, {313, 371});
     }},
    {"CompletedThenMenu", 18.8, completeLevel,
     [](LevelRun& r) {
         tapAt(r, {713, 371});
     }},
};
void PrintTo(const RouteCase& c, std::ostream* os) { *os << c.name; }

std::vector<EffectId> snoresSoFar(LevelRun& run) {
    std::vector<EffectId> ids;
    for (const Json& e : run.trace().ofKind("effect"))
        if (e["file"] == "SNORING.mp3") ids.push_back(e["id"].get<EffectId>());
    return ids;
}

class Level15Routes : public ::testing::TestWithParam<RouteCase> {};

TEST_P(Level15Routes, EverySnoreStopsWhenTheSceneEnds) {
    const RouteCase& c = GetParam();
    LevelRun run(15);
    run.until(c.from);
    c.prepare(run);
    std::vector<EffectId> snores = snoresSoFar(run);
    ASSERT_FALSE(snores.empty());
    ASSERT_TRUE(engine::AudioEngine::shared().isEffectPlaying(snores.back())) << "no snore plays as the scene ends";
    size_t scenes = run.game().scenes().size();
    c.leave(run);
    run.game().wait(1.6);  // a round fade has ended, or a replay has begun
    ASSERT_GT(run.game().scenes().size(), scenes) << "the route did not leave the level";
    for (EffectId id : snoresSoFar(run))
        EXPECT_FALSE(engine::AudioEngine::shared().isEffectPlaying(id)) << "a snore outlived its scene";
}

INSTANTIATE_TEST_SUITE_P(Routes, Level15Routes, ::testing::ValuesIn(kRoutes),
                         [](const ::testing::TestParamInfo<RouteCase>& p) { return p.param.name; });

}  // namespace
}  // namespace levels1316
