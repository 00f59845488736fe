// The level-selection screen through the headless host: the opening sweep and
// its once-per-run rule, the entry page of later visits, a pick of every
// level, drags against taps, page dots, the back button and the back key, the
// full-screen ad and the banner room.
#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <memory>

#include "screens/LevelSceneTable.h"
#include "screens/Level_Selection.h"
#include "screens_nodes.h"
#include "screens_scenario.h"
#include "ui/PageScrollLayer.h"

using namespace engine;
using screens_test::Scenario;
using screens_test::spriteShowing;

namespace {

// One step of the game at 60 frames a second. Checks at a time minus kFrame look at the last frame
// before a deadline, so a change that comes even one frame early fails.
constexpr double kFrame = 1.0 / 60;
// Points to tap on the two pictures of a page. Away from the edges by design of the tests: a
// finger can slide 29 units from the left one and still lift on it.
const Vec2 kLeftPicture{270, 400}, kRightPicture{750, 400};
const Vec2 kBackButton{50, 720};
const Vec2 kPlayOnTitle{572, 193};

// Each page holds two levels, the odd one on the left: page 3 has level 5 on the left and level 6
// on the right.
Vec2 pictureOf(int level) { return level % 2 == 1 ? kLeftPicture : kRightPicture; }
// k counts from 0 while pages count from 1, so the dot of page p is dot(p - 1): page 1 is at x 292
// and page 10 at 292 + 50 * 9 = 742.
Vec2 dot(int k) { return {292.0f + 50.0f * static_cast<float>(k), 124}; }
// Where the scroller stands when a page is at rest. Pages lie 1024 units apart and the scroller
// moves left to show later ones: page 1 gives 0, page 3 gives -2048, page 10 gives -9216.
float restX(int page) { return static_cast<float>((1 - page) * 1024); }

// The image file that identifies a level's picture among the screen's sprites.
std::string picture(int level) {
    char name[32];
    std::snprintf(name, sizeof name, "Level_image%d.png", level);
    return name;
}

// The tests reach the screen in two ways: open() builds it directly with chosen globals, and
// throughTheTitle() plays the road from the game's start, with the real fade. Both replace the
// scenario, so a test can call them once per row and each row starts afresh.
class LevelSelectionTest : public ::testing::Test {
protected:
    // A new level-selection screen in place of the splash, as a visit after the sweep
    // (or the first one), with `whichPage` the level played last.
    Level_Selection* open(int whichPage, bool firstVisit = false, int currentPageBefore = 1) {
        // The old scenario is destroyed before the new one is built. Assigning the new one alone
        // would construct it while the old one was still alive.
        scenario.reset();
        scenario = std::make_unique<Scenario>();
        // The three globals are set before startWith, because the screen reads them while it is
        // built to choose its entry page and whether to sweep.
        Current_Page = currentPageBefore;
        Which_Page = whichPage;
        // 1 means the sweep is still due, 0 that it has run. The sweep itself sets it to 0 when it
        // ends.
        isScrollLayerFirstTime = firstVisit ? 1 : 0;
        s().startWith(&Level_Selection::scene);
        return screen();
    }
    // The game from its start to the level selection through the title's play button.
    void throughTheTitle() {
        // None of the screen's globals are set here, unlike in open(): whether the sweep runs
        // depends on what the start of the game leaves in them.
        scenario.reset();
        scenario = std::make_unique<Scenario>();
        s().startGame();
        s().wait(0.5);
        playFromTheTitle();
    }
    // Starts from a title screen already showing, so a test can return to the level selection
    // within the same run and keep the sweep flag as the last visit left it. It returns void
    // because the ASSERT macros need that.
    void playFromTheTitle() {
        ASSERT_EQ(s().lastScene(), "Main_Screen");
        s().untilSceneTime(9.0);
        s().tap(kPlayOnTitle);
        s().wait(1.0);
        ASSERT_EQ(s().lastScene(), "Level_Selection");
    }
    // Valid once open() or throughTheTitle() has run; before that the pointer is null.
    Scenario& s() { return *scenario; }
    Level_Selection* screen() { return s().screen<Level_Selection>(); }
    // Null unless the screen holds exactly one scroller, so a duplicate is noticed instead of the
    // first one being used.
    PageScrollLayer* scroller() {
        auto found = screens_test::all<PageScrollLayer>(screen());
        return found.size() == 1 ? found.front() : nullptr;
    }
    // Whether the latest touch picked a level: its sounds played.
    bool picked() const {
        // The whole list must match, in order, so a second pick or any other sound also gives
        // false. The list grows from the last trace().clear(), which is why tests clear the trace
        // before the touch they ask about.
        std::vector<std::string> effects = scenario->effects();
        return effects == std::vector<std::string>{"particle.mp3", "Other button.mp3"};
    }

    // Owns the running game of the current row; nodes fetched from it must not be used after the
    // next open().
    std::unique_ptr<Scenario> scenario;
};

}  // namespace

// The sweep waits on page 1 until 0.5 s, runs to page 10 by 1.0 s, then goes back one page every
// 0.5 s. Nine pages take 4.5 s, so it ends on page 1 at 5.5 s.
TEST_F(LevelSelectionTest, TheFirstVisitSweepsFromPageTenBackToPageOne) {
    throughTheTitle();
    // Mid-move rows check neither the page (it changes whenever a frame lands near a page) nor the dots.
    struct Row {
        double time;
        float x;
        int currentPage;  // 0: not checked
        // Expected isScrollLayerFirstTime. It stays 1 through the whole sweep and drops to 0 on
        // the frame that ends it, so a sweep cut short remains due.
        int sweepDue;
    };
    // Halfway rows show that the moves are linear: at 0.75 s the scroller is at half of -9216, and
    // at 1.25 s it is 512 units on from page 10. A half-second move has 30 frames, so one frame
    // before the end it is 1024 / 30, about 34 units, short of page 1.
    const Row rows[] = {
        {0.25, restX(1), 1, 1},
        {0.5, restX(1), 1, 1},
        {0.75, restX(1) + 0.5f * restX(10), 0, 1},
        {1.0, restX(10), 10, 1},
        {1.25, restX(10) + 512, 0, 1},
        {1.5, restX(9), 9, 1},
        {3.0, restX(6), 6, 1},
        {4.5, restX(3), 3, 1},
        {5.0, restX(2), 2, 1},
        {5.25, restX(2) + 512, 0, 1},
        {5.5 - kFrame, restX(1) - 1024.0f / 30, 0, 1},
        {5.5, restX(1), 1, 0},
    };
    // One screen is played forward through all the rows, so their times must ascend.
    for (const Row& r : rows) {
        SCOPED_TRACE(testing::Message() << r.time << " s");
        s().untilSceneTime(r.time);
        EXPECT_NEAR(scroller()->getPositionX(), r.x, 0.01);
        EXPECT_EQ(isScrollLayerFirstTime, r.sweepDue);
        if (r.currentPage == 0) continue;
        EXPECT_EQ(Current_Page, r.currentPage);
        // The page dots follow on the next frame: only the marker of the page shown is visible.
        s().frame();
        std::vector<Sprite*> shown = screens_test::spritesShowing(screen(), "Level_Selected.png");
        ASSERT_EQ(shown.size(), 1u);
        EXPECT_TRUE(shown[0]->isVisible());
        EXPECT_EQ(shown[0]->getPosition(), dot(r.currentPage - 1));
    }
    // Touch comes on at 6.0 s.
    s().untilSceneTime(6.0 - kFrame);
    // Drops the effects gathered on the way here, which picked() would otherwise count. The
    // refused tap below must add none, or the second picked() would fail as well.
    s().trace().clear();
    s().tap(kLeftPicture);
    EXPECT_FALSE(picked());
    s().untilSceneTime(6.0);
    s().tap(kLeftPicture);
    EXPECT_TRUE(picked());
    EXPECT_EQ(Which_Page, 1);
}

// Opened without the sweep, the screen takes its page from Which_Page and must show it from the
// start, with no move towards it.
TEST_F(LevelSelectionTest, ASecondVisitOpensOnThePageOfTheLevelPlayedLast) {
    struct Row {
        int whichPage, currentPageBefore, page;
    };
    // Two levels share a page, so 3 opens page 2 and 8 opens page 4. 0 falls back to page 1, while
    // 25, past the last level, leaves Current_Page as it was, here 7. The other rows start from a
    // different Current_Page to show that it is overwritten.
    const Row rows[] = {{1, 5, 1}, {2, 5, 1}, {0, 5, 1}, {3, 1, 2}, {8, 1, 4}, {19, 1, 10}, {20, 1, 10}, {25, 7, 7}};
    for (const Row& r : rows) {
        SCOPED_TRACE(testing::Message() << "Which_Page " << r.whichPage);
        open(r.whichPage, false, r.currentPageBefore);
        EXPECT_EQ(Current_Page, r.page);
        // Read before another frame runs, and compared exactly: the pages are already in place.
        // The dots need the one frame that follows.
        EXPECT_EQ(scroller()->getPositionX(), restX(r.page));
        s().frame();
        std::vector<Sprite*> shown = screens_test::spritesShowing(screen(), "Level_Selected.png");
        ASSERT_EQ(shown.size(), 1u);
        EXPECT_EQ(shown[0]->getPosition(), dot(r.page - 1));
        EXPECT_EQ(isScrollLayerFirstTime, 0) << "no sweep on a later visit";
    }
}

// The whole road twice: the sweep ran on the first visit, so the second opens at
// once and takes touches as soon as the fade-in has ended.
TEST_F(LevelSelectionTest, ASecondVisitThroughTheFadeTakesTouchesWhenTheFadeEnds) {
    throughTheTitle();
    // Past both the end of the sweep at 5.5 s and the start of touch at 6.0 s, so the flag is 0
    // and the screen is idle when the back key leaves it.
    s().untilSceneTime(6.5);
    ASSERT_EQ(isScrollLayerFirstTime, 0);
    s().back();
    ASSERT_EQ(s().lastScene(), "Main_Screen");
    s().wait(0.1);
    playFromTheTitle();
    EXPECT_EQ(scroller()->getPositionX(), restX(1));
    // Without a sweep, touch waits for the fade alone, 1.5 s, instead of 6.0 s. The same tap is
    // tried on the frame before and on the frame itself.
    s().untilSceneTime(1.5 - kFrame);
    s().trace().clear();
    s().tap(kRightPicture);
    EXPECT_FALSE(picked()) << "the fade still runs";
    s().untilSceneTime(1.5);
    s().tap(kRightPicture);
    EXPECT_TRUE(picked());
    EXPECT_EQ(Which_Page, 2);
}

// The flag is cleared at the end of the sweep, not at its start, so leaving at 2.0 s must keep it
// at 1 and the next visit must sweep from the beginning.
TEST_F(LevelSelectionTest, LeavingDuringTheSweepLeavesItDueForTheNextVisit) {
    struct Row {
        const char* name;
        std::function<void(Scenario&)> leave;
    };
    const Row rows[] = {
        {"the back key at 2 s", [](Scenario& sc) { sc.back(); }},
        {"the back button at 2 s", [](Scenario& sc) { sc.tap(kBackButton); }},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        throughTheTitle();
        s().untilSceneTime(2.0);
        r.leave(s());
        // Covers the 0.3 s that the back button takes before it changes the scene; the back key
        // leaves at once.
        s().wait(2.0);
        ASSERT_EQ(s().lastScene(), "Main_Screen");
        // Carries the clock well past the moment the interrupted sweep would have ended, so a move
        // still running on the old screen would have cleared the flag by now.
        s().wait(6.0);  // the outgoing screen is long gone
        EXPECT_EQ(isScrollLayerFirstTime, 1);
        playFromTheTitle();
        // At 1.0 s a sweep has just reached page 10, whereas a visit without one would stand on
        // page 1.
        s().untilSceneTime(1.0);
        EXPECT_EQ(scroller()->getPositionX(), restX(10)) << "the next visit sweeps again";
    }
}

TEST_F(LevelSelectionTest, APickOfEveryLevelOpensItsClassOneSecondLater) {
    // Indexed by level, with entry 0 unused. The class names do not always follow the level
    // numbers: level 9 opens Phase10 and level 10 opens Phase9.
    const char* const classes[21] = {"",
                                     "phase_1_2_3_4",
                                     "phase_1_2_3_4",
                                     "phase_1_2_3_4",
                                     "phase_1_2_3_4",
                                     "phase5",
                                     "Phase6",
                                     "phase7",
                                     "phase8",
                                     "Phase10",
                                     "Phase9",
                                     "Phase11",
                                     "Phase12",
                                     "Phase_13_14_15_16",
                                     "Phase_13_14_15_16",
                                     "Phase_13_14_15_16",
                                     "Phase_13_14_15_16",
                                     "Phase_17_18_19_20",
                                     "Phase_17_18_19_20",
                                     "Phase_17_18_19_20",
                                     "Phase_17_18_19_20"};
    for (int level = 1; level <= 20; ++level) {
        SCOPED_TRACE(testing::Message() << "level " << level);
        const LevelSceneRow* row = levelSceneRow(level);
        ASSERT_NE(row, nullptr);
        EXPECT_STREQ(row->className, classes[level]);

        // Opened on the level's page by the other level of that page.
        open(level % 2 == 1 ? level + 1 : level - 1);
        s().untilSceneTime(1.0);  // after the full-screen ad request
        s().trace().clear();
        // Taken before the tap, so the one-second delay is measured from the touch and not from
        // the frame after it.
        const double pickedAt = s().sceneTime();
        s().tap(pictureOf(level));
        ASSERT_TRUE(picked());
        // Which_Page held the other level of the page until now, so this equality shows that the
        // tap wrote it.
        EXPECT_EQ(Which_Page, level);
        // The frame before the deadline must show neither a scene change nor a host call; both
        // belong to the moment the level opens.
        s().untilSceneTime(pickedAt + 1.0 - kFrame);
        EXPECT_TRUE(s().trace().ofKind("scene").empty());
        EXPECT_TRUE(s().hostCalls().empty());
        s().untilSceneTime(pickedAt + 1.0);
        // The screen's own call first; a level scene built then makes the calls of its build.
        std::vector<std::string> calls = s().hostCalls();
        ASSERT_FALSE(calls.empty());
        EXPECT_EQ(calls[0], "GameActivity.hideMore");
        std::vector<Json> scenes = s().trace().ofKind("scene");
        // A table row without a scene function stands for a level whose class is not built: the
        // pick still plays its sounds and makes the host call, then logs a line and stays on this
        // screen.
        if (row->scene) {
            ASSERT_EQ(scenes.size(), 1u);
            EXPECT_EQ(scenes[0]["class"], classes[level]);
            EXPECT_EQ(scenes[0]["transition"], "fade");
        } else {
            EXPECT_TRUE(scenes.empty()) << "a class not built yet changes nothing";
            EXPECT_EQ(calls.size(), 1u);
            char text[96];
            std::snprintf(text, sizeof text, "Level %d: its scene class %s is not built yet", level, classes[level]);
            EXPECT_TRUE(s().logged(text));
            EXPECT_EQ(s().lastScene(), "Level_Selection");
        }
    }
}

// The pick starts the squash and the one-second wait for the level together. The test sends every
// other kind of input during that wait, then follows the picture's scale on the same clock.
TEST_F(LevelSelectionTest, APickSquashesThePictureAndLocksTheScreen) {
    open(5);
    s().frame();
    s().trace().clear();
    s().tap(kLeftPicture);
    ASSERT_TRUE(picked());
    // The last scale is read 1.5 s after the pick, half a second into the level's fade. The
    // pointer stays usable because the fade still holds the outgoing screen.
    Sprite* chosen = spriteShowing(screen(), picture(5));
    auto sparkles = screens_test::particlesOf(screen(), "Tool_Completion_Particle.plist");
    ASSERT_EQ(sparkles.size(), 1u);
    EXPECT_EQ(sparkles[0]->getPosition(), kLeftPicture);
    EXPECT_TRUE(sparkles[0]->isActive());
    struct Row {
        double after;
        float sx, sy;
    };
    // Targets at the end of each 0.3 s step: the picture narrows and flattens in turn, and ends
    // small both ways.
    const Row squash[] = {
        {0.3, 0.9f, 0.9f}, {0.6, 0.7f, 0.9f}, {0.9, 0.9f, 0.7f}, {1.2, 0.7f, 0.9f}, {1.5, 0.7f, 0.7f}};
    // On the clock, not in scene time: the level's scene starts running (its fade begins) 1.0 s after the pick.
    const Ticks start = Clock::now() - kTicksPerFrame;
    // Nothing else answers while the level opens: another picture, a page dot, a drag, the back button, the back key.
    s().trace().clear();
    // Each of these would have a visible effect on an unlocked screen: level 6 picked, page 7
    // shown, a page turned by the 600-unit drag, or the title opened.
    s().tap(kRightPicture);
    s().tap(dot(6));
    s().down({800, 400});
    s().move({200, 400});
    s().up({200, 400});
    s().tap(kBackButton);
    s().back();
    EXPECT_TRUE(s().effects().empty());
    EXPECT_EQ(Which_Page, 5);
    EXPECT_EQ(scroller()->getPositionX(), restX(3));
    // Times count from the pick, so the frames used by the ignored inputs above are already part
    // of the first 0.3 s.
    for (const Row& r : squash) {
        SCOPED_TRACE(testing::Message() << r.after << " s after the pick");
        while (Clock::now() < start + ticksFromSeconds(r.after)) s().frame();
        EXPECT_NEAR(chosen->getScaleX(), r.sx, 1e-4);
        EXPECT_NEAR(chosen->getScaleY(), r.sy, 1e-4);
    }
}

// Whether a release is a tap or a drag is decided by the scroller's distance rule, and a tap picks
// a level when it lies on a picture of the page shown, here page 3 with levels 5 and 6.
TEST_F(LevelSelectionTest, OnlyATapOnAPictureOfThePageShownPicksALevel) {
    struct Step {
        char what;  // 'd' down, 'm' move, 'u' up
        Vec2 at;
    };
    struct Row {
        const char* name;
        std::vector<Step> steps;
        int level;  // 0: none
    };
    // What counts is the distance between where the finger came down and where it lifts, not its
    // path. From 270 to 299 is 29 units, a tap; to 300 is 30, a drag; out to 600 and back to 270
    // is 0, a tap again.
    const Row rows[] = {
        {"a tap on the left picture", {{'d', {270, 400}}, {'u', {270, 400}}}, 5},
        {"a tap on the right picture", {{'d', {750, 400}}, {'u', {750, 400}}}, 6},
        {"a tap between the pictures", {{'d', {512, 400}}, {'u', {512, 400}}}, 0},
        {"a finger that moved 29 units is a tap", {{'d', {270, 400}}, {'m', {299, 400}}, {'u', {299, 400}}}, 5},
        {"a finger that moved 30 units is a drag", {{'d', {270, 400}}, {'m', {300, 400}}, {'u', {300, 400}}}, 0},
        {"29 units to the left is a tap", {{'d', {299, 400}}, {'m', {270, 400}}, {'u', {270, 400}}}, 5},
        {"a drag across pages that ends on a picture",
         {{'d', {800, 400}}, {'m', {500, 400}}, {'m', {270, 400}}, {'u', {270, 400}}},
         0},
        {"a drag that comes back to where it began is a tap",
         {{'d', {270, 400}}, {'m', {600, 400}}, {'m', {270, 400}}, {'u', {270, 400}}},
         5},
        {"a drag that springs back ending on a picture", {{'d', {600, 400}}, {'m', {700, 400}}, {'u', {700, 400}}}, 0},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        // A new screen for each row, since a pick locks the screen and a drag may move the pages.
        open(5);
        s().frame();
        s().trace().clear();
        for (const Step& st : r.steps) {
            if (st.what == 'd') s().down(st.at);
            if (st.what == 'm') s().move(st.at);
            if (st.what == 'u') s().up(st.at);
        }
        // Needed beside the Which_Page check: the screen opens with Which_Page at 5, so a row that
        // expects level 5 would pass that check without any pick.
        EXPECT_EQ(picked(), r.level != 0);
        EXPECT_EQ(Which_Page, r.level != 0 ? r.level : 5);
    }
}

// Fault: the scroller kept one start point for all fingers, so a second
// finger's tap during a drag made the first finger's release a tap. Only the
// first finger down counts until it lifts.
TEST_F(LevelSelectionTest, ASecondFingerChangesNothingInTheFirstFingersTapOrDrag) {
    struct Step {
        char what;  // 'd' first finger down, 'm' it moves, 'u' it lifts, 't' a second finger taps
        Vec2 at;
    };
    struct Row {
        const char* name;
        std::vector<Step> steps;
        int level;  // 0: none
        int page;   // where the pages rest afterwards
    };
    // The first finger moves 301 units to the right, enough to turn from page 10 back to 9, though
    // another finger has tapped meanwhile. In the second row level 19 must come from the first
    // finger, as the second one touches the picture of level 20.
    const Row rows[] = {
        {"a drag with a tap in between stays a drag and turns back a page",
         {{'d', {588, 317}}, {'m', {889, 348}}, {'t', {866, 202}}, {'u', {889, 348}}},
         0,
         9},
        {"a second finger's tap on a picture picks nothing; the first finger's tap picks its own",
         {{'d', {270, 400}}, {'t', {750, 400}}, {'u', {270, 400}}},
         19,
         10},
        {"a second finger's tap under a resting first finger picks nothing",
         {{'d', {512, 400}}, {'t', {750, 400}}, {'u', {512, 400}}},
         0,
         10},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        // Level 20 puts the screen on page 10, the last one, where the left picture is level 19.
        open(20);
        s().frame();
        ASSERT_EQ(Current_Page, 10);
        s().trace().clear();
        for (const Step& st : r.steps) {
            if (st.what == 'd') s().down(st.at);
            if (st.what == 'm') s().move(st.at);
            if (st.what == 't') s().tap(st.at);
            if (st.what == 'u') s().up(st.at);
        }
        EXPECT_EQ(picked(), r.level != 0);
        EXPECT_EQ(Which_Page, r.level != 0 ? r.level : 20);
        // Gives the page move started by the release time to finish before Current_Page is read.
        s().wait(1.0);
        EXPECT_EQ(Current_Page, r.page);
    }
}

// A page-dot release jumps to the dot's page, tap or drag, and the page stays there:
// the move the release started is stopped first.
TEST_F(LevelSelectionTest, APageDotJumpsToItsPageAndPausesTouchForOneSecond) {
    struct Step {
        char what;
        Vec2 at;
    };
    struct Row {
        const char* name;
        int startLevel;
        std::vector<Step> steps;
        int page;
    };
    // In the third row the finger moves 92 units, from 500 to 592, and alone would return to page
    // 1. In the last it moves 358 units left, from 700 to 342, and alone would turn from page 5 to
    // 6. The dot under the release decides in both.
    const Row rows[] = {
        {"a tap on dot 4", 1, {{'d', dot(3)}, {'u', dot(3)}}, 4},
        {"a tap on the dot of the page shown", 7, {{'d', dot(3)}, {'u', dot(3)}}, 4},
        {"a short drag ending on dot 7 (the release springs back)",
         1,
         {{'d', {500, 300}}, {'m', dot(6)}, {'u', dot(6)}},
         7},
        {"a long drag ending on dot 2 (the release turns a page)",
         9,
         {{'d', {700, 300}}, {'m', {360, 200}}, {'m', dot(1)}, {'u', dot(1)}},
         2},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        open(r.startLevel);
        s().frame();
        for (const Step& st : r.steps) {
            if (st.what == 'd') s().down(st.at);
            if (st.what == 'm') s().move(st.at);
            if (st.what == 'u') s().up(st.at);
        }
        // The release has already run one frame, so the jump happened a frame before the present
        // scene time.
        const double jumpedAt = s().sceneTime() - kFrame;
        EXPECT_EQ(scroller()->getPositionX(), restX(r.page));
        EXPECT_EQ(Current_Page, r.page);
        // Enough frames for a leftover move of the release to shift the pages, and still within
        // the second in which touch is off.
        s().wait(0.6);
        EXPECT_EQ(scroller()->getPositionX(), restX(r.page)) << "no move carries the pages away again";

        // The screen's touch is off for 1.0 s after the jump.
        s().trace().clear();
        s().untilSceneTime(jumpedAt + 1.0 - kFrame);
        // The left picture of page p is level 2p - 1, so page 4 offers level 7.
        s().tap(pictureOf(2 * r.page - 1));
        EXPECT_FALSE(picked());
        s().untilSceneTime(jumpedAt + 1.0);
        s().tap(pictureOf(2 * r.page - 1));
        EXPECT_TRUE(picked());
        EXPECT_EQ(Which_Page, 2 * r.page - 1);
    }
}

TEST_F(LevelSelectionTest, TheBackButtonAndTheBackKeyReturnToTheTitle) {
    struct Row {
        const char* name;
        bool firstVisit;
        std::function<void(Scenario&)> act;
        double sceneAfter;  // seconds from the act to the round fade; < 0: none
    };
    // The back key answers from 1.7 s, while the back button already answers at 1.0 s, even during
    // the sweep. After a pick neither does.
    const Row rows[] = {
        {"the back key at 1.7 s leaves at once", false,
         [](Scenario& sc) {
             sc.untilSceneTime(1.7);
             sc.back();
         },
         0},
        {"the back key a frame before 1.7 s does nothing", false,
         [](Scenario& sc) {
             sc.untilSceneTime(1.7 - kFrame);
             sc.back();
         },
         -1},
        {"the back button leaves 0.3 s later", false,
         [](Scenario& sc) {
             sc.untilSceneTime(1.0);
             sc.tap(kBackButton);
         },
         0.3},
        {"the back button works during the sweep", true,
         [](Scenario& sc) {
             sc.untilSceneTime(2.0);
             sc.tap(kBackButton);
         },
         0.3},
        {"the back key after a pick does nothing", false,
         [](Scenario& sc) {
             // Later than 1.7 s, so it is the pick that stops the back key here and not the
             // early-key rule.
             sc.untilSceneTime(1.8);
             sc.tap(kLeftPicture);
             sc.back();
         },
         -1},
        {"the back button after a pick does nothing", false,
         [](Scenario& sc) {
             sc.untilSceneTime(1.0);
             sc.tap(kLeftPicture);
             sc.tap(kBackButton);
         },
         -1},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        open(1, r.firstVisit);
        s().frame();
        r.act(s());
        // On the clock and not in scene time, because the scene may change before the comparison.
        // The act has already run one frame, which is taken off.
        const double actedAt = Clock::nowSeconds() - kFrame;
        // Longer than the button's 0.3 s delay but shorter than the 1.0 s after which a pick opens
        // its level, so the rows without a return to the title still find this screen.
        s().wait(0.5);
        std::vector<Json> scenes = s().trace().ofKind("scene");
        if (r.sceneAfter < 0) {
            EXPECT_EQ(s().lastScene(), "Level_Selection");
            EXPECT_FALSE(s().logged("maingscreen"));
            continue;
        }
        EXPECT_EQ(s().lastScene(), "Main_Screen");
        EXPECT_EQ(scenes.back()["transition"], "fade");
        // The tolerance is a little more than one frame, about 0.0167 s.
        EXPECT_NEAR(scenes.back()["t"].get<double>(), actedAt + r.sceneAfter, 0.02);
    }
}

// Fault: a level picked in the 0.3 s between the back button and the scene change
// would open a level under the title screen's fade; the button locks the screen.
TEST_F(LevelSelectionTest, TheBackButtonLocksTheScreenAsAPickDoes) {
    struct Row {
        const char* name;
        std::function<void(Scenario&)> act;
    };
    const Row rows[] = {
        {"a picture", [](Scenario& sc) { sc.tap(kLeftPicture); }},
        {"a page dot", [](Scenario& sc) { sc.tap(dot(4)); }},
        {"the back button again", [](Scenario& sc) { sc.tap(kBackButton); }},
        {"the back key", [](Scenario& sc) { sc.back(); }},
        {"a drag",
         [](Scenario& sc) {
             sc.down({800, 400});
             sc.move({300, 400});
             sc.up({300, 400});
         }},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        open(1);
        // Past the 1.7 s from which the back key works, so that key would leave at once if the
        // button had not locked the screen.
        s().untilSceneTime(2.0);
        s().tap(kBackButton);
        // From here on the trace holds what the second input causes, plus the one scene change
        // checked at the end.
        s().trace().clear();
        r.act(s());
        EXPECT_TRUE(s().effects().empty());
        EXPECT_EQ(Which_Page, 1);
        EXPECT_EQ(scroller()->getPositionX(), restX(1));
        EXPECT_FALSE(s().logged("maingscreen"));
        s().wait(0.5);
        EXPECT_EQ(s().lastScene(), "Main_Screen");
        // Exactly one change: a second press of the button must not start another return to the
        // title.
        EXPECT_EQ(s().trace().ofKind("scene").size(), 1u);
    }
}

TEST_F(LevelSelectionTest, EveryVisitAsksForAFullScreenAdAt0Point7Seconds) {
    for (bool firstVisit : {true, false}) {
        SCOPED_TRACE(firstVisit ? "first visit" : "later visit");
        open(3, firstVisit);
        // Clears the host calls made while the screen was built, so that the request is the first
        // one seen.
        s().trace().clear();
        s().untilSceneTime(0.7 - kFrame);
        EXPECT_TRUE(s().hostCalls().empty());
        s().untilSceneTime(0.7);
        EXPECT_EQ(s().hostCalls(), std::vector<std::string>{"EngineActivity.showInterstitialAd"});
        // Well after the request, and on the first visit in the middle of the sweep, to show that
        // it is made once per visit.
        s().untilSceneTime(3.0);
        EXPECT_EQ(s().hostCalls().size(), 1u);
    }
}

TEST_F(LevelSelectionTest, ABannerRoomReportSetsTheScaleAtOnceEveryFrame) {
    open(1);
    Level_Selection* ls = screen();
    s().frame();
    EXPECT_EQ(ls->getScaleY(), 1);
    // The report arrives as text and is applied by the screen's next frame, so a frame is run
    // before the scale is read.
    s().hostCallback("ScaleMyView", "90");
    s().frame();
    // With the anchor at y = 1 that edge stays put while the height shrinks, and the free room
    // opens at the y = 0 edge.
    EXPECT_EQ(ls->getAnchorPoint(), Vec2(0.5f, 1));
    EXPECT_NEAR(ls->getScaleY(), 0.91, 1e-6);
    EXPECT_FALSE(IsScaleWithAnimation.load());
    // Undoes the scale by hand without a new report. The next frame must restore it, so any other
    // code that sets this node's vertical scale is overwritten while a report is in force.
    ls->setScaleY(1);
    s().frame();
    EXPECT_NEAR(ls->getScaleY(), 0.91, 1e-6) << "set again on every frame";
}
