// Interval and instant actions: values part-way and exactly at the end, eases,
// frame animation, clone and reverse.
#include <functional>
#include <string>
#include <vector>

#include "engine/actions/Composite.h"
#include "engine/actions/Ease.h"
#include "engine/actions/Instant.h"
#include "engine/actions/Interval.h"
#include "engine/scene/Sprite.h"
#include "tests/engine/fixture.h"

using namespace enginetest;

namespace {

// The sprite properties a check can read. A new one also needs a case in read(), which otherwise
// falls through to its final return and reports 0.
enum class Probe { X, Y, ScaleX, ScaleY, Rotation, Opacity, Visible, FlipX, FlipY };

// Brings each property to a float so that one Check field can hold any expected value; the
// yes-or-no properties become 1 or 0.
float read(const Sprite* s, Probe p) {
    switch (p) {
        case Probe::X: return s->getPositionX();
        case Probe::Y: return s->getPositionY();
        case Probe::ScaleX: return s->getScaleX();
        case Probe::ScaleY: return s->getScaleY();
        case Probe::Rotation: return s->getRotation();
        case Probe::Opacity: return s->getOpacity();
        case Probe::Visible: return s->isVisible() ? 1 : 0;
        case Probe::FlipX: return s->isFlipX() ? 1 : 0;
        case Probe::FlipY: return s->isFlipY() ? 1 : 0;
    }
    return 0;
}

// One expected reading. Without exact the comparison allows 1e-3, or a whole step of 1 for
// opacity, because a fade half-way asks for 127.5 while opacity is read as a whole number.
struct Check {
    int frame;  // frames after the action was run
    Probe probe;
    float value;
    bool exact = false;  // the value must be met bit for bit (end values)
};

// One row of the table. The action is built by a function, not stored, so nothing is created in
// the engine while the table is initialised, before any test has started. A null prepare leaves
// the sprite as it was created.
struct ValueCase {
    const char* name;
    std::function<void(Sprite*)> prepare;
    std::function<FiniteTimeAction*()> make;
    // The test steps by the difference between neighbouring frames, so a row out of order would
    // ask for a negative step. Several checks may share a frame.
    std::vector<Check> checks;  // by ascending frame
};
// GoogleTest finds this overload by the type of the parameter and prints the row's name in its
// messages in place of the raw bytes of the struct.
void PrintTo(const ValueCase& c, std::ostream* os) { *os << c.name; }

void at(Sprite* s, float x, float y) { s->setPosition(x, y); }

// A second is 60 frames. "Rotate to" takes at most one turn off the way: from 350 to 10 it starts
// at -10 and covers 20 degrees, so it reads -5 at a quarter; from 0 to 720 it turns 360, hence 180
// half-way. The last step still sets the angle asked for, 270 and not -90. Blink splits its time
// evenly: 5 in 60 frames is 12 frames each, hidden for the first 6 and shown for the next 6. The
// rows sample the middle of those halves, and the end brings back the visibility found at the
// start.
const ValueCase kValueCases[] = {
    {"move to",
     [](Sprite* s) { at(s, 10, 10); },
     [] {
         // The way is 90 across and 40 up, so a quarter gives 10 + 22.5 = 32.5 and a half gives 10
         // + 20 = 30. Frame 70 shows that nothing moves the sprite after the end.
         return MoveTo::create(1, {100, 50});
     },
     {{0, Probe::X, 10},
      {15, Probe::X, 32.5f},
      {30, Probe::Y, 30},
      {60, Probe::X, 100, true},
      {60, Probe::Y, 50, true},
      {70, Probe::X, 100, true}}},
    {"move to an awkward point",
     [](Sprite* s) { at(s, 0.1f, 0.2f); },
     [] {
         // 0.7 s is 42 frames. None of these numbers is exact in binary, so start plus distance
         // could miss the target by a rounding step; the exact checks hold when the last step
         // gives the target itself.
         return MoveTo::create(0.7f, {0.3f, 0.9f});
     },
     {{21, Probe::X, 0.2f}, {42, Probe::X, 0.3f, true}, {42, Probe::Y, 0.9f, true}}},
    {"move by",
     [](Sprite* s) { at(s, 10, 10); },
     [] {
         // 0.5 s is 30 frames, so frame 15 is half-way: 10 + 20 = 30 and 10 - 10 = 0.
         return MoveBy::create(0.5f, {40, -20});
     },
     {{15, Probe::X, 30}, {15, Probe::Y, 0}, {30, Probe::X, 50, true}, {30, Probe::Y, -10, true}}},
    {"scale to",
     nullptr,
     [] { return ScaleTo::create(1, 3); },
     {{30, Probe::ScaleX, 2}, {60, Probe::ScaleX, 3, true}, {60, Probe::ScaleY, 3, true}}},
    {"scale to x and y",
     nullptr,
     [] { return ScaleTo::create(1, 2, 0.5f); },
     {{30, Probe::ScaleY, 0.75f}, {60, Probe::ScaleX, 2, true}, {60, Probe::ScaleY, 0.5f, true}}},
    {"scale by",
     [](Sprite* s) { s->setScale(1.5f); },
     [] { return ScaleBy::create(1, 2); },
     {{30, Probe::ScaleX, 2.25f}, {60, Probe::ScaleX, 3, true}}},
    {"rotate to, the short way over 0",
     [](Sprite* s) { s->setRotation(350); },
     [] { return RotateTo::create(1, 10); },
     {{15, Probe::Rotation, -5}, {30, Probe::Rotation, 0}, {60, Probe::Rotation, 10, true}}},
    {"rotate to, the short way back",
     nullptr,
     [] { return RotateTo::create(1, 270); },
     {{30, Probe::Rotation, -45}, {60, Probe::Rotation, 270, true}}},
    {"rotate to from a wound-up angle",
     [](Sprite* s) { s->setRotation(-710); },
     [] { return RotateTo::create(1, 30); },
     {{30, Probe::Rotation, 20}, {60, Probe::Rotation, 30, true}}},
    {"rotate to two turns away turns once (a fan's blades)",
     nullptr,
     [] { return RotateTo::create(1.5f, 720); },
     {{45, Probe::Rotation, 180}, {90, Probe::Rotation, 720, true}}},
    {"rotate by",
     [](Sprite* s) { s->setRotation(30); },
     [] { return RotateBy::create(1, 450); },
     {{30, Probe::Rotation, 255}, {60, Probe::Rotation, 480, true}}},
    {"jump by",
     nullptr,
     [] {
         // Two hops in 60 frames take 30 each. The top, 50, comes in the middle of a hop at frames
         // 15 and 45, and the sprite touches down at 30, while x runs evenly through both.
         return JumpBy::create(1, {100, 0}, 50, 2);
     },
     {{15, Probe::Y, 50},
      {30, Probe::X, 50},
      {30, Probe::Y, 0},
      {45, Probe::Y, 50},
      {60, Probe::X, 100, true},
      {60, Probe::Y, 0, true}}},
    {"jump to an awkward point",
     [](Sprite* s) { at(s, 0.1f, 0.7f); },
     [] {
         // Three hops in 42 frames take 14 each, so frame 7 is the top of the first and a sixth of
         // the whole way: y is the start 0.7, less a sixth of the 0.5 drop, plus the height 10.
         return JumpTo::create(0.7f, {0.3f, 0.2f}, 10, 3);
     },
     {{7, Probe::Y, 0.7f - 0.5f / 6 + 10}, {42, Probe::X, 0.3f, true}, {42, Probe::Y, 0.2f, true}}},
    {"fade in",
     [](Sprite* s) { s->setOpacity(0); },
     [] { return FadeIn::create(1); },
     {{30, Probe::Opacity, 127.5f}, {60, Probe::Opacity, 255, true}}},
    {"fade out",
     nullptr,
     [] { return FadeOut::create(1); },
     {{15, Probe::Opacity, 191.25f}, {60, Probe::Opacity, 0, true}}},
    {"fade to",
     [](Sprite* s) { s->setOpacity(200); },
     [] { return FadeTo::create(0.5f, 100); },
     {{15, Probe::Opacity, 150}, {30, Probe::Opacity, 100, true}}},
    {"blink",
     nullptr,
     [] { return Blink::create(1, 5); },
     {{3, Probe::Visible, 0},
      {9, Probe::Visible, 1},
      {15, Probe::Visible, 0},
      {21, Probe::Visible, 1},
      {60, Probe::Visible, 1, true}}},
    {"blink gives an invisible node back invisible",
     [](Sprite* s) { s->setVisible(false); },
     [] { return Blink::create(0.5f, 2); },
     {{5, Probe::Visible, 0}, {25, Probe::Visible, 1}, {30, Probe::Visible, 0, true}}},
    {"flip x", nullptr, [] { return FlipX::create(true); }, {{0, Probe::FlipX, 0}, {1, Probe::FlipX, 1, true}}},
    {"flip y", nullptr, [] { return FlipY::create(true); }, {{1, Probe::FlipY, 1, true}}},
    {"place",
     nullptr,
     [] {
         // An instant action does nothing in runAction itself; it takes effect in the first frame
         // stepped afterwards. The flip x and hide rows pin this down with a check at frame 0.
         return Place::create({7, 8});
     },
     {{1, Probe::X, 7, true}, {1, Probe::Y, 8, true}}},
    {"show", [](Sprite* s) { s->setVisible(false); }, [] { return Show::create(); }, {{1, Probe::Visible, 1, true}}},
    {"hide", nullptr, [] { return Hide::create(); }, {{0, Probe::Visible, 1}, {1, Probe::Visible, 0, true}}},
    {"toggle visibility", nullptr, [] { return ToggleVisibility::create(); }, {{1, Probe::Visible, 0, true}}},
    {"zero-length move acts on the next frame",
     nullptr,
     [] {
         // With no duration there is no fraction of the way to work out, yet the action must still
         // wait for the next frame as an instant one does: x is 0 at frame 0 and 5 at frame 1.
         return MoveTo::create(0, {5, 6});
     },
     {{0, Probe::X, 0}, {1, Probe::X, 5, true}, {1, Probe::Y, 6, true}}},
    {"zero-length scale", nullptr, [] { return ScaleTo::create(0, 4); }, {{1, Probe::ScaleY, 4, true}}},
    // Eases: the curve's value at a few points, times the move's 100.
    {"back out",
     nullptr,
     [] {
         // The curve overshoots: x is already past 100 half-way, at about 108.77, and comes back.
         // An ease that clamped its value to the range 0 to 1 would not meet these rows.
         return EaseBackOut::create(MoveTo::create(1, {100, 0}));
     },
     {{15, Probe::X, 81.7410f}, {30, Probe::X, 108.76975f}, {45, Probe::X, 106.41366f}, {60, Probe::X, 100, true}}},
    {"bounce out",
     nullptr,
     [] {
         // The first stretch is 7.5625 times the square of the time: at frame 12, a fifth of the
         // way, 7.5625 * 0.04 = 0.3025, times 100 is 30.25. The checks at 30 and 45 fall in later
         // bounces.
         return EaseBounceOut::create(MoveTo::create(1, {100, 0}));
     },
     {{12, Probe::X, 30.25f},
      {15, Probe::X, 47.265625f},
      {30, Probe::X, 76.5625f},
      {45, Probe::X, 97.265625f},
      {60, Probe::X, 100, true}}},
};

class ActionValues : public EngineTest, public ::testing::WithParamInterface<ValueCase> {};

TEST_P(ActionValues, PartWayAndAtTheEnd) {
    const ValueCase& c = GetParam();
    Layer* layer = startWith();
    Sprite* s = Sprite::create("a.png");
    layer->addChild(s);
    // The starting state has to be set before the action runs, because the relative and "to"
    // actions work from the state they find.
    if (c.prepare) c.prepare(s);
    s->runAction(c.make());
    int frame = 0;
    for (const Check& check : c.checks) {
        // For a second check at the same frame this is frames(0), which has to leave the sprite
        // where it is.
        frames(check.frame - frame);
        frame = check.frame;
        float got = read(s, check.probe);
        if (check.exact) EXPECT_EQ(got, check.value) << "frame " << check.frame;
        else if (check.probe == Probe::Opacity) EXPECT_NEAR(got, check.value, 1.0f) << "frame " << check.frame;
        else EXPECT_NEAR(got, check.value, 1e-3f) << "frame " << check.frame;
    }
}

INSTANTIATE_TEST_SUITE_P(, ActionValues, ::testing::ValuesIn(kValueCases), CaseName());

// ---- frame animation

struct AnimateCase {
    const char* name;
    float delay;
    std::vector<std::string> pictures;
    bool restore;
    bool reversed;
    std::vector<std::pair<int, std::string>> shown;  // frame after the run -> picture shown
};
void PrintTo(const AnimateCase& c, std::ostream* os) { *os << c.name; }

// A delay of 0.1 s is 6 frames, so pictures change at frames 6 and 12, and the last stays once the
// action ends at 18. Neither 0.7f nor 1 / 30.0f is exact in binary, yet the change must fall on
// the whole frame: 42, 126 and 168 in one row, 2, 4, 6 and 8 in the other. With restore, two
// pictures last 12 frames, and at frame 12 the sprite has its own picture back instead of holding
// the last.
const AnimateCase kAnimateCases[] = {
    {"three pictures a tenth each",
     0.1f,
     {"f0.png", "f1.png", "f2.png"},
     false,
     false,
     {{1, "f0.png"}, {5, "f0.png"}, {6, "f1.png"}, {11, "f1.png"}, {12, "f2.png"}, {18, "f2.png"}, {30, "f2.png"}}},
    {"two frames a picture",
     1 / 30.0f,
     {"f0.png", "f1.png", "f2.png", "f3.png", "f4.png"},
     false,
     false,
     {{1, "f0.png"}, {2, "f1.png"}, {4, "f2.png"}, {5, "f2.png"}, {6, "f3.png"}, {8, "f4.png"}, {10, "f4.png"}}},
    {"seven tenths each",
     0.7f,
     {"f0.png", "f1.png", "f2.png", "f3.png", "f4.png"},
     false,
     false,
     {{41, "f0.png"}, {42, "f1.png"}, {126, "f3.png"}, {167, "f3.png"}, {168, "f4.png"}}},
    {"restores the original picture",
     0.1f,
     {"f0.png", "f1.png"},
     true,
     false,
     {{6, "f1.png"}, {11, "f1.png"}, {12, "a.png"}}},
    {"reversed",
     0.1f,
     {"f0.png", "f1.png", "f2.png"},
     false,
     true,
     {{1, "f2.png"}, {6, "f1.png"}, {12, "f0.png"}, {20, "f0.png"}}},
};

class AnimateFrames : public EngineTest, public ::testing::WithParamInterface<AnimateCase> {};

TEST_P(AnimateFrames, ShowsEachPictureOnTimeAndKeepsTheSpriteSize) {
    const AnimateCase& c = GetParam();
    Layer* layer = startWith();
    Sprite* s = Sprite::create("a.png");
    layer->addChild(s);
    Animate* animate = Animate::create(c.pictures, c.delay, c.restore);
    // The reversed row runs the action that reverse() returns, not the one it was called on.
    s->runAction(c.reversed ? animate->reverse() : animate);
    int frame = 0;
    for (const auto& [when, picture] : c.shown) {
        frames(when - frame);
        frame = when;
        EXPECT_EQ(s->getPictureName(), picture) << "frame " << when;
        // Checked with every picture, since putting a new picture on the sprite must not change
        // its content size.
        EXPECT_EQ(s->getContentSize(), Size(40, 20));
    }
}

INSTANTIATE_TEST_SUITE_P(, AnimateFrames, ::testing::ValuesIn(kAnimateCases), CaseName());

// ---- call-backs

using ActionsTest = EngineTest;

TEST_F(ActionsTest, CallBacksRunOnceOnTheNextFrameAndCallFuncNGetsTheTarget) {
    Layer* layer = startWith();
    int plain = 0;
    Node* given = nullptr;
    layer->runAction(CallFunc::create([&] { ++plain; }));
    layer->runAction(CallFuncN::create([&](Node* n) { given = n; }));
    // Still 0 here: runAction only queues the call, and the first step makes it.
    EXPECT_EQ(plain, 0);
    frames(1);
    EXPECT_EQ(plain, 1);
    EXPECT_EQ(given, layer);
    frames(5);
    EXPECT_EQ(plain, 1);
    // Finished instant actions have to be taken off the node, or they would pile up on it and
    // could run again.
    EXPECT_EQ(layer->numberOfRunningActions(), 0u);
}

// ---- clone and reverse

struct UndoCase {
    const char* name;
    std::function<FiniteTimeAction*()> make;
};
void PrintTo(const UndoCase& c, std::ostream* os) { *os << c.name; }

// Every row must have a true opposite and must change something that Pose holds, starting from a
// fresh sprite. It may last at most 0.5 s: forward and back then take 30 + 30 frames, which is all
// the test steps.
const UndoCase kUndoCases[] = {
    {"move by",
     [] {
         return MoveBy::create(0.5f, {30, -40});
     }},
    {"scale by", [] { return ScaleBy::create(0.5f, 2, 4); }},
    {"rotate by", [] { return RotateBy::create(0.5f, 135); }},
    {"jump by",
     [] {
         return JumpBy::create(0.5f, {60, 10}, 20, 2);
     }},
    {"fade out", [] { return FadeOut::create(0.5f); }},
    {"flip x", [] { return FlipX::create(true); }},
    {"hide", [] { return Hide::create(); }},
    {"sequence",
     [] {
         return Sequence::create({MoveBy::create(0.25f, {10, 0}), ScaleBy::create(0.25f, 2), Hide::create()});
     }},
    {"spawn",
     [] {
         return Spawn::create({MoveBy::create(0.5f, {10, 5}), RotateBy::create(0.25f, 90)});
     }},
    {"repeat",
     [] {
         return Repeat::create(MoveBy::create(0.1f, {5, 5}), 3);
     }},
    {"eased",
     [] {
         return EaseBounceOut::create(MoveBy::create(0.5f, {0, 80}));
     }},
};

// Everything the clone and reverse test compares. The default comparison is exact for each field;
// that suits a copy, which does the same sums as its original, but not an undo, which may leave a
// rounding error.
struct Pose {
    float x, y, sx, sy, rotation;
    int opacity;
    bool visible, flipX;
    bool operator==(const Pose&) const = default;
};
Pose poseOf(const Sprite* s) {
    return {s->getPositionX(), s->getPositionY(), s->getScaleX(), s->getScaleY(),
            s->getRotation(),  s->getOpacity(),   s->isVisible(), s->isFlipX()};
}
void PrintTo(const Pose& p, std::ostream* os) {
    *os << "(" << p.x << "," << p.y << " s" << p.sx << "," << p.sy << " r" << p.rotation << " o" << p.opacity << " v"
        << p.visible << " f" << p.flipX << ")";
}

class CloneAndReverse : public EngineTest, public ::testing::WithParamInterface<UndoCase> {};

TEST_P(CloneAndReverse, CloneActsTheSameAndReverseUndoes) {
    Layer* layer = startWith();
    Sprite* original = Sprite::create("a.png");
    Sprite* copy = Sprite::create("a.png");
    Sprite* undone = Sprite::create("a.png");
    for (Sprite* s : {original, copy, undone}) {
        s->setPosition(100, 100);
        layer->addChild(s);
    }
    FiniteTimeAction* action = GetParam().make();
    Pose start = poseOf(undone);
    // The original runs the action object itself, so the other two sprites need clones of their
    // own. The clones and the reverse are taken after this call but before any frame has been
    // stepped.
    original->runAction(action);
    copy->runAction(action->clone());
    undone->runAction(Sequence::create({action->clone(), action->reverse()}));
    frames(20);
    EXPECT_EQ(poseOf(copy), poseOf(original)) << "part-way";
    // Brings the total to 60 frames, enough for the longest rows to go forward and back on the
    // undone sprite.
    frames(40);
    EXPECT_EQ(poseOf(copy), poseOf(original));
    // Without this an action that did nothing would pass the undo checks below.
    EXPECT_NE(poseOf(original), start) << "the action changed nothing";
    Pose end = poseOf(undone);
    EXPECT_NEAR(end.x, start.x, 1e-3f);
    EXPECT_NEAR(end.y, start.y, 1e-3f);
    EXPECT_NEAR(end.sx, start.sx, 1e-5f);
    EXPECT_NEAR(end.sy, start.sy, 1e-5f);
    EXPECT_NEAR(end.rotation, start.rotation, 1e-3f);
    EXPECT_EQ(end.opacity, start.opacity);
    EXPECT_EQ(end.visible, start.visible);
    EXPECT_EQ(end.flipX, start.flipX);
}

INSTANTIATE_TEST_SUITE_P(, CloneAndReverse, ::testing::ValuesIn(kUndoCases), CaseName());

// A move or jump to a place has no undo: its reverse goes to the same place,
// whether taken before the action starts or after, and from wherever it runs.
struct AbsoluteCase {
    const char* name;
    std::function<FiniteTimeAction*()> make;
    Vec2 target;
};
// The target is written out again here and not read from the action, so the test compares with a
// separate number.
const AbsoluteCase kAbsoluteCases[] = {
    {"move to",
     [] {
         return MoveTo::create(0.5f, {200, 50});
     },
     {200, 50}},
    {"jump to",
     [] {
         return JumpTo::create(0.5f, {200, 50}, 30, 2);
     },
     {200, 50}},
};
void PrintTo(const AbsoluteCase& c, std::ostream* os) { *os << c.name; }

class AbsoluteReverse : public EngineTest, public ::testing::WithParamInterface<AbsoluteCase> {};

TEST_P(AbsoluteReverse, GoesToTheSamePlace) {
    Layer* layer = startWith();
    Sprite* original = Sprite::create("a.png");
    Sprite* early = Sprite::create("a.png");
    Sprite* late = Sprite::create("a.png");
    // Three different starts tell a place from an offset. The original moves by (100, -50); a
    // reverse that merely took this back would bring the late sprite from (300, 400) to (200, 450)
    // and not to (200, 50).
    original->setPosition(100, 100);
    early->setPosition(-40, 10);
    late->setPosition(300, 400);
    for (Sprite* s : {original, early, late}) layer->addChild(s);
    FiniteTimeAction* action = GetParam().make();
    early->runAction(action->reverse());
    original->runAction(action);
    // Ten of the action's 30 frames: it is under way and has its own start by the time the second
    // reverse is taken.
    frames(10);
    late->runAction(action->reverse());
    // The late sprite needs 30 frames of its own, so 40 more let all three arrive.
    frames(40);
    EXPECT_EQ(original->getPosition(), GetParam().target);
    EXPECT_EQ(early->getPosition(), GetParam().target) << "reverse taken before the start";
    EXPECT_EQ(late->getPosition(), GetParam().target) << "reverse taken after the start";
}

INSTANTIATE_TEST_SUITE_P(, AbsoluteReverse, ::testing::ValuesIn(kAbsoluteCases), CaseName());

}  // namespace
