/*
 * Draws a node tree into an offscreen texture and reads it back as an image or a JPEG file. The
 * constructor creates the texture and its framebuffer, or leaves both names 0 on failure;
 * render(), pixels() and saveJpeg() check valid() before doing anything. Drawing and reading both
 * go through withTargetBound, which puts the caller's framebuffer and viewport back.
 * renderNodeToJpeg runs the whole sequence with a temporary target.
 */
#include "engine/render/RenderTexture.h"

#include <GLES2/gl2.h>

#include <optional>

#include "engine/core/FileUtils.h"
#include "engine/core/Log.h"
#include "engine/render/FrameCapture.h"
#include "engine/render/ImageEncode.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Node.h"

namespace engine {
namespace {

// The active renderer, or the one the host provides on demand.
Renderer* rendererForTargets() {
    if (Renderer* active = Renderer::active()) return active;
    // An unset provider gives null, which the constructor treats as a failure.
    return installedRendererProvider() ? installedRendererProvider()() : nullptr;
}

}  // namespace

void setRendererProvider(RendererProvider provider) { installedRendererProvider() = std::move(provider); }

RenderTexture::RenderTexture(int width, int height) : width_(width), height_(height) {
    // The size is tested first, so a bad one returns without asking the provider for a renderer.
    if (width <= 0 || height <= 0 || !rendererForTargets()) {
        log("Render target %dx%d: no renderer to draw it", width, height);
        return;
    }
    // Creating the target changes both bindings. They are put back on success and failure alike,
    // as code that remembers its own bindings, like GlStateCache, would not notice the change.
    GLint previousFramebuffer = 0, previousTexture = 0;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &previousFramebuffer);
    glGetIntegerv(GL_TEXTURE_BINDING_2D, &previousTexture);
    glGenTextures(1, &colour_);
    glBindTexture(GL_TEXTURE_2D, colour_);
    // GL's default minifying filter expects mipmaps, which this texture has none of, and GLES2
    // needs clamped wrapping for sizes that are not powers of two.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    // The null pointer reserves storage only; the contents are undefined until something is drawn.
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    glGenFramebuffers(1, &framebuffer_);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, colour_, 0);
    const bool complete = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(previousFramebuffer));
    glBindTexture(GL_TEXTURE_2D, static_cast<GLuint>(previousTexture));
    if (!complete) {
        log("Render target %dx%d: framebuffer incomplete", width, height);
        glDeleteFramebuffers(1, &framebuffer_);
        glDeleteTextures(1, &colour_);
        framebuffer_ = colour_ = 0;
    }
}

RenderTexture::~RenderTexture() {
    if (framebuffer_) glDeleteFramebuffers(1, &framebuffer_);
    if (colour_) glDeleteTextures(1, &colour_);
}

template <typename Work>
void RenderTexture::withTargetBound(Work work) const {
    GLint previousFramebuffer = 0;
    // GL keeps one viewport for all framebuffers, so binding the old framebuffer again would not
    // bring it back.
    GLint previousViewport[4] = {};
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &previousFramebuffer);
    glGetIntegerv(GL_VIEWPORT, previousViewport);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    work();
    glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(previousFramebuffer));
    glViewport(previousViewport[0], previousViewport[1], previousViewport[2], previousViewport[3]);
}

void RenderTexture::render(Node& node) {
    Renderer* renderer = Renderer::active();
    if (!valid() || !renderer) return;
    DrawList list;
    // The list is built before the target is bound, so only the drawing itself runs inside
    // withTargetBound. The identity transform means no ancestor's transform is applied.
    node.visit(list, AffineTransform::identity());
    const Size size(static_cast<float>(width_), static_cast<float>(height_));
    withTargetBound([&] { renderer->drawInto(list, size, size); });
}

Image RenderTexture::pixels() const {
    Image image;
    if (!valid()) return image;
    // captureFrame reads whichever framebuffer is bound, so it has to run in here.
    withTargetBound([&] { image = captureFrame(width_, height_); });
    return image;
}

bool RenderTexture::saveJpeg(const std::string& fileName) const {
    if (!valid()) return false;
    std::optional<Bytes> jpeg = encodeJpeg(pixels(), kJpegQuality);
    if (!jpeg) {
        log("Render target: cannot encode \"%s\"", fileName.c_str());
        return false;
    }
    return FileUtils::writeWritable(fileName, *jpeg);
}

bool renderNodeToJpeg(Node& node, Size design, const std::string& fileName) {
    // The casts drop fractions: 640.5 x 480 makes a 640 x 480 target, and a side below 1 becomes
    // 0, which the constructor refuses.
    RenderTexture target(static_cast<int>(design.width), static_cast<int>(design.height));
    if (!target.valid()) return false;
    target.render(node);
    return target.saveJpeg(fileName);
}

}  // namespace engine
