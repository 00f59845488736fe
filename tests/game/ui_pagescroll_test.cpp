/*
 * Drags, taps and programmatic moves are played against a PageScrollLayer that lies on a
 * touch-enabled screen, as it would in use. The scroller slides its own x so that page p rests at
 * (1 - p) * 1024, and it reports through two globals: Touch_Tap gets 1 for a tap or 2 for a drag
 * when a touch ends, and Current_Page is refreshed as frames run. The screen underneath records
 * Touch_Tap in its own end-of-touch handler, so the tests also cover the order in which the two
 * are served.
 */
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "app/Globals.h"
#include "engine/core/Trace.h"
#include "engine/runtime/Engine.h"
#include "ui/PageScrollLayer.h"
#include "ui/XTLayer.h"
#include "widget_harness.h"

using namespace engine;
using widget_test::Finger;
using widget_test::frames;

namespace {

// Opens up the scroller's inner state, so that tests can tell its page counter from the position
// it shows.
class ScrollerProbe : public PageScrollLayer {
public:
    using PageScrollLayer::currentPage;
    using PageScrollLayer::dragAllowed;
    using PageScrollLayer::scrollEnabled;
    using PageScrollLayer::touchStartX;
};

// The screen under the scroller, as the level-selection screen is: all-at-once touches,
// reading the scroller's verdict when a touch ends.
class Screen : public XTLayer {
public:
    static Screen* create() { return createWithInit<Screen>(); }
    // Takes the verdict while the touch is still being delivered. The scroller must have decided
    // by then, or a stale value would be recorded.
    void xtTouchesEnded(const TouchSet&, Event*) override {
        verdicts.push_back(Touch_Tap);
        // Calling an empty std::function throws, so tests that set no callback rely on this check.
        if (onEnded) onEnded();
    }
    std::vector<int> verdicts;
    std::function<void()> onEnded;
};

// The touch rectangle stops at y = 600 so that a finger can leave it.
const Rect kTouchRect(0, 0, 1024, 600);
// Two finger heights, one inside the touch rectangle and one beyond its edge at 600.
constexpr float kIn = 300, kOut = 700;

class PageScrollTest : public ::testing::Test {
protected:
    void SetUp() override { build(10, 1); }
    void TearDown() override { Engine::shared().reset(); }

    // Builds the whole scene from nothing and may be called again within a test; screen and
    // scroller then point to new objects.
    void build(int pageCount, int startPage) {
        Director::shared().reset();
        Scene* scene = Scene::create();
        screen = Screen::create();
        screen->setTouchEnabled(true);
        scene->addChild(screen);
        std::vector<Node*> pages;
        for (int i = 0; i < pageCount; ++i) pages.push_back(Layer::create());
        scroller = createWithInit<ScrollerProbe>(pages, 0, kTouchRect);
        screen->addChild(scroller, 20);
        widget_test::start(scene);
        // Jumps without animation, and the single frame that follows lets Current_Page catch up
        // before the test begins.
        scroller->GoToPage(startPage);
        frames(1);
    }
    float x() const { return scroller->getPositionX(); }
    // Page 1 rests at 0 and page 3 at -2048: later pages lie to the right, so the layer moves left
    // to show them.
    static float restX(int page) { return static_cast<float>((1 - page) * 1024); }

    Screen* screen = nullptr;
    ScrollerProbe* scroller = nullptr;
};

}  // namespace

TEST_F(PageScrollTest, PagesSitSideBySideAndTheScrollerStartsOnPageOne) {
    build(3, 1);
    ASSERT_EQ(scroller->getChildrenCount(), 3u);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(scroller->getChildren()[static_cast<size_t>(i)]->getPosition(), Vec2(i * 1024.0f, 0));
        EXPECT_EQ(scroller->getChildren()[static_cast<size_t>(i)]->getAnchorPoint(), Vec2(0, 0));
    }
    EXPECT_EQ(scroller->currentPage, 1);
    EXPECT_TRUE(scroller->dragAllowed);
    EXPECT_TRUE(scroller->scrollEnabled);
    // The scroller receives touches although this property is false, a difference that SetTouchOff
    // depends on.
    EXPECT_FALSE(scroller->isTouchEnabled());
}

TEST_F(PageScrollTest, ReleaseTurnsAPageBeyond146UnitsInsideTheRectangleOnly) {
    struct Case {
        const char* name;
        int startPage;
        // y applies to the move and the release; the finger always goes down inside the rectangle.
        float from, to, y;
        int expectedPage;
    };
    // From 600 to 453 is 147 units left, so page 1 gives way to page 2 and the layer rests at
    // -1024; stopping at 454 makes 146, and the page springs back. The first and last pages spring
    // back however far the finger goes outwards.
    const Case cases[] = {
        {"146 left on page 1 springs back", 1, 600, 454, kIn, 1},
        {"147 left on page 1 turns on", 1, 600, 453, kIn, 2},
        {"146 right on page 2 springs back", 2, 400, 546, kIn, 2},
        {"147 right on page 2 turns back", 2, 400, 547, kIn, 1},
        {"147 right on the first page springs back", 1, 400, 547, kIn, 1},
        {"900 right on the first page springs back", 1, 50, 950, kIn, 1},
        {"147 left on the last page springs back", 10, 600, 453, kIn, 10},
        {"900 left on the last page springs back", 10, 950, 50, kIn, 10},
        {"147 right on the last page turns back", 10, 400, 547, kIn, 9},
        {"147 left on page 5 turns on", 5, 600, 453, kIn, 6},
        {"147 left outside the rectangle springs back", 5, 600, 453, kOut, 5},
        {"900 right outside the rectangle springs back", 5, 50, 950, kOut, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        build(10, c.startPage);
        Finger f;
        f.down({c.from, kIn});
        f.move({c.to, c.y});
        f.up({c.to, c.y});
        EXPECT_EQ(scroller->currentPage, c.expectedPage);
        // Half a second, the full length of the eased move, so the position can be compared
        // exactly.
        frames(30);
        EXPECT_EQ(x(), restX(c.expectedPage));
        EXPECT_EQ(Current_Page, c.expectedPage);
        // One touch, one entry: each of these releases counts as a drag, even when the page
        // springs back.
        EXPECT_EQ(screen->verdicts, std::vector<int>{2});
    }
}

TEST_F(PageScrollTest, PagesFollowTheFingerOnlyInsideTheRectangle) {
    build(10, 2);
    // Has to exist before the touches, since it can only collect log entries written during its
    // lifetime.
    TraceRecorder trace;
    Finger f;
    f.down({500, kIn});
    f.move({600.5f, kIn});
    EXPECT_FLOAT_EQ(x(), -1024 + 100.5f);
    // A move outside the rectangle is ignored, so the pages stay where the previous move left
    // them.
    f.move({800, kOut});
    EXPECT_FLOAT_EQ(x(), -1024 + 100.5f);
    // The offset is taken from where the finger went down, not from the last accepted move: 300 -
    // 500 = -200, so nothing is lost by the excursion outside.
    f.move({300, kIn});
    EXPECT_FLOAT_EQ(x(), -1024 - 200);
    int dontTouch = 0;
    for (const Json& e : trace.ofKind("log")) dontTouch += e["text"] == "dont touch";
    EXPECT_EQ(dontTouch, 2);
}

TEST_F(PageScrollTest, TapOrDragVerdictAt29And30Units) {
    struct Case {
        const char* name;
        float earlierMoveX;  // the last move of an earlier touch, or < 0 for none
        float from;
        std::vector<float> moves;
        float to;
        // 1 stands for a tap, 2 for a drag.
        int expected;
    };
    // The last move sets the direction, and the release is then measured that way from the start,
    // with anything under 30 being a tap. After a move right, an end at 300 from a start of 500
    // measures -200 and is still a tap. A touch without a move is compared using the last move x
    // left by an earlier touch; if that equals the start, only a release at the very same x is a
    // tap.
    const Case cases[] = {
        {"moved right, ends 29 right of the start: tap", -1, 500, {600}, 529, 1},
        {"moved right, ends 30 right: drag", -1, 500, {600}, 530, 2},
        {"moved left, ends 29 left: tap", -1, 500, {400}, 471, 1},
        {"moved left, ends 30 left: drag", -1, 500, {400}, 470, 2},
        {"moved right, ends far left of the start: tap", -1, 500, {600}, 300, 1},
        {"points are truncated, not rounded", -1, 500.8f, {600.2f}, 529.9f, 1},
        {"never moved, ends where it began: tap", -1, 500, {}, 500, 1},
        {"no move; an earlier touch's last move at the start x; ends there: tap", 500, 500, {}, 500, 1},
        {"no move; an earlier touch's last move at the start x; ends 10 right: drag", 500, 500, {}, 510, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        build(10, 5);
        Finger f;
        if (c.earlierMoveX >= 0) {
            // Leaves earlierMoveX behind as the last move. The 50 units travelled are too few to
            // turn the page.
            f.down({c.earlierMoveX - 50, kIn});
            f.move({c.earlierMoveX, kIn});
            f.up({c.earlierMoveX, kIn});
            // Lets the spring back finish before the touch under test begins.
            frames(31);
            screen->verdicts.clear();
        }
        // Neither verdict has this value, so a touch that wrote nothing would be noticed.
        Touch_Tap = 7;
        f.down({c.from, kIn});
        for (float m : c.moves) f.move({m, kIn});
        f.up({c.to, kIn});
        EXPECT_EQ(Touch_Tap, c.expected);
        // The scroller does not swallow: the screen below reads this touch's verdict.
        EXPECT_EQ(screen->verdicts, std::vector<int>{c.expected});
    }
}

TEST_F(PageScrollTest, CurrentPageFollowsOnlyWithin20UnitsOfAPage) {
    struct Case {
        float x;
        int expected;  // 99: kept its earlier value
    };
    // A page is recognised up to and including 20 units from its resting place. For page 2 at
    // -1024 that means -1004 to -1044, while -1003 and -1045 fall into the gap. Ten pages are
    // known, so -10240, where an eleventh would rest, matches none.
    const Case cases[] = {
        {0, 1},     {20, 1},     {21, 99},   {-20, 1},    {-21, 99},   {-1003, 99}, {-1004, 2},   {-1024, 2},
        {-1044, 2}, {-1045, 99}, {-5120, 6}, {-9196, 10}, {-9236, 10}, {-9237, 99}, {-10240, 99},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.x);
        scroller->setPosition(c.x, 0);
        // Planted so that a position between two windows shows up as a value left alone.
        Current_Page = 99;
        frames(1);
        EXPECT_EQ(Current_Page, c.expected);
    }
    // The ten windows do not follow the number of pages.
    build(3, 1);
    // (1 - 10) * 1024 is -9216, the resting place of page 10, although this scroller has three
    // pages.
    scroller->setPosition(-9216, 0);
    frames(1);
    EXPECT_EQ(Current_Page, 10);
}

TEST_F(PageScrollTest, EasedMovesOvershootAndSettleExactly) {
    scroller->moveToNextPage();
    // The page counter changes with the request itself, before the pages have moved.
    EXPECT_EQ(scroller->currentPage, 2);
    // Tracks the minimum, because going to a later page drives x downwards.
    float furthest = 0;
    for (int i = 0; i < 30; ++i) {
        frames(1);
        furthest = std::min(furthest, x());
    }
    // The ease carries the pages past their target; the exact comparison after it shows that they
    // still end on it.
    EXPECT_LT(furthest, -1024);
    EXPECT_EQ(x(), -1024);
    scroller->moveToPage(4);
    frames(30);
    EXPECT_EQ(x(), restX(4));
    scroller->moveToPreviousPage();
    frames(30);
    EXPECT_EQ(scroller->currentPage, 3);
    EXPECT_EQ(x(), restX(3));
}

TEST_F(PageScrollTest, GoToPageStopsTheRunningMove) {
    // As on the level-selection screen: a touch that ends on a page dot springs the pages
    // back in the scroller's handler, then the screen jumps to the dot's page.
    screen->onEnded = [this] { scroller->GoToPage(7); };
    Finger f;
    // A drag of 100 units is too short to turn the page, so the release starts a spring back
    // towards page 1 that the jump has to cancel.
    f.down({500, kIn});
    f.move({400, kIn});
    f.up({400, kIn});
    EXPECT_EQ(scroller->currentPage, 7);
    EXPECT_EQ(x(), restX(7));
    // Longer than the 30 frames of a move, so a spring back left running would have pulled the
    // pages away from page 7.
    frames(40);
    EXPECT_EQ(x(), restX(7));
    EXPECT_EQ(Current_Page, 7);
    EXPECT_EQ(scroller->numberOfRunningActions(), 0u);
}

TEST_F(PageScrollTest, SweepLocksDraggingFor1Point8SecondsFromTheFirstPendingRequest) {
    screen->verdicts.clear();
    scroller->moveToLastToFirst(3);
    EXPECT_FALSE(scroller->dragAllowed);
    frames(15);
    EXPECT_FLOAT_EQ(x(), -1024);  // no easing: half way at half time
    frames(15);
    EXPECT_EQ(x(), restX(3));

    // Locked: a touch neither moves the pages nor changes the verdict, and no release rule runs.
    Touch_Tap = 7;
    Finger f;
    // 400 units right would normally turn the page back, so the untouched position and the lack of
    // a running action show that the lock holds for the release as well.
    f.down({500, kIn});
    f.move({900, kIn});
    f.up({900, kIn});
    EXPECT_EQ(Touch_Tap, 7);
    EXPECT_EQ(x(), restX(3));
    EXPECT_EQ(scroller->numberOfRunningActions(), 0u);

    frames(30);  // 1.0 s: a second request while the first is pending keeps the first one's time
    scroller->moveToLastToFirst(2);
    // 107 frames after the first request; the next makes 108, which is 1.8 s. Had the second
    // request restarted the wait, the lock would have lasted until frame 168.
    frames(47);  // 1.783 s
    EXPECT_FALSE(scroller->dragAllowed);
    frames(1);  // 1.8 s
    EXPECT_TRUE(scroller->dragAllowed);
    // The later request still took effect on the page, though not on the lock.
    EXPECT_EQ(scroller->currentPage, 2);
    f.down({500, kIn});
    f.move({400, kIn});
    f.up({400, kIn});
    EXPECT_EQ(Touch_Tap, 2);
}

TEST_F(PageScrollTest, SetTouchOff) {
    // Off while the property is already off: only scrolling stops, until the next release.
    scroller->SetTouchOff(true);
    EXPECT_FALSE(scroller->scrollEnabled);
    Finger f;
    f.down({500, kIn});
    f.move({200, kIn});
    EXPECT_EQ(x(), 0);
    // 300 units left would turn the page if scrolling were on. Here the release just gives the
    // verdict and switches scrolling back on.
    f.up({200, kIn});
    EXPECT_EQ(Touch_Tap, 2);
    EXPECT_EQ(scroller->numberOfRunningActions(), 0u);
    EXPECT_TRUE(scroller->scrollEnabled);
    f.down({500, kIn});
    f.move({200, kIn});
    EXPECT_EQ(x(), -300);
    f.up({200, kIn});
    // That drag turned to page 2, which is why the pages rest there in the checks below.
    frames(30);

    // On, then off: withdrawn from touch altogether.
    scroller->SetTouchOff(false);
    // The argument means off, so false turns the property on. The next call then finds it on and
    // takes the scroller out of the dispatcher.
    EXPECT_TRUE(scroller->isTouchEnabled());
    scroller->SetTouchOff(true);
    EXPECT_FALSE(Director::shared().touchDispatcher().isRegistered(scroller));
    Touch_Tap = 7;
    // Remembered to prove that the scroller does not even notice the next touch going down at 10.
    int startX = scroller->touchStartX;
    f.down({10, kIn});
    f.move({800, kIn});
    f.up({800, kIn});
    EXPECT_EQ(Touch_Tap, 7);
    EXPECT_EQ(scroller->touchStartX, startX);
    EXPECT_EQ(x(), restX(2));

    // Until it next enters a running scene.
    scroller->retain();
    scroller->removeFromParentAndCleanup(false);
    screen->addChild(scroller, 20);
    scroller->release();
    EXPECT_TRUE(Director::shared().touchDispatcher().isRegistered(scroller));
    // Twenty units right is below the limit of 30, so a verdict of 1 shows that touches are being
    // handled again.
    f.down({500, kIn});
    f.move({520, kIn});
    f.up({520, kIn});
    EXPECT_EQ(Touch_Tap, 1);
}
