// The banner room of a level scene, tested every frame: when the host has
// reported new room (`IsScaleWithAnimation`), the layer scales in 0.5 s to
// (1, ScaleingRatio - (1 - ScalePixels / 100)) about its top centre, and the
// flag is cleared.
#pragma once

namespace engine {
class Layer;
}

namespace single_level {

void applyBannerRoom(engine::Layer& level);

}  // namespace single_level
