#include "engine/render/TextureUploader.h"

#include <GLES2/gl2.h>

#include "engine/assets/Texture.h"
#include "engine/render/GlStateCache.h"

namespace engine {
namespace {

uint32_t nextContext = 1;
// The context whose textures may be deleted now: the one most recently started.
uint32_t liveContext = 0;

// Frees the GPU copy of a dying texture when it belongs to the live context; names of
// lost contexts died with them.
void releaseTexture(const Texture& dying) {
    if (liveContext == 0 || dying.gpuContext != liveContext) return;
    GLuint name = dying.gpuName;
    glDeleteTextures(1, &name);
}

}  // namespace

void TextureUploader::start() {
    context_ = nextContext++;
    liveContext = context_;
    Texture::setGpuReleaseHook(releaseTexture);
}

void TextureUploader::stop() {
    if (liveContext == context_) liveContext = 0;
    context_ = 0;
}

uint32_t TextureUploader::prepare(const Texture& texture, GlStateCache& state) {
    // The texture's renderer slot is ours to fill, even through a drawing-side const view.
    Texture& slot = const_cast<Texture&>(texture);
    const bool named = slot.gpuName != 0 && slot.gpuContext == context_;
    if (named && !slot.needsUpload) {
        state.bindTexture(slot.gpuName);
        return slot.gpuName;
    }
    if (!named) {
        GLuint name = 0;
        glGenTextures(1, &name);
        slot.gpuName = name;
        slot.gpuContext = context_;
    }
    state.bindTexture(slot.gpuName);
    if (!named) {
        // Pictures of any size: no mipmaps and clamped edges, as GLES2 allows them.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    }
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, slot.pixelsWide(), slot.pixelsHigh(), 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 slot.pixels().data());
    slot.needsUpload = false;
    return slot.gpuName;
}

}  // namespace engine
