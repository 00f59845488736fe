// Gets textures' pixels onto the GPU: on first use, again after their pixels
// changed (needsUpload), and again after the GL context was lost (a name from
// an older context is no name). Each context the renderer starts has a number
// of its own; a texture carries the number with its name. A dying texture's
// GPU copy is freed when it belongs to the context in use.
#pragma once

#include <cstdint>

namespace engine {

class GlStateCache;
class Texture;

class TextureUploader {
public:
    // Starts on the current context with a fresh number; textures named before it
    // are uploaded again on their next use.
    void start();
    // The context is gone: forget it (nothing is deleted).
    void stop();
    bool started() const { return context_ != 0; }
    // The texture's GPU name in this context, uploaded now if needed; it stays bound.
    uint32_t prepare(const Texture& texture, GlStateCache& state);

private:
    uint32_t context_ = 0;
};

}  // namespace engine
