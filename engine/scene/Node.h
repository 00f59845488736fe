// The scene-graph node: a transform (position, anchor, scale, rotation), a
// z order among its siblings, visibility, opacity and colour, a content size
// and children. Nodes own their children (adding retains), take part in the
// running scene (enter / exit / cleanup), and carry their own schedules and
// actions, which run only while the node is in the running scene.
//
//   Node* n = Node::create();
//   n->setPosition({100, 200});
//   parent->addChild(n, 5);
//   n->schedule(&MyNode::tick, 1.0f);
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Geometry.h"
#include "engine/core/Ref.h"
#include "engine/scene/DrawList.h"
#include "engine/timing/Scheduler.h"
#include "engine/timing/Selector.h"

namespace engine {

class Action;
class Grid;
class Touch;

class Node : public Ref {
public:
    static constexpr int kInvalidTag = -1;

    static Node* create() { return createWithInit<Node>(); }
    Node();
    ~Node() override;
    virtual bool init() { return true; }

    // Transform.
    void setPosition(Vec2 p) {
        position_ = p;
        transformDirty_ = true;
    }
    void setPosition(float x, float y) { setPosition({x, y}); }
    void setPositionX(float x) { setPosition({x, position_.y}); }
    void setPositionY(float y) { setPosition({position_.x, y}); }
    Vec2 getPosition() const { return position_; }
    float getPositionX() const { return position_.x; }
    float getPositionY() const { return position_.y; }
    void setAnchorPoint(Vec2 a) {
        anchor_ = a;
        transformDirty_ = true;
    }
    Vec2 getAnchorPoint() const { return anchor_; }
    // The anchor in points (anchor x content size).
    Vec2 getAnchorPointInPoints() const { return {anchor_.x * size_.width, anchor_.y * size_.height}; }
    // When set, the anchor pivots rotation and scale but does not move the node (layers, scenes).
    void ignoreAnchorPointForPosition(bool ignore) {
        ignoreAnchor_ = ignore;
        transformDirty_ = true;
    }
    void setScale(float s) {
        scaleX_ = scaleY_ = s;
        transformDirty_ = true;
    }
    void setScale(float sx, float sy) {
        scaleX_ = sx;
        scaleY_ = sy;
        transformDirty_ = true;
    }
    void setScaleX(float s) {
        scaleX_ = s;
        transformDirty_ = true;
    }
    void setScaleY(float s) {
        scaleY_ = s;
        transformDirty_ = true;
    }
    // The x scale (the one scale of a uniformly scaled node).
    float getScale() const { return scaleX_; }
    float getScaleX() const { return scaleX_; }
    float getScaleY() const { return scaleY_; }
    // Degrees, clockwise.
    void setRotation(float degrees) {
        rotation_ = degrees;
        transformDirty_ = true;
    }
    float getRotation() const { return rotation_; }
    void setContentSize(Size s) {
        size_ = s;
        transformDirty_ = true;
    }
    Size getContentSize() const { return size_; }

    // Appearance.
    void setVisible(bool v) { visible_ = v; }
    bool isVisible() const { return visible_; }
    virtual void setOpacity(uint8_t o) { opacity_ = o; }
    uint8_t getOpacity() const { return opacity_; }
    virtual void setColor(Color3B c) { color_ = c; }
    Color3B getColor() const { return color_; }

    // Identity and order.
    void setTag(int tag) { tag_ = tag; }
    int getTag() const { return tag_; }
    // Re-orders the node among its siblings; it then draws after the others of the same z.
    void setZOrder(int32_t z);
    int32_t getZOrder() const { return z_; }
    uint64_t getArrivalOrder() const { return arrival_; }

    // Tree.
    void addChild(Node* child);
    void addChild(Node* child, int32_t z);
    void addChild(Node* child, int32_t z, int tag);
    void removeChild(Node* child, bool cleanup = true);
    void removeChildByTag(int tag, bool cleanup = true);
    void removeAllChildren(bool cleanup = true);
    void removeFromParentAndCleanup(bool cleanup);
    void removeFromParent() { removeFromParentAndCleanup(true); }
    void reorderChild(Node* child, int32_t z);
    Node* getChildByTag(int tag) const;
    const std::vector<Node*>& getChildren() const { return children_; }
    size_t getChildrenCount() const { return children_.size(); }
    Node* getParent() const { return parent_; }

    // Geometry: the box of (0, 0, content size) in the parent's space, also
    // while invisible; empty at scale 0.
    Rect boundingBox() const;
    AffineTransform nodeToParentTransform() const;
    AffineTransform nodeToWorldTransform() const;
    // False when the node's transform is singular (a scale of 0 somewhere up the chain).
    bool worldToNodeTransform(AffineTransform& out) const;
    // A point that no rectangle contains (NaN) when the transform is singular.
    Vec2 convertToNodeSpace(Vec2 worldPoint) const;
    Vec2 convertToWorldSpace(Vec2 nodePoint) const;
    Vec2 convertTouchToNodeSpace(const Touch* touch) const;

    // Life cycle in the running scene.
    virtual void onEnter();
    virtual void onExit();
    // Stops the node's schedules and removes its actions (without calling their stop), recursively.
    virtual void cleanup();
    bool isRunning() const { return running_; }

    // Actions.
    Action* runAction(Action* action);
    // Stops (the action's stop runs) and removes.
    void stopAllActions();
    void stopAction(Action* action);
    void stopActionByTag(int tag);
    // Takes the first action with `tag` off without calling its stop.
    void removeActionByTag(int tag);
    Action* getActionByTag(int tag) const;
    size_t numberOfRunningActions() const;

    // Schedules. `method` is a member of this node's class taking the frame's seconds.
    template <class T>
    void schedule(void (T::*method)(float), float interval = 0, unsigned repeat = Scheduler::kRepeatForever,
                  float delay = 0) {
        scheduleCallback(SelectorKey::of(method), bindMethod(method), interval, repeat, delay);
    }
    template <class T>
    void scheduleOnce(void (T::*method)(float), float delay) {
        scheduleCallback(SelectorKey::of(method), bindMethod(method), 0, 0, delay);
    }
    template <class T>
    void unschedule(void (T::*method)(float)) {
        Scheduler::shared().unschedule(this, SelectorKey::of(method));
    }
    template <class T>
    bool isScheduled(void (T::*method)(float)) const {
        return Scheduler::shared().isScheduled(this, SelectorKey::of(method));
    }
    // Calls update(dt) every frame.
    void scheduleUpdate() { schedule(&Node::update); }
    void unscheduleUpdate() { unschedule(&Node::update); }
    void unscheduleAllSelectors();
    virtual void update(float) {}
    void pauseSchedulerAndActions();
    void resumeSchedulerAndActions();

    // The vertex grid the node is drawn through while a grid effect runs (retained); null draws it flat.
    void setGrid(Grid* grid);
    Grid* getGrid() const { return grid_; }

    // Drawing: children with z < 0, then the node itself, then the others.
    virtual void visit(DrawList& list, const AffineTransform& parentToWorld);
    virtual void draw(DrawList&, const AffineTransform& /*nodeToWorld*/) {}

    // For the trace: the node's kind ("Sprite", "Layer", ...) and its class name.
    virtual const char* typeName() const { return "Node"; }
    std::string className() const;

    // Number of nodes alive (tests and benchmarks).
    static int64_t liveCount();

protected:
    void scheduleCallback(const SelectorKey& key, Scheduler::Callback callback, float interval, unsigned repeat,
                          float delay);
    template <class T>
    Scheduler::Callback bindMethod(void (T::*method)(float)) {
        T* self = static_cast<T*>(this);
        return [self, method](float dt) { (self->*method)(dt); };
    }
    void sortChildren();

    Vec2 position_;
    Vec2 anchor_;
    Size size_;
    float scaleX_ = 1, scaleY_ = 1;
    float rotation_ = 0;
    bool ignoreAnchor_ = false;
    bool visible_ = true;
    uint8_t opacity_ = 255;
    Color3B color_ = colors::white;
    int tag_ = kInvalidTag;
    int32_t z_ = 0;
    uint64_t arrival_ = 0;
    Node* parent_ = nullptr;
    std::vector<Node*> children_;
    bool running_ = false;
    Grid* grid_ = nullptr;
    mutable bool transformDirty_ = true;
    mutable AffineTransform transform_;
};

}  // namespace engine
