// Draws the scene graph's draw lists with OpenGL ES 2 in whatever context is
// current (the headless host's surfaceless one, or a window host's own SDL
// context). The design space is stretched over the viewport, x and y apart.
// GL objects are made lazily on the first draw; after the GL context was lost
// and made again, invalidate() makes the next draw start afresh (state cache,
// shader, buffers, texture pages) and upload every texture again
// (GraphicsContext.h calls it, then restores the texture cache). Pictures up to 1024 pixels
// a side and half a million pixels share texture pages (TexturePages.h), so
// sprites of different pictures in a row draw in one call; larger ones, large
// opaque ones and those the full pages have no room for have a GL texture each.
//
//   Renderer renderer;                                   // becomes the active renderer
//   Director::shared().setFrameSink([&](const DrawList& list) {
//       renderer.drawFrame(list, {width, height}, Director::shared().getWinSize());
//   });
//   ... GL context lost and created again:  GraphicsContext::restoreAfterLoss();
#pragma once

#include <cstdint>
#include <vector>

#include "engine/assets/Texture.h"
#include "engine/core/Geometry.h"
#include "engine/render/Batcher.h"
#include "engine/render/DrawCalls.h"
#include "engine/render/GlStateCache.h"
#include "engine/render/SpriteShader.h"
#include "engine/render/TextureUploader.h"
#include "engine/scene/DrawList.h"

namespace engine {

class Renderer {
public:
    // The new renderer becomes the active one.
    Renderer();
    ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    // The renderer that render targets draw with: the one made last, while it lives.
    static Renderer* active();

    // Makes the GL objects in the current context if not made yet; false (logged) on failure.
    bool init();
    // A frame into the bound framebuffer: cleared to opaque black, the list drawn over a
    // viewport of `framePixels` with the `design` space (the application's) stretched over it.
    void drawFrame(const DrawList& list, Size framePixels, Size design);
    // The list into the bound framebuffer over a `viewport`-pixel viewport showing the
    // `design` rectangle from the origin; cleared to clear black first (render targets).
    void drawInto(const DrawList& list, Size viewport, Size design);
    // The GL context is gone: forget every GL object; the next draw makes new ones.
    // Call it as soon as the new context is current, before any texture is freed.
    void invalidate();
    // Texture pages on (the default) or off (every picture a GL texture of its own, one
    // draw call per run of one picture); pictures move on their next draw.
    void setTexturePages(bool on) { textures_.setUsePages(on); }
    // Draw calls and glBindTexture calls of the last draw.
    int drawCallCount() const { return drawCalls_; }
    int textureBindCount() const { return textureBinds_; }

private:
    void draw(const DrawList& list, Size viewport, Size design, bool opaque);

    GlStateCache state_;
    SpriteShader shader_;
    TextureUploader textures_;
    // Flat colours and segments sample it; after textures_, so it is freed first.
    Texture white_;
    uint32_t vertexBuffer_ = 0;
    bool ready_ = false, failed_ = false;
    BatchedFrame frame_;
    std::vector<DrawCall> calls_;
    int drawCalls_ = 0, textureBinds_ = 0;
};

}  // namespace engine
