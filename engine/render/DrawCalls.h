// Joins the batcher's runs into draw calls: each run's texture is looked up
// (where its pixels are: a GL texture of its own, or a place on a shared
// page), its vertices' uvs are mapped into that place, and consecutive runs
// on the same GL texture with the same blend mode become one call. Drawing
// order stays as it was: a call covers consecutive runs only, and a blend
// change still ends one. A large run that covers what is below it whole (a
// texture with full alpha everywhere, drawn at full opacity, with alpha or
// premultiplied blending; a background, say) draws with blending off: the
// same pixels, less work for the rasterizer. No GL here; the look-up is the
// caller's.
//
//   buildBatches(list, frame);
//   planDrawCalls(frame, [&](const Texture* t) { return uploader.prepare(*t, state); }, calls);
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/render/Batcher.h"
#include "engine/render/TexturePlace.h"

namespace engine {

struct DrawCall {
    uint32_t texture = 0;  // GL name
    BlendFunc blend;
    bool blending = true;
    uint32_t first = 0, count = 0;  // vertices
};

using TextureLookup = std::function<TexturePlace(const Texture*)>;

// Fills `calls` (cleared first), looking each run's texture up once, in order.
void planDrawCalls(BatchedFrame& frame, const TextureLookup& lookUp, std::vector<DrawCall>& calls);

}  // namespace engine
