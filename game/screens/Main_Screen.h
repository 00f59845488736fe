// The title screen. For now only its frame: a new scene holding a new, empty
// title layer; its content, touches and back key come with the title screen's
// own work.
#pragma once

#include "engine/scene/Layer.h"

class Main_Screen : public engine::Layer {
public:
    // A new scene holding a new title layer.
    static engine::Scene* scene();
    static Main_Screen* create();
    bool init() override;
};
