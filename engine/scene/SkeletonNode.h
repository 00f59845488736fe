// A skeleton character in the scene graph: made from a JSON skeleton and its
// atlas in the resources at a skeleton scale, it steps its animation state
// every frame while it is in the running scene and draws one textured quad
// per slot that shows a region. The animation calls follow AnimationState.h
// (tracks, queue, empty entries, no mixing). A missing or malformed file is
// logged and gives a skeleton that draws nothing; the calls still work.
//
//   SkeletonNode* boy = SkeletonNode::create("boy_brush.json", "boy_brush.atlas", 1.0f);
//   boy->setAnimation(0, "brush animation", true);
//   boy->setTimeScale(0.8f);
//   layer->addChild(boy, 3);
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/assets/PictureSource.h"
#include "engine/scene/AnimationState.h"
#include "engine/scene/Node.h"
#include "engine/scene/SkeletonPose.h"

namespace engine {

class SkeletonNode : public Node {
public:
    static SkeletonNode* create(const std::string& jsonFile, const std::string& atlasFile, float scale = 1.0f);
    SkeletonNode();
    bool initWithFiles(const std::string& jsonFile, const std::string& atlasFile, float scale);

    void setAnimation(int track, const std::string& name, bool loop);
    void addAnimation(int track, const std::string& name, bool loop, float delay = 0);
    void addEmptyAnimation(int track, float delay = 0);
    void clearTrack(int track = 0);
    void clearTracks();
    // Bones and slots.
    void setToSetupPose();
    void setBonesToSetupPose();
    void setSlotsToSetupPose();
    void setTimeScale(float scale) { state_->setTimeScale(scale); }
    float getTimeScale() const { return state_->timeScale(); }

    // The skeleton file it was made from (the tree dump's picture).
    const std::string& getSkeletonFile() const { return jsonFile_; }
    const std::string& getAtlasFile() const { return atlasFile_; }
    const AnimationState& getAnimationState() const { return *state_; }
    // The pose as of the last step or draw.
    const SkeletonPose& getPose() const { return *pose_; }

    void onEnter() override;
    void update(float dt) override;
    void draw(DrawList& list, const AffineTransform& nodeToWorld) override;
    const char* typeName() const override { return "SkeletonNode"; }

private:
    void refreshPose();

    std::string jsonFile_, atlasFile_;
    std::shared_ptr<const SkeletonData> data_;
    std::unique_ptr<SkeletonPose> pose_;
    std::unique_ptr<AnimationState> state_;
    std::vector<Picture> pages_;  // one per atlas page
};

}  // namespace engine
