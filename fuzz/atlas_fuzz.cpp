// Feeds arbitrary bytes to the atlas reader, then draws a fixed skeleton's
// two attachments from whatever regions it found.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string_view>

#include "engine/assets/SkeletonJson.h"
#include "engine/scene/SkeletonPose.h"

namespace {
// The attachments are called "body" and "arm", so input that defines regions with those names can
// supply the art for them.
const char* kJson = R"({
  "bones": [{"name": "root"}, {"name": "arm", "parent": "root", "rotation": 30}],
  "slots": [{"name": "body", "bone": "root", "attachment": "body"},
            {"name": "arm", "bone": "arm", "attachment": "arm"}],
  "skins": {"default": {"body": {"body": {"width": 16, "height": 32}},
                        "arm": {"arm": {"x": 5, "width": 10, "height": 20}}}}
})";
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // The view copies nothing and has no terminating zero, so the reader has to stop at `size`.
    std::string_view text(reinterpret_cast<const char*>(data), size);
    engine::Atlas atlas = engine::parseAtlas(text, "fuzz.atlas");
    // Looks up each region by its own name, duplicates included. This has to run before the atlas
    // is moved into the skeleton below.
    for (const engine::AtlasRegion& r : atlas.regions) (void)atlas.findRegion(r.name);
    auto skeleton = std::make_shared<engine::SkeletonData>(engine::loadSkeletonData(kJson, std::move(atlas), 1.0f));
    engine::SkeletonPose pose(skeleton);
    (void)pose.quads();
    return 0;
}
