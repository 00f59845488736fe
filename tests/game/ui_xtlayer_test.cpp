/*
 * Plays scripted fingers on XTLayer subclasses under a virtual clock and compares the hooks that
 * fire with expected lists of strings. In the fixture tests a touch goes through the director's
 * dispatcher to the layer, and Recorder turns the resulting hook calls into text such as "tap
 * 300,200". Time moves only when a test runs frames, so a down and an up with no frame between
 * them last 0 ms. Swipes and long taps are reported as the finger lifts, while taps wait for a
 * later judgement, which is why tests run 16 frames before reading the gestures.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cstdio>
#include <string>
#include <vector>

#include "ui/XTLayer.h"
#include "widget_harness.h"

#include "engine/runtime/Engine.h"

using namespace engine;
using widget_test::advanceMs;
using widget_test::Finger;
using widget_test::frames;

namespace {

// %g drops trailing zeros, so {300, 200} with "tap" gives "tap 300,200", the form the expected
// lists use.
std::string at(const char* what, Vec2 p) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%s %g,%g", what, p.x, p.y);
    return buf;
}

// Records every hook in the order the layer calls them.
class Recorder : public XTLayer {
public:
    static Recorder* create() { return createWithInit<Recorder>(); }
    bool init() override {
        if (!XTLayer::init()) return false;
        setTouchEnabled(true);
        return true;
    }
    // These overrides do not call the base versions, yet gestures still arrive, so recognition
    // must not come to depend on a subclass calling back.
    void xtTouchesBegan(const TouchSet&, Event*) override { hooks.push_back("began set"); }
    void xtTouchesMoved(const TouchSet&, Event*) override { hooks.push_back("moved set"); }
    void xtTouchesEnded(const TouchSet&, Event*) override { hooks.push_back("ended set"); }
    void xtTouchesBegan(Vec2 p) override { hooks.push_back(at("began", p)); }
    void xtTouchesMoved(Vec2 p) override { hooks.push_back(at("moved", p)); }
    void xtTouchesEnded(Vec2 p) override { hooks.push_back(at("ended", p)); }
    void xtTapGesture(Vec2 p) override { gestures.push_back(at("tap", p)); }
    void xtDoubleTapGesture(Vec2 p) override { gestures.push_back(at("double", p)); }
    void xtLongTapGesture(Vec2 p) override { gestures.push_back(at("long", p)); }
    void xtSwipeGesture(XTTouchDirection d, float distance, float speed) override {
        char buf[64];
        // The direction prints as its enum number: in the tables below 0 is right, 1 left, 2 down
        // and 3 up. Speed is distance over milliseconds, so 308 / 499 prints 0.6172 and a touch of
        // 0 ms prints "inf".
        std::snprintf(buf, sizeof buf, "swipe %d %g %.4f", static_cast<int>(d), distance, speed);
        gestures.push_back(buf);
    }
    using XTLayer::tapCount;
    std::vector<std::string> hooks, gestures;
};

class XTLayerTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Reset comes first because the table tests call SetUp again for each case, and a case
        // must not inherit the scene of the one before.
        Engine::shared().reset();
        Scene* scene = Scene::create();
        layer = Recorder::create();
        scene->addChild(layer);
        widget_test::start(scene);
    }
    void TearDown() override { Engine::shared().reset(); }

    // Down at `from`, a move to `to` unless the finger stays, `ms` later up at `to`; then the tap judgement's wait.
    std::vector<std::string> gesture(Vec2 from, Vec2 to, int64_t ms) {
        Finger f;
        f.down(from);
        if (!(from == to)) f.move(to);
        // The whole duration passes in one frame between down and up, so the layer measures
        // exactly `ms`.
        advanceMs(ms);
        f.up(to);
        frames(16);
        // This is everything recorded so far, not just this touch; a second call on the same layer
        // needs the list cleared first.
        return layer->gestures;
    }
    // Belongs to the latest SetUp, so read it afresh after calling SetUp again.
    Recorder* layer = nullptr;
};

using Gestures = std::vector<std::string>;

}  // namespace

TEST_F(XTLayerTest, SwipeLongTapAndTapRulesAroundEachThreshold) {
    struct Case {
        const char* name;
        Vec2 from, to;
        int64_t ms;
        Gestures expected;
    };
    // The distances sit on both sides of 30 % of the screen: 0.3 * 1024 = 307.2 lies between 307
    // and 308, and 0.3 * 768 = 230.4 between 230 and 231. A swipe also has to end before 500 ms.
    // From 2000 ms on the touch is a long tap even if it moved, reported where the finger lifted.
    const Case cases[] = {
        {"308 right in 499 ms: swipe right", {100, 400}, {408, 400}, 499, {"swipe 0 308 0.6172"}},
        {"308 left in 499 ms: swipe left", {600, 400}, {292, 400}, 499, {"swipe 1 308 0.6172"}},
        {"307 right (under 30 % of 1024): moved, so no tap", {100, 400}, {407, 400}, 499, {}},
        {"308 right in 500 ms: too slow, moved, nothing", {100, 400}, {408, 400}, 500, {}},
        {"231 up in 499 ms: swipe up", {500, 100}, {500, 331}, 499, {"swipe 3 231 0.4629"}},
        {"231 down in 499 ms: swipe down", {500, 500}, {500, 269}, 499, {"swipe 2 231 0.4629"}},
        {"230 up (under 30 % of 768): nothing", {500, 100}, {500, 330}, 499, {}},
        {"diagonal |dx| = |dy|: never a swipe", {100, 100}, {500, 500}, 100, {}},
        {"swipe of 0 ms: infinite speed", {100, 400}, {408, 400}, 0, {"swipe 0 308 inf"}},
        {"held still 2000 ms: long tap", {300, 200}, {300, 200}, 2000, {"long 300,200"}},
        {"held still 1999 ms: tap", {300, 200}, {300, 200}, 1999, {"tap 300,200"}},
        {"moved a little, held 2000 ms: long tap", {300, 200}, {310, 200}, 2000, {"long 310,200"}},
        {"moved a little, quick: no tap", {300, 200}, {310, 200}, 100, {}},
        {"long flick in 2500 ms: long tap, not swipe", {100, 400}, {700, 400}, 2500, {"long 700,400"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // gtest has already run SetUp once; this extra call gives each row its own layer with
        // empty lists.
        SetUp();
        EXPECT_EQ(gesture(c.from, c.to, c.ms), c.expected);
        EXPECT_EQ(layer->tapCount, 0);
    }
}

TEST_F(XTLayerTest, TapsAreCountedForAQuarterSecondAfterTheFirstEnds) {
    struct Case {
        const char* name;
        std::vector<int> gapsInFrames;  // frames between one touch's end and the next touch
        Gestures expected;
    };
    // A gap of 12 frames puts the second tap inside the 15-frame window, so the two merge into one
    // double tap. After 16 frames the first has already been judged alone and the count starts
    // again. Touches at frames 0, 5 and 10 make a count of three, for which no gesture exists.
    const Case cases[] = {
        {"two within 0.25 s: one double tap", {12}, {"double 200,300"}},
        {"three within 0.25 s: nothing", {5, 5}, {}},
        {"second after the judgement: two taps", {16}, {"tap 200,300", "tap 200,300"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        Finger f;
        f.down({200, 300});
        f.up({200, 300});
        for (int gap : c.gapsInFrames) {
            frames(gap);
            f.down({200, 300});
            f.up({200, 300});
        }
        frames(16);
        EXPECT_EQ(layer->gestures, c.expected);
    }
}

TEST_F(XTLayerTest, DoubleTapCountsMovedTouchesAndTheSingleTapIsJudgedOnTheLatestTouch) {
    Finger f;
    f.down({100, 100});
    f.move({120, 100});
    f.up({120, 100});
    frames(5);
    f.down({400, 400});
    f.move({405, 400});
    f.up({405, 400});
    frames(16);
    // Either touch alone would be no tap because it moved, but two counted touches make a double
    // tap, placed where the second one ended.
    EXPECT_EQ(layer->gestures, Gestures{"double 405,400"});

    // A still tap, then a swipe before the judgement: the tap is judged on the swipe's moved touch.
    layer->gestures.clear();
    f.down({100, 100});
    f.up({100, 100});
    frames(5);
    f.down({100, 400});
    // This move makes a swipe, which is reported on lifting and adds nothing to the tap count. The
    // judgement then finds one tap, but the latest touch has moved, so no tap is reported.
    f.move({500, 400});
    f.up({500, 400});
    frames(16);
    EXPECT_EQ(layer->gestures, Gestures{"swipe 0 400 inf"});

    // The judgement comes exactly 0.25 s (15 frames) after the touch ended.
    layer->gestures.clear();
    f.down({100, 100});
    f.up({100, 100});
    frames(14);
    // After 14 frames, about 0.233 s, the tap is counted but not yet reported.
    EXPECT_EQ(layer->tapCount, 1);
    EXPECT_TRUE(layer->gestures.empty());
    frames(1);
    EXPECT_EQ(layer->gestures, Gestures{"tap 100,100"});
}

TEST_F(XTLayerTest, HooksRunPointFirstThenSetAndEndedAfterTheGesture) {
    // Shifts the expected points: a touch at 200,300 arrives as 200 - 100, 300 - 50 = 100,250.
    layer->setPosition(100, 50);  // points arrive in the layer's own coordinates
    Finger f;
    f.down({200, 300});
    f.move({600, 300});
    advanceMs(100);
    f.up({600, 300});
    EXPECT_EQ(layer->hooks, (std::vector<std::string>{"began 100,250", "began set", "moved 500,250", "moved set",
                                                      "ended 500,250", "ended set"}));
    EXPECT_EQ(layer->gestures, Gestures{"swipe 0 400 4.0000"});
}

TEST_F(XTLayerTest, TimeComesFromTheMonotonicClockIn64Bits) {
    // Past the 32-bit millisecond range: durations still measure right.
    advanceMs(int64_t{INT32_MAX} - 1000);
    EXPECT_EQ(XTLayer::millisecondNow(), Clock::nowMilliseconds());
    EXPECT_EQ(gesture({300, 200}, {300, 200}, 2000), Gestures{"long 300,200"});
    EXPECT_GT(XTLayer::millisecondNow(), int64_t{INT32_MAX});
    layer->gestures.clear();
    EXPECT_EQ(gesture({300, 200}, {300, 200}, 1999), Gestures{"tap 300,200"});
    layer->gestures.clear();
    // No frame between down and up: no virtual time passed, whatever the wall clock did.
    EXPECT_EQ(gesture({100, 400}, {408, 400}, 0), Gestures{"swipe 0 308 inf"});
}

namespace {
// A screen like the level-selection screen: only the set-based hooks.
class SetOnly : public XTLayer {
public:
    // Unlike Recorder, this class has no init that enables touches, so the test has to do it.
    static SetOnly* create() { return createWithInit<SetOnly>(); }
    void xtTouchesBegan(const TouchSet& t, Event*) override { seen.push_back(at("began", t[0]->getLocation())); }
    void xtTouchesMoved(const TouchSet& t, Event*) override { seen.push_back(at("moved", t[0]->getLocation())); }
    void xtTouchesEnded(const TouchSet& t, Event*) override { seen.push_back(at("ended", t[0]->getLocation())); }
    using XTLayer::tapCount;
    std::vector<std::string> seen;
};
}  // namespace

TEST(XTLayerSetHooks, ASetOnlyScreenGetsEveryTouchWhileGesturesRunUnseen) {
    // A plain TEST has no fixture, so the reset before and after is done by hand.
    Director::shared().reset();
    Scene* scene = Scene::create();
    SetOnly* layer = SetOnly::create();
    layer->setTouchEnabled(true);
    scene->addChild(layer);
    widget_test::start(scene);
    Finger f;
    f.down({10, 20});
    f.move({500, 20});
    f.up({500, 20});  // a swipe
    f.down({10, 20});
    f.up({10, 20});  // two taps pending
    f.down({10, 20});
    f.up({10, 20});
    // Three touches ended, but the swipe is not counted.
    EXPECT_EQ(layer->tapCount, 2);
    frames(16);
    // The judgement clears the count even though this class overrides no gesture hook.
    EXPECT_EQ(layer->tapCount, 0);
    EXPECT_EQ(layer->seen, (std::vector<std::string>{"began 10,20", "moved 500,20", "ended 500,20", "began 10,20",
                                                     "ended 10,20", "began 10,20", "ended 10,20"}));
    Director::shared().reset();
}
