// Level 2: the sleeping boy's cycle as heard over the first 40 s, his
// animations step by step, the "Z" letters, and the mend that stops the
// looping snore whichever way the scene ends.
#include <cstdio>
#include <functional>

#include "engine/services/AudioEngine.h"
#include "levels14_harness.h"

namespace levels14 {
namespace {

// Puts a sound event in one line, such as "0.0 effect SNORING.mp3 (loop)". A null file becomes
// "?", and an event without a loop entry counts as not looping.
std::string brief(const Json& e) {
    char t[16];
    std::snprintf(t, sizeof t, "%.1f", e["t"].get<double>());
    std::string file = e["file"].is_null() ? "?" : e["file"].get<std::string>();
    std::string loop = e.value("loop", false) ? " (loop)" : "";
    return std::string(t) + " " + e["kind"].get<std::string>() + " " + file + loop;
}

// The animation a copy plays last: the end of its queue, else its current entry.
std::string lastAnimation(const SkeletonNode* boy) {
    // The end of the queue is read first because a step may leave an earlier animation playing and
    // line its own up behind it. What is playing now would then lag behind the step. With nothing
    // queued or current the result is empty, which matches no expected name.
    auto queued = boy->getAnimationState().queued(0);
    if (!queued.empty()) return queued.back().name + (queued.back().loop ? " (loop)" : "");
    auto current = boy->getAnimationState().current(0);
    return current ? current->name + (current->loop ? " (loop)" : "") : "";
}

TEST_F(LevelTest, Level2SoundsOverTheFirstFortySeconds) {
    start(2);
    runUntil(40.0);
    std::vector<std::string> heard;
    for (const Json& e : trace.events())
        if (e["kind"] == "effect" || e["kind"] == "effect_stop") heard.push_back(brief(e));
    // The boy's cycle lasts 23.6 s: he wakes at 12.0 s and again at 12.0 + 23.6 = 35.6 s. The
    // snore at 31.1 s is a single one, stopped 1.5 s later, unlike the loop begun at 0.0 s.
    EXPECT_EQ(heard,
              (std::vector<std::string>{
                  "0.0 effect SNORING.mp3 (loop)", "0.7 effect can you spot the differnce in both the pictures.mp3",
                  "12.0 effect_stop SNORING.mp3",  // the first wake ends the looping snore
                  "18.0 effect EYE ROTATION 1 side.mp3", "18.5 effect_stop EYE ROTATION 1 side.mp3",
                  "21.0 effect EYE DOWN.mp3", "21.1 effect_stop EYE DOWN.mp3", "21.3 effect EYE ROTATION 1 side.mp3",
                  "21.8 effect_stop EYE ROTATION 1 side.mp3", "24.3 effect EYE LEFT and RIGHT.mp3",
                  "24.4 effect_stop EYE LEFT and RIGHT.mp3", "26.6 effect EYE ROTATION 1 side.mp3",
                  "27.1 effect_stop EYE ROTATION 1 side.mp3", "31.1 effect SNORING.mp3", "32.6 effect_stop SNORING.mp3",
                  "35.6 effect_stop SNORING.mp3",  // the second wake finds the loop stopped
              }));
    std::vector<Json> stops = trace.ofKind("effect_stop");
    // The first and the last stop carry the id of the opening loop. The single snore in between
    // must therefore leave snoreEffectId as it is.
    EXPECT_EQ(stops.front()["id"], level->snoreEffectId);
    EXPECT_EQ(stops.back()["id"], level->snoreEffectId);
    EXPECT_TRUE(missingResources().empty()) << missingResources().front();
}

TEST_F(LevelTest, Level2BoyQueuesEachStepsAnimationOnBothCopies) {
    struct Step {
        double at;
        bool awake;
        const char* animation;
    };
    // The times are the moments the steps begin, in rising order. The cycle starts over at 23.6 s,
    // so the last two rows repeat those of 12.0 and 18.0 s one cycle later.
    const Step kSteps[] = {
        {0.0, false, "room_6_on_bed_iclose_idle (loop)"},
        {12.0, true, "room_6_on_bed_iclose_end"},
        {18.0, true, "room_6_on_bed_sit_idle_iblink (loop)"},
        {21.0, true, "room_6_on_bed_sit_Look_Left"},
        {21.3, true, "room_6_on_bed_sit_idle_iblink"},
        {22.3, true, "room_6_on_bed_sit_Look_Right"},
        {22.6, true, "room_6_on_bed_sit_idle_iblink"},
        {23.6, false, "room_6_on_bed_iclose_idle (loop)"},
        {35.6, true, "room_6_on_bed_iclose_end"},
        {41.6, true, "room_6_on_bed_sit_idle_iblink (loop)"},
    };
    start(2);
    ASSERT_NE(level->leftCharacter(), nullptr);
    EXPECT_EQ(level->leftCharacter()->getPosition(), Vec2(174, 154));
    EXPECT_EQ(level->rightCharacter()->getPosition(), Vec2(686, 154));
    EXPECT_EQ(level->leftCharacter()->getZOrder(), 4);
    EXPECT_FLOAT_EQ(level->leftCharacter()->getScaleX(), 0.23f);
    EXPECT_FLOAT_EQ(level->rightCharacter()->getTimeScale(), 0.7f);
    for (const Step& s : kSteps) {
        SCOPED_TRACE(s.at);
        runUntil(s.at);
        // The flag changes with the steps and not with the pictures: it turns true as the waking
        // animation starts and false as soon as he lies down again.
        EXPECT_EQ(level->awakeFlag, s.awake);
        EXPECT_EQ(lastAnimation(level->leftCharacter()), s.animation);
        EXPECT_EQ(lastAnimation(level->rightCharacter()), s.animation);
    }
}

// The "Z" sprites made in a frame stand at their start; the next frame moves them.
int newLetterPairs(const Node* level) {
    int n = 0;
    for (Node* c : level->getChildren())
        if (auto* z = dynamic_cast<Sprite*>(c);
            z && z->getPictureName() == "Z.png" && z->getPosition() == Vec2(189, 363))
            ++n;
    return n;
}

TEST_F(LevelTest, Level2LettersRiseWhileTheBoySleeps) {
    start(2);
    std::vector<std::string> pairsAt;
    int mostLetters = 0;
    // Goes on one frame at a time because a letter stands at its start for a single frame, and a
    // longer run would step over it.
    while (Clock::now() < ticksFromSeconds(40.0)) {
        frames(1);
        // Adds one entry per pair, so two pairs made in the same frame would show up as a repeated
        // time.
        for (int n = newLetterPairs(level); n > 0; --n) {
            char t[16];
            std::snprintf(t, sizeof t, "%.1f", Clock::nowSeconds());
            pairsAt.push_back(t);
        }
        int letters = 0;
        for (Node* c : level->getChildren())
            if (auto* z = dynamic_cast<Sprite*>(c); z && z->getPictureName() == "Z.png") ++letters;
        mostLetters = std::max(mostLetters, letters);
    }
    // The letters outlast each waking by one pair, at 12.9 s after the wake at 12.0 s and at 36.6
    // s after the one at 35.6 s. They return at 31.6 s, 8 s after he falls asleep at 23.6 s.
    EXPECT_EQ(pairsAt,
              (std::vector<std::string>{"0.9", "1.9", "2.9", "3.9", "4.9", "5.9", "6.9", "7.9", "8.9", "9.9", "10.9",
                                        "11.9", "12.9", "31.6", "32.6", "33.6", "34.6", "35.6", "36.6"}));
    // Pairs come 1 s apart and live 4 s, so at most four pairs, eight sprites, exist together: the
    // pair of 0.9 s is gone when that of 4.9 s appears.
    EXPECT_EQ(mostLetters, 8) << "finished letters are taken away after their 4 s";
}

TEST_F(LevelTest, Level2LetterPathsMirrorEachOther) {
    start(2);
    runUntil(0.9);
    std::vector<Sprite*> letters;
    for (Node* c : level->getChildren())
        if (auto* z = dynamic_cast<Sprite*>(c); z && z->getPictureName() == "Z.png") letters.push_back(z);
    // At 0.9 s just the first pair exists, the left letter added before the right. The two
    // pointers are then followed while later pairs join the layer.
    ASSERT_EQ(letters.size(), 2u);
    struct Point {
        double after;
        Vec2 left, right;
        int opacity;
    };
    // The right letter starts off the usual offset, at 692 instead of 189 + 512 = 701, and is
    // exactly 512 away by 2.0 s. The last sample is at 3.9 s because the letters are removed at 4
    // s and the pointers would no longer be valid.
    for (Point p : {Point{0.0, {189, 363}, {692, 360}, 0}, Point{2.0, {164, 383}, {676, 383}, 255},
                    Point{3.9, {198.2f, 421.0f}, {710.2f, 421.0f}, 0}}) {
        SCOPED_TRACE(p.after);
        runUntil(0.9 + p.after);
        EXPECT_NEAR(letters[0]->getPositionX(), p.left.x, 0.01);
        EXPECT_NEAR(letters[0]->getPositionY(), p.left.y, 0.01);
        EXPECT_NEAR(letters[1]->getPositionX(), p.right.x, 0.01);
        EXPECT_NEAR(letters[1]->getPositionY(), p.right.y, 0.01);
        EXPECT_EQ(letters[0]->getOpacity(), p.opacity);
        EXPECT_EQ(letters[0]->getZOrder(), 5);
        EXPECT_FLOAT_EQ(letters[1]->getScaleX(), 0.6f);
        EXPECT_FLOAT_EQ(letters[1]->getScaleY(), 0.5f);
    }
}

// Mend: the looping snore stops when the scene ends, whichever way it ends.
struct RouteCase {
    // Becomes part of the test's name, so it must be unique and free of spaces and punctuation.
    const char* name;
    // Gets the playing level and must set the end of its scene going. The caller does not touch
    // the level afterwards.
    std::function<void(LevelProbe*)> leave;
};
const Vec2 kPauseButton{511, 583};
// Waits 1.5 s after the tap so that the pause panel has grown in before a route taps one of its
// buttons.
void openPauseOnTime(LevelProbe*) {
    tap(kPauseButton);
    runUntil(Clock::nowSeconds() + 1.5);
}
// Finds all ten pairs by their places in the left picture, with no frame run between the taps,
// then gives the completed panel 2.5 s to appear.
void completeOnTime(LevelProbe* level) {
    for (int i = 0; i < 10; ++i) tap(level->diffPosition(i));
    runUntil(Clock::nowSeconds() + 2.5);
}
// The two panels place their buttons the opposite way round: replay is on the right of the pause
// panel (x = 730) but on the left of the completed one (x = 313).
const RouteCase kRoutes[] = {
    {"BackKey", [](LevelProbe*) { back(); }},
    {"PauseThenReplay",
     [](LevelProbe* l) {
         openPauseOnTime(l);
         tap({730, 350});
     }},
    {"PauseThenMenu",
     [](LevelProbe* l) {
         openPauseOnTime(l);
         tap({310, 350});
     }},
    {"CompletedThenReplay",
     [](LevelProbe* l) {
         completeOnTime(l);
         tap({313, 371});
     }},
    {"CompletedThenMenu",
     [](LevelProbe* l) {
         completeOnTime(l);
         tap({713, 371});
     }},
};

class SnoreRoutes : public LevelTest, public ::testing::WithParamInterface<RouteCase> {};
std::string routeName(const ::testing::TestParamInfo<RouteCase>& info) { return info.param.name; }

TEST_P(SnoreRoutes, TheLoopingSnoreStopsWhenTheSceneEnds) {
    startPlaying(2);
    // The id is copied because the level that holds it is gone by the time of the last check.
    EffectId snore = level->snoreEffectId;
    // Without a snore playing at this point, the final check would pass for no reason.
    ASSERT_TRUE(AudioEngine::shared().isEffectPlaying(snore));
    GetParam().leave(level);
    // Leaving the scene may destroy the layer, so the fixture's pointer is cleared before more
    // frames run.
    level = nullptr;
    runUntil(Clock::nowSeconds() + 2.0);  // a round fade has ended, a replay has begun
    // At 12.0 s the boy's waking stops the loop anyway, and silence would then say nothing about
    // the scene's end. The slowest routes finish at about 3.7 + 2.5 + 2.0 = 8.2 s.
    ASSERT_LT(Clock::nowSeconds(), 12.0) << "the route must end the scene before the first wake";
    EXPECT_NE(runningLayer(), nullptr);
    // Asks about the old id, so a new snore begun by a replayed level does not count against it.
    EXPECT_FALSE(AudioEngine::shared().isEffectPlaying(snore)) << "the snore outlived its scene";
}

INSTANTIATE_TEST_SUITE_P(Level2, SnoreRoutes, ::testing::ValuesIn(kRoutes), routeName);

}  // namespace
}  // namespace levels14
