#include "host/common/RendererHooks.h"

#include "engine/render/Renderer.h"
#include "engine/runtime/GraphicsContext.h"

namespace hosts {

// The renderer rebuilds everything from one invalidation: its state cache, its
// shader and buffers, and every texture on next use. The other two steps have
// nothing left to do.
RendererHooks::RendererHooks(engine::Renderer& renderer) {
    engine::GraphicsContext::setHooks({.invalidateStateCache = [&renderer] { renderer.invalidate(); },
                                       .reloadDefaultShaders = nullptr,
                                       .reinitPrimitiveDrawing = nullptr});
}

RendererHooks::~RendererHooks() { engine::GraphicsContext::setHooks({}); }

}  // namespace hosts
