// Reading back what was drawn: the pixels of the bound framebuffer, turned
// upright (GL's rows run from the bottom, pictures' from the top).
#pragma once

#include "engine/assets/Image.h"

namespace engine {

// The lower-left `width` x `height` pixels of the bound framebuffer as RGBA8, rows from
// the top; empty when the size is not positive. Needs a current GL context.
Image captureFrame(int width, int height);

}  // namespace engine
