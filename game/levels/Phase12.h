// Level 12, the boys' bedroom: a bed, a cupboard, a table with a laptop, a
// door, music notes, a fan, a boy seated on the chair and three boys who
// idle, turn sad together every 35 s and are cheered up by the next tap. A
// scene of the levels 9-12 form; this class holds the level's tables, its
// creation order and the three boys' cycles and sad spells.
//
//   director.replaceScene(engine::TransitionRoundFade::create(1.5f, Phase12::scene()));
#pragma once

#include "levels/Levels912Characters.h"
#include "levels/Levels912Form.h"

class Phase12 : public single_level::Levels912Form {
public:
    static engine::Scene* scene() { return single_level::levelScene<Phase12>(); }
    static Phase12* create() { return engine::createWithInit<Phase12>(); }
    Phase12();

    void boy1_Expression(float = 0);
    void boy1_idleExp(float = 0);
    void boy1_sad(float = 0);
    void boy2_Expression(float = 0);
    void boy2Idel_eyeBlink(float = 0);
    void boy2_sad(float = 0);
    void boy3_Expression(float = 0);
    void boy3_idleExp(float = 0);
    void boy3_sad(float = 0);

    // boy1 behind the door, boy2 seen from the side, boy3 from the front; boy1's expressionStep
    // is the one idle cycle with steps.
    single_level::CharacterPair boy1, boy2, boy3;

protected:
    void placed(int object, single_level::Side side) override;
    void resetMoods() override;
    void scheduleSadTimers() override;
};
