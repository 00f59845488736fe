// Level 9, the playground: a boy bobbing on a seesaw, a slope, a bike, a
// table with a water jar, baskets and stones. A scene of the levels 9-12
// form; this class holds the level's tables and the boy's idle cycle, sad
// spells and mood reset.
//
//   director.replaceScene(engine::TransitionRoundFade::create(1.5f, Phase10::scene()));
#pragma once

#include "levels/Levels912Characters.h"
#include "levels/Levels912Form.h"

class Phase10 : public single_level::Levels912Form {
public:
    static engine::Scene* scene() { return single_level::levelScene<Phase10>(); }
    static Phase10* create() { return engine::createWithInit<Phase10>(); }
    Phase10();

    void boy_Expression(float = 0);
    void boy_idleExp(float = 0);
    void boy_HappySound(float = 0);
    void boy_sad(float = 0);
    void boy_SadSound(float = 0);

    const single_level::CharacterPair& boy() const { return boy_; }

protected:
    void placed(int object, single_level::Side side) override;
    void resetMoods() override;
    void scheduleSadTimers() override;

private:
    single_level::CharacterPair boy_;
};
