// The level scene of levels 17 to 20 (classroom, swimming pool, washroom,
// toy room). One layer plays whichever of the four `Which_Page` names: the
// table-driven frame (TableScene) builds that level's block of tables and
// plays it with this class's values (the popup at the tenth find and the
// burst when the finger lifts, voices that cut each other off, the back key
// that first silences every effect); this class adds each level's own
// content (characters, looping scenery, level 20's clock and trains with
// their sound loops) and the characters' expression steps, level 19's
// chain and the mood reset on every tap. With any other `Which_Page` no
// level is built: the HUD and the countdown run, taps meet no pair.
//
//   Director::shared().replaceScene(Phase_17_18_19_20::scene());
//
// Sources: Phase_17_18_19_20.cpp (values, level choice, slots, hooks),
// Phase_17_18_19_20_Characters.cpp (character rows, expression steps, the
// chain, the mood reset), Phase_17_18_19_20_Scenery.cpp (looping scenery,
// clock hands, trains and their sounds) and one file per level with its
// tables (Phase_17_18_19_20_Level17.cpp ...).
#pragma once

#include "levels/Phase_17_18_19_20_Blocks.h"
#include "levels/TableScene.h"

namespace engine {
class Action;
class Layer;
}  // namespace engine

class Phase_17_18_19_20 : public TableScene {
public:
    // A new scene holding a new level layer (a bare scene if the layer cannot be made).
    static engine::Scene* scene();
    static Phase_17_18_19_20* create();
    Phase_17_18_19_20();
    ~Phase_17_18_19_20() override;

    // The hint button's operation. (The frame calls its hint partical_work_done, the levels 13-16
    // name; in this class that name is the completion burst, as its levels call it.)
    void hint_in_all_phase();
    // The completion burst, played when the finger lifts with all ten found.
    void partical_work_done();
    // Also ends level 20's train and horn loops, on every route out of the scene (the sound
    // playing then plays out).
    void stopLevelSounds() override;

    // Expression steps, each run once at the build and then every 5 s.
    void phase_17_random_Expretion_door_back_Boy(float dt = 0);
    void phase_17_random_Expretion_Boy(float dt = 0);
    void phase_18_random_Expretion_Boy(float dt = 0);
    void phase_20_random_Expretion_Boy(float dt = 0);
    // Level 19's character chain, one step each.
    void phase_19_animation_idel(float dt = 0);
    void phase_19_animation_idel_blink(float dt = 0);
    void phase_19_animation_right(float dt = 0);
    void phase_19_animation_right_eyeblink(float dt = 0);
    void phase_19_animation_touch(float dt = 0);

protected:
    const table_scene::LevelBlock* chooseLevel() override;
    engine::SkeletonNode*& characterSlot(int slot, Side side) override;
    engine::ParticleSystem*& ambientSlot(int slot, Side side) override;
    void moodOnTap() override;
    void levelHook(int hook) override;

    // Characters.
    void addCharacterRows();
    void startExpressions();
    void expressionStep(const Phase_17_18_19_20_data::ExpressionCharacter& character);
    void chainStep(int step);
    void characterSound(const char* file);
    // Scenery.
    void startSceneryLoops(Side side);
    void buildClockAndTrain(Side side);
    void startTrainSounds();
    void endTrainSounds();

    const Phase_17_18_19_20_data::Level* level = nullptr;  // the level's, once chosen

    // Level 17.
    engine::SkeletonNode* doorBoyLeft = nullptr;
    engine::SkeletonNode* doorBoyRight = nullptr;
    engine::SkeletonNode* standingBoyLeft = nullptr;
    engine::SkeletonNode* standingBoyRight = nullptr;
    engine::SkeletonNode* seatedBoyLeft = nullptr;
    engine::SkeletonNode* seatedBoyRight = nullptr;
    // Level 18.
    engine::SkeletonNode* babyLeft = nullptr;
    engine::SkeletonNode* babyRight = nullptr;
    engine::ParticleSystem* fountainParticleLeft = nullptr;
    engine::ParticleSystem* fountainParticleRight = nullptr;
    engine::ParticleSystem* waterfallParticleLeft = nullptr;
    engine::ParticleSystem* waterfallParticleRight = nullptr;
    // Level 19.
    engine::SkeletonNode* largeSideChildLeft = nullptr;
    engine::SkeletonNode* largeSideChildRight = nullptr;
    engine::SkeletonNode* smallSideChildLeft = nullptr;
    engine::SkeletonNode* smallSideChildRight = nullptr;
    engine::SkeletonNode* frontChildLeft = nullptr;
    engine::SkeletonNode* frontChildRight = nullptr;
    engine::ParticleSystem* sprayParticleLeft = nullptr;
    engine::ParticleSystem* sprayParticleRight = nullptr;
    engine::ParticleSystem* waterParticleLeft = nullptr;
    engine::ParticleSystem* waterParticleRight = nullptr;
    engine::ParticleSystem* overflowParticleLeft = nullptr;
    engine::ParticleSystem* overflowParticleRight = nullptr;
    // Level 20.
    engine::SkeletonNode* toyRoomBoyLeft = nullptr;
    engine::SkeletonNode* toyRoomBoyRight = nullptr;
    engine::Layer* leftTrainLayer = nullptr;
    engine::Layer* rightTrainLayer = nullptr;
};
