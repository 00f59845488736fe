/*
 * Reads the framebuffer into one block of RGBA8 bytes, then reverses the order of its rows in
 * place.
 */
#include "engine/render/FrameCapture.h"

#include <GLES2/gl2.h>

#include <algorithm>

namespace engine {

Image captureFrame(int width, int height) {
    if (width <= 0 || height <= 0) return {};
    Image image{width, height, std::vector<uint8_t>(static_cast<size_t>(width) * static_cast<size_t>(height) * 4)};
    // Rules out row padding, so rows lie exactly width * 4 bytes apart.
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, image.rgba.data());
    const size_t stride = static_cast<size_t>(width) * 4;
    // With height 5, rows 0 and 4 swap, then 1 and 3; row 2 stays.
    for (int top = 0, bottom = height - 1; top < bottom; ++top, --bottom)
        std::swap_ranges(image.rgba.begin() + static_cast<std::ptrdiff_t>(top * stride),
                         image.rgba.begin() + static_cast<std::ptrdiff_t>((top + 1) * stride),
                         image.rgba.begin() + static_cast<std::ptrdiff_t>(bottom * stride));
    return image;
}

}  // namespace engine
