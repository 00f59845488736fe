// Level 6, the garage: a boy peeping from behind a door, a boy breathing by
// the car stand, tools, tyres and a pump. A single-level scene: it builds its
// one level object by object, tests its ten pairs with the tap rectangle
// (the screwdriver through hidden screw pictures, the right pump through a
// rectangle from its place, the sponge by the touch point itself), runs the
// boys' idle and sad loops, and checks every frame whether all ten are found.
//
//   director.replaceScene(engine::TransitionRoundFade::create(1.5f, Phase6::scene()));
#pragma once

#include "levels/SingleLevelForm.h"

class Phase6 : public single_level::SingleLevelForm {
public:
    // A new scene holding a new level-6 layer.
    static engine::Scene* scene() { return sceneOf<Phase6>(); }
    static Phase6* create() { return engine::createWithInit<Phase6>(); }
    Phase6();

protected:
    void startAmbience() override;
};
