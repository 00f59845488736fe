/*
 * Decodes PNG bytes in memory to RGBA8 through libpng's simplified API: the header is read first,
 * then the pixels, and each exit after a successful start frees the reader.
 */
#include "engine/assets/Image.h"

#include <cstring>
#include <new>

#include <png.h>

namespace engine {

std::optional<Image> decodePng(const void* data, size_t size) {
    if (size == 0) return std::nullopt;
    png_image png;
    std::memset(&png, 0, sizeof png);
    png.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_memory(&png, data, size)) return std::nullopt;
    // Checked before allocating, because the header's size decides the buffer: the largest
    // accepted picture already takes 16384 * 16384 * 4 bytes, or 1 GiB.
    if (png.width == 0 || png.height == 0 || png.width > kMaxImageSide || png.height > kMaxImageSide) {
        png_image_free(&png);
        return std::nullopt;
    }
    png.format = PNG_FORMAT_RGBA;
    Image image;
    image.width = static_cast<int>(png.width);
    image.height = static_cast<int>(png.height);
    try {
        image.rgba.resize(PNG_IMAGE_SIZE(png));
    } catch (const std::bad_alloc&) {
        png_image_free(&png);
        return std::nullopt;
    }
    if (!png_image_finish_read(&png, nullptr, image.rgba.data(), 0, nullptr)) {
        png_image_free(&png);
        return std::nullopt;
    }
    png_image_free(&png);
    return image;
}

}  // namespace engine
