// Every level with its popup: the pause panel stops the countdown (in level 5
// also when it opens before the countdown starts), the back key removes the
// pause popup and then leaves, the banner room, and the four HUD sprites the
// levels hand the popup. In levels 5 to 12 the back key after a replay from
// the pause panel finds no popup and changes nothing, and level 8's dance
// sound stops whichever way the scene ends.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "app/BannerRoom.h"
#include "levels58_scenario.h"
#include "ui/HintAnimation.h"

using namespace engine;
using namespace levels58_test;

namespace {

constexpr double kFrame = 1.0 / 60;
const Vec2 kResume{520, 452}, kPauseReplay{730, 350};
const Vec2 kCompletedReplay{313, 371}, kCompletedMenu{713, 371};

class PopupTest : public ::testing::TestWithParam<LevelCase> {};
class ReplayTest : public ::testing::TestWithParam<LevelCase> {};

}  // namespace

TEST_P(PopupTest, TheCountdownNeverRunsUnderThePausePanel) {
    const LevelCase& c = GetParam();
    LevelScenario s(c);
    // As early as touch allows: in level 5 before the countdown has started (3.2 s).
    s.until(c.touchFrom);
    s.trace().clear();
    s.tap(c.hud.pauseButton);
    ASSERT_EQ(s.popups().size(), 1u);
    EXPECT_EQ(s.popups()[0]->getZOrder(), 500);
    EXPECT_TRUE(mang_push_but);
    EXPECT_FALSE(isTimerAllowed);
    EXPECT_EQ(s.effects(), std::vector<std::string>{"Other button.mp3"});
    // Level 9's countdown has taken its first step by then; the others' have not.
    const int shown = c.countdownFrom + 1 < c.touchFrom ? 59 : 60;
    EXPECT_EQ(s.timeLabel()->getString(), std::to_string(shown));
    s.until(10);
    EXPECT_EQ(shownPanel(s.popups()[0]), 0);
    EXPECT_EQ(s.timeLabel()->getString(), std::to_string(shown));
    EXPECT_FALSE(isTimerAllowed);

    s.tap(kResume);
    EXPECT_TRUE(isTimerAllowed);
    // The countdown keeps its second: its next step after the resume.
    double nextStep = c.countdownFrom + std::ceil(s.now() - c.countdownFrom);
    s.until(nextStep - kFrame);
    EXPECT_EQ(s.timeLabel()->getString(), std::to_string(shown));
    s.until(nextStep);
    EXPECT_EQ(s.timeLabel()->getString(), std::to_string(shown - 1)) << "it counts again from the resume";
}

TEST_P(PopupTest, TheBackKeyRemovesThePausePopupThenLeaves) {
    const LevelCase& c = GetParam();
    LevelScenario s(c);
    s.until(c.touchFrom + 1);
    s.tap(c.hud.pauseButton);
    s.until(c.touchFrom + 2.5);
    std::string shown = s.timeLabel()->getString();
    s.until(30);
    EXPECT_EQ(s.timeLabel()->getString(), shown) << "the countdown ran under the pause panel";
    size_t scenes = s.game().scenes().size();

    s.back();
    EXPECT_TRUE(s.popups().empty());
    EXPECT_FALSE(mang_push_but);
    EXPECT_TRUE(isTimerAllowed);
    EXPECT_TRUE(s.game().logged("popu proble=0"));
    s.until(31.01);
    EXPECT_EQ(s.timeLabel()->getString(), std::to_string(std::stoi(shown) - 1))
        << "the countdown goes on at once from the value it showed";
    EXPECT_EQ(s.game().scenes().size(), scenes);

    s.back();
    EXPECT_FALSE(s.level()->isTouchEnabled());
    EXPECT_TRUE(s.game().logged("popu levlescrenn"));
    s.wait(1.6);
    EXPECT_EQ(s.game().lastScene(), "Level_Selection");
    std::vector<Json> changes = s.trace().ofKind("scene");
    ASSERT_FALSE(changes.empty());
    EXPECT_EQ(changes.back()["transition"], "fade");
    s.wait(1);
    EXPECT_EQ(hint, nullptr) << "the hint layer went with its scene";
}

TEST_P(ReplayTest, TheBackKeyAfterAReplayFromThePausePanelOnlyClearsTheFlag) {
    const LevelCase& c = GetParam();
    LevelScenario s(c);
    s.until(c.touchFrom);
    s.tap(c.hud.pauseButton);
    s.until(c.touchFrom + 1.1);
    size_t built = s.game().scenes().size();
    s.tap(kPauseReplay);
    ASSERT_EQ(s.game().scenes().size(), built + 1);
    ASSERT_EQ(s.game().lastScene(), c.name) << "the replay builds the same level anew";
    s.follow();
    EXPECT_TRUE(mang_push_but) << "the replay carries the flag into the new level";

    s.trace().clear();
    size_t scenes = s.game().scenes().size();
    s.back();
    s.frames(2);
    EXPECT_EQ(s.game().scenes().size(), scenes);
    EXPECT_EQ(s.game().screen<Layer>(), s.level());
    EXPECT_FALSE(mang_push_but);
    EXPECT_TRUE(isTimerAllowed);
    EXPECT_FALSE(s.game().logged("popu levlescrenn"));
    EXPECT_TRUE(s.game().logged("popu proble=0"));

    // The level plays on; the next back key leaves for the level selection.
    s.back();
    EXPECT_TRUE(s.game().logged("popu levlescrenn"));
}

TEST_P(PopupTest, ABannerRoomReportScalesTheLevelFromItsTopInHalfASecond) {
    LevelScenario s(GetParam());
    s.frames(1);
    publishBannerRoom(90);
    s.frames(1);
    EXPECT_FALSE(IsScaleWithAnimation.load());
    EXPECT_EQ(s.level()->getAnchorPoint(), Vec2(0.5f, 1));
    double asked = s.now();
    s.until(asked + 0.5);
    EXPECT_FLOAT_EQ(s.level()->getScaleX(), 1);
    EXPECT_FLOAT_EQ(s.level()->getScaleY(), 0.91f);
}

INSTANTIATE_TEST_SUITE_P(Levels, PopupTest, ::testing::ValuesIn(allLevelCases()), LevelName());
INSTANTIATE_TEST_SUITE_P(Levels58, ReplayTest, ::testing::ValuesIn(levelCases()), LevelName());
INSTANTIATE_TEST_SUITE_P(Levels912, ReplayTest, ::testing::ValuesIn(formLevelCases()), LevelName());

// ---- level 8's dance sound at the end of the scene --------------------------------------------

namespace {

enum class Road { BackKey, Replay, Menu };

struct RoadCase {
    std::string name;
    Road road;
    std::string nextScene;
};

void PrintTo(const RoadCase& c, std::ostream* out) { *out << c.name; }

class DanceSoundTest : public ::testing::TestWithParam<RoadCase> {};

bool anyPlaying(const std::vector<unsigned>& ids) {
    return std::any_of(ids.begin(), ids.end(), [](unsigned id) { return AudioEngine::shared().isEffectPlaying(id); });
}

}  // namespace

TEST_P(DanceSoundTest, StopsWhenTheSceneEnds) {
    const RoadCase& c = GetParam();
    LevelScenario s(levelCases()[3]);
    s.level()->setTouchEnabled(true);
    if (c.road != Road::BackKey) {
        // Completed at once; its panel has grown in before the first dance sound at 4.5 s.
        s.frames(1);
        for (int k = 1; k <= 10; ++k) s.tapPair(k, true);
    }
    s.until(kFrame + 4.5 + kFrame);
    std::vector<unsigned> dances = s.started("ELEPHANT DANCE.mp3");
    ASSERT_EQ(dances.size(), 1u);
    ASSERT_TRUE(AudioEngine::shared().isEffectPlaying(dances[0]));

    size_t scenes = s.game().scenes().size();
    switch (c.road) {
        case Road::BackKey: s.back(); break;
        case Road::Replay: s.tap(kCompletedReplay); break;
        case Road::Menu: s.tap(kCompletedMenu); break;
    }
    EXPECT_FALSE(AudioEngine::shared().isEffectPlaying(dances[0])) << "stopped at once";
    // Through the fade the old scene dances on; whatever it starts ends with it.
    s.wait(1.6);
    EXPECT_EQ(s.game().scenes().size(), scenes + 1);
    EXPECT_EQ(s.game().lastScene(), c.nextScene);
    EXPECT_FALSE(anyPlaying(s.started("ELEPHANT DANCE.mp3")));
}

INSTANTIATE_TEST_SUITE_P(Levels58, DanceSoundTest,
                         ::testing::Values(RoadCase{"back_key", Road::BackKey, "Level_Selection"},
                                           RoadCase{"replay", Road::Replay, "phase8"},
                                           RoadCase{"menu", Road::Menu, "Level_Selection"}),
                         [](const auto& p) { return p.param.name; });

// ---- what the levels offer the popup ---------------------------------------------------------

namespace {
class ContractTest : public ::testing::TestWithParam<LevelCase> {};
}  // namespace

TEST_P(ContractTest, TheFourHudSpritesGoToThePopup) {
    const LevelCase& c = GetParam();
    LevelScenario s(c);
    auto* level = dynamic_cast<LevelSceneContract*>(s.level());
    ASSERT_NE(level, nullptr);
    LevelHudSprites hud = level->hudSprites();
    const struct {
        Sprite* sprite;
        const char* picture;
        Vec2 at;
        int z;
    } rows[] = {{hud.hintButton, "work_hint.png", c.hud.hintButton, c.hud.z[0]},
                {hud.timerPlate, "timer_blank.png", c.hud.timerPlate, c.hud.z[1]},
                {hud.pauseButton, "pause.png", c.hud.pauseButton, c.hud.z[2]},
                {hud.scorePlate, "timer_blank.png", c.hud.scorePlate, c.hud.z[3]}};
    for (const auto& r : rows) {
        SCOPED_TRACE(r.picture);
        ASSERT_NE(r.sprite, nullptr);
        EXPECT_EQ(r.sprite->getParent(), s.level());
        EXPECT_EQ(r.sprite->getPictureName(), r.picture);
        EXPECT_PRED2(near, r.sprite->getPosition(), r.at);
        EXPECT_FLOAT_EQ(r.sprite->getScaleX(), 0.5f);
        EXPECT_EQ(r.sprite->getZOrder(), r.z);
    }
}

INSTANTIATE_TEST_SUITE_P(Levels, ContractTest, ::testing::ValuesIn(allLevelCases()), LevelName());
