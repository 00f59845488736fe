/*
 * Draws a list by setting up GL on first use, turning the list into batches, uploading all
 * vertices at once and issuing one draw call per batch. Frames and off-screen targets share the
 * same path and differ only in the alpha of the clear colour. Two flags record whether setup
 * succeeded or failed, and invalidate() resets both so that the next draw sets up again. The
 * renderer constructed last is the active one.
 */
#include "engine/render/Renderer.h"

#include <GLES2/gl2.h>

#include <cstddef>

#include "engine/assets/Texture.h"
#include "engine/assets/TextureCache.h"
#include "engine/core/Log.h"
#include "engine/services/NotificationCenter.h"

namespace engine {
namespace {

Renderer*& activeRenderer() {
    static Renderer* renderer = nullptr;
    return renderer;
}

// The factors from GL_SRC_COLOR to GL_SRC_ALPHA_SATURATE have the consecutive values 0x0300 to
// 0x0308, so a range test covers them; zero and one lie outside it.
bool isBlendFactor(uint32_t f) { return f == GL_ZERO || f == GL_ONE || (f >= GL_SRC_COLOR && f <= GL_SRC_ALPHA_SATURATE); }

// Factors GL would refuse (a particle file can say anything) draw with normal alpha blending.
BlendFunc checkedBlend(BlendFunc b) {
    return isBlendFactor(b.src) && isBlendFactor(b.dst) ? b : BlendFunc::alphaBlend();
}

}  // namespace

Renderer::Renderer() {
    activeRenderer() = this;
    // The id is kept for the destructor: without removal, each renderer ever made would leave one
    // more reload behind for the same event.
    foregroundObserver_ = NotificationCenter::shared().addObserver(
        "event_come_to_foreground", [](const std::string&) { TextureCache::shared().reloadAll(); });
}

Renderer::~Renderer() {
    NotificationCenter::shared().removeObserver(foregroundObserver_);
    // After invalidate() this is false, so no ids of a lost context are deleted.
    if (ready_) {
        shader_.destroy();
        glDeleteBuffers(1, &vertexBuffer_);
        glDeleteTextures(1, &whiteTexture_);
    }
    textures_.stop();
    // A newer renderer may have taken the slot, and it must stay active.
    if (activeRenderer() == this) activeRenderer() = nullptr;
}

Renderer* Renderer::active() { return activeRenderer(); }

bool Renderer::init() {
    if (ready_) return true;
    // A failed shader build is not tried again on every frame, only after invalidate().
    if (failed_) return false;
    if (!shader_.build()) {
        failed_ = true;
        return false;
    }
    state_.invalidate();
    textures_.start();
    glGenBuffers(1, &vertexBuffer_);
    glGenTextures(1, &whiteTexture_);
    // The texture calls below act on whatever is bound, so the white texture is bound first.
    state_.bindTexture(whiteTexture_);
    const uint8_t white[4] = {255, 255, 255, 255};
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, white);
    ready_ = true;
    return true;
}

// The ids are zeroed without glDelete calls: once the context is lost they name nothing, or
// something else in a new one.
void Renderer::invalidate() {
    shader_.forget();
    textures_.stop();
    state_.invalidate();
    vertexBuffer_ = whiteTexture_ = 0;
    ready_ = failed_ = false;
}

void Renderer::drawFrame(const DrawList& list, Size framePixels, Size design) {
    draw(list, framePixels, design, true);
}

void Renderer::drawInto(const DrawList& list, Size viewport, Size design) { draw(list, viewport, design, false); }

void Renderer::bindTextureOf(const Batch& batch) {
    if (batch.texture) textures_.prepare(*batch.texture, state_);
    else state_.bindTexture(whiteTexture_);
}

void Renderer::draw(const DrawList& list, Size viewport, Size design, bool opaque) {
    // Reset before any early return, so a draw that stops early counts zero calls.
    drawCalls_ = 0;
    if (!init()) return;
    // Other code may have touched GL since the last draw: set every state this needs.
    state_.invalidate();
    glViewport(0, 0, static_cast<GLsizei>(viewport.width), static_cast<GLsizei>(viewport.height));
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_STENCIL_TEST);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glClearColor(0, 0, 0, opaque ? 1.0f : 0.0f);
    glClear(GL_COLOR_BUFFER_BIT);
    // Checked after the clear, so an empty design size still gives a cleared target, and before
    // the divisions by it below.
    if (design.width <= 0 || design.height <= 0) return;

    buildBatches(list, frame_);
    if (!frame_.vertices.empty()) {
        state_.useProgram(shader_.program);
        // Clip space is 2 units across, so in a design 1024 wide each unit counts 2/1024 and 512
        // units make 1.
        glUniform2f(shader_.designScale, 2.0f / design.width, 2.0f / design.height);
        glUniform1i(shader_.sampler, 0);
        // Must be bound before the upload and the attribute pointers: both refer to the bound
        // buffer, and the pointers are byte offsets into it.
        state_.bindArrayBuffer(vertexBuffer_);
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(frame_.vertices.size() * sizeof(RenderVertex)),
                     frame_.vertices.data(), GL_STREAM_DRAW);
        const GLsizei stride = sizeof(RenderVertex);
        glEnableVertexAttribArray(shader_.position);
        glEnableVertexAttribArray(shader_.uv);
        glEnableVertexAttribArray(shader_.color);
        glVertexAttribPointer(shader_.position, 2, GL_FLOAT, GL_FALSE, stride,
                              reinterpret_cast<const void*>(offsetof(RenderVertex, x)));
        glVertexAttribPointer(shader_.uv, 2, GL_FLOAT, GL_FALSE, stride,
                              reinterpret_cast<const void*>(offsetof(RenderVertex, u)));
        // GL_TRUE scales the bytes to 0..1, so 255 reaches the shader as 1.0 and 51 as 0.2.
        glVertexAttribPointer(shader_.color, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride,
                              reinterpret_cast<const void*>(offsetof(RenderVertex, r)));
        glEnable(GL_BLEND);
        for (const Batch& batch : frame_.batches) {
            bindTextureOf(batch);
            state_.blendFunc(checkedBlend(batch.blend));
            glDrawArrays(GL_TRIANGLES, static_cast<GLint>(batch.first), static_cast<GLsizei>(batch.count));
            ++drawCalls_;
        }
        // Left enabled, these arrays would still be read by later draw calls of other code in this
        // context.
        glDisableVertexAttribArray(shader_.position);
        glDisableVertexAttribArray(shader_.uv);
        glDisableVertexAttribArray(shader_.color);
    }
}

}  // namespace engine
