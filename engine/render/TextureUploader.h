// Gets textures' pixels onto the GPU: on first use, again after their pixels
// changed (needsUpload), and again after the GL context was lost (a name from
// an older context is no name). Each context the renderer starts has a number
// of its own; a texture carries the number with its name. Small pictures go
// on shared texture pages (TexturePages.h), the rest get a GL texture each; a
// paged texture's name is its page's. A dying texture's GPU copy (or its
// place on a page) is freed when it belongs to the context in use.
#pragma once

#include <cstdint>
#include <unordered_map>
#include <unordered_set>

#include "engine/render/TexturePages.h"
#include "engine/render/TexturePlace.h"

namespace engine {

class GlStateCache;
class Texture;

class TextureUploader {
public:
    TextureUploader() = default;
    ~TextureUploader();
    TextureUploader(const TextureUploader&) = delete;
    TextureUploader& operator=(const TextureUploader&) = delete;

    // Starts on the current context with a fresh number; textures named before it
    // are uploaded again on their next use.
    void start();
    // The context is gone: forget it (nothing is deleted).
    void stop();
    // Deletes the pages in the current context, then stops.
    void shutdown();
    bool started() const { return context_ != 0; }
    // Pages on (the default) or off: every texture a GL texture of its own. Textures
    // move between the two on their next prepare.
    void setUsePages(bool on) { usePages_ = on; }
    // The texture's place in this context, uploaded now if needed (which may leave its GL
    // texture bound; binding it for drawing is the caller's).
    TexturePlace prepare(const Texture& texture, GlStateCache& state);

    // A dying texture of this context: its GL texture or page place is freed.
    void release(const Texture& dying);

    // The context numbers: the next to give, and the live uploader's (the one most
    // recently started, whose textures may be freed now). The engine owner's; never
    // reset, so a texture of an old context is never taken for one of a new.
    struct Contexts {
        uint32_t next = 1;
        TextureUploader* liveUploader = nullptr;
        uint32_t liveContext = 0;
    };

private:
    static Contexts& contexts();
    static void releaseTexture(const Texture& dying);
    TexturePlace prepareAlone(Texture& slot, GlStateCache& state);
    TexturePlace preparePaged(Texture& slot, GlStateCache& state);
    TexturePlace placeOf(const PagePlace& place, const Texture& texture) const;
    // Records whether every pixel of the texture has full alpha, and returns it.
    bool noteOpacity(const Texture& texture);
    // Gives the texture's page place back, if it has one; its name is then no name.
    void dropPlace(Texture& texture);

    uint32_t context_ = 0;
    bool usePages_ = true;
    TexturePages pages_;
    std::unordered_map<const Texture*, PagePlace> placed_;
    // Textures whose pixels all have full alpha, as last uploaded.
    std::unordered_set<const Texture*> opaque_;
};

}  // namespace engine
