// Finding the nodes of a screen in its tree: by picture, by kind, by file.
#pragma once

#include <ostream>
#include <string>
#include <vector>

#include "engine/scene/Node.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/scene/SkeletonNode.h"
#include "engine/scene/Sprite.h"

namespace engine {
// Points in test messages.
inline void PrintTo(const Vec2& p, std::ostream* out) { *out << "(" << p.x << ", " << p.y << ")"; }
}  // namespace engine

namespace screens_test {

// Every node under `root` (root included) of type T, in drawing order of the tree walk.
template <class T>
void collect(engine::Node* root, std::vector<T*>& out) {
    if (auto* node = dynamic_cast<T*>(root)) out.push_back(node);
    for (engine::Node* child : root->getChildren()) collect(child, out);
}

template <class T>
std::vector<T*> all(engine::Node* root) {
    std::vector<T*> out;
    collect(root, out);
    return out;
}

// The sprites under `root` that show `picture` now.
inline std::vector<engine::Sprite*> spritesShowing(engine::Node* root, const std::string& picture) {
    std::vector<engine::Sprite*> out;
    for (engine::Sprite* s : all<engine::Sprite>(root))
        if (s->getPictureName() == picture) out.push_back(s);
    return out;
}

// The one sprite under `root` showing `picture`; null when there is none or more than one.
inline engine::Sprite* spriteShowing(engine::Node* root, const std::string& picture) {
    std::vector<engine::Sprite*> found = spritesShowing(root, picture);
    return found.size() == 1 ? found.front() : nullptr;
}

// The particle systems under `root` made from `file`.
inline std::vector<engine::ParticleSystem*> particlesOf(engine::Node* root, const std::string& file) {
    std::vector<engine::ParticleSystem*> out;
    for (engine::ParticleSystem* p : all<engine::ParticleSystem>(root))
        if (p->getFileName() == file) out.push_back(p);
    return out;
}

// The skeletons under `root` made from the skeleton file `json`, in drawing order of the tree walk.
inline std::vector<engine::SkeletonNode*> skeletonsOf(engine::Node* root, const std::string& json) {
    std::vector<engine::SkeletonNode*> out;
    for (engine::SkeletonNode* s : all<engine::SkeletonNode>(root))
        if (s->getSkeletonFile() == json) out.push_back(s);
    return out;
}

// The direct children of `parent` of type T, in order.
template <class T>
std::vector<T*> childrenOf(engine::Node* parent) {
    std::vector<T*> out;
    for (engine::Node* child : parent->getChildren())
        if (auto* node = dynamic_cast<T*>(child)) out.push_back(node);
    return out;
}

// Which panel of a popup (a node whose child layers are its pause, level-failed and
// level-completed panels) has grown in: 0, 1 or 2; -1 for none or no popup.
inline int shownPanel(const engine::Node* popup) {
    if (!popup) return -1;
    int index = 0;
    for (engine::Node* child : popup->getChildren()) {
        if (std::string(child->typeName()) != "Layer") continue;
        if (child->getScaleX() > 0) return index;
        ++index;
    }
    return -1;
}

}  // namespace screens_test
