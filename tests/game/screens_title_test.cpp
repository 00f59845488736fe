// The title screen through the headless host: its intro timeline, the title
// voice, the moment touch comes on, the title tap, the music toggle, the play
// button's road into the level selection, the back key and the banner room.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "engine/scene/ParticleSystem.h"
#include "screens/Main_Screen.h"
#include "screens_nodes.h"
#include "screens_scenario.h"

using namespace engine;
using screens_test::Scenario;
using screens_test::spriteShowing;

namespace {

// One runner frame in seconds; tests subtract it to stand on the last frame before a due time.
constexpr double kFrame = 1.0 / 60;

// Where the pictures stand on screen once the view has slid up 750 units.
const Vec2 kTitleOnScreen{512, 498};
// Each screen place is the rest place below less the 750 of the slide: 943 - 750 = 193 here, and
// 958 - 750 = 208 for the sound button. Taps use screen places, position checks use rest places.
const Vec2 kPlayOnScreen{572, 193};
const Vec2 kSoundOnScreen{202, 208};
// Rest places in the content layer's coordinates.
const Vec2 kTitleRest{512, 1248}, kPlayRest{572, 943}, kSoundRest{202, 958};

// Starts a fresh game for each test and stops at the moment the title screen takes over from the
// splash, so scene times in the tests count from the title's start. The node pointers belong to
// the scene graph: they hold only while this title scene lives, and startTitle looks them up again
// for each new game.
class TitleTest : public ::testing::Test {
protected:
    void SetUp() override { startTitle(); }
    // The game from its start; the title screen follows the splash after 0.5 s.
    void startTitle() {
        // The old game must be gone before the new one is built. Plain assignment would construct
        // the new Scenario first, and the old one's destructor would then reset the shared engine
        // under it.
        scenario.reset();
        scenario = std::make_unique<Scenario>();
        s().startGame();
        s().wait(0.5);
        ASSERT_EQ(s().lastScene(), "Main_Screen");
        title = s().screen<Main_Screen>();
        ASSERT_NE(title, nullptr);
        // The sprites are found by the pictures they show, so this needs the music on at the
        // start: with music off the sound button shows another picture and the lookup for sound-on
        // finds nothing.
        titleSprite = spriteShowing(title, "English.png");
        playButton = spriteShowing(title, "Main_Screen_play.png");
        soundButton = spriteShowing(title, "Main_Screen_sound-on.png");
        ASSERT_TRUE(titleSprite && playButton && soundButton);
        // The layer that the intro slides; its children keep their own coordinates while it moves.
        content = titleSprite->getParent();
    }
    Scenario& s() { return *scenario; }
    // Any name other than "title" or "play" gives the sound button, so "content" must be handled
    // by the caller.
    Sprite* sprite(const std::string& which) const {
        if (which == "title") return titleSprite;
        if (which == "play") return playButton;
        return soundButton;
    }
    // Seconds from the title's start to the first trace event of `kind` for `file`, or -1.
    double eventTime(const char* kind, const std::string& file) {
        // Stays -1 until the title's scene event is met, which keeps events of the splash out of
        // the search. The trace must therefore still hold that scene event: after a clear the
        // result is -1.
        double start = -1;
        for (const Json& e : s().trace().events()) {
            if (e["kind"] == "scene" && e["class"] == "Main_Screen") start = e["t"];
            if (start >= 0 && e["kind"] == kind && e["file"] == file) return e["t"].get<double>() - start;
        }
        return -1;
    }

    // Owns the whole game; the raw pointers below are dead once it is reset.
    std::unique_ptr<Scenario> scenario;
    Main_Screen* title = nullptr;
    Sprite *titleSprite = nullptr, *playButton = nullptr, *soundButton = nullptr;
    Node* content = nullptr;
};

}  // namespace

// Plays the intro once and samples it on the way. Rows must be in rising time order, because
// untilSceneTime only runs forward; a second row at the same time, as at 5.0, runs no frame and
// looks at the same moment.
TEST_F(TitleTest, TheIntroPlacesEachPictureOnItsTimeline) {
    struct Row {
        double time;
        const char* what;  // "content", "title", "play", "sound"
        Vec2 position;     // in the content layer's coordinates (the content layer's own for "content")
        float scale;       // x scale; 0: not checked
    };
    // The moves are even in time. The content layer is half way, at -375, after 1.5 of its 3 s;
    // the title falls 485 units in each quarter second, from 2218 through 1733 to 1248.
    const Row rows[] = {
        {0.0, "content", {0, 0}, 0},       {1.5, "content", {0, -375}, 0},     {3.0, "content", {0, -750}, 0},
        {4.5, "title", {512, 2218}, 0.1f}, {4.75, "title", {512, 1733}, 0.1f}, {5.0, "title", kTitleRest, 0.1f},
        {5.0, "play", {-350, 943}, 1},     {5.8, "title", kTitleRest, 1},      {6.0, "play", kPlayRest, 1},
        {7.0, "sound", {-350, 958}, 1},    {7.5, "sound", kSoundRest, 1},      {8.9, "title", kTitleRest, 1},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(testing::Message() << r.what << " at " << r.time << " s");
        s().untilSceneTime(r.time);
        Node* node = std::string(r.what) == "content" ? content : sprite(r.what);
        EXPECT_NEAR(node->getPositionX(), r.position.x, 0.01);
        EXPECT_NEAR(node->getPositionY(), r.position.y, 0.01);
        if (r.scale > 0) { EXPECT_NEAR(node->getScaleX(), r.scale, 1e-4); }
    }
}

TEST_F(TitleTest, TheTitleVoiceRunsFromFiveToEightPointTwoSeconds) {
    s().untilSceneTime(9.0);
    EXPECT_NEAR(eventTime("effect", "VELLOQUINS.mp3"), 5.0, 1e-3);
    EXPECT_NEAR(eventTime("effect_stop", "VELLOQUINS.mp3"), 8.2, 1e-3);
    std::vector<Json> starts = s().trace().ofKind("effect"), stops = s().trace().ofKind("effect_stop");
    ASSERT_EQ(starts.size(), 1u);
    ASSERT_EQ(stops.size(), 1u);
    // Equal ids show that the stop hit the very effect that was started, not just one with the
    // same file.
    EXPECT_EQ(stops[0]["id"], starts[0]["id"]);
}

// Brackets the moment touch comes on from both sides, one frame apart. The sound button serves as
// the probe because an answered tap leaves two marks: its effect and music going from 1 to 0.
TEST_F(TitleTest, TouchesCountFromNineSeconds) {
    struct Row {
        const char* name;
        double time;
        bool answered;
    };
    const Row rows[] = {
        {"one frame before 9 s", 9.0 - kFrame, false},
        {"at 9 s", 9.0, true},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        // Scene time cannot run back and an answered tap changes music, so each row gets its own
        // game.
        startTitle();
        s().untilSceneTime(r.time);
        s().trace().clear();
        s().tap(kSoundOnScreen);
        EXPECT_EQ(s().effects(),
                  r.answered ? std::vector<std::string>{"Other button.mp3"} : std::vector<std::string>{});
        EXPECT_EQ(music, r.answered ? 0 : 1);
    }
}

TEST_F(TitleTest, TheTitleTapWobblesSpeaksAndPausesTouchFor2Point7Seconds) {
    s().untilSceneTime(10.0);
    s().trace().clear();
    s().tap(kTitleOnScreen);
    EXPECT_EQ(s().effects(), (std::vector<std::string>{"VELLOQUINS.mp3", "Other button.mp3"}));

    struct Row {
        double after;  // seconds after the tap
        float sx, sy;
    };
    // Steps of 0.3 s: both axes grow together first, then x and y swing out of step until both are
    // back at 1 after 1.5 s. A check of one axis alone would miss that.
    const Row wobble[] = {{0.3, 1.2f, 1.2f}, {0.6, 1, 1.2f}, {0.9, 1.2f, 1}, {1.2, 1, 1.2f}, {1.5, 1, 1}};
    for (const Row& r : wobble) {
        SCOPED_TRACE(testing::Message() << r.after << " s after the tap");
        s().untilSceneTime(10.0 + r.after);
        EXPECT_NEAR(titleSprite->getScaleX(), r.sx, 1e-4);
        EXPECT_NEAR(titleSprite->getScaleY(), r.sy, 1e-4);
    }

    // 2.0 s after the tap the wobble is over but the pause is not, so the silence comes from touch
    // being off. The sound button is tried too, since the pause covers the whole screen.
    s().untilSceneTime(12.0);
    s().trace().clear();
    s().tap(kTitleOnScreen);
    s().tap(kSoundOnScreen);
    EXPECT_TRUE(s().effects().empty()) << "touch is off until 2.7 s after the tap";

    s().untilSceneTime(12.7);
    // Exactly one action on each sprite means that the idle jump has started again and that no
    // wobble or earlier jump was left running beside it.
    EXPECT_EQ(titleSprite->numberOfRunningActions(), 1u);
    EXPECT_EQ(playButton->numberOfRunningActions(), 1u);
    EXPECT_EQ(soundButton->numberOfRunningActions(), 1u);
    s().tap(kTitleOnScreen);
    EXPECT_EQ(s().effects(), (std::vector<std::string>{"VELLOQUINS.mp3", "Other button.mp3"}));
}

// Each tap catches one sprite in the air when the idle jumps restart 2.7 s later;
// the jumps start again from the rest places, so nothing walks away.
TEST_F(TitleTest, IdleJumpsRestartFromTheRestPlaces) {
    struct Row {
        const char* name;
        double tapAfterNine;
    };
    const Row rows[] = {
        {"the title tapped at the top of its jump", 1.5},
        {"the play button in the air at the restart", 0.55},
        {"the sound button in the air at the restart", 3.55},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        startTitle();
        const double tapAt = 9.0 + r.tapAfterNine;
        // Each round taps at the very moment the previous pause ends: the first row taps at 10.5,
        // 13.2 and 15.9 s. Repeating it would add up even a small drift.
        for (int round = 0; round < 3; ++round) {
            const double at = tapAt + round * 2.7;
            s().untilSceneTime(at);
            s().trace().clear();
            s().tap(kTitleOnScreen);
            ASSERT_FALSE(s().effects().empty()) << "round " << round;
            s().untilSceneTime(at + 2.7);
            // Compared exactly, not nearly: the restart has to set the rest place itself, not land
            // close to it.
            EXPECT_EQ(titleSprite->getPosition(), kTitleRest) << "round " << round;
            EXPECT_EQ(playButton->getPosition(), kPlayRest) << "round " << round;
            EXPECT_EQ(soundButton->getPosition(), kSoundRest) << "round " << round;
        }
        // And the jumps still run: each sprite leaves its rest place within its period.
        float highest = 0;
        // 420 frames are 7 s, long enough to see a whole jump of the sound button.
        for (int f = 0; f < 60 * 7; ++f) {
            s().frame();
            highest = std::max(highest, soundButton->getPositionY() - kSoundRest.y);
        }
        // The jump peaks 20 units above the rest place, at y 978. The tolerance allows for a peak
        // that falls between two frames.
        EXPECT_NEAR(highest, 20, 0.5);
    }
}

TEST_F(TitleTest, TheSoundButtonTogglesTheMusicVolumeAndItsPicture) {
    s().untilSceneTime(9.0);
    struct Row {
        int musicAfter;
        float volume;
        const char* picture;
    };
    // Three taps in a row, with no waiting between them. The odd count leaves music at 0, which
    // the new title screen at the end relies on.
    const Row rows[] = {{0, 0.0f, "Main_Screen_sound-off.png"},
                        {1, 1.0f, "Main_Screen_sound-on.png"},
                        {0, 0.0f, "Main_Screen_sound-off.png"}};
    for (const Row& r : rows) {
        SCOPED_TRACE(r.picture);
        s().trace().clear();
        s().tap(kSoundOnScreen);
        EXPECT_EQ(music, r.musicAfter);
        ASSERT_EQ(s().trace().ofKind("music_volume").size(), 1u);
        EXPECT_EQ(s().trace().ofKind("music_volume")[0]["value"], r.volume);
        EXPECT_EQ(soundButton->getPictureName(), r.picture);
        EXPECT_EQ(s().effects(), std::vector<std::string>{"Other button.mp3"});
        EXPECT_EQ(s().lastScene(), "Main_Screen") << "touch stays on, nothing else happens";
    }
    // A new title screen shows the picture that matches the music.
    Director::shared().replaceScene(Main_Screen::scene());
    s().frame();
    // The layer is fetched anew because the fixture's pointers still refer to the title screen
    // that was replaced.
    EXPECT_NE(spriteShowing(s().screen<Main_Screen>(), "Main_Screen_sound-off.png"), nullptr);
}

TEST_F(TitleTest, ThePlayButtonLeavesOneSecondLaterThroughTheRoundFade) {
    s().untilSceneTime(9.5);
    s().trace().clear();
    // Read before the tap, since the tap itself runs a frame.
    const double tapAt = s().sceneTime();
    s().tap(kPlayOnScreen);
    EXPECT_EQ(s().effects(), std::vector<std::string>{"play button.mp3"});
    auto sparkles = screens_test::particlesOf(content, "ToolCompleteParticle.plist");
    ASSERT_EQ(sparkles.size(), 1u);
    EXPECT_EQ(sparkles[0]->getPosition(), kPlayRest);
    EXPECT_EQ(sparkles[0]->getZOrder(), 15);

    // Touches and the back key in between do nothing.
    struct Row {
        const char* name;
        void (*act)(Scenario&);
    };
    // The four acts take one frame each, so they all fall well inside the second before the scene
    // changes.
    const Row inBetween[] = {
        {"the title", [](Scenario& sc) { sc.tap(kTitleOnScreen); }},
        {"the sound button", [](Scenario& sc) { sc.tap(kSoundOnScreen); }},
        {"the play button again", [](Scenario& sc) { sc.tap(kPlayOnScreen); }},
        {"the back key", [](Scenario& sc) { sc.back(); }},
    };
    for (const Row& r : inBetween) {
        SCOPED_TRACE(r.name);
        s().trace().clear();
        r.act(s());
        EXPECT_TRUE(s().effects().empty());
        EXPECT_TRUE(s().hostCalls().empty());
    }

    const size_t scenesBefore = s().scenes().size();
    // With the tap at 9.5 s, no scene may have started one frame before 10.5 s, and the next one
    // must have by 10.5 s.
    s().untilSceneTime(tapAt + 1.0 - kFrame);
    EXPECT_EQ(s().scenes().size(), scenesBefore);
    s().untilSceneTime(tapAt + 1.0);
    EXPECT_EQ(s().lastScene(), "Level_Selection");
    std::vector<Json> changes = s().trace().ofKind("scene");
    ASSERT_FALSE(changes.empty());
    EXPECT_EQ(changes.back()["transition"], "fade");
}

TEST_F(TitleTest, TheBackKeyOnlyCallsTheHostFromTheBuildOn) {
    // 0.1 s lies in the intro, while touch is still off, and 9.5 s after it: the back key does not
    // wait for touch.
    for (double at : {0.1, 9.5}) {
        SCOPED_TRACE(testing::Message() << "at " << at << " s");
        s().untilSceneTime(at);
        s().trace().clear();
        s().back();
        EXPECT_EQ(s().hostCalls(), std::vector<std::string>{"GameActivity.getInstance"});
        EXPECT_TRUE(s().logged("Open Web View......"));
        EXPECT_TRUE(s().logged("Back Key Click"));
        EXPECT_TRUE(s().trace().ofKind("scene").empty());
    }
}

TEST_F(TitleTest, EveryBuildTellsTheHostInOrder) {
    // The build that the splash started, then a second one.
    for (int build = 0; build < 2; ++build) {
        SCOPED_TRACE(testing::Message() << "build " << build);
        if (build == 1) {
            s().trace().clear();
            Director::shared().replaceScene(Main_Screen::scene());
            s().frame();
        }
        std::vector<std::string> calls = s().hostCalls();
        std::vector<std::string> expected = {"AnalyticsBridge.sendScreen", "GameActivity.showMore",
                                             "GameActivity.mainScreenTrue", "GameActivity.call_multilang"};
        std::vector<std::string> seen;
        for (const std::string& c : calls)
            if (std::find(expected.begin(), expected.end(), c) != expected.end()) seen.push_back(c);
        // From the title's build on (the start-up routine makes some of the same calls before).
        ASSERT_GE(seen.size(), expected.size());
        // Keeps only the last four matches; with six seen, the first two go. The size check above
        // is needed, as with fewer the iterator would fall before the beginning.
        seen.erase(seen.begin(), seen.end() - static_cast<long>(expected.size()));
        EXPECT_EQ(seen, expected);
        bool named = false;
        for (const Json& e : s().trace().ofKind("host"))
            if (e["method"] == "sendScreen") named = e["arg"] == "Velloquins_Main_Screen";
        EXPECT_TRUE(named);
    }
}

TEST_F(TitleTest, ABannerRoomReportShrinksTheScreenTowardItsTopOnce) {
    s().untilSceneTime(9.5);
    s().hostCallback("ScaleMyView", "90");
    s().frame();
    EXPECT_EQ(title->getAnchorPoint(), Vec2(0.5f, 1));
    EXPECT_FALSE(IsScaleWithAnimation.load());
    s().wait(0.25);
    // Half way through the 0.5 s shrink: 1 - 0.09 / 2 = 0.955. One frame changes the scale by
    // 0.003, so the wide tolerance covers the frames already run since the report.
    EXPECT_NEAR(title->getScaleY(), 0.955, 0.01);
    s().wait(0.25);
    EXPECT_NEAR(title->getScaleY(), 0.91, 1e-4);
    EXPECT_EQ(title->getScaleX(), 1);
    // A further second changes nothing: the report is used up by one shrink.
    s().wait(1);
    EXPECT_NEAR(title->getScaleY(), 0.91, 1e-4);
}
