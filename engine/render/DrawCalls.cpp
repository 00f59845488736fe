#include "engine/render/DrawCalls.h"

#include <cmath>

namespace engine {
namespace {

constexpr BlendFunc kPremultiplied{1, 0x0303};  // ONE, ONE_MINUS_SRC_ALPHA

// Design units squared a run must cover before it is worth a call of its own to draw
// without blending: a quarter of a 1024 x 768 frame (a fixed area, whatever the design size).
constexpr float kUnblendedArea = 1024.0f * 768.0f / 4;

// Whether blending the run over anything gives the run's own colours, and it is large.
bool coversWhatIsBelow(const BatchedFrame& frame, const Batch& run, const TexturePlace& place) {
    if (!place.opaque || !(run.blend == BlendFunc::alphaBlend() || run.blend == kPremultiplied)) return false;
    float area = 0;
    for (uint32_t i = run.first; i < run.first + run.count; i += 3) {
        const RenderVertex &a = frame.vertices[i], &b = frame.vertices[i + 1], &c = frame.vertices[i + 2];
        if (a.a != 255 || b.a != 255 || c.a != 255) return false;
        area += std::fabs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) / 2;
    }
    return area >= kUnblendedArea;
}

}  // namespace

void planDrawCalls(BatchedFrame& frame, const TextureLookup& lookUp, std::vector<DrawCall>& calls) {
    calls.clear();
    for (const Batch& run : frame.batches) {
        const TexturePlace place = lookUp(run.texture);
        if (place.u0 != 0 || place.v0 != 0 || place.du != 1 || place.dv != 1)
            for (uint32_t i = run.first; i < run.first + run.count; ++i) {
                RenderVertex& v = frame.vertices[i];
                v.u = place.u0 + v.u * place.du;
                v.v = place.v0 + v.v * place.dv;
            }
        const bool blending = !coversWhatIsBelow(frame, run, place);
        DrawCall* last = calls.empty() ? nullptr : &calls.back();
        if (last && last->texture == place.name && last->blend == run.blend && last->blending == blending)
            last->count += run.count;
        else calls.push_back({place.name, run.blend, blending, run.first, run.count});
    }
}

}  // namespace engine
