// The level scene of levels 13 to 16 (two kitchens, the sleeping boys'
// bedroom, the living room). One layer plays whichever of the four
// `Which_Page` names (any other number plays level 13): the table-driven
// frame (TableScene) builds that level's block of tables, and this class
// adds its characters: two expression cycles with random steps and sounds,
// the sad mood 35 s after the last touch and the tap that ends it, and the
// snoring of level 15's two boys with its letters and wake-ups.
//
//   Director::shared().replaceScene(Phase_13_14_15_16::scene());
//
// Sources: Phase_13_14_15_16.cpp (values, level choice, slots),
// Phase_13_14_15_16_Characters.cpp (the character cycles) and one file per
// level with its block (Phase_13_14_15_16_Level13.cpp ...).
#pragma once

#include "levels/Phase_13_14_15_16_Blocks.h"
#include "levels/TableScene.h"

class Phase_13_14_15_16 : public TableScene {
public:
    // A new scene holding a new level layer (a bare scene if the layer cannot be made).
    static engine::Scene* scene();
    static Phase_13_14_15_16* create();
    Phase_13_14_15_16();
    ~Phase_13_14_15_16() override;

    // Character steps (scheduled; level 15's mood reset calls both).
    void random_Expretion_Boy(float dt = 0);
    void random_Expretion_Girl(float dt = 0);
    // Level 15: a burst of snoring letters over the first and the second boy, a boy waking,
    // and a boy going back to sleep.
    void zzParticale(float dt = 0);
    void zzParticale1(float dt = 0);
    void zzParticaleDone(float dt = 0);
    void zzParticaleDone1(float dt = 0);
    void zzParticaleReset(float dt = 0);
    void zzParticaleReset1(float dt = 0);

protected:
    const table_scene::LevelBlock* chooseLevel() override;
    engine::SkeletonNode*& characterSlot(int slot, Side side) override;
    engine::ParticleSystem*& ambientSlot(int slot, Side side) override;
    void scheduleCharacters() override;
    void moodOnTap() override;
    void levelHook(int hook) override;
    void finishBuild() override;

    // One step of a character pair: both copies get the same calls.
    void expressionStep(int pair);
    void queueOnPair(int pair, const char* animation, bool loop);
    void resetPairTo(int pair, const char* animation);
    void bedSequence(int pair);
    void lettersOver(int boy);

    engine::SkeletonNode* mainCharacterLeft = nullptr;
    engine::SkeletonNode* mainCharacterRight = nullptr;
    engine::SkeletonNode* secondCharacterLeft = nullptr;
    engine::SkeletonNode* secondCharacterRight = nullptr;
    engine::ParticleSystem* sprayParticleLeft = nullptr;
    engine::ParticleSystem* sprayParticleRight = nullptr;
    engine::ParticleSystem* notesParticleLeft = nullptr;
    engine::ParticleSystem* notesParticleRight = nullptr;
};
