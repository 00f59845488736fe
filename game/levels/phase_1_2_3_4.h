// The level scene of levels 1 to 4 (fish tank, sleeping boy, bath, brushing).
// One layer plays whichever of the four `Which_Page` names: it builds that
// level from its scenery and difference tables (phase_1_2_3_4_Tables.h) and
// its own content, then serves all four with one tap test against a touch
// probe, finds, hints and completion; the HUD column (in its own layout), the
// countdown, the popups, the back key, the voices, the hint particles and the
// banner room come from the level kit (SingleLevel*). The popup it creates as
// its child reaches it through LevelSceneContract.
//
//   Director::shared().replaceScene(phase_1_2_3_4::scene());
//
// Sources: phase_1_2_3_4.cpp (build, countdown, per-frame steps, back key),
// phase_1_2_3_4_Taps.cpp (taps, finds, hints, completion) and one file per
// level (its tables, then its own content and character operations).
#pragma once

#include <array>
#include <string>

#include "engine/services/AudioBackend.h"
#include "levels/SingleLevelScene.h"
#include "levels/phase_1_2_3_4_Tables.h"

namespace engine {
class ParticleSystem;
class SkeletonNode;
class Sprite;
}  // namespace engine

class poping;

class phase_1_2_3_4 : public single_level::LevelScene {
public:
    static constexpr int kPairs = 10;
    static constexpr int kMaxScenery = 20;

    // A new scene holding a new level layer (a bare scene if the layer cannot be made).
    static engine::Scene* scene();
    static phase_1_2_3_4* create();
    phase_1_2_3_4();
    ~phase_1_2_3_4() override;
    bool init() override;

    void ccTouchesBegan(const engine::TouchSet& touches, engine::Event* event) override;
    void ccTouchesMoved(const engine::TouchSet& touches, engine::Event* event) override;
    void ccTouchesEnded(const engine::TouchSet& touches, engine::Event* event) override;
    void keyBackClicked() override;

    // Stops level 2's looping snore (nothing to stop in the other levels); also when the scene ends.
    void stopLevelSounds() override;

    // Schedule and action targets of the frame.
    void instructionSound(float dt);
    void touchOn(float dt);
    void timer_start(float dt);
    void timer_fun(float dt);
    void score_call(float dt);
    void ScaleMyView(float dt);

    // Taps, finds, hints and completion.
    void partical_work_done();
    void particla_work_in_all_game();
    void hint_offf(float dt);
    void Appreciation();
    void wrong_Sound();
    void golden_particle();
    void work_done();

    // Level 1: the fish blink.
    void fishanimtion(float dt);
    // Level 2: the boy's sleep cycle, one step each, and the rising "Z" letters.
    void level_2_animation(float dt);
    void level_2_animation1(float dt);
    void random_Expretion_Boy(float dt);
    void level_2_animation2(float dt);
    void level_2_animation4(float dt);
    void level_2_animation5(float dt);
    void level_2_animation3(float dt);
    void zzParticale(float dt);
    // Level 3: the boy's chain of looks, one step each, and the sad timer.
    void level_3_main_animatioin(float dt);
    void level_3_animation(float dt);
    void level_3_animation1(float dt);
    void level_3_animation2(float dt);
    void levle_3_animation3(float dt);
    void level_3_animation4(float dt);
    void level_3_animation5(float dt);
    void level_3_animation6(float dt);
    void level3_sad(float dt);

protected:
    using Sprites = std::array<engine::Sprite*, kMaxScenery>;
    using PairSprites = std::array<engine::Sprite*, kPairs>;

    // Build steps.
    void buildLevel();
    void buildLevel1();
    void buildLevel2();
    void buildLevel3();
    void buildLevel4();
    // The steps every level block shares: the instruction voice's schedule, the backgrounds, the tables.
    void beginLevel(const phase_1_2_3_4_data::LevelTables& tables);
    void leftSceneryLoop();
    void leftDifferenceLoop();
    void rightSceneryLoop();
    // Hides the missing objects' right sprites, then gives the changed ones their changed image.
    void rightDifferenceLoop();
    void applyChanges(std::span<engine::Sprite* const> sprites, std::span<const phase_1_2_3_4_data::RowChange> changes);
    engine::ParticleSystem* addParticle(const phase_1_2_3_4_data::ParticleRow& row);
    // Both copies of the level's character pair, left first.
    void addCharacters(const phase_1_2_3_4_data::CharacterPair& pair);

    // Taps.
    void storeTouch(const engine::TouchSet& touches);
    bool toggleGlows();
    void openPause();
    void findPair(int pair);
    void wrongTap();
    void completeLevel();

    // Character steps.
    void runSleepStep(int step);
    void runChainStep(int step);

    const phase_1_2_3_4_data::LevelTables* tables = nullptr;  // the level's, once its block runs
    int levelNumber = 0;
    std::array<int, kPairs> foundFlags{};
    int foundCount = 0;
    std::array<std::string, kMaxScenery> sceneryImages;
    std::array<engine::Vec2, kMaxScenery> sceneryPositions{};
    int sceneryCount = 0;
    std::array<std::string, kPairs> diffImages;
    std::array<engine::Vec2, kPairs> diffPositions{};

    engine::Sprite* leftBackground = nullptr;
    engine::Sprite* rightBackground = nullptr;
    Sprites leftScenery{};
    Sprites rightScenery{};
    PairSprites leftDiffSprites{};
    PairSprites rightDiffSprites{};

    engine::Sprite* touchProbe = nullptr;

    engine::ParticleSystem* sparkleParticle = nullptr;
    engine::ParticleSystem* completeParticle = nullptr;

    poping* pausePopup = nullptr;  // the latest pause popup while it is the current one
    int sadFlag = 0;
    engine::EffectId snoreEffectId = 0;
    engine::SkeletonNode* leftCharacter = nullptr;
    engine::SkeletonNode* rightCharacter = nullptr;

    // Level 1.
    engine::ParticleSystem* bubblesLeft = nullptr;
    engine::ParticleSystem* bubblesRight = nullptr;
    // Level 2.
    bool awakeFlag = false;
    // Level 3: 1 while that picture's lamp glow is lit, 2 while it is off.
    int rightGlowState = 0;
    int leftGlowState = 0;
    engine::ParticleSystem* showerLeft = nullptr;
    engine::ParticleSystem* showerRight = nullptr;
    engine::ParticleSystem* sprayLeft = nullptr;
    engine::ParticleSystem* sprayRight = nullptr;
    engine::ParticleSystem* overflowRight = nullptr;
    engine::ParticleSystem* overflowLeft = nullptr;
    engine::ParticleSystem* tapWaterLeft = nullptr;
    engine::ParticleSystem* tapWaterRight = nullptr;
    // Level 4.
    engine::ParticleSystem* basinSprayLeft = nullptr;
    engine::ParticleSystem* basinSprayRight = nullptr;
    engine::ParticleSystem* upperSprayLeft = nullptr;
    engine::ParticleSystem* upperSprayRight = nullptr;
};
