/*
 * Accepts raw pixels only when their byte count fits the size, and offers a live GPU name to the
 * release hook on destruction.
 */
#include "engine/assets/Texture.h"

#include <utility>

namespace engine {

Texture* Texture::createWithPixels(int width, int height, std::vector<uint8_t> rgba) {
    return createWithInit<Texture>(width, height, std::move(rgba));
}

Texture::~Texture() {
    if (gpuName != 0 && releaseHook_) releaseHook_(*this);
}

bool Texture::init(int width, int height, std::vector<uint8_t> rgba) {
    if (width < 0 || height < 0 || width > kMaxImageSide || height > kMaxImageSide) return false;
    // Widening before multiplying avoids int overflow; 2 x 3 pixels need 24 bytes.
    if (rgba.size() != static_cast<size_t>(width) * static_cast<size_t>(height) * 4) return false;
    setImage(Image{width, height, std::move(rgba)});
    return true;
}

void Texture::setImage(Image image) {
    image_ = std::move(image);
    needsUpload = true;
}

}  // namespace engine
