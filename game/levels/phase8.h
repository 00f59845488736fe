// Level 8, the playground: a boy behind a wall, a girl in front of it, and an
// elephant that dances through a fixed cycle with its own sounds. A
// single-level scene: it builds its one level object by object, tests its ten
// pairs with the tap rectangle, runs the boy's and the girl's idle and sad
// loops and the elephant cycle, and checks every frame whether all ten are
// found. Its dance sound stops whenever the scene ends (back key, replay,
// menu) and when the pause popup opens.
//
//   director.replaceScene(engine::TransitionRoundFade::create(1.5f, phase8::scene()));
#pragma once

#include "levels/SingleLevelForm.h"

class phase8 : public single_level::SingleLevelForm {
public:
    // A new scene holding a new level-8 layer.
    static engine::Scene* scene() { return sceneOf<phase8>(); }
    static phase8* create() { return engine::createWithInit<phase8>(); }
    phase8();
    // Stops the elephant's dance sound.
    void stopLevelSounds() override;
    // One step of the elephant cycle (left, right, three dances, normal), re-armed by itself.
    void ElephantCall(float = 0);

protected:
    void startAmbience() override;

private:
    engine::EffectId danceEffectId = 0;  // the last dance sound; 0 stops nothing
    int elephantStep = 0;                // the step of the elephant cycle that runs next
};
