/*
 * Keeps one texture per key, made on the first request. The map owns a reference to each texture
 * and callers get raw pointers, so a caller that wants to keep one across a cleanup must hold its
 * own reference. File pictures go through loadResourceImage both on first use and after a lost GL
 * context.
 */
#include "engine/assets/TextureCache.h"

#include <utility>

#include "engine/assets/PictureSource.h"
#include "engine/core/FileUtils.h"
#include "engine/core/Log.h"

namespace engine {
namespace {

// A new texture owned by the returned pointer alone.
RefPtr<Texture> adopt(Texture* texture) {
    // The pointer takes its reference before the creation reference is released, so the count does
    // not touch zero in between.
    RefPtr<Texture> ptr(texture);
    texture->release();
    return ptr;
}

}  // namespace

Image loadResourceImage(const std::string& fileName) {
    std::optional<Bytes> bytes = FileUtils::readResource(fileName);
    if (!bytes) {
        logOnce("Missing picture \"" + fileName + "\"");
        return {};
    }
    std::optional<Image> image = decodePng(bytes->data(), bytes->size());
    if (!image) {
        logOnce("Unreadable picture \"" + fileName + "\"");
        return {};
    }
    return std::move(*image);
}

Texture* TextureCache::addImage(const std::string& fileName) {
    if (Texture* cached = textureForKey(fileName)) return cached;
    RefPtr<Texture> texture = adopt(new Texture());
    texture->setFileName(fileName);
    // A missing or unreadable file is cached too, as an empty texture, so asking again does not
    // read it again.
    texture->setImage(loadResourceImage(fileName));
    textures_.emplace(fileName, texture);
    return texture.get();
}

Texture* TextureCache::addImage(const std::string& key, Image image) {
    if (Texture* cached = textureForKey(key)) return cached;
    RefPtr<Texture> texture = adopt(new Texture());
    texture->setImage(std::move(image));
    textures_.emplace(key, texture);
    return texture.get();
}

Texture* TextureCache::textureForKey(const std::string& key) const {
    auto it = textures_.find(key);
    return it == textures_.end() ? nullptr : it->second.get();
}

void TextureCache::removeAllTextures() { textures_.clear(); }

size_t TextureCache::removeUnusedTextures() {
    // A count of 1 is the map's own reference.
    return std::erase_if(textures_, [](const auto& entry) { return entry.second->referenceCount() == 1; });
}

void TextureCache::restoreAfterContextLoss() {
    // Done first, so files of unused textures are not read again.
    removeUnusedTextures();
    for (auto& [key, texture] : textures_) {
        texture->gpuName = 0;  // the names died with the old context
        if (!texture->fileName().empty()) {
            texture->setImage(loadResourceImage(texture->fileName()));
        } else {
            // No file to read: the pixels still in memory are uploaded again.
            texture->needsUpload = true;
        }
    }
}

void TextureCache::installAsPictureSource() {
    // The picture's last member holds a reference, which keeps removeUnusedTextures from dropping
    // the texture meanwhile.
    PictureSource::install([](const std::string& fileName) {
        Texture* texture = shared().addImage(fileName);
        // An empty texture (missing picture) is no texture to draw, and its size is 0.
        return Picture{texture->empty() ? nullptr : texture, texture->contentSize(), RefPtr<Ref>(texture)};
    });
}

}  // namespace engine
