#include "engine/render/DrawCalls.h"

namespace engine {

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
        if (!calls.empty() && calls.back().texture == place.name && calls.back().blend == run.blend)
            calls.back().count += run.count;
        else
            calls.push_back({place.name, run.blend, run.first, run.count});
    }
}

}  // namespace engine
