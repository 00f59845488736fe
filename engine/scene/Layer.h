// Scene and Layer: full-window nodes. A layer can take touches (all at once,
// through ccTouchesBegan / Moved / Ended / Cancelled, or single-touch if it
// registers itself so) and the back key (keyBackClicked). Registrations are
// live only while the layer is in the running scene.
#pragma once

#include "engine/input/TouchDispatcher.h"
#include "engine/scene/Node.h"

namespace engine {

class Transition;

class Scene : public Node {
public:
    static Scene* create() { return createWithInit<Scene>(); }
    bool init() override;
    // The scene as a scene change (Transition.h); null for a plain scene.
    virtual Transition* asTransition() { return nullptr; }
    const char* typeName() const override { return "Scene"; }
};

class Layer : public Node, public TargetedTouchDelegate, public StandardTouchDelegate, public KeypadDelegate {
public:
    static Layer* create() { return createWithInit<Layer>(); }
    ~Layer() override;
    bool init() override;

    void setTouchEnabled(bool enabled);
    bool isTouchEnabled() const { return touchEnabled_; }
    void setKeypadEnabled(bool enabled);
    bool isKeypadEnabled() const { return keypadEnabled_; }
    // Registers for all-at-once touches at priority 0; override to register otherwise.
    virtual void registerWithTouchDispatcher();

    void onEnter() override;
    void onExit() override;
    const char* typeName() const override { return "Layer"; }

private:
    bool touchEnabled_ = false;
    bool keypadEnabled_ = false;
};

// A layer filled with one colour (a dimmer, a backdrop).
class LayerColor : public Layer {
public:
    static LayerColor* create(Color3B color, uint8_t opacity);
    void draw(DrawList& list, const AffineTransform& nodeToWorld) override;
    const char* typeName() const override { return "LayerColor"; }
};

}  // namespace engine
