// Batching: consecutive quads with one texture and one blend mode make one
// draw call; any change of either starts another. Read from the batches the
// renderer builds and from the draw calls it made.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "engine/render/Batcher.h"
#include "render_fixture.h"

using namespace engine;
using namespace render_fixture;

namespace {

// A 10 x 10 quad, with corner 0 left at its default. It needs a real area, so that only its
// texture or blend mode decides what the batcher does with it.
DrawQuad quadOf(const Texture* texture, BlendFunc blend = BlendFunc::alphaBlend()) {
    DrawQuad q;
    q.texture = texture;
    q.blend = blend;
    q.corners[1].position = {10, 0};
    q.corners[2].position = {0, 10};
    q.corners[3].position = {10, 10};
    return q;
}

DrawSegment segmentOf(float radius) { return {{0, 0}, {50, 0}, radius, {1, 1, 1, 1}}; }

}  // namespace

TEST_F(RenderTest, SpritesOfOneTextureDrawInOneCallAndAlternatingOnesEachInTheirOwn) {
    struct Case {
        const char* name;
        int textures;
        int expectedCalls;
    };
    // Alternating pictures change the texture at every sprite, so 100 sprites need 100 calls. The
    // sprites are 4 wide and 10 apart and never overlap, yet the draw order is kept and not
    // regrouped by texture.
    const Case cases[] = {{"one texture", 1, 1}, {"two textures alternating", 2, 100}};
    addPicture("a.png", solid(kRed, 4, 4));
    addPicture("b.png", solid(kGreen, 4, 4));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Without this the sprites of the case before would be drawn and counted as well.
        root()->removeAllChildren();
        for (int i = 0; i < 100; ++i)
            sprite(i % c.textures == 0 ? "a.png" : "b.png", {10.0f * static_cast<float>(i % 100), 300});
        frame();
        EXPECT_EQ(renderer_->drawCallCount(), c.expectedCalls);
    }
}

TEST(Batcher, RunsBreakOnTextureOrBlendChangeAndDropWhatDrawsNothing) {
    // The references keep the textures alive while the expected runs compare against their plain
    // pointers.
    RefPtr<Texture> a(solid(kRed)), b(solid(kGreen)), empty(Texture::createWithPixels(0, 0, {}));
    // Vertices, not triangles: a quad is two triangles, and a segment is a quad plus two round
    // caps of kCapTriangles triangles each.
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
    const Case cases[] = {
        {"same texture", [&](DrawList& l) { l.addQuad(quadOf(a.get())); l.addQuad(quadOf(a.get())); },
         {{a.get(), 2 * quad}}},
        {"texture change", [&](DrawList& l) { l.addQuad(quadOf(a.get())); l.addQuad(quadOf(b.get())); },
         {{a.get(), quad}, {b.get(), quad}}},
        {"blend change",
         [&](DrawList& l) { l.addQuad(quadOf(a.get())); l.addQuad(quadOf(a.get(), BlendFunc::additive())); },
         {{a.get(), quad}, {a.get(), quad}}},
        {"back to the first texture",
         [&](DrawList& l) { l.addQuad(quadOf(a.get())); l.addQuad(quadOf(b.get())); l.addQuad(quadOf(a.get())); },
         {{a.get(), quad}, {b.get(), quad}, {a.get(), quad}}},
        {"flat colour and segments share the white texture",
         [&](DrawList& l) { l.addQuad(quadOf(nullptr)); l.addSegment(segmentOf(3)); },
         {{nullptr, static_cast<uint32_t>(quad + segment)}}},
        {"empty picture and zero radius draw nothing",
         [&](DrawList& l) {
             // The two items that draw nothing stand between quads of one texture. They must add
             // no vertices and must not split the run, so one batch of 12 remains.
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
        // Stops the test on a mismatch, because the loop below indexes the batches by run.
        ASSERT_EQ(built.batches.size(), c.runs.size());
        // Running total of vertices: each batch must start where the one before ended, and
        // together they must cover the whole buffer. For a, b, a the starts are 0, 6 and 12, and
        // the size is 18.
        uint32_t first = 0;
        for (size_t i = 0; i < c.runs.size(); ++i) {
            EXPECT_EQ(built.batches[i].texture, c.runs[i].texture) << "run " << i;
            EXPECT_EQ(built.batches[i].first, first) << "run " << i;
            EXPECT_EQ(built.batches[i].count, c.runs[i].vertices) << "run " << i;
            first += c.runs[i].vertices;
        }
        EXPECT_EQ(built.vertices.size(), first);
    }
    // This test has no fixture, so it empties the autorelease pool itself.
    AutoreleasePool::shared().drain();
}
