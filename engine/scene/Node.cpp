/*
 * Keeps the scene tree and carries entering, leaving, cleanup and drawing down through it.
 * Children are retained and kept sorted by z, then arrival number; drawing and lookups rely on
 * that order. Setters mark the local transform dirty and it is rebuilt on the next read. Schedules
 * and actions live in shared managers keyed by the node, which pauses and resumes them as it exits
 * and enters.
 */
#include "engine/scene/Node.h"

#include <cxxabi.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>

#include "engine/input/Touch.h"
#include "engine/scene/Grid.h"
#include "engine/timing/Action.h"
#include "engine/timing/ActionManager.h"

namespace engine {
namespace {
// One counter serves all nodes and rises on every add or reorder, so siblings of equal z never
// tie.
uint64_t nextArrival = 0;
int64_t liveNodes = 0;
}  // namespace

Node::Node() { ++liveNodes; }

Node::~Node() {
    // Callbacks made by bindMethod hold a raw pointer to the node, so its schedules must go before
    // it does.
    Scheduler::shared().unscheduleAll(this);
    ActionManager::shared().removeAllActionsFromTarget(this);
    for (Node* child : children_) {
        // A child may outlive this node through another reference, and must not keep a pointer to
        // a dead parent.
        child->parent_ = nullptr;
        child->release();
    }
    if (grid_) grid_->release();
    --liveNodes;
}

int64_t Node::liveCount() { return liveNodes; }

// A node with a parent goes through reorderChild so the sibling list stays sorted. Without one,
// the value waits for addChild(child) to use it.
void Node::setZOrder(int32_t z) {
    if (parent_) parent_->reorderChild(this, z);
    else z_ = z;
}

void Node::addChild(Node* child) { addChild(child, child->z_, child->tag_); }
void Node::addChild(Node* child, int32_t z) { addChild(child, z, child->tag_); }

void Node::addChild(Node* child, int32_t z, int tag) {
    // A node that already has a parent stays where it is; remove it first to move it.
    if (!child || child->parent_ || child == this) return;
    child->retain();
    child->z_ = z;
    child->tag_ = tag;
    child->arrival_ = ++nextArrival;
    child->parent_ = this;
    // Insert after every sibling that sorts before or level with it: z compared, never subtracted.
    auto at = std::upper_bound(children_.begin(), children_.end(), child, [](const Node* a, const Node* b) {
        return a->z_ < b->z_ || (a->z_ == b->z_ && a->arrival_ < b->arrival_);
    });
    children_.insert(at, child);
    // Entering comes last, so the child's onEnter already sees its parent and its place among the
    // siblings.
    if (running_) child->onEnter();
}

void Node::sortChildren() {
    std::stable_sort(children_.begin(), children_.end(), [](const Node* a, const Node* b) {
        return a->z_ < b->z_ || (a->z_ == b->z_ && a->arrival_ < b->arrival_);
    });
}

void Node::reorderChild(Node* child, int32_t z) {
    if (!child || child->parent_ != this) return;
    child->z_ = z;
    // A fresh arrival number moves the child behind its equals even if z is unchanged: with A, B,
    // C all at 0, reordering A to 0 gives B, C, A.
    child->arrival_ = ++nextArrival;
    sortChildren();
}

// With cleanup false the child's schedules and actions survive, paused by onExit, and resume if it
// enters again. The release comes last since it may destroy the child.
void Node::removeChild(Node* child, bool cleanup) {
    auto it = std::find(children_.begin(), children_.end(), child);
    if (it == children_.end()) return;
    if (child->running_) child->onExit();
    if (cleanup) child->cleanup();
    children_.erase(it);
    child->parent_ = nullptr;
    child->release();
}

void Node::removeChildByTag(int tag, bool cleanup) {
    if (Node* child = getChildByTag(tag)) removeChild(child, cleanup);
}

void Node::removeAllChildren(bool cleanup) {
    std::vector<Node*> old;
    // The live list is emptied first, so an onExit that adds or removes children of this node
    // cannot disturb the loop; nodes added meanwhile stay.
    old.swap(children_);
    for (Node* child : old) {
        if (child->running_) child->onExit();
        if (cleanup) child->cleanup();
        child->parent_ = nullptr;
        child->release();
    }
}

void Node::removeFromParentAndCleanup(bool cleanup) {
    if (parent_) parent_->removeChild(this, cleanup);
}

// Searches direct children only; among duplicates, the first in drawing order wins.
Node* Node::getChildByTag(int tag) const {
    for (Node* child : children_)
        if (child->tag_ == tag) return child;
    return nullptr;
}

AffineTransform Node::nodeToParentTransform() const {
    if (!transformDirty_) return transform_;
    // Rotation is clockwise in degrees; y grows upwards.
    double radians = -static_cast<double>(rotation_) * M_PI / 180.0;
    float c = static_cast<float>(std::cos(radians)), s = static_cast<float>(std::sin(radians));
    // Example: size 100x50, anchor (0.5, 0.5), position (200, 200), scale 2, no rotation. The
    // anchor is (50, 25) in points, so tx = 200 - 100 = 100 and ty = 200 - 50 = 150.
    Vec2 ap = getAnchorPointInPoints();
    Vec2 translate = position_;
    if (ignoreAnchor_) translate = translate + ap;  // the anchor pivots but does not move the node
    AffineTransform t;
    // At rotation 90, c is 0 and s is -1, so the x axis maps to (0, -1), which is down: a
    // clockwise turn.
    t.a = c * scaleX_;
    t.b = s * scaleX_;
    t.c = -s * scaleY_;
    t.d = c * scaleY_;
    // Place the anchor point at `translate`.
    t.tx = translate.x - (t.a * ap.x + t.c * ap.y);
    t.ty = translate.y - (t.b * ap.x + t.d * ap.y);
    transform_ = t;
    transformDirty_ = false;
    return t;
}

AffineTransform Node::nodeToWorldTransform() const {
    AffineTransform t = nodeToParentTransform();
    // Each parent's transform is applied after what has been gathered so far, hence the walk from
    // the node upwards.
    for (const Node* p = parent_; p; p = p->parent_) t = p->nodeToParentTransform().after(t);
    return t;
}

bool Node::worldToNodeTransform(AffineTransform& out) const { return nodeToWorldTransform().invert(out); }

Vec2 Node::convertToNodeSpace(Vec2 worldPoint) const {
    AffineTransform inverse;
    if (!worldToNodeTransform(inverse)) {
        float nan = std::numeric_limits<float>::quiet_NaN();
        return {nan, nan};
    }
    return inverse.apply(worldPoint);
}

Vec2 Node::convertToWorldSpace(Vec2 nodePoint) const { return nodeToWorldTransform().apply(nodePoint); }

Vec2 Node::convertTouchToNodeSpace(const Touch* touch) const { return convertToNodeSpace(touch->getLocation()); }

Rect Node::boundingBox() const {
    Rect r = nodeToParentTransform().applyToRect(Rect(0, 0, size_.width, size_.height));
    // With one scale at 0 the box would keep its other side, such as 0x50; both are cleared so it
    // counts as empty.
    if (scaleX_ == 0 || scaleY_ == 0) r.size = Size(0, 0);
    return r;
}

void Node::onEnter() {
    // Set before the children are walked: a child added during the walk is then entered by
    // addChild itself, and the running check below keeps it from entering twice.
    running_ = true;
    resumeSchedulerAndActions();
    // Children may be added or removed by a child's onEnter; walk a retained copy.
    std::vector<RefPtr<Node>> kids(children_.begin(), children_.end());
    for (auto& child : kids)
        if (child->parent_ == this && !child->running_) child->onEnter();
}

void Node::onExit() {
    pauseSchedulerAndActions();
    running_ = false;
    std::vector<RefPtr<Node>> kids(children_.begin(), children_.end());
    for (auto& child : kids)
        if (child->parent_ == this && child->running_) child->onExit();
}

void Node::cleanup() {
    ActionManager::shared().removeAllActionsFromTarget(this);
    Scheduler::shared().unscheduleAll(this);
    for (Node* child : children_) child->cleanup();
}

Action* Node::runAction(Action* action) {
    if (!action) return nullptr;
    // On a node that is not running the action is added paused. It is started only if the manager
    // accepted it.
    if (ActionManager::shared().addAction(action, this, !running_)) action->startWithTarget(this);
    return action;
}

void Node::stopAllActions() { ActionManager::shared().stopAllActionsFromTarget(this); }
void Node::stopAction(Action* action) { ActionManager::shared().stopAction(action); }
void Node::stopActionByTag(int tag) { ActionManager::shared().stopActionByTag(tag, this); }
void Node::removeActionByTag(int tag) { ActionManager::shared().removeActionByTag(tag, this); }
Action* Node::getActionByTag(int tag) const { return ActionManager::shared().getActionByTag(tag, this); }
size_t Node::numberOfRunningActions() const { return ActionManager::shared().numberOfRunningActions(this); }

void Node::scheduleCallback(const SelectorKey& key, Scheduler::Callback callback, float interval, unsigned repeat,
                            float delay) {
    Scheduler::shared().schedule(this, key, std::move(callback), ticksFromSeconds(interval), repeat,
                                 ticksFromSeconds(delay), !running_);
}

void Node::unscheduleAllSelectors() { Scheduler::shared().unscheduleAll(this); }

void Node::pauseSchedulerAndActions() {
    Scheduler::shared().pauseTarget(this);
    ActionManager::shared().pauseTarget(this);
}

void Node::resumeSchedulerAndActions() {
    Scheduler::shared().resumeTarget(this);
    ActionManager::shared().resumeTarget(this);
}

void Node::setGrid(Grid* grid) {
    if (grid == grid_) return;
    // Retaining first matters when the old grid holds the last reference to the new one.
    if (grid) grid->retain();
    if (grid_) grid_->release();
    grid_ = grid;
}

void Node::visit(DrawList& list, const AffineTransform& parentToWorld) {
    if (!visible_) return;
    AffineTransform world = parentToWorld.after(nodeToParentTransform());
    size_t i = 0;
    // The sorted list needs one split: with z of -1, 0 and 3, the first is drawn behind the node
    // and the other two over it. An invisible node hides its whole subtree.
    for (; i < children_.size() && children_[i]->z_ < 0; ++i) children_[i]->visit(list, world);
    draw(list, world);
    for (; i < children_.size(); ++i) children_[i]->visit(list, world);
}

std::string Node::className() const {
    const char* mangled = typeid(*this).name();
    int status = 0;
    // __cxa_demangle returns malloc'ed memory, hence std::free. If it fails, the mangled name is
    // used.
    std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(mangled, nullptr, nullptr, &status),
                                                     std::free);
    std::string name = status == 0 && demangled ? demangled.get() : mangled;
    if (name.rfind("engine::", 0) == 0) name.erase(0, 8);
    return name;
}

}  // namespace engine
