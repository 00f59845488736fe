/*
 * Gives scenes and layers the window's size and keeps a layer's touch and key registrations in
 * step with its running state. The enable flags record what is wanted, and onEnter turns them into
 * registrations. onExit drops the registrations but leaves the flags, so a layer that enters again
 * is registered again.
 */
#include "engine/scene/Layer.h"

#include "engine/input/View.h"

namespace engine {

// With the anchor ignored for position, (0, 0) keeps the lower left corner at the parent's origin,
// while scaling pivots on the middle: a 480x320 scene at scale 2 gets tx = 240 - 480 = -240.
bool Scene::init() {
    ignoreAnchorPointForPosition(true);
    setAnchorPoint({0.5f, 0.5f});
    setContentSize(View::shared().winSize());
    return true;
}

Layer::~Layer() {
    TouchDispatcher::shared().forgetDelegate(this);
    KeypadDispatcher::shared().forgetDelegate(this);
}

bool Layer::init() {
    ignoreAnchorPointForPosition(true);
    setAnchorPoint({0.5f, 0.5f});
    setContentSize(View::shared().winSize());
    return true;
}

void Layer::registerWithTouchDispatcher() { TouchDispatcher::shared().addStandardDelegate(this, 0, this); }

void Layer::setTouchEnabled(bool enabled) {
    if (touchEnabled_ == enabled) return;
    touchEnabled_ = enabled;
    if (!isRunning()) return;
    if (enabled) registerWithTouchDispatcher();
    else TouchDispatcher::shared().removeDelegate(this);
}

void Layer::setKeypadEnabled(bool enabled) {
    if (keypadEnabled_ == enabled) return;
    keypadEnabled_ = enabled;
    if (!isRunning()) return;
    if (enabled) KeypadDispatcher::shared().addDelegate(this);
    else KeypadDispatcher::shared().removeDelegate(this);
}

// Touches are registered before Node::onEnter enters the children and keys after it, so a layer
// precedes its descendants for touches and follows them for keys.
void Layer::onEnter() {
    if (touchEnabled_) registerWithTouchDispatcher();
    Node::onEnter();
    if (keypadEnabled_) KeypadDispatcher::shared().addDelegate(this);
}

void Layer::onExit() {
    // Whatever registered it (the flags, or game code by hand), a layer out of the running scene hears nothing.
    TouchDispatcher::shared().removeDelegate(this);
    KeypadDispatcher::shared().removeDelegate(this);
    Node::onExit();
}

LayerColor* LayerColor::create(Color3B color, uint8_t opacity) {
    LayerColor* layer = createWithInit<LayerColor>();
    if (layer) {
        layer->setColor(color);
        layer->setOpacity(opacity);
    }
    return layer;
}

void LayerColor::draw(DrawList& list, const AffineTransform& nodeToWorld) {
    if (opacity_ == 0) return;
    DrawQuad q;
    const Vec2 corners[4] = {{0, 0}, {size_.width, 0}, {0, size_.height}, {size_.width, size_.height}};
    for (int i = 0; i < 4; ++i) q.corners[i] = {nodeToWorld.apply(corners[i]), {0, 0}};
    q.color = {color_.r / 255.0f, color_.g / 255.0f, color_.b / 255.0f, opacity_ / 255.0f};
    list.addQuad(q);
}

}  // namespace engine
