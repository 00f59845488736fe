/*
 * Checks small core rules: rectangle edges, transform inverses, whole ticks per frame, reference
 * counting, scripted random numbers and trace events. Counted keeps a static count of living
 * objects, so the ownership tests see destruction directly. They share that count and the
 * autorelease pool, so each has to bring the count back to zero.
 */
#include <gtest/gtest.h>

#include "engine/core/Geometry.h"
#include "engine/core/Random.h"
#include "engine/core/Ref.h"
#include "engine/core/Ticks.h"
#include "engine/core/Trace.h"

using namespace engine;

TEST(Rect, EdgesAreInsideAndEmptyRectsHitNothing) {
    Rect r(10, 20, 30, 40);
    EXPECT_TRUE(r.containsPoint({10, 20}));
    EXPECT_TRUE(r.containsPoint({40, 60}));
    EXPECT_FALSE(r.containsPoint({40.01f, 60}));
    // The rectangles share just the corner (40, 60), since 10 + 30 = 40 and 20 + 40 = 60, and that
    // counts as a hit.
    EXPECT_TRUE(r.intersectsRect(Rect(40, 60, 10, 10)));
    EXPECT_FALSE(r.intersectsRect(Rect(40.5f, 60, 10, 10)));
    Rect empty(10, 20, 0, 0);
    // Inclusive edges alone would let a zero-sized rectangle hit its own origin, so emptiness
    // needs a check of its own.
    EXPECT_FALSE(empty.containsPoint({10, 20}));
    EXPECT_FALSE(empty.intersectsRect(r));
}

TEST(AffineTransform, SingularTransformHasNoInverse) {
    // The determinant is 0 * 1 - 0 * 0 = 0, so there is nothing to divide by.
    AffineTransform t{0, 0, 0, 1, 5, 5};
    AffineTransform inv;
    EXPECT_FALSE(t.invert(inv));
    AffineTransform s{2, 0, 0, 4, 10, 20};
    ASSERT_TRUE(s.invert(inv));
    Vec2 p = inv.apply(s.apply({3, 7}));
    EXPECT_FLOAT_EQ(p.x, 3);
    EXPECT_FLOAT_EQ(p.y, 7);
}

TEST(Ticks, SecondsRoundTripExactlyOnFrames) {
    EXPECT_EQ(ticksFromSeconds(1.0 / 60), kTicksPerFrame);
    // 0.7 has no exact binary form, yet the conversion must land on the whole tick: 0.7 * 60 = 42
    // frames.
    EXPECT_EQ(ticksFromSeconds(0.7), 42 * kTicksPerFrame);
    Ticks sum = 0;
    for (int i = 0; i < 180; ++i) sum += kTicksPerFrame;
    EXPECT_EQ(sum, ticksFromSeconds(3.0));
}

namespace {
struct Counted : Ref {
    static inline int alive = 0;
    bool ok = true;
    Counted() { ++alive; }
    ~Counted() override { --alive; }
    bool init(bool succeed) { return ok = succeed; }
    bool initWithCount(int count) { return count > 0; }
};
}  // namespace

TEST(Ref, AutoreleasedObjectsDieAtDrainUnlessRetained) {
    Counted* kept = createWithInit<Counted>(true);
    Counted* dropped = createWithInit<Counted>(true);
    ASSERT_NE(kept, nullptr);
    ASSERT_NE(dropped, nullptr);
    kept->retain();
    EXPECT_EQ(Counted::alive, 2);
    AutoreleasePool::shared().drain();
    EXPECT_EQ(Counted::alive, 1);
    kept->release();
    EXPECT_EQ(Counted::alive, 0);
    // A failed init destroys the object at once; no drain is needed before the count is back at
    // zero.
    EXPECT_EQ(createWithInit<Counted>(false), nullptr);
    EXPECT_EQ(Counted::alive, 0);
}

// The form with a named init (sprites, items, particle systems, skeletons):
// a failed init destroys the object and gives null, a good one is autoreleased.
TEST(Ref, NamedInitFailureGivesNullAndDestroysTheObject) {
    size_t pooled = AutoreleasePool::shared().size();
    EXPECT_EQ(createWithInit<Counted>(&Counted::initWithCount, 0), nullptr);
    EXPECT_EQ(Counted::alive, 0);
    EXPECT_EQ(AutoreleasePool::shared().size(), pooled);
    Counted* made = createWithInit<Counted>(&Counted::initWithCount, 2);
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(AutoreleasePool::shared().size(), pooled + 1);
    AutoreleasePool::shared().drain();
    EXPECT_EQ(Counted::alive, 0);
}

TEST(RandomSource, QueuedValuesComeFirstThenTheSeededStreamRepeats) {
    RandomSource r;
    r.seed(7);
    uint32_t a = r.next();
    r.seed(7);
    r.queue({3, 9});
    EXPECT_EQ(r.next(), 3u);
    EXPECT_EQ(r.next(), 9u);
    // Queued values do not use up the seeded stream, which still starts at its first number.
    EXPECT_EQ(r.next(), a);
}

TEST(Trace, RecorderSeesEventsWithKindAndTime) {
    TraceRecorder rec;
    Trace::shared().emit("effect", {{"file", "a.mp3"}, {"id", 1}});
    auto events = rec.ofKind("effect");
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0]["file"], "a.mp3");
    EXPECT_TRUE(events[0].contains("t"));
}
