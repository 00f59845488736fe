// Level 8's elephant cycle: its steps on both elephants from the first frame
// on, the eye sound cut after 1.2 s, the dance sounds each cut by the next
// step; the pause button silences a dance but the cycle dances on.
#include <gtest/gtest.h>

#include <algorithm>

#include "levels58_scenario.h"

using namespace engine;
using namespace levels58_test;

namespace {

constexpr double kFrame = 1.0 / 60;
const char* const kEye = "ELEPHANT EYE ROTATE 1.mp3";
const char* const kDance = "ELEPHANT DANCE.mp3";

struct Step {
    double at;  // seconds after the first step
    const char* animation;
    const char* sound;  // started by the step, or null
};

// Two cycles' worth: the step after "normal" comes one frame later.
const Step kCycle[] = {
    {0, "left", kEye},        {1.5, "right", kEye},     {3.0, "dance_1", kEye},       {4.5, "dance_2", kDance},
    {6.0, "dance_3", kDance}, {7.5, "normal", nullptr}, {7.5 + kFrame, "left", kEye}, {9.0 + kFrame, "right", kEye},
};

const LevelCase& level8() { return levelCases()[3]; }

bool contains(const std::vector<unsigned>& ids, unsigned id) {
    return std::find(ids.begin(), ids.end(), id) != ids.end();
}

}  // namespace

TEST(ElephantTest, TheCycleStepsWithItsSoundsFromTheFirstFrame) {
    LevelScenario s(level8());
    std::vector<SkeletonNode*> elephants = s.skeletons("elephant_1.json");
    ASSERT_EQ(elephants.size(), 2u);
    const double first = kFrame;  // the first frame the scene runs
    unsigned lastEye = 0, lastDance = 0;
    for (const Step& step : kCycle) {
        SCOPED_TRACE(std::string(step.animation) + " at " + std::to_string(step.at));
        s.until(first + step.at - kFrame);
        for (SkeletonNode* e : elephants) {
            // Before the first step the elephants loop the "left" they were made with.
            std::optional<TrackEntryInfo> before = e->getAnimationState().current(0);
            EXPECT_TRUE(before->name != step.animation || before->loop);
        }
        s.trace().clear();
        s.until(first + step.at);
        for (SkeletonNode* e : elephants) {
            EXPECT_EQ(e->getAnimationState().current(0)->name, step.animation);
            EXPECT_FALSE(e->getAnimationState().current(0)->loop);
        }
        std::vector<unsigned> eyes = s.started(kEye), dances = s.started(kDance);
        EXPECT_EQ(eyes.size(), step.sound == kEye ? 1u : 0u);
        EXPECT_EQ(dances.size(), step.sound == kDance ? 1u : 0u);
        // A dance sound is cut by the step after it.
        if (lastDance) { EXPECT_TRUE(contains(s.stopped(), lastDance)); }
        lastDance = dances.empty() ? 0 : dances[0];
        if (!eyes.empty()) lastEye = eyes[0];

        if (step.sound == kEye) {
            // The eye sound's action cuts it 1.2 s after it started.
            s.until(first + step.at + 1.2 - kFrame);
            EXPECT_FALSE(contains(s.stopped(), lastEye));
            s.until(first + step.at + 1.2);
            EXPECT_TRUE(contains(s.stopped(), lastEye));
        }
    }
}

TEST(ElephantTest, PausingSilencesTheDanceButTheCycleDancesOnUnderThePanel) {
    LevelScenario s(level8());
    s.level()->setTouchEnabled(true);
    s.until(kFrame + 4.5);
    std::vector<unsigned> dances = s.started(kDance);
    ASSERT_EQ(dances.size(), 1u);
    ASSERT_TRUE(AudioEngine::shared().isEffectPlaying(dances[0]));
    s.trace().clear();
    s.tap({511, 585});
    EXPECT_TRUE(contains(s.stopped(), dances[0]));
    EXPECT_FALSE(AudioEngine::shared().isEffectPlaying(dances[0]));
    ASSERT_EQ(s.popups().size(), 1u);

    s.until(kFrame + 6.0);
    EXPECT_EQ(shownPanel(s.popups()[0]), 0);
    EXPECT_EQ(s.skeletons("elephant_1.json")[0]->getAnimationState().current(0)->name, "dance_3");
    EXPECT_EQ(s.started(kDance).size(), 1u) << "the next dance step plays again under the panel";
}
