#include "levels/SingleLevelBannerRoom.h"

#include "app/Globals.h"
#include "engine/actions/Interval.h"
#include "engine/scene/Layer.h"

namespace single_level {

void applyBannerRoom(engine::Layer& level) {
    // The host's thread publishes the value before the flag; take the flag first.
    if (!IsScaleWithAnimation.exchange(false, std::memory_order_acquire)) return;
    float target = ScaleingRatio - (1 - ScalePixels.load(std::memory_order_acquire) / 100);
    level.setAnchorPoint({0.5f, 1});
    level.runAction(engine::ScaleTo::create(0.5f, 1, target));
}

}  // namespace single_level
