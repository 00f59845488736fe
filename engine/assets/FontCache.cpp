/*
 * Finds a Font for a label's font name and keeps it, and draws label text with it. font looks in
 * the cache, then the resources, then at the system fallback; installAsTextSource registers a
 * function that renders a request through the shared cache and wraps the bitmap in a texture. One
 * mutex guards the map and is held while a file is opened, so two threads asking for the same name
 * do not both open it.
 */
#include "engine/assets/FontCache.h"

#include "engine/assets/TextSource.h"
#include "engine/assets/Texture.h"

#include <algorithm>
#include <cctype>
#include <filesystem>

#include "engine/core/FileUtils.h"
#include "engine/core/Log.h"

namespace engine {
namespace {

bool containsBold(std::string name) {
    std::transform(name.begin(), name.end(), name.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return name.find("bold") != std::string::npos;
}

}  // namespace

std::shared_ptr<Font> FontCache::font(const std::string& name) {
    std::lock_guard lock(mutex_);
    auto it = fonts_.find(name);
    if (it != fonts_.end()) return it->second;

    std::string fileName = name.ends_with(".ttf") ? name : name + ".ttf";
    std::shared_ptr<Font> font;
    if (std::optional<std::string> path = FileUtils::findResource(fileName)) font = Font::open(*path);
    if (!font) {
        std::string fallback = kFallback;
        std::error_code ec;
        if (containsBold(name) && std::filesystem::is_regular_file(kFallbackBold, ec)) fallback = kFallbackBold;
        logOnce("font \"" + name + "\" not in the resources; using " + fallback);
        font = Font::open(fallback);
    }
    // A failed open is not stored, so the next request tries again.
    if (font) fonts_[name] = font;
    return font;
}

void FontCache::clear() {
    std::lock_guard lock(mutex_);
    // Fonts already handed out live on through their shared_ptr.
    fonts_.clear();
}

void FontCache::installAsTextSource() {
    TextSource::install([](const TextSource::Request& request) {
        TextSource::Result result;
        std::shared_ptr<Font> font = shared().font(request.font);
        if (!font) return result;
        TextBitmap bitmap = font->render(request.text, request.size);
        result.size = Size(static_cast<float>(bitmap.width), static_cast<float>(bitmap.height));
        // A text with no area keeps its size but gets no texture.
        if (bitmap.width > 0 && bitmap.height > 0) {
            Texture* texture = Texture::createWithPixels(bitmap.width, bitmap.height, bitmap.toRgba());
            if (texture) result.picture = Picture{texture, result.size, RefPtr<Ref>(texture)};
        }
        return result;
    });
}

}  // namespace engine
