// A picture ready for drawing: its decoded pixels, its content size (the
// picture's size in pixels) and an opaque slot the renderer fills when it
// uploads the pixels to the GPU. A texture of size 0 stands for a missing or
// unreadable picture and draws nothing.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/assets/Image.h"
#include "engine/core/Geometry.h"
#include "engine/core/Ref.h"

namespace engine {

class Texture : public Ref {
public:
    // A texture from raw RGBA8 pixels (rows from the top); autoreleased. Null when
    // the pixel count does not match the size.
    static Texture* createWithPixels(int width, int height, std::vector<uint8_t> rgba);

    Texture() = default;
    ~Texture() override;
    bool init(int width, int height, std::vector<uint8_t> rgba);

    // The file it was read from; empty for textures made from pixels.
    const std::string& fileName() const { return fileName_; }
    Size contentSize() const { return {static_cast<float>(image_.width), static_cast<float>(image_.height)}; }
    int pixelsWide() const { return image_.width; }
    int pixelsHigh() const { return image_.height; }
    const std::vector<uint8_t>& pixels() const { return image_.rgba; }
    bool empty() const { return image_.empty(); }

    // Replaces the pixels (and with them the size) and marks the texture for upload.
    void setImage(Image image);
    void setFileName(std::string name) { fileName_ = std::move(name); }

    // The renderer's slot: its GPU object name, 0 while none, the GL context the name
    // belongs to (the renderer's count; a name from a lost context is no name), and
    // whether the pixels changed since they were last uploaded.
    uint32_t gpuName = 0;
    uint32_t gpuContext = 0;
    bool needsUpload = false;

    // Called when a texture with a non-zero gpuName dies, so the renderer can free it.
    using GpuReleaseHook = void (*)(const Texture& dying);
    static void setGpuReleaseHook(GpuReleaseHook hook) { releaseHook_ = hook; }

private:
    std::string fileName_;
    Image image_;
    static inline GpuReleaseHook releaseHook_ = nullptr;
};

}  // namespace engine
