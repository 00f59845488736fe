// Level 11, the nursery: a granny, a dog, a baby clapping in its cradle and
// the sun, among a cupboard, a table, a lamp, a door and toys. A scene of the
// levels 9-12 form; this class holds the level's tables and its four
// character pairs: the granny's and the baby's idle cycles and sad spells,
// the dog's blink, the sun's looks, and the baby's claps, whose looping clap
// stops when the scene ends by any route.
//
//   director.replaceScene(engine::TransitionRoundFade::create(1.5f, Phase11::scene()));
#pragma once

#include "engine/services/AudioBackend.h"
#include "levels/Levels912Characters.h"
#include "levels/Levels912Form.h"

class Phase11 : public single_level::Levels912Form {
public:
    static engine::Scene* scene() { return single_level::levelScene<Phase11>(); }
    static Phase11* create() { return engine::createWithInit<Phase11>(); }
    Phase11();

    // Stops the baby's clapping loop if it still plays.
    void stopLevelSounds() override;

    void granny_Expression(float = 0);
    void granny_idleExp(float = 0);
    void granny_sad(float = 0);
    void dogy_Expression(float = 0);
    void dogy_idleExp(float = 0);
    void baby_Expression(float = 0);
    void baby_idleExp(float = 0);
    void baby_sad(float = 0);
    void baby_EyeSound(float = 0);
    void clap_Sound(float = 0);
    void random_Expression(float = 0);

    single_level::CharacterPair granny, dog, baby, sun;
    engine::EffectId startClapEffectId = 0;  // the build's single clap, stopped by the baby's first step
    engine::EffectId clapLoopEffectId = 0;   // the clapping step's loop, stopped 1 s after each step

protected:
    void placed(int object, single_level::Side side) override;
    void resetMoods() override;
    void scheduleSadTimers() override;
};
