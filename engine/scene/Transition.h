// A scene change that runs both scenes for a while. The director hands it the
// scene it replaces as it starts, runs it like any scene, and once it has run
// its course (isFinished, checked after the frame's updates) puts the incoming
// scene in its place and frees it with the outgoing one.
#pragma once

#include "engine/scene/Layer.h"

namespace engine {

class Transition : public Scene {
public:
    ~Transition() override;
    Transition* asTransition() override { return this; }

    Scene* getIncoming() const { return incoming_; }
    Scene* getOutgoing() const { return outgoing_; }
    // The scene it replaces (retained; null when none ran).
    void setOutgoing(Scene* outgoing);
    bool isFinished() const { return finished_; }
    const char* typeName() const override { return "Transition"; }

protected:
    // Takes `incoming` (retained); false when there is none.
    bool initWithIncoming(Scene* incoming);
    // Called by the transition when it has run its course.
    void finish() { finished_ = true; }

    Scene* incoming_ = nullptr;  // retained
    Scene* outgoing_ = nullptr;  // retained

private:
    bool finished_ = false;
};

}  // namespace engine
