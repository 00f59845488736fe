/*
 * Compares each request with the remembered value and calls GL only when they differ, so a change
 * made elsewhere goes unnoticed until invalidate().
 */
#include "engine/render/GlStateCache.h"

#include <GLES2/gl2.h>

namespace engine {

void GlStateCache::invalidate() {
    program_ = texture_ = buffer_ = blending_ = kUnknown;
    blend_ = {kUnknown, kUnknown};
}

void GlStateCache::useProgram(uint32_t program) {
    if (program == program_) return;
    program_ = program;
    glUseProgram(program);
}

void GlStateCache::bindTexture(uint32_t texture) {
    if (texture == texture_) return;
    texture_ = texture;
    // Unit 0 is selected with each bind that goes through, so the remembered name belongs to that
    // unit.
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, texture);
    ++textureBinds_;
}

void GlStateCache::blending(bool on) {
    // Neither 0 nor 1 equals kUnknown, so the first request after invalidate() goes through.
    if (blending_ == static_cast<uint32_t>(on)) return;
    blending_ = on;
    if (on) glEnable(GL_BLEND);
    else glDisable(GL_BLEND);
}

void GlStateCache::blendFunc(BlendFunc blend) {
    if (blend == blend_) return;
    blend_ = blend;
    glBlendFunc(blend.src, blend.dst);
}

void GlStateCache::bindArrayBuffer(uint32_t buffer) {
    if (buffer == buffer_) return;
    buffer_ = buffer;
    glBindBuffer(GL_ARRAY_BUFFER, buffer);
}

}  // namespace engine
