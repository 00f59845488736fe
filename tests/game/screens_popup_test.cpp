// The in-level popup through the headless host, over a small level scene of
// the test's own that offers the level-scene contract: panel growth, the
// countdown gate, every button by tag, the dimmer that takes every touch,
// resume during the growth, the music toggle, the titles from the string
// table and the share picture.
#include <gtest/gtest.h>

#include <jpeglib.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>

#include "engine/render/RenderTexture.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Label.h"
#include "engine/scene/Menu.h"
#include "engine/scene/Sprite.h"
#include "host/common/HeadlessGL.h"
#include "screens/LevelSceneContract.h"
#include "screens/LevelSceneTable.h"
#include "screens/poping.h"
#include "screens_nodes.h"
#include "screens_scenario.h"

using namespace engine;
using screens_test::Scenario;

namespace {

// One frame of virtual time; the share test uses it to stop one frame short of a limit.
constexpr double kFrame = 1.0 / 60;

// The popup with its fields in view.
class PopupProbe : public poping {
public:
    // Builds a PopupProbe, not a plain poping, so the pointer a test gets can reach the fields
    // opened up below.
    static PopupProbe* create() { return createWithInit<PopupProbe>(); }
    using poping::completedDimmer;
    using poping::completedPanel;
    using poping::completedTitle;
    using poping::failedDimmer;
    using poping::failedPanel;
    using poping::failedTitle;
    using poping::musicButton;
    using poping::pauseDimmer;
    using poping::pausePanel;
    using poping::pauseTitle;
    using poping::shareButton;
};

// The numeric value, 0 to 2, is what failure messages print as the panel.
enum class Panel { Pause, Failed, Completed };

// A level as the popup sees one: a green backdrop, the four HUD sprites at half
// size on the divider, its own touches counted, its long sounds "stopped" on request.
class FakeLevel : public Layer, public LevelSceneContract {
public:
    static FakeLevel* create() { return createWithInit<FakeLevel>(); }
    // Passed as a function to startWith by openLevel, and called directly where a test replaces a
    // running level with a fresh one.
    static Scene* scene() {
        Scene* scene = Scene::create();
        scene->addChild(create());
        return scene;
    }
    bool init() override {
        if (!Layer::init()) return false;
        // At z -1 it lies behind the HUD sprites. The share test reads this green back from the
        // saved picture, so a change of colour means new limits there.
        addChild(LayerColor::create({0, 200, 0}, 255), -1);
        hud.hintButton = hudSprite("work_hint.png", 700);
        hud.timerPlate = hudSprite("timer_blank.png", 600);
        hud.pauseButton = hudSprite("pause.png", 500);
        hud.scorePlate = hudSprite("timer_blank.png", 400);
        // Without this the level would get no touches of its own, and a zero count would prove
        // nothing about the dimmer.
        setTouchEnabled(true);
        return true;
    }
    // Counts calls, not the points in the set: one tap that gets past the popup adds 1.
    void ccTouchesBegan(const TouchSet&, Event*) override { ++touches; }
    void stopLevelSounds() override { ++stops; }
    LevelHudSprites hudSprites() const override { return hud; }

    // A new popup at z 500 showing one panel, as a level makes one.
    PopupProbe* show(Panel panel) {
        // A second call overwrites `popup` but leaves the earlier popup in the tree, so a test
        // that needs both keeps the returned pointers.
        popup = PopupProbe::create();
        // Above the HUD sprites at z 10. The popup is already a child of the level when its show
        // operation runs.
        addChild(popup, 500);
        if (panel == Panel::Pause) popup->Pausescreen();
        if (panel == Panel::Failed) popup->FailScreen();
        if (panel == Panel::Completed) popup->levelCompleted();
        return popup;
    }

    LevelHudSprites hud;
    // The popup shown last. Nothing here resets it when that popup is removed, so don't use it
    // after that.
    PopupProbe* popup = nullptr;
    int touches = 0;
    int stops = 0;

private:
    Sprite* hudSprite(const char* picture, float y) {
        Sprite* s = Sprite::create(picture);
        s->setPosition(512, y);
        // A scale other than 1 matters: the share test can then tell a sprite given back its own
        // scale from one merely set to 1.
        s->setScale(0.5f);
        addChild(s, 10);
        return s;
    }
};

// The buttons' places on screen once their panel has grown.
const Vec2 kPauseReplay{730, 350}, kResume{520, 452}, kPauseMenu{310, 350}, kMusic{520, 236};
// Here and on the completed panel replay is on the left and menu on the right; the pause panel has
// them the other way round.
const Vec2 kFailedReplay{366, 371}, kFailedMenu{655, 371};
const Vec2 kCompletedReplay{313, 371}, kShare{513, 371}, kCompletedMenu{713, 371};
// It is also far enough from the centre to lie outside a dimmer that is still growing, which the
// touch test relies on.
const Vec2 kOffEveryButton{100, 700};  // on the dimmer only
// A level number no class serves, so a replay leaves the test's own level in place.
constexpr int kLevelWithNoScene = 21;

// A test calls openLevel before s(), because the scenario pointer is empty until then. Tests with
// rows call openLevel once per row, so each row starts with a new scenario and a new level.
class PopupTest : public ::testing::Test {
protected:
    // A level of the test's own in place of the splash; `level` is the level being played.
    FakeLevel* openLevel(int level = 9) {
        // The old scenario must be gone first. With the assignment alone, make_unique would build
        // the new one while the old one still existed.
        scenario.reset();
        scenario = std::make_unique<Scenario>();
        // In place before the scene is made. The popup's replay reads this number to choose the
        // level to open.
        Which_Page = level;
        s().startWith(&FakeLevel::scene);
        return s().screen<FakeLevel>();
    }
    Scenario& s() { return *scenario; }
    // Seconds of virtual time since `from`.
    void until(double from, double seconds) {
        while (Clock::nowSeconds() < from + seconds - 1e-9) s().frame();
    }

    std::unique_ptr<Scenario> scenario;
};

}  // namespace

// Growth is linear: a dimmer gains 20 per second and stops at 10 after half a second, a panel
// gains 1 per second and stops at 1. The completed panel waits 1 s before it starts, so its values
// at 1.25 s equal those of the pause panel at 0.25 s.
TEST_F(PopupTest, EachShowOperationGrowsItsPanelAndItsDimmer) {
    struct Row {
        Panel panel;
        double time;
        float dimmer, scale;
    };
    const Row rows[] = {
        {Panel::Pause, 0.25, 5, 0.25f},  {Panel::Pause, 0.5, 10, 0.5f},      {Panel::Pause, 1.0, 10, 1},
        {Panel::Failed, 0.25, 5, 0.25f}, {Panel::Failed, 1.0, 10, 1},        {Panel::Completed, 0.5, 0, 0},
        {Panel::Completed, 1.0, 0, 0},   {Panel::Completed, 1.25, 5, 0.25f}, {Panel::Completed, 2.0, 10, 1},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(testing::Message() << "panel " << static_cast<int>(r.panel) << " at " << r.time << " s");
        FakeLevel* level = openLevel();
        PopupProbe* p = level->show(r.panel);
        // Taken right after the show, with no frame in between, so the row's time counts from the
        // start of the growth.
        const double shownAt = Clock::nowSeconds();
        // Runs whole frames. With frames of kFrame, 0.25 s is 15 of them; the small slack in
        // `until` keeps a rounding error in the summed time from adding one more.
        until(shownAt, r.time);
        struct Shown {
            Node *dimmer, *panel;
            Panel which;
        };
        // Checks all three pairs, so a show operation that also grew another panel would fail the
        // row.
        for (Shown x :
             {Shown{p->pauseDimmer, p->pausePanel, Panel::Pause}, Shown{p->failedDimmer, p->failedPanel, Panel::Failed},
              Shown{p->completedDimmer, p->completedPanel, Panel::Completed}}) {
            const bool mine = x.which == r.panel;
            EXPECT_NEAR(x.dimmer->getScaleX(), mine ? r.dimmer : 0, 1e-4);
            EXPECT_NEAR(x.panel->getScaleX(), mine ? r.scale : 0, 1e-4);
        }
    }
}

TEST_F(PopupTest, CreatingThePopupClosesTheCountdownGateAndFailOrCompletedCloseItAgain) {
    struct Row {
        Panel panel;
        bool gateAfterShow;  // the gate opened between the creation and the show
    };
    const Row rows[] = {{Panel::Pause, true}, {Panel::Failed, false}, {Panel::Completed, false}};
    for (const Row& r : rows) {
        FakeLevel* level = openLevel();
        // Opened first, so that the closed gate seen after create() is the work of the creation.
        isTimerAllowed = true;
        auto* p = PopupProbe::create();
        EXPECT_FALSE(isTimerAllowed);
        // The popup is added by hand because FakeLevel::show creates and shows in one call, with
        // no moment between to open the gate again.
        level->addChild(p, 500);
        // Opened a second time to separate the show from the creation: Pausescreen leaves the gate
        // open, the other two close it.
        isTimerAllowed = true;
        if (r.panel == Panel::Pause) p->Pausescreen();
        if (r.panel == Panel::Failed) p->FailScreen();
        if (r.panel == Panel::Completed) p->levelCompleted();
        EXPECT_EQ(isTimerAllowed, r.gateAfterShow) << static_cast<int>(r.panel);
    }
}

TEST_F(PopupTest, EveryButtonDoesItsOwnJobByTag) {
    struct Row {
        const char* name;
        Panel panel;
        Vec2 button;
        bool gate;          // isTimerAllowed after the tap
        const char* scene;  // the class a new scene holds, "" for none
        const char* transition;
        std::vector<std::string> effects;
        int stops;  // the level's stopLevelSounds calls
        std::vector<std::string> hostCalls;
        float pausePanelScale;  // after the tap (the pause rows)
    };
    // The gate is closed when the tap comes, so `true` marks the buttons that open it: resume and
    // replay. Menu, music and the dimmers leave it closed. Only the menu rows stop the level's
    // sounds and bring a new scene. Share is left to its own tests below.
    const Row rows[] = {
        {"pause: resume", Panel::Pause, kResume, true, "", "", {"Other button.mp3"}, 0, {}, 0},
        {"pause: menu",
         Panel::Pause,
         kPauseMenu,
         false,
         "Level_Selection",
         "fade",
         {"Other button.mp3"},
         1,
         {"AnalyticsBridge.sendScreen", "GameActivity.showMore", "GameActivity.mainScreenFalse"},
         1},
        {"pause: replay",
         Panel::Pause,
         kPauseReplay,
         true,
         "",
         "",
         {"Other button.mp3"},
         0,
         {"GameActivity.hideMore"},
         1},
        {"pause: music", Panel::Pause, kMusic, false, "", "", {"Other button.mp3"}, 0, {}, 1},
        {"pause: the dimmer", Panel::Pause, kOffEveryButton, false, "", "", {}, 0, {}, 1},
        {"failed: replay",
         Panel::Failed,
         kFailedReplay,
         true,
         "",
         "",
         {"Other button.mp3"},
         0,
         {"GameActivity.hideMore"},
         0},
        {"failed: menu",
         Panel::Failed,
         kFailedMenu,
         false,
         "Level_Selection",
         "fade",
         {"Other button.mp3"},
         1,
         {"AnalyticsBridge.sendScreen", "GameActivity.showMore", "GameActivity.mainScreenFalse"},
         0},
        {"failed: the dimmer", Panel::Failed, kOffEveryButton, false, "", "", {}, 0, {}, 0},
        {"completed: replay",
         Panel::Completed,
         kCompletedReplay,
         true,
         "",
         "",
         {"Other button.mp3"},
         0,
         {"GameActivity.hideMore"},
         0},
        {"completed: menu",
         Panel::Completed,
         kCompletedMenu,
         false,
         "Level_Selection",
         "fade",
         {"Other button.mp3"},
         1,
         {"AnalyticsBridge.sendScreen", "GameActivity.showMore", "GameActivity.mainScreenFalse"},
         0},
        {"completed: the dimmer", Panel::Completed, kOffEveryButton, false, "", "", {}, 0, {}, 0},
    };
    // The replay rows expect no new scene, which holds only while the table has no row for this
    // number. Should a level 21 be added, pick another number.
    ASSERT_EQ(levelSceneRow(kLevelWithNoScene), nullptr);
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        FakeLevel* level = openLevel(kLevelWithNoScene);
        // True in the pause rows, so a change would show. In the other rows it is false from the
        // start, so only "pause: menu" sees it being cleared.
        mang_push_but = r.panel == Panel::Pause;
        PopupProbe* p = level->show(r.panel);
        // The completed panel is the slowest: 1 s of waiting and 1 s of growth.
        until(Clock::nowSeconds(), 2.5);  // every panel has grown
        // Drops what opening the level and showing the panel recorded, so the checks below see the
        // tap's events only.
        s().trace().clear();
        s().tap(r.button);
        EXPECT_EQ(isTimerAllowed, r.gate);
        EXPECT_EQ(s().effects(), r.effects);
        EXPECT_EQ(level->stops, r.stops);
        EXPECT_EQ(level->touches, 0) << "the level below never sees a touch while a panel shows";
        std::vector<Json> scenes = s().trace().ofKind("scene");
        // Tests the first character, so "" means that no scene is expected.
        if (*r.scene) {
            // An ASSERT, because the next lines index the first element.
            ASSERT_EQ(scenes.size(), 1u);
            EXPECT_EQ(scenes[0]["class"], r.scene);
            EXPECT_EQ(scenes[0]["transition"], r.transition);
            EXPECT_FALSE(mang_push_but) << "the level-selection screen's build clears it";
        } else {
            EXPECT_TRUE(scenes.empty());
            EXPECT_EQ(mang_push_but, r.panel == Panel::Pause) << "the popup never changes it";
            // The failed and completed rows expect 0 here, as their pause panel never grew. Resume
            // expects 0 because it hides the panel; the other pause rows keep it at 1.
            EXPECT_EQ(p->pausePanel->getScaleX(), r.pausePanelScale);
        }
        std::vector<std::string> calls = s().hostCalls();
        EXPECT_EQ(calls, r.hostCalls);
        if (r.effects.empty()) { EXPECT_TRUE(s().logged("0")) << "a dimmer only logs its tag"; }
    }
}

TEST_F(PopupTest, ReplayOpensTheLevelInWhichPageWithoutATransition) {
    // A level listed here needs a row in the level table, since the row is read below without a
    // null check.
    for (int level : {1, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 16, 17, 20}) {
        SCOPED_TRACE(testing::Message() << "level " << level);
        FakeLevel* fake = openLevel(level);
        fake->show(Panel::Failed);
        // The failed panel takes 1 s to grow; only then is its replay button at kFailedReplay.
        until(Clock::nowSeconds(), 1.0);
        s().trace().clear();
        s().tap(kFailedReplay);
        EXPECT_EQ(Which_Page, level) << "nothing advances it";
        std::vector<Json> scenes = s().trace().ofKind("scene");
        const LevelSceneRow* row = levelSceneRow(level);
        // A row may name a class without having a scene function. Replay then opens nothing and
        // logs the class name, and the level stays.
        if (row->scene) {
            ASSERT_EQ(scenes.size(), 1u);
            EXPECT_EQ(scenes[0]["class"], row->className);
            EXPECT_EQ(scenes[0]["transition"], "none");
        } else {
            EXPECT_TRUE(scenes.empty());
            // With a two-digit level the fixed text takes 43 characters, which leaves 52 for the
            // class name before snprintf cuts it short.
            char text[96];
            std::snprintf(text, sizeof text, "Level %d: its scene class %s is not built yet", level, row->className);
            EXPECT_TRUE(s().logged(text));
        }
    }
}

TEST_F(PopupTest, ReplayTurnsThePausePanelsMenusOff) {
    // A replay here opens no scene, so the same popup is still on screen for the taps that follow.
    FakeLevel* level = openLevel(kLevelWithNoScene);
    level->show(Panel::Pause);
    until(Clock::nowSeconds(), 1.0);
    s().tap(kPauseReplay);
    // Cleared after the replay tap, whose own sound would otherwise count as an effect of the dead
    // buttons.
    s().trace().clear();
    for (Vec2 button : {kResume, kMusic, kPauseReplay, kOffEveryButton}) s().tap(button);
    EXPECT_TRUE(s().effects().empty());
    // "2" is the tag that the resume button logs.
    EXPECT_FALSE(s().logged("2"));
    // A live music button would have turned 1 into 0.
    EXPECT_EQ(music, 1);
    // The menu button keeps its touch.
    s().tap(kPauseMenu);
    EXPECT_EQ(s().lastScene(), "Level_Selection");
}

TEST_F(PopupTest, WhileAPanelShowsItsDimmerTakesEveryTouch) {
    struct Row {
        const char* name;
        Panel panel;
        double at;  // after the show
        Vec2 point;
        bool levelSees;
    };
    // The dimmer sits inside the panel, so its size on screen follows the product of both scales.
    // At 0.1 s that is 2 x 0.1 = 0.2, or 26 x 19 units. At 0.25 s it is 5 x 0.25 = 1.25, about 162
    // x 119 units round (512, 384): {450, 420} is inside, {100, 700} is not. Fully grown, the
    // product is 10 and covers the whole 1024 x 768 screen.
    const Row rows[] = {
        {"pause, the same frame", Panel::Pause, 0, {450, 420}, true},
        {"pause, 0.25 s in, on the growing dimmer", Panel::Pause, 0.25, {450, 420}, false},
        {"pause, 0.25 s in, beyond the growing dimmer", Panel::Pause, 0.25, kOffEveryButton, true},
        {"pause, grown, a far corner", Panel::Pause, 1.0, {2, 766}, false},
        {"failed, grown, a far corner", Panel::Failed, 1.0, {1022, 2}, false},
        {"completed, 0.9 s in", Panel::Completed, 0.9, {450, 420}, true},
        // 0.1 s into the growth the dimmer (scale 2 in a panel at 0.1) is 26 x 19 units at the centre.
        {"completed, 1.1 s in, on the growing dimmer", Panel::Completed, 1.1, {501, 392}, false},
        {"completed, 1.1 s in, beside the growing dimmer", Panel::Completed, 1.1, {450, 420}, true},
        {"completed, grown", Panel::Completed, 2.0, kOffEveryButton, false},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        FakeLevel* level = openLevel();
        level->show(r.panel);
        // For a time of 0 this runs no frame at all, so the tap meets a dimmer still at scale 0.
        until(Clock::nowSeconds(), r.at);
        s().tap(r.point);
        EXPECT_EQ(level->touches, r.levelSees ? 1 : 0);
    }
}

// Fault: the pause panel's growth kept running after resume and brought it back.
TEST_F(PopupTest, ResumeHidesThePausePanelForGoodEvenWhileItGrows) {
    struct Row {
        double at;
        Vec2 resume;  // where the button is at that moment (the panel grows about the centre)
    };
    // The button's offset from the centre (512, 384) scales with the panel. Grown, it is (8, 68);
    // at 0.5 s it is (4, 34), which gives (516, 418); at 0.8 s it is (6.4, 54.4), which gives
    // (518.4, 438.4).
    const Row rows[] = {{0.5, {516, 418}}, {0.8, {518.4f, 438.4f}}, {2.0, kResume}};
    for (const Row& r : rows) {
        SCOPED_TRACE(testing::Message() << "resume at " << r.at << " s");
        FakeLevel* level = openLevel();
        mang_push_but = true;
        PopupProbe* p = level->show(Panel::Pause);
        until(Clock::nowSeconds(), r.at);
        s().trace().clear();
        s().tap(r.resume);
        // Proves that the tap hit the resume button. If it had missed, the checks below would say
        // nothing about resume.
        ASSERT_TRUE(s().logged("2"));
        EXPECT_TRUE(isTimerAllowed);
        EXPECT_TRUE(mang_push_but);
        // Longer than the whole 1 s growth, so a growth still running would have brought the panel
        // back by now.
        s().wait(1.5);
        EXPECT_EQ(p->pausePanel->getScaleX(), 0);
        // The point lies on a grown dimmer, so the touch reaches the level only if the dimmer went
        // away with its panel.
        s().tap(kOffEveryButton);
        EXPECT_EQ(level->touches, 1) << "the level takes touches again";
    }
}

TEST_F(PopupTest, TheMusicButtonTogglesTheMusicAndALaterPopupShowsIt) {
    struct Row {
        int before, after;
        std::vector<std::string> effects;
        float volume;
        const char* picture;
    };
    // Only 1 counts as on and turns to 0; 0 and a stray value such as 5 turn to 1. Switching on
    // plays a second effect after the button's own.
    const Row rows[] = {
        {1, 0, {"Other button.mp3"}, 0, "sound-off.png"},
        {0, 1, {"Other button.mp3", "object tap sparkle.mp3"}, 1, "sound-on.png"},
        {5, 1, {"Other button.mp3", "object tap sparkle.mp3"}, 1, "sound-on.png"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(testing::Message() << "music " << r.before);
        FakeLevel* level = openLevel();
        // Set before the popup is created, so the popup starts from this row's value.
        music = r.before;
        PopupProbe* p = level->show(Panel::Pause);
        until(Clock::nowSeconds(), 1.0);
        s().trace().clear();
        s().tap(kMusic);
        EXPECT_EQ(music, r.after);
        EXPECT_EQ(s().effects(), r.effects);
        // Exactly one volume change per tap, and the guard for the index on the next line.
        ASSERT_EQ(s().trace().ofKind("music_volume").size(), 1u);
        EXPECT_EQ(s().trace().ofKind("music_volume")[0]["value"], r.volume);
        EXPECT_EQ(p->musicButton->getNormalImage()->getPictureName(), r.picture);
        // A second popup on the same level. It has had no tap, so its picture can only come from
        // the stored music value.
        PopupProbe* later = level->show(Panel::Pause);
        EXPECT_EQ(later->musicButton->getNormalImage()->getPictureName(), r.picture);
    }
}

TEST_F(PopupTest, ThePanelTitlesComeFromTheStringTableInEnglish) {
    // The log line differs with the language, the titles do not: for 1 it carries [fr] and for 6
    // [ja], while the labels stay English.
    for (int language : {10, 1, 6}) {
        SCOPED_TRACE(testing::Message() << "LanguageID " << language);
        FakeLevel* level = openLevel();
        LanguageID = language;
        // Cleared before the show, unlike in most tests here, because the events of the show
        // itself are checked.
        s().trace().clear();
        PopupProbe* p = level->show(Panel::Pause);
        struct Title {
            Label* label;
            const char* text;
        };
        // Only the pause panel was shown, yet all three titles must be filled: a title doesn't
        // wait for its own show operation.
        for (Title t : {Title{p->pauseTitle, "Pause"}, Title{p->failedTitle, "Level Failed"},
                        Title{p->completedTitle, "Level Completed"}}) {
            EXPECT_EQ(t.label->getString(), t.text);
            EXPECT_EQ(t.label->getFontName(), "GROBOLD");
            EXPECT_EQ(t.label->getFontSize(), 50);
            EXPECT_EQ(t.label->getColor(), (Color3B{244, 228, 117}));
        }
        EXPECT_TRUE(s().logged(language == 10  ? "String Pause"
                               : language == 1 ? "String [fr] Pause"
                                               : "String [ja] Pause"));
        EXPECT_EQ(s().hostCalls(), std::vector<std::string>{"AnalyticsBridge.sendScreen"});
        EXPECT_EQ(s().trace().ofKind("host")[0]["arg"], "Velloquins_poping");
        EXPECT_TRUE(s().logged("popup pause Open"));
    }
}

TEST_F(PopupTest, APopupFreedWithItsLevelLeavesNoPointerToIt) {
    FakeLevel* level = openLevel();
    Popup1 = level->show(Panel::Pause);
    poping4 = level->show(Panel::Pause);
    // level->popup is the second popup, the one poping4 points to.
    level->popup->removeFromParent();
    s().frame();
    EXPECT_EQ(poping4, nullptr);
    // The first popup is still in the level, so freeing the second must clear only the pointer to
    // that one.
    EXPECT_NE(Popup1, nullptr);
    // Takes the old level away together with the first popup; `level` must not be used from here
    // on.
    Director::shared().replaceScene(FakeLevel::scene());
    s().frame();
    EXPECT_EQ(Popup1, nullptr);
}

namespace {

// Three bytes per pixel, rows from the top without padding. Look at the other fields only when
// `ok` is true: a failed decode may leave a size and part of the pixels.
struct Decoded {
    int width = 0, height = 0;
    std::vector<uint8_t> rgb;
    bool ok = false;
};

Decoded decodeJpeg(const std::vector<uint8_t>& bytes) {
    Decoded d;
    // Declared outside the try block so that the destroy call at the end can release it on both
    // paths.
    jpeg_decompress_struct info{};
    jpeg_error_mgr error{};
    info.err = jpeg_std_error(&error);
    // libjpeg's default handler ends the process. Throwing turns a broken picture into a failed
    // check of this one test.
    error.error_exit = [](j_common_ptr) { throw std::runtime_error("bad JPEG"); };
    try {
        jpeg_create_decompress(&info);
        // libjpeg reads straight from this buffer, so `bytes` must stay alive and unchanged until
        // decoding ends.
        jpeg_mem_src(&info, bytes.data(), static_cast<unsigned long>(bytes.size()));
        jpeg_read_header(&info, TRUE);
        // Must come after the header is read, which sets a default, and before decompression
        // starts, which fixes the choice.
        info.out_color_space = JCS_RGB;
        jpeg_start_decompress(&info);
        // The output size is reliable only once decompression has started.
        d.width = static_cast<int>(info.output_width);
        d.height = static_cast<int>(info.output_height);
        d.rgb.resize(static_cast<size_t>(d.width) * d.height * 3);
        // jpeg_read_scanlines advances output_scanline, which ends the loop. In a picture 1024
        // wide, row 384 starts at byte 384 x 1024 x 3 = 1179648.
        while (info.output_scanline < info.output_height) {
            JSAMPROW row = &d.rgb[static_cast<size_t>(info.output_scanline) * d.width * 3];
            jpeg_read_scanlines(&info, &row, 1);
        }
        jpeg_finish_decompress(&info);
        d.ok = true;
    } catch (const std::exception&) { d.ok = false; }
    jpeg_destroy_decompress(&info);
    return d;
}

// A file that can't be opened gives an empty vector, which the caller's size check then reports.
std::vector<uint8_t> readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

}  // namespace

// The share picture needs a renderer: a surfaceless GL context on llvmpipe, as the headless host draws.
TEST_F(PopupTest, ShareSavesTheLevelAsJpegAndThenAsksTheHost) {
    // Declared before the renderer, so it is destroyed after it and the renderer never outlives
    // its GL context.
    std::unique_ptr<HeadlessGL> gl = HeadlessGL::create(1024, 768);
    ASSERT_NE(gl, nullptr) << HeadlessGL::lastError();
    Renderer renderer;
    ASSERT_TRUE(renderer.init());

    FakeLevel* level = openLevel(3);
    PopupProbe* p = level->show(Panel::Completed);
    until(Clock::nowSeconds(), 2.0);
    s().trace().clear();
    // Taken before the tap; the button's rest is measured from here.
    const double sharedAt = Clock::nowSeconds();
    s().tap(kShare);

    const std::string path = (std::filesystem::path(s().writableFolder()) / "Image_Save.png").string();
    std::vector<uint8_t> bytes = readFile(path);
    // An ASSERT, because the next three lines index these bytes: FF D8 FF opens a JPEG, although
    // the file name ends in .png.
    ASSERT_GE(bytes.size(), 3u);
    EXPECT_EQ(bytes[0], 0xFF);
    EXPECT_EQ(bytes[1], 0xD8);
    EXPECT_EQ(bytes[2], 0xFF);
    Decoded picture = decodeJpeg(bytes);
    ASSERT_TRUE(picture.ok);
    EXPECT_EQ(picture.width, 1024);
    EXPECT_EQ(picture.height, 768);
    // The centre shows the level's green, not the completed panel's board over it.
    const uint8_t* centre = &picture.rgb[(static_cast<size_t>(384) * 1024 + 512) * 3];
    // The backdrop is (0, 200, 0). The limits are loose because JPEG is lossy and doesn't return
    // exact values.
    EXPECT_LT(centre[0], 40);
    EXPECT_GT(centre[1], 160);
    EXPECT_LT(centre[2], 40);

    // The file first, then the host, asked to share that name.
    std::vector<Json> events = s().trace().events();
    // -1 stands for an event not found.
    int fileAt = -1, hostAt = -1;
    for (size_t i = 0; i < events.size(); ++i) {
        if (events[i]["kind"] == "file" && events[i]["name"] == "Image_Save.png") {
            fileAt = static_cast<int>(i);
            EXPECT_EQ(events[i]["bytes"], bytes.size());
        }
        if (events[i]["kind"] == "host" && events[i]["method"] == "SaveImageAndroidJNI") {
            hostAt = static_cast<int>(i);
            EXPECT_EQ(events[i]["arg"], "Image_Save.png");
            EXPECT_EQ(events[i]["class"], "NativeBridge");
        }
    }
    // Needed beside the next check: with no file event, any host event would pass as later than
    // -1.
    EXPECT_GE(fileAt, 0);
    EXPECT_GT(hostAt, fileAt);

    // The panel is back, and the HUD sprites have their own scale again.
    EXPECT_EQ(p->completedPanel->getScaleX(), 1);
    EXPECT_EQ(p->completedDimmer->getScaleX(), 10);
    for (Sprite* hud : {level->hud.hintButton, level->hud.timerPlate, level->hud.pauseButton, level->hud.scorePlate}) {
        EXPECT_EQ(hud->getScaleX(), 0.5f);
        EXPECT_EQ(hud->getScaleY(), 0.5f);
    }

    // The button rests for 1.5 s; a later share writes the file again.
    s().trace().clear();
    // Still one frame inside the rest, so this tap must write nothing.
    until(sharedAt, 1.5 - kFrame);
    s().tap(kShare);
    EXPECT_TRUE(s().trace().ofKind("file").empty());
    // Counted from the first share again: the refused tap in between must not prolong the rest.
    until(sharedAt, 1.5);
    s().tap(kShare);
    EXPECT_EQ(s().trace().ofKind("file").size(), 1u);
    // The trace was cleared after the first share, so the single call belongs to the later one.
    EXPECT_EQ(s().hostCalls(), std::vector<std::string>{"NativeBridge.SaveImageAndroidJNI"});
}

// Fault: the host was asked to share a picture that had not been written.
TEST_F(PopupTest, ShareAsksTheHostNothingWhenThePictureCouldNotBeWritten) {
    FakeLevel* level = openLevel(3);
    engine::setRendererProvider({});  // no renderer, and the host offers none: nothing can be drawn
    level->show(Panel::Completed);
    until(Clock::nowSeconds(), 2.0);
    s().trace().clear();
    s().tap(kShare);
    // The tap did reach the button, so the missing file and host call come from the failed picture
    // and not from a missed tap.
    EXPECT_EQ(s().effects(), std::vector<std::string>{"Other button.mp3"});
    EXPECT_TRUE(s().trace().ofKind("file").empty());
    EXPECT_TRUE(s().hostCalls().empty());
    EXPECT_TRUE(s().logged("Share: \"Image_Save.png\" could not be written; nothing to share"));
    EXPECT_FALSE(std::filesystem::exists(std::filesystem::path(s().writableFolder()) / "Image_Save.png"));
    // The HUD sprites must have their scale back on the failing path too, or the level would go on
    // without them.
    EXPECT_EQ(level->hud.pauseButton->getScaleY(), 0.5f);
}
