// The GL state the renderer last set (program, bound texture, blending on or
// off and its factors, vertex buffer), so a frame sets each only when it changes. It forgets
// everything at the start of each frame and when the context is lost, since
// other code (a window host, a render target) may have changed GL state since.
// It counts the texture binds that reached GL.
#pragma once

#include <cstdint>

#include "engine/scene/DrawList.h"

namespace engine {

class GlStateCache {
public:
    // Forgets what was set: the next request of each state reaches GL.
    void invalidate();
    void useProgram(uint32_t program);
    void bindTexture(uint32_t texture);
    void blending(bool on);
    void blendFunc(BlendFunc blend);
    void bindArrayBuffer(uint32_t buffer);

    // glBindTexture calls made since the count was last reset.
    int textureBinds() const { return textureBinds_; }
    void resetTextureBinds() { textureBinds_ = 0; }

private:
    static constexpr uint32_t kUnknown = 0xFFFFFFFFu;
    uint32_t program_ = kUnknown, texture_ = kUnknown, buffer_ = kUnknown, blending_ = kUnknown;
    BlendFunc blend_{kUnknown, kUnknown};
    int textureBinds_ = 0;
};

}  // namespace engine
