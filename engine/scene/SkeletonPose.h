// One skeleton instance's pose: the bones' local values and world
// transforms, each slot's attachment and colour. Animations are applied onto
// it at a time; what they do not key keeps its value (reset it with the
// setup-pose calls). `quads` gives, for each slot that shows a region, the
// four corners in skeleton space with the page picture and its UVs.
//
//   SkeletonPose pose(data);
//   pose.apply(*data->findAnimation("walk"), 0.25, true);
//   pose.updateWorldTransforms();
//   for (const SkeletonQuad& q : pose.quads()) ...
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/assets/SkeletonData.h"
#include "engine/core/Geometry.h"

namespace engine {

struct SkeletonBone {
    float x = 0, y = 0, rotation = 0, scaleX = 1, scaleY = 1;
    AffineTransform world;  // bone space to skeleton space
};

struct SkeletonSlot {
    const RegionAttachment* attachment = nullptr;  // null: nothing shown
    SkeletonColor color;
};

// Corners in the order bottom-left, bottom-right, top-left, top-right of the
// attachment's picture; UVs with v from the top of the page.
struct SkeletonQuad {
    int slot = 0;
    int page = 0;                           // index into the atlas pages
    const std::string* pageFile = nullptr;  // that page's picture, relative to the atlas file's folder
    Vec2 corners[4];
    Vec2 uvs[4];
    SkeletonColor color;
};

class SkeletonPose {
public:
    explicit SkeletonPose(std::shared_ptr<const SkeletonData> data);

    void setToSetupPose() {
        setBonesToSetupPose();
        setSlotsToSetupPose();
    }
    void setBonesToSetupPose();
    void setSlotsToSetupPose();

    // Sets what the animation keys to its values at `time` seconds (taken
    // modulo the duration when looping; past the end, the last keys hold).
    void apply(const SkeletonAnimation& animation, double time, bool loop);
    void updateWorldTransforms();
    // The slots' pictures in drawing order, from the last world transforms.
    std::vector<SkeletonQuad> quads() const;

    const SkeletonData& data() const { return *data_; }
    const std::vector<SkeletonBone>& bones() const { return bones_; }
    const std::vector<SkeletonSlot>& slots() const { return slots_; }
    // Null when there is no bone of that name.
    const SkeletonBone* findBone(std::string_view name) const;
    const SkeletonSlot* findSlot(std::string_view name) const;

private:
    std::shared_ptr<const SkeletonData> data_;
    std::vector<SkeletonBone> bones_;
    std::vector<SkeletonSlot> slots_;
};

}  // namespace engine
