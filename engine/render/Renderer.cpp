/*
 * Turns a draw list into GL calls: the list is batched into one vertex array, textures are placed
 * on the GPU, and the planned calls then draw ranges of that array. Both public draws share one
 * routine and differ only in the alpha they clear to. That routine calls init() first, so a draw
 * after invalidate() rebuilds what was forgotten.
 */
#include "engine/render/Renderer.h"

#include <GLES2/gl2.h>

#include <cstddef>

#include "engine/assets/Texture.h"
#include "engine/core/Log.h"

namespace engine {
namespace {

Renderer*& activeRenderer() {
    static Renderer* renderer = nullptr;
    return renderer;
}

bool isBlendFactor(uint32_t f) {
    // GL numbers the factors from GL_SRC_COLOR to GL_SRC_ALPHA_SATURATE consecutively, 0x0300 to
    // 0x0308, so one range test covers them: 0x0302 (GL_SRC_ALPHA) passes, 2 does not. The
    // constant-colour factors lie outside the range and count as refused.
    return f == GL_ZERO || f == GL_ONE || (f >= GL_SRC_COLOR && f <= GL_SRC_ALPHA_SATURATE);
}

// Factors GL would refuse (a particle file can say anything) draw with normal alpha blending.
BlendFunc checkedBlend(BlendFunc b) {
    // One bad factor replaces the whole pair, so a given source is never mixed with a substituted
    // destination.
    return isBlendFactor(b.src) && isBlendFactor(b.dst) ? b : BlendFunc::alphaBlend();
}

}  // namespace

Renderer::Renderer() {
    white_.init(1, 1, {255, 255, 255, 255});
    activeRenderer() = this;
}

Renderer::~Renderer() {
    // After invalidate() ready_ is false, so names of a lost context are not deleted; when it is
    // true, their context must be current here.
    if (ready_) {
        shader_.destroy();
        glDeleteBuffers(1, &vertexBuffer_);
    }
    // The white texture and then the uploader (with its pages) go as members, in that order.
    if (activeRenderer() == this) activeRenderer() = nullptr;
}

Renderer* Renderer::active() { return activeRenderer(); }

bool Renderer::init() {
    if (ready_) return true;
    // A failed shader build is remembered, so later draws do not compile again; invalidate()
    // clears the mark.
    if (failed_) return false;
    if (!shader_.build()) {
        failed_ = true;
        return false;
    }
    state_.invalidate();
    textures_.start();
    glGenBuffers(1, &vertexBuffer_);
    ready_ = true;
    return true;
}

void Renderer::invalidate() {
    // Names are dropped without GL deletes, because the new context may have given the same
    // numbers to other objects.
    shader_.forget();
    textures_.stop();
    state_.invalidate();
    vertexBuffer_ = 0;
    ready_ = failed_ = false;
}

void Renderer::drawFrame(const DrawList& list, Size framePixels, Size design) { draw(list, framePixels, design, true); }

void Renderer::drawInto(const DrawList& list, Size viewport, Size design) { draw(list, viewport, design, false); }

void Renderer::draw(const DrawList& list, Size viewport, Size design, bool opaque) {
    drawCalls_ = textureBinds_ = 0;
    if (!init()) return;
    // Other code may have touched GL since the last draw: set every state this needs.
    state_.invalidate();
    state_.resetTextureBinds();
    glViewport(0, 0, static_cast<GLsizei>(viewport.width), static_cast<GLsizei>(viewport.height));
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    // glClear obeys the scissor box and the colour mask, so both are reset before it.
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_STENCIL_TEST);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glClearColor(0, 0, 0, opaque ? 1.0f : 0.0f);
    glClear(GL_COLOR_BUFFER_BIT);
    // An empty design space still gets its clear; leaving here also keeps the scale below from
    // dividing by zero.
    if (design.width <= 0 || design.height <= 0) return;

    buildBatches(list, frame_);
    // Uploads what is new before the first draw call.
    planDrawCalls(
        frame_, [this](const Texture* texture) { return textures_.prepare(texture ? *texture : white_, state_); },
        calls_);
    if (!frame_.vertices.empty()) {
        state_.useProgram(shader_.program);
        // Clip space is 2 units across: a design 800 wide gives 0.0025 per unit, so 800 units span
        // it exactly.
        glUniform2f(shader_.designScale, 2.0f / design.width, 2.0f / design.height);
        glUniform1i(shader_.sampler, 0);
        state_.bindArrayBuffer(vertexBuffer_);
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(frame_.vertices.size() * sizeof(RenderVertex)),
                     frame_.vertices.data(), GL_STREAM_DRAW);
        const GLsizei stride = sizeof(RenderVertex);
        glEnableVertexAttribArray(shader_.position);
        glEnableVertexAttribArray(shader_.uv);
        glEnableVertexAttribArray(shader_.color);
        // With a buffer bound, the last argument is a byte offset into it, so the bind above must
        // come first.
        glVertexAttribPointer(shader_.position, 2, GL_FLOAT, GL_FALSE, stride,
                              reinterpret_cast<const void*>(offsetof(RenderVertex, x)));
        glVertexAttribPointer(shader_.uv, 2, GL_FLOAT, GL_FALSE, stride,
                              reinterpret_cast<const void*>(offsetof(RenderVertex, u)));
        glVertexAttribPointer(shader_.color, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride,
                              reinterpret_cast<const void*>(offsetof(RenderVertex, r)));
        for (const DrawCall& call : calls_) {
            // Uploads may have left another texture bound, so each call names its own.
            state_.bindTexture(call.texture);
            state_.blending(call.blending);
            state_.blendFunc(checkedBlend(call.blend));
            glDrawArrays(GL_TRIANGLES, static_cast<GLint>(call.first), static_cast<GLsizei>(call.count));
            ++drawCalls_;
        }
        glDisableVertexAttribArray(shader_.position);
        glDisableVertexAttribArray(shader_.uv);
        glDisableVertexAttribArray(shader_.color);
    }
    textureBinds_ = state_.textureBinds();
}

}  // namespace engine
