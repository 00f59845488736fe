/*
 * Starts one scaling each time the flag is found set; other frames return after a single flag
 * test.
 */
#include "levels/SingleLevelBannerRoom.h"

#include "app/BannerRoom.h"
#include "engine/actions/Interval.h"
#include "engine/scene/Layer.h"

namespace single_level {

void applyBannerRoom(engine::Layer& level) {
    if (!takeBannerRoomFlag()) return;
    level.setAnchorPoint({0.5f, 1});
    level.runAction(engine::ScaleTo::create(0.5f, 1, bannerRoomTargetScale()));
}

}  // namespace single_level
