#include "engine/render/Batcher.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/assets/Texture.h"

namespace engine {
namespace {

struct Rgba {
    uint8_t r, g, b, a;
};

uint8_t channel(float value) { return static_cast<uint8_t>(std::lround(std::clamp(value, 0.0f, 1.0f) * 255.0f)); }

Rgba toRgba(const Color4F& c) { return {channel(c.r), channel(c.g), channel(c.b), channel(c.a)}; }

// Starts a new run unless the last one has the same texture and blend mode.
void useRun(BatchedFrame& out, const Texture* texture, BlendFunc blend) {
    if (!out.batches.empty()) {
        const Batch& last = out.batches.back();
        if (last.texture == texture && last.blend == blend) return;
    }
    out.batches.push_back({texture, blend, static_cast<uint32_t>(out.vertices.size()), 0});
}

void addVertex(BatchedFrame& out, Vec2 p, Vec2 uv, Rgba c) {
    out.vertices.push_back({p.x, p.y, uv.x, uv.y, c.r, c.g, c.b, c.a});
    ++out.batches.back().count;
}

void addQuad(BatchedFrame& out, const DrawQuad& q) {
    if (q.texture && q.texture->empty()) return;
    useRun(out, q.texture, q.blend);
    const Rgba c = toRgba(q.color);
    // Corners bottom-left, bottom-right, top-left, top-right: two triangles.
    for (int i : {0, 1, 2, 2, 1, 3}) addVertex(out, q.corners[i].position, q.corners[i].uv, c);
}

void addSegment(BatchedFrame& out, const DrawSegment& s) {
    if (!(s.radius > 0)) return;
    useRun(out, nullptr, BlendFunc::alphaBlend());
    const Rgba c = toRgba(s.color);
    const Vec2 uv(0.5f, 0.5f);
    Vec2 along = s.to - s.from;
    float length = along.length();
    along = length > 0 ? along * (1.0f / length) : Vec2(1, 0);
    const Vec2 side(-along.y * s.radius, along.x * s.radius);
    // The band between the two ends.
    const Vec2 band[4] = {s.from - side, s.to - side, s.from + side, s.to + side};
    for (int i : {0, 1, 2, 2, 1, 3}) addVertex(out, band[i], uv, c);
    // A half disc at each end, as a fan around the end point, turning from +side to -side.
    const float step = std::numbers::pi_v<float> / kCapTriangles;
    for (int end = 0; end < 2; ++end) {
        const Vec2 centre = end == 0 ? s.to : s.from;
        const float base = std::atan2(end == 0 ? side.y : -side.y, end == 0 ? side.x : -side.x);
        for (int k = 0; k < kCapTriangles; ++k) {
            // Clockwise from the side vector through the outward direction.
            float a0 = base - step * static_cast<float>(k), a1 = a0 - step;
            addVertex(out, centre, uv, c);
            addVertex(out, centre + Vec2(std::cos(a0), std::sin(a0)) * s.radius, uv, c);
            addVertex(out, centre + Vec2(std::cos(a1), std::sin(a1)) * s.radius, uv, c);
        }
    }
}

}  // namespace

void buildBatches(const DrawList& list, BatchedFrame& out) {
    out.vertices.clear();
    out.batches.clear();
    for (const DrawCommand& command : list.commands()) {
        if (command.kind == DrawCommand::Kind::Quad) addQuad(out, command.quad);
        else addSegment(out, command.segment);
    }
}

}  // namespace engine
