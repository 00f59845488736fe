// Level 5, the drawing room: a girl seated at a low table, a girl standing
// at the back, a standing fan, a drawing board with a bird, and through the
// windows a figure walking past every ten seconds. A single-level scene: it
// builds its one level object by object, tests its ten pairs with the tap
// rectangle (pair 6 through the drawing boards), runs the seated girl's idle
// and sad loops, and checks every frame whether all ten are found.
//
//   director.replaceScene(engine::TransitionRoundFade::create(1.5f, phase5::scene()));
#pragma once

#include "levels/SingleLevelForm.h"

class phase5 : public single_level::SingleLevelForm {
public:
    // A new scene holding a new level-5 layer.
    static engine::Scene* scene() { return sceneOf<phase5>(); }
    static phase5* create() { return engine::createWithInit<phase5>(); }
    phase5();
    // The walkers stand, or walk.
    void callstand();
    void callwalking();

protected:
    void startAmbience() override;
};
