// A decoded picture: straight (not premultiplied) RGBA8 pixels, rows from the
// top. decodePng reads PNG bytes of any colour type through libpng.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

namespace engine {

struct Image {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> rgba;  // width * height * 4 bytes

    bool empty() const { return width <= 0 || height <= 0; }
};

// Pictures larger than this on a side are treated as corrupt (no GL texture holds them).
inline constexpr int kMaxImageSide = 16384;

// The picture in `data`; nullopt when it is not a whole, readable PNG.
std::optional<Image> decodePng(const void* data, size_t size);

}  // namespace engine
