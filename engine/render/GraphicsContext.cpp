/*
 * Passes the loss of a context to the active renderer, then to the shared texture cache.
 */
#include "engine/render/GraphicsContext.h"

#include "engine/assets/TextureCache.h"
#include "engine/render/Renderer.h"

namespace engine {

void GraphicsContext::restoreAfterLoss() {
    Renderer* renderer = Renderer::active();
    if (!renderer) return;
    renderer->invalidate();
    TextureCache::shared().restoreAfterContextLoss();
}

}  // namespace engine
