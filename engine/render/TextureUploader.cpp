#include "engine/render/TextureUploader.h"

#include <GLES2/gl2.h>

#include <algorithm>

#include "engine/assets/Texture.h"
#include "engine/render/GlStateCache.h"

namespace engine {
namespace {

// Pages of 2048 pixels a side (16 MB each), at most four, for pictures up to 1024 a side
// and half a million pixels (a skeleton's atlas page, say).
// Opaque pictures stay off them from a quarter million pixels up.
constexpr int kPageSide = 2048, kLargestPagedSide = 1024, kLargestPagedArea = 512 * 1024, kMaxPages = 4;
constexpr int64_t kLargestPagedOpaqueArea = 512 * 512;

bool allOpaque(const std::vector<uint8_t>& rgba) {
    for (size_t i = 3; i < rgba.size(); i += 4)
        if (rgba[i] != 255) return false;
    return true;
}

}  // namespace

// Frees the GPU copy of a dying texture when it belongs to the live context; names of
// lost contexts died with them.
void TextureUploader::releaseTexture(const Texture& dying) {
    const Contexts& c = contexts();
    if (c.liveUploader && c.liveContext != 0 && dying.gpuContext == c.liveContext) c.liveUploader->release(dying);
}

TextureUploader::~TextureUploader() {
    if (started()) shutdown();
}

void TextureUploader::start() {
    Contexts& c = contexts();
    context_ = c.next++;
    c.liveUploader = this;
    c.liveContext = context_;
    Texture::setGpuReleaseHook(releaseTexture);
    GLint largest = 0;
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &largest);
    pages_.configure(std::min(kPageSide, static_cast<int>(largest)), kLargestPagedSide, kLargestPagedArea, kMaxPages);
}

void TextureUploader::stop() {
    Contexts& c = contexts();
    if (c.liveUploader == this) {
        c.liveUploader = nullptr;
        c.liveContext = 0;
    }
    context_ = 0;
    pages_.forget();
    placed_.clear();
    opaque_.clear();
}

void TextureUploader::shutdown() {
    pages_.destroy();
    stop();
}

void TextureUploader::release(const Texture& dying) {
    opaque_.erase(&dying);
    auto it = placed_.find(&dying);
    if (it != placed_.end() && pages_.name(it->second.page) == dying.gpuName) {
        pages_.release(it->second);
        placed_.erase(it);
        return;
    }
    if (pages_.holds(dying.gpuName)) return;  // a page outlives any one picture on it
    GLuint name = dying.gpuName;
    glDeleteTextures(1, &name);
}

void TextureUploader::dropPlace(Texture& texture) {
    auto it = placed_.find(&texture);
    if (it == placed_.end()) return;
    pages_.release(it->second);
    placed_.erase(it);
    if (pages_.holds(texture.gpuName)) texture.gpuName = 0;
}

TexturePlace TextureUploader::prepare(const Texture& texture, GlStateCache& state) {
    // The texture's renderer slot is ours to fill, even through a drawing-side const view.
    Texture& slot = const_cast<Texture&>(texture);
    const int width = slot.pixelsWide(), height = slot.pixelsHigh();
    const bool current = slot.gpuName != 0 && slot.gpuContext == context_ && !slot.needsUpload;
    const bool opaque = current ? opaque_.count(&slot) != 0 : noteOpacity(slot);
    // A large opaque picture (a background) is drawn first and alone anyway: it keeps a
    // texture of its own and leaves the pages' room to pictures that interleave.
    const bool backdrop = opaque && static_cast<int64_t>(width) * height >= kLargestPagedOpaqueArea;
    if (usePages_ && !backdrop && pages_.takes(width, height)) return preparePaged(slot, state);
    return prepareAlone(slot, state);
}

TexturePlace TextureUploader::prepareAlone(Texture& slot, GlStateCache& state) {
    // A texture that was on a page (pages since turned off, or its pixels grew) leaves it.
    dropPlace(slot);
    const bool named = slot.gpuName != 0 && slot.gpuContext == context_;
    if (named && !slot.needsUpload) return {slot.gpuName, 0, 0, 1, 1, opaque_.count(&slot) != 0};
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
    return {slot.gpuName, 0, 0, 1, 1, opaque_.count(&slot) != 0};
}

bool TextureUploader::noteOpacity(const Texture& texture) {
    const bool opaque = allOpaque(texture.pixels());
    if (opaque) opaque_.insert(&texture);
    else opaque_.erase(&texture);
    return opaque;
}

TexturePlace TextureUploader::placeOf(const PagePlace& place, const Texture& texture) const {
    const float side = static_cast<float>(pages_.side());
    const PageRect& r = place.rect;
    return {pages_.name(place.page),
            static_cast<float>(r.x + 1) / side,
            static_cast<float>(r.y + 1) / side,
            static_cast<float>(texture.pixelsWide()) / side,
            static_cast<float>(texture.pixelsHigh()) / side,
            opaque_.count(&texture) != 0};
}

TexturePlace TextureUploader::preparePaged(Texture& slot, GlStateCache& state) {
    const int width = slot.pixelsWide(), height = slot.pixelsHigh();
    auto it = placed_.find(&slot);
    const bool named = slot.gpuName != 0 && slot.gpuContext == context_;
    if (it != placed_.end()) {
        // The place is kept while the picture (its pixels changed) still fits it.
        if (named && !slot.needsUpload) return placeOf(it->second, slot);
        const PageRect& r = it->second.rect;
        if (r.width < width + 2 || r.height < height + 2) {
            dropPlace(slot);
            it = placed_.end();
        }
    }
    if (it == placed_.end()) {
        std::optional<PagePlace> place = pages_.allocate(width, height, state);
        // The pages are full: a texture of its own (kept, if it has one).
        if (!place) return prepareAlone(slot, state);
        if (slot.gpuName != 0 && slot.gpuContext == context_) {
            // A texture of its own until now (pages were off, or full): its GL texture goes.
            GLuint own = slot.gpuName;
            glDeleteTextures(1, &own);
        }
        it = placed_.emplace(&slot, *place).first;
    }
    pages_.upload(it->second, slot, state);
    slot.gpuName = pages_.name(it->second.page);
    slot.gpuContext = context_;
    slot.needsUpload = false;
    return placeOf(it->second, slot);
}

}  // namespace engine
