// The round-fade scene change: a disc picture at the window's centre, above
// both scenes, shrinks from scale 17 to 1 over the first half while the
// outgoing scene shows, then the incoming scene shows and the disc grows back
// to 17 over the second half. Both scenes run throughout; the outgoing one is
// freed when the transition ends.
#pragma once

#include <string>

#include "engine/scene/Transition.h"

namespace engine {

class Sprite;

class TransitionRoundFade : public Transition {
public:
    static constexpr float kCoverScale = 17.0f;
    // The disc picture, from the resources.
    static const std::string& pictureFile();

    static TransitionRoundFade* create(float duration, Scene* incoming);
    bool initWithDuration(float duration, Scene* incoming);

    void onEnter() override;
    void visit(DrawList& list, const AffineTransform& parentToWorld) override;
    bool showsIncoming() const { return showIncoming_; }
    const char* typeName() const override { return "TransitionRoundFade"; }

private:
    float duration_ = 0;
    Sprite* disc_ = nullptr;  // child
    bool showIncoming_ = false;
};

}  // namespace engine
