// The splash: "Default.png" over the whole design space while the library
// starts; the host's cross-promotion button is hidden and its home-screen
// popup forbidden meanwhile. 0.5 s after it is built the title screen takes
// its place, without a transition. It takes no touch and no back key, plays
// nothing and reports no analytics screen.
#pragma once

#include "engine/scene/Layer.h"
#include "engine/scene/Sprite.h"

class SplashScreen : public engine::Layer {
public:
    // A new scene holding a new splash layer.
    static engine::Scene* scene();
    static SplashScreen* create();
    bool init() override;
    // One-shot: the director replaces the running scene with a new title screen.
    void RunMyScene(float dt);

    engine::Sprite* splashSprite = nullptr;  // the full-screen picture; owned by the node tree
};
