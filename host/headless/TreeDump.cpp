/*
 * Flattens the running scene's node tree into a JSON list and emits it as one trace event. A first
 * pass walks the tree recursively and records each node with its parent, its parent's world
 * transform and a scene label. A second pass numbers those records, so that parent pointers can
 * become list indices, and turns each into a JSON object with the help of small lookups by dynamic
 * type.
 */
#include "host/headless/TreeDump.h"

#include <cxxabi.h>

#include <cmath>
#include <cstdlib>
#include <memory>
#include <typeinfo>
#include <unordered_map>
#include <vector>

#include "engine/runtime/Director.h"
#include "engine/runtime/TransitionRoundFade.h"
#include "engine/scene/Label.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/scene/SkeletonNode.h"
#include "engine/scene/Sprite.h"

namespace headless {
namespace {

using engine::AffineTransform;
using engine::Json;
using engine::Node;

// The node pointers are borrowed, so the tree must not change until dumpNodes has finished with
// the entries.
struct Entry {
    const Node* node;
    const Node* parent;
    AffineTransform parentToWorld;
    const char* scene;  // "running", or during a round fade "outgoing", "incoming" or "transition"
};

// Walks the tree in the order Node::visit draws it, invisible nodes included.
// A round fade runs both scenes, so both are listed under it, the outgoing
// one first, though it draws only one of them at a time.
void collect(const Node* node, const Node* parent, const AffineTransform& parentToWorld, const char* scene,
             std::vector<Entry>& out) {
    AffineTransform world = parentToWorld.after(node->nodeToParentTransform());
    if (auto* transition = dynamic_cast<const engine::TransitionRoundFade*>(node)) {
        scene = "transition";
        // Both scenes get parentToWorld rather than world, so the transition's own transform does
        // not move their boxes, although it is recorded as their parent.
        if (const engine::Scene* outgoing = transition->getOutgoing())
            collect(outgoing, node, parentToWorld, "outgoing", out);
        if (const engine::Scene* incoming = transition->getIncoming())
            collect(incoming, node, parentToWorld, "incoming", out);
    }
    const auto& children = node->getChildren();
    size_t i = 0;
    // Relies on children being sorted by z, as the loop stops at the first z of 0 or more. With z
    // values -2, -1, 0, 3 the first two are listed before the node and the other two after it.
    for (; i < children.size() && children[i]->getZOrder() < 0; ++i) collect(children[i], node, world, scene, out);
    out.push_back({node, parent, parentToWorld, scene});
    for (; i < children.size(); ++i) collect(children[i], node, world, scene, out);
}

// Design units and degrees to a thousandth, so float noise stays out of the trace.
double rounded(float v) { return std::round(static_cast<double>(v) * 1000.0) / 1000.0; }

// The game class of a node; null for the engine's own classes.
Json gameClass(const Node* node) {
    int status = 0;
    // __cxa_demangle returns a malloc'ed buffer, hence std::free as the deleter.
    std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(typeid(*node).name(), nullptr, nullptr, &status),
                                                std::free);
    if (status != 0 || !name) return nullptr;
    if (std::string_view(name.get()).rfind("engine::", 0) == 0) return nullptr;
    return node->className();
}

// An empty sprite or particle name gives null, while a skeleton's file name is returned even when
// empty.
Json pictureOf(const Node* node) {
    if (auto* sprite = dynamic_cast<const engine::Sprite*>(node))
        if (!sprite->getPictureName().empty()) return sprite->getPictureName();
    if (auto* skeleton = dynamic_cast<const engine::SkeletonNode*>(node)) return skeleton->getSkeletonFile();
    if (auto* particles = dynamic_cast<const engine::ParticleSystem*>(node))
        if (!particles->getFileName().empty()) return particles->getFileName();
    return nullptr;
}

// A label without text gives an empty string, which keeps it apart from the null of nodes that are
// not labels.
Json textOf(const Node* node) {
    if (auto* label = dynamic_cast<const engine::Label*>(node)) return label->getString();
    return nullptr;
}

}  // namespace

Json dumpNodes(const Node* root) {
    Json nodes = Json::array();
    if (!root) return nodes;
    std::vector<Entry> entries;
    collect(root, nullptr, AffineTransform::identity(), "running", entries);
    std::unordered_map<const Node*, size_t> index;
    // Numbering waits for the whole walk because a child with z < 0 is listed before its parent,
    // whose index is not known at that point.
    for (size_t i = 0; i < entries.size(); ++i) index[entries[i].node] = i;
    for (const Entry& e : entries) {
        const Node* n = e.node;
        // The bounding box is in the parent's space, so the parent's transform is applied; using
        // the node's own as well would count it twice.
        engine::Rect box = e.parentToWorld.applyToRect(n->boundingBox());
        engine::Color3B c = n->getColor();
        nodes.push_back({
            {"parent", e.parent ? Json(index.at(e.parent)) : Json(nullptr)},
            {"type", n->typeName()},
            {"class", gameClass(n)},
            {"picture", pictureOf(n)},
            {"text", textOf(n)},
            {"x", rounded(n->getPositionX())},
            {"y", rounded(n->getPositionY())},
            {"scalex", rounded(n->getScaleX())},
            {"scaley", rounded(n->getScaleY())},
            {"rotation", rounded(n->getRotation())},
            {"z", n->getZOrder()},
            {"tag", n->getTag()},
            {"visible", n->isVisible()},
            {"opacity", n->getOpacity()},
            {"color", {c.r, c.g, c.b}},
            {"box", {rounded(box.origin.x), rounded(box.origin.y), rounded(box.size.width), rounded(box.size.height)}},
            {"scene", e.scene},
        });
    }
    return nodes;
}

void emitTree() {
    engine::Trace::shared().emit("tree", {{"nodes", dumpNodes(engine::Director::shared().getRunningScene())}});
}

}  // namespace headless
