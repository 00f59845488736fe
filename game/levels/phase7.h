// Level 7, the garden with the seesaw: a boy by a jumping spot, a girl on a
// bobbing seesaw plank, a sun in the sky and a swinging flower. A
// single-level scene: it builds its one level object by object, tests its ten
// pairs with the tap rectangle, runs the boy's and the girl's idle loop and
// their sad loop (with the sun), and checks every frame whether all ten are
// found.
//
//   director.replaceScene(engine::TransitionRoundFade::create(1.5f, phase7::scene()));
#pragma once

#include "levels/SingleLevelForm.h"

class phase7 : public single_level::SingleLevelForm {
public:
    // A new scene holding a new level-7 layer.
    static engine::Scene* scene() { return sceneOf<phase7>(); }
    static phase7* create() { return engine::createWithInit<phase7>(); }
    phase7();

protected:
    void startAmbience() override;
};
