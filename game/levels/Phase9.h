// Level 10, the garden: a granny, a dog, a boy on a rocking horse and the
// sun, with a bench, windows, a curtain, a trolley and a doll. A scene of the
// levels 9-12 form; this class holds the level's tables and its four
// character pairs: the granny's stepped idle cycle and sad spells (her sad
// timer starts afresh at every touch end), the boy's glance and sad spells,
// the dog's blink and the sun's expressions.
//
//   director.replaceScene(engine::TransitionRoundFade::create(1.5f, Phase9::scene()));
#pragma once

#include "levels/Levels912Characters.h"
#include "levels/Levels912Form.h"

class Phase9 : public single_level::Levels912Form {
public:
    static engine::Scene* scene() { return single_level::levelScene<Phase9>(); }
    static Phase9* create() { return engine::createWithInit<Phase9>(); }
    Phase9();

    void granny_Expression(float = 0);
    void granny_idleExp(float = 0);
    void granny_sad(float = 0);
    void dogy_Expression(float = 0);
    void dogy_idleExp(float = 0);
    void boy_Expression(float = 0);
    void boy_idleExp(float = 0);
    void boy_sad(float = 0);
    void random_Expression(float = 0);

    const single_level::CharacterPair& granny() const { return granny_; }
    const single_level::CharacterPair& boy() const { return boy_; }
    const single_level::CharacterPair& dog() const { return dog_; }
    const single_level::CharacterPair& sun() const { return sun_; }

protected:
    void placed(int object, single_level::Side side) override;
    void resetMoods() override;
    void scheduleSadTimers() override;

private:
    single_level::CharacterPair granny_, boy_, dog_, sun_;
};
