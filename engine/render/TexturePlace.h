// Where a texture's pixels are on the GPU: a GL texture, and the rectangle of
// it that the texture's uv square (0..1 both ways) maps to,
// u -> u0 + u * du, v -> v0 + v * dv (the whole texture for one of its own).
// `opaque`: every pixel of the texture has full alpha.
#pragma once

#include <cstdint>

namespace engine {

struct TexturePlace {
    uint32_t name = 0;
    float u0 = 0, v0 = 0, du = 1, dv = 1;
    bool opaque = false;
};

}  // namespace engine
