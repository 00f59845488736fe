// The round-fade scene change: a disc picture at the window's centre, above
// both scenes, shrinks from scale 17 to 1 over the first half while the
// outgoing scene shows, then the incoming scene shows and the disc grows back
// to 17 over the second half. Both scenes run throughout; the outgoing one is
// freed when the transition ends.
#pragma once

#include <string>

#include "engine/scene/Layer.h"

namespace engine {

class Sprite;

class TransitionRoundFade : public Scene {
public:
    static constexpr float kCoverScale = 17.0f;
    // The disc picture, from the resources.
    static const std::string& pictureFile();

    static TransitionRoundFade* create(float duration, Scene* incoming);
    ~TransitionRoundFade() override;

    void onEnter() override;
    void visit(DrawList& list, const AffineTransform& parentToWorld) override;
    Scene* getIncoming() const { return incoming_; }
    Scene* getOutgoing() const { return outgoing_; }
    bool showsIncoming() const { return showIncoming_; }
    const char* typeName() const override { return "TransitionRoundFade"; }

private:
    friend class Director;
    void setOutgoing(Scene* outgoing);

    float duration_ = 0;
    Scene* incoming_ = nullptr;  // retained
    Scene* outgoing_ = nullptr;  // retained
    Sprite* disc_ = nullptr;     // child
    bool showIncoming_ = false;
};

}  // namespace engine
