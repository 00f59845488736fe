// Batching: consecutive quads with one texture and one blend mode make one
// run, and consecutive runs on one GL texture (a texture page, or a picture
// of its own) with one blend mode make one draw call; any change of either
// starts another. Read from the runs and calls the renderer builds and from
// the draw calls it made.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <vector>

#include "engine/render/Batcher.h"
#include "engine/render/DrawCalls.h"
#include "render_fixture.h"

using namespace engine;
using namespace render_fixture;

namespace {

// A 10 x 10 quad with the whole texture on it. Corner 0 is left at its default, the origin with uv
// (0, 0). Corner 3 lies opposite it, and corners 1 and 2 are the ends along x and y.
DrawQuad quadOf(const Texture* texture, BlendFunc blend = BlendFunc::alphaBlend()) {
    DrawQuad q;
    q.texture = texture;
    q.blend = blend;
    q.corners[1] = {{10, 0}, {1, 0}};
    q.corners[2] = {{0, 10}, {0, 1}};
    q.corners[3] = {{10, 10}, {1, 1}};
    return q;
}

// A segment 50 long in plain white. Radius 0 gives one that should draw nothing.
DrawSegment segmentOf(float radius) { return {{0, 0}, {50, 0}, radius, {1, 1, 1, 1}}; }

}  // namespace

TEST_F(RenderTest, SpritesOfOneTextureOrOnePageDrawInOneCallAndAlternatingOnesAloneEachInTheirOwn) {
    struct Case {
        const char* name;
        bool pages;
        const char* second;  // the picture of every other sprite
        int expectedCalls;
    };
    // Without pages a.png and b.png are separate GL textures, so 100 alternating sprites change
    // texture at each step and need 100 calls. On a shared page the same sprites need one. The
    // picture 1025 wide doesn't fit a page, so it breaks the calls even with pages on.
    const Case cases[] = {
        {"one texture", true, "a.png", 1},
        {"one texture, no pages", false, "a.png", 1},
        {"two textures alternating, no pages", false, "b.png", 100},
        {"two textures alternating on one page", true, "b.png", 1},
        {"a picture too large for a page alternating with a small one", true, "large.png", 100},
    };
    addPicture("a.png", solid(kRed, 4, 4));
    addPicture("b.png", solid(kGreen, 4, 4));
    addPicture("large.png", solid(kBlue, 1025, 4));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        renderer_->setTexturePages(c.pages);
        // The sprites of the previous case have to go, or they would add to the calls counted
        // here.
        root()->removeAllChildren();
        for (int i = 0; i < 100; ++i)
            sprite(i % 2 == 0 ? "a.png" : c.second, {10.0f * static_cast<float>(i % 100), 300});
        // The first frame may also upload pictures, so it is used for the draw calls alone, and
        // the binds are counted in the frame after it.
        frame();
        EXPECT_EQ(renderer_->drawCallCount(), c.expectedCalls);
        // Once uploaded, each GL texture is bound once per call it starts.
        frame();
        EXPECT_EQ(renderer_->textureBindCount(), c.expectedCalls);
    }
}

TEST(Batcher, RunsBreakOnTextureOrBlendChangeAndDropWhatDrawsNothing) {
    RefPtr<Texture> a(solid(kRed)), b(solid(kGreen)), empty(Texture::createWithPixels(0, 0, {}));
    // Expected vertex counts: a quad is two triangles, so 6. A segment has 6 for its body plus two
    // caps of kCapTriangles triangles with 3 vertices each.
    const int quad = 6, segment = 6 + 2 * 3 * kCapTriangles;
    struct Run {
        const Texture* texture;
        uint32_t vertices;
    };
    struct Case {
        const char* name;
        std::function<void(DrawList&)> fill;
        std::vector<Run> runs;
    };
    // A run depends on its neighbours: going from a to b and back to a gives three runs, because
    // merging the two a runs would change the drawing order. Items that draw nothing leave no
    // trace, so the two quads around them still join into one run of 12 vertices.
    const Case cases[] = {
        {"same texture",
         [&](DrawList& l) {
             l.addQuad(quadOf(a.get()));
             l.addQuad(quadOf(a.get()));
         },
         {{a.get(), 2 * quad}}},
        {"texture change",
         [&](DrawList& l) {
             l.addQuad(quadOf(a.get()));
             l.addQuad(quadOf(b.get()));
         },
         {{a.get(), quad}, {b.get(), quad}}},
        {"blend change",
         [&](DrawList& l) {
             l.addQuad(quadOf(a.get()));
             l.addQuad(quadOf(a.get(), BlendFunc::additive()));
         },
         {{a.get(), quad}, {a.get(), quad}}},
        {"back to the first texture",
         [&](DrawList& l) {
             l.addQuad(quadOf(a.get()));
             l.addQuad(quadOf(b.get()));
             l.addQuad(quadOf(a.get()));
         },
         {{a.get(), quad}, {b.get(), quad}, {a.get(), quad}}},
        {"flat colour and segments share the white texture",
         [&](DrawList& l) {
             l.addQuad(quadOf(nullptr));
             l.addSegment(segmentOf(3));
         },
         {{nullptr, static_cast<uint32_t>(quad + segment)}}},
        {"empty picture and zero radius draw nothing",
         [&](DrawList& l) {
             l.addQuad(quadOf(a.get()));
             l.addQuad(quadOf(empty.get()));
             l.addSegment(segmentOf(0));
             l.addQuad(quadOf(a.get()));
         },
         {{a.get(), 2 * quad}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DrawList list;
        c.fill(list);
        BatchedFrame built;
        buildBatches(list, built);
        ASSERT_EQ(built.batches.size(), c.runs.size());
        // Adds up the counts so far. Each run must start where the one before it ended, with no
        // gap or overlap.
        uint32_t first = 0;
        for (size_t i = 0; i < c.runs.size(); ++i) {
            EXPECT_EQ(built.batches[i].texture, c.runs[i].texture) << "run " << i;
            EXPECT_EQ(built.batches[i].first, first) << "run " << i;
            EXPECT_EQ(built.batches[i].count, c.runs[i].vertices) << "run " << i;
            first += c.runs[i].vertices;
        }
        // The total must match too, so a dropped quad or segment may not leave vertices behind.
        EXPECT_EQ(built.vertices.size(), first);
    }
    // No engine fixture surrounds this test, so it empties the autorelease pool itself.
    AutoreleasePool::shared().drain();
}

TEST(DrawCalls, RunsOnOneGlTextureWithOneBlendJoinAndTheirUvsMapIntoTheirPlace) {
    RefPtr<Texture> a(solid(kRed)), b(solid(kGreen)), c(solid(kBlue));
    // a and b on one page (name 5), c alone (name 9), the white texture on the page too.
    const std::map<const Texture*, TexturePlace> places = {{a.get(), {5, 0.5f, 0.25f, 0.125f, 0.0625f}},
                                                           {b.get(), {5, 0, 0, 0.25f, 0.25f}},
                                                           {c.get(), {9}},
                                                           {nullptr, {5, 0.75f, 0.75f, 0, 0}}};
    DrawList list;
    list.addQuad(quadOf(a.get()));
    list.addQuad(quadOf(b.get()));
    list.addQuad(quadOf(nullptr));
    list.addQuad(quadOf(b.get(), BlendFunc::additive()));
    list.addQuad(quadOf(c.get(), BlendFunc::additive()));
    list.addQuad(quadOf(a.get()));
    BatchedFrame built;
    buildBatches(list, built);
    // Records the lookups to show that there is one per run, in drawing order. Textures a and b
    // are asked for twice, since their runs are not neighbours.
    std::vector<const Texture*> lookedUp;
    std::vector<DrawCall> calls;
    planDrawCalls(
        built,
        [&](const Texture* t) {
            lookedUp.push_back(t);
            return places.at(t);
        },
        calls);
    EXPECT_EQ(lookedUp, (std::vector<const Texture*>{a.get(), b.get(), nullptr, b.get(), c.get(), a.get()}));
    struct Expected {
        uint32_t texture;
        BlendFunc blend;
        uint32_t first, count;
    };
    // The first three quads share page 5 and alpha blending, so they join into 18 vertices. Then
    // the blend changes, then the texture, then both. The last quad matches the first call but
    // isn't next to it, so it gets a call of its own.
    const Expected expected[] = {{5, BlendFunc::alphaBlend(), 0, 18},
                                 {5, BlendFunc::additive(), 18, 6},
                                 {9, BlendFunc::additive(), 24, 6},
                                 {5, BlendFunc::alphaBlend(), 30, 6}};
    ASSERT_EQ(calls.size(), std::size(expected));
    for (size_t i = 0; i < calls.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(calls[i].texture, expected[i].texture);
        EXPECT_EQ(calls[i].blend, expected[i].blend);
        EXPECT_EQ(calls[i].first, expected[i].first);
        EXPECT_EQ(calls[i].count, expected[i].count);
    }
    // A quad's six vertices: corners 0, 1, 2, 2, 1, 3; corner 0 has uv (0, 0), corner 3 (1, 1).
    auto uvOf = [&](size_t vertex) { return Vec2(built.vertices[vertex].u, built.vertices[vertex].v); };
    EXPECT_EQ(uvOf(0), Vec2(0.5f, 0.25f)) << "a's (0, 0) at its place's corner";
    EXPECT_EQ(uvOf(5), Vec2(0.5f + 0.125f, 0.25f + 0.0625f)) << "a's (1, 1) at the opposite corner";
    EXPECT_EQ(uvOf(11), Vec2(0.25f, 0.25f)) << "b's (1, 1)";
    // The white place has no width or height, so all corners of a flat coloured quad land on the
    // same point of the page.
    EXPECT_EQ(uvOf(12), Vec2(0.75f, 0.75f)) << "the white texture";
    EXPECT_EQ(uvOf(29), Vec2(1, 1)) << "c has a texture of its own: uvs as they were";
    AutoreleasePool::shared().drain();
}

TEST(DrawCalls, OnlyALargeRunThatCoversWhatIsBelowDrawsWithoutBlending) {
    RefPtr<Texture> picture(solid(kRed));
    // Builds a square with the given side from the origin. The alpha goes into the quad's colour,
    // apart from any alpha in the picture.
    auto quad = [&](float side, float alpha, BlendFunc blend) {
        DrawQuad q = quadOf(picture.get(), blend);
        q.corners[1].position = {side, 0};
        q.corners[2].position = {0, side};
        q.corners[3].position = {side, side};
        q.color.a = alpha;
        return q;
    };
    struct Case {
        const char* name;
        bool opaquePicture;
        DrawQuad quad;
        bool blending;
    };
    // A quarter of the window is 196608 square units. A side of 500 covers 250000 and is over it,
    // while 300 covers 90000 and stays below.
    const float large = 500, small = 300;  // a quarter of 1024 x 768 is 443 squared
    // The last four cases differ from the first in one property each: the picture's opacity, the
    // colour's alpha, the blend mode or the size. Any one of them is enough to keep blending on,
    // and an alpha of 0.99 already counts as faded.
    const Case cases[] = {
        {"opaque, large, alpha blend", true, quad(large, 1, BlendFunc::alphaBlend()), false},
        {"opaque, large, premultiplied", true, quad(large, 1, {1, 0x0303}), false},
        {"picture with some alpha", false, quad(large, 1, BlendFunc::alphaBlend()), true},
        {"faded", true, quad(large, 0.99f, BlendFunc::alphaBlend()), true},
        {"additive adds to what is below", true, quad(large, 1, BlendFunc::additive()), true},
        {"too small to be worth a call of its own", true, quad(small, 1, BlendFunc::alphaBlend()), true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DrawList list;
        list.addQuad(c.quad);
        BatchedFrame built;
        buildBatches(list, built);
        std::vector<DrawCall> calls;
        // Whether the picture is opaque comes from the place that the lookup returns. That lets
        // the same red texture stand for both kinds of picture.
        planDrawCalls(
            built, [&](const Texture*) { return TexturePlace{3, 0, 0, 1, 1, c.opaquePicture}; }, calls);
        ASSERT_EQ(calls.size(), 1u);
        EXPECT_EQ(calls[0].blending, c.blending);
    }
    AutoreleasePool::shared().drain();
}
