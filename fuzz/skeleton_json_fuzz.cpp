// Feeds arbitrary bytes to the skeleton JSON reader, then poses every
// animation it finds and runs the animation state over them.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string_view>

#include "engine/assets/SkeletonJson.h"
#include "engine/scene/AnimationState.h"
#include "engine/scene/SkeletonPose.h"

namespace {
// One upright region and one that is rotated and trimmed: "arm" is 8 x 16, cut from a 10 x 20
// original at offset 1, 2. Both layouts are therefore there for the input skeleton to use.
const char* kAtlas =
    "hero.png\nsize: 64,32\nbody\n  xy: 0, 0\n  size: 16, 32\n"
    "arm\n  rotate: true\n  xy: 16, 0\n  size: 8, 16\n  orig: 10, 20\n  offset: 1, 2\n";
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string_view text(reinterpret_cast<const char*>(data), size);
    auto skeleton = std::make_shared<engine::SkeletonData>(
        engine::loadSkeletonData(text, engine::parseAtlas(kAtlas), 1.5f, "fuzz.json"));
    engine::SkeletonPose pose(skeleton);
    engine::AnimationState state(skeleton);
    for (const engine::SkeletonAnimation& a : skeleton->animations) {
        // Covers a time before the start, the start itself, ordinary times and one far out, each
        // with both values of the flag.
        for (double t : {-1.0, 0.0, 0.3, 1.0, 100.0}) {
            pose.apply(a, t, true);
            pose.apply(a, t, false);
        }
        // Index 0 gets the animations one after another, while index 1 gets an empty one before
        // each.
        state.addAnimation(0, a.name, true, 0);
        state.addEmptyAnimation(1, 0.1f);
        state.addAnimation(1, a.name, false, 0);
    }
    // Eight steps of seven frames each, 56 frames in all, each applied to the same pose.
    for (int i = 0; i < 8; ++i) {
        state.update(engine::kTicksPerFrame * 7);
        state.apply(pose);
    }
    pose.updateWorldTransforms();
    (void)pose.quads();
    pose.setToSetupPose();
    return 0;
}
