// The one GL program the renderer draws with: positions in design units
// mapped over the viewport (the design space stretched over the frame, x and
// y apart), a texture sampled at each vertex's uv and tinted by its colour.
// Flat colours and segments use a white texture, so everything batches alike.
#pragma once

#include <cstdint>

namespace engine {

struct SpriteShader {
    uint32_t program = 0;
    int position = -1, uv = -1, color = -1;  // attribute locations
    int designScale = -1, sampler = -1;      // uniform locations

    // Compiles and links in the current context; false (logged) on failure.
    bool build();
    // Deletes the program in the current context.
    void destroy();
    // Forgets the program without deleting it (its context is gone).
    void forget() { *this = {}; }
};

}  // namespace engine
