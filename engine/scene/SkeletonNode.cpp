/*
 * Reads the atlas and JSON texts, has the shared cache turn them into skeleton data, and keeps a
 * pose and an animation state built on that same data. Each update moves the state's clock on,
 * then refreshPose writes the tracks into the pose. Drawing refreshes again and turns the pose's
 * quads into textured quads in the world. Pose and state must be replaced together with data_, as
 * initWithFiles does.
 */
#include "engine/scene/SkeletonNode.h"

#include <optional>
#include <vector>

#include "engine/assets/SkeletonCache.h"
#include "engine/core/FileUtils.h"
#include "engine/core/Log.h"

namespace engine {
namespace {

// The file's text; nullopt when missing (logged once) or refused (logged by FileUtils).
std::optional<std::string> readText(const std::string& name) {
    std::optional<std::string> path = FileUtils::resourcePath(name);
    if (!path) return std::nullopt;
    std::optional<Bytes> bytes = FileUtils::readFile(*path);
    if (!bytes) {
        logOnce("Missing skeleton file \"" + name + "\"");
        return std::nullopt;
    }
    return std::string(bytes->begin(), bytes->end());
}

}  // namespace

SkeletonNode* SkeletonNode::create(const std::string& jsonFile, const std::string& atlasFile, float scale) {
    return createWithInit<SkeletonNode>(&SkeletonNode::initWithFiles, jsonFile, atlasFile, scale);
}

// Starts on empty skeleton data, so pose_ and state_ are never null, even before initWithFiles.
// data_ is declared first and thus ready for both.
SkeletonNode::SkeletonNode()
    : data_(std::make_shared<SkeletonData>()),
      pose_(std::make_unique<SkeletonPose>(data_)),
      state_(std::make_unique<AnimationState>(data_)) {}

bool SkeletonNode::initWithFiles(const std::string& jsonFile, const std::string& atlasFile, float scale) {
    jsonFile_ = jsonFile;
    atlasFile_ = atlasFile;
    auto atlasText = readText(atlasFile);
    auto jsonText = readText(jsonFile);
    data_ = SkeletonCache::shared().load(jsonFile, atlasFile, scale, jsonText, atlasText);
    pose_ = std::make_unique<SkeletonPose>(data_);
    state_ = std::make_unique<AnimationState>(data_);

    // Page pictures are named relative to the atlas file's folder.
    std::string folder = atlasFile.substr(0, atlasFile.find_last_of('/') + 1);
    // Page order must be kept, since draw indexes pages_ by the quad's page. Without a slash, npos
    // + 1 wraps to 0 and the folder is empty.
    for (const AtlasPage& page : data_->atlas.pages) pages_.push_back(PictureSource::load(folder + page.file));
    return true;
}

void SkeletonNode::setAnimation(int track, const std::string& name, bool loop) {
    state_->setAnimation(track, name, loop);
}

void SkeletonNode::addAnimation(int track, const std::string& name, bool loop, float delay) {
    state_->addAnimation(track, name, loop, delay);
}

void SkeletonNode::addEmptyAnimation(int track, float delay) { state_->addEmptyAnimation(track, delay); }
void SkeletonNode::clearTrack(int track) { state_->clearTrack(track); }
void SkeletonNode::clearTracks() { state_->clearTracks(); }
void SkeletonNode::setToSetupPose() { pose_->setToSetupPose(); }
void SkeletonNode::setBonesToSetupPose() { pose_->setBonesToSetupPose(); }
void SkeletonNode::setSlotsToSetupPose() { pose_->setSlotsToSetupPose(); }

void SkeletonNode::onEnter() {
    Node::onEnter();
    scheduleUpdate();  // also after a cleanup took the schedule away
}

void SkeletonNode::update(float dt) {
    state_->update(ticksFromSeconds(dt));
    refreshPose();
}

// Tracks set the bones' local values, and the world transforms are worked out from those, so this
// order matters.
void SkeletonNode::refreshPose() {
    state_->apply(*pose_);
    pose_->updateWorldTransforms();
}

void SkeletonNode::draw(DrawList& list, const AffineTransform& nodeToWorld) {
    // Picks up animation or pose calls made since the last update, and comes before the opacity
    // test so that getPose is current for an invisible node too.
    refreshPose();
    if (opacity_ == 0) return;
    for (const SkeletonQuad& q : pose_->quads()) {
        const Picture& page = pages_[static_cast<size_t>(q.page)];
        if (!page.texture) continue;
        bool pma = data_->atlas.pages[static_cast<size_t>(q.page)].premultipliedAlpha;
        DrawQuad d;
        d.texture = page.texture;
        for (int c = 0; c < 4; ++c) d.corners[c] = {nodeToWorld.apply(q.corners[c]), q.uvs[c]};
        float a = q.color.a * static_cast<float>(opacity_) / 255.0f;
        // With opacity 128 and an opaque white slot, a is about 0.5: a premultiplied page gets
        // colour 0.5, another page keeps 1.
        float k = pma ? a : 1.0f;  // premultiplied pages take the alpha in the colour too
        d.color = {q.color.r * color_.r / 255.0f * k, q.color.g * color_.g / 255.0f * k,
                   q.color.b * color_.b / 255.0f * k, a};
        d.blend = pma ? BlendFunc{0x0001, 0x0303} : BlendFunc::alphaBlend();
        list.addQuad(d);
    }
}

}  // namespace engine
