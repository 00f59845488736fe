// Pictures loaded once and shared, keyed by their exact file name. The cache
// holds one reference to each texture; a user that keeps a texture retains it,
// so removeAllTextures() leaves textures in use alive. The cache keeps what is
// in use, not everything ever loaded: the director drops the textures no one
// else holds whenever it has freed a scene (they load again when next asked),
// and after a GL loss only the textures in use are read again.
//
//   Texture* t = TextureCache::shared().addImage("work_hint.png");  // never null
#pragma once

#include <cstddef>
#include <string>
#include <unordered_map>

#include "engine/assets/Image.h"
#include "engine/assets/Texture.h"
#include "engine/core/Ref.h"

namespace engine {

class TextureCache {
public:
    static TextureCache& shared();

    TextureCache() = default;
    TextureCache(const TextureCache&) = delete;
    TextureCache& operator=(const TextureCache&) = delete;

    // The texture of a resource picture, read on first use. A missing or corrupt picture
    // is logged once by name and gives an empty texture (size 0). Never null.
    Texture* addImage(const std::string& fileName);
    // Caches pixels under a key of the caller's (an embedded particle picture); an
    // already cached key keeps its texture.
    Texture* addImage(const std::string& key, Image image);
    // The cached texture, or null.
    Texture* textureForKey(const std::string& key) const;
    void removeAllTextures();
    // Drops the textures that only the cache holds; returns how many went.
    size_t removeUnusedTextures();
    // After the GL context was created again and the renderer has forgotten the old
    // one (render/GraphicsContext.h): drops the textures not in use, re-reads the others that
    // came from a file and marks every one left for upload. Their GL names are cleared,
    // so this is for a lost context only: with the context alive they would leak.
    void restoreAfterContextLoss();
    size_t count() const { return textures_.size(); }

    // Makes sprites take their pictures from the shared cache (hosts call it at start-up).
    static void installAsPictureSource();

private:
    std::unordered_map<std::string, RefPtr<Texture>> textures_;
};

// The picture of a resource file: decoded pixels, or an empty image, logged once by
// name, when the file is missing or not a readable PNG.
Image loadResourceImage(const std::string& fileName);

}  // namespace engine
