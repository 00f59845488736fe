// Turns a draw list into what GL draws: one vertex array of triangles and the
// runs of it that share a texture and a blend mode, one draw call each.
// Consecutive quads of the same texture and blend mode join one run; flat
// colours and segments draw with the white texture (null here) and join runs
// of their own. A segment becomes a capsule: a band of its radius either side
// with round ends. No GL here, so tests read the batches directly.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/scene/DrawList.h"

namespace engine {

struct RenderVertex {
    float x, y;  // design units
    float u, v;
    uint8_t r, g, b, a;
};

struct Batch {
    const Texture* texture = nullptr;  // null: the white texture
    BlendFunc blend;
    uint32_t first = 0, count = 0;  // vertices
};

struct BatchedFrame {
    std::vector<RenderVertex> vertices;
    std::vector<Batch> batches;
};

// Triangles per round end of a segment.
inline constexpr int kCapTriangles = 8;

// Fills `out` (cleared first) from the list, in drawing order. Quads with an empty
// texture and segments of no radius add nothing.
void buildBatches(const DrawList& list, BatchedFrame& out);

}  // namespace engine
