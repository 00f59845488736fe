// The frame of the table-driven level scenes (levels 13-16 and 17-20): one
// layer type that builds the level a scene class chooses from its block of
// tables (TableSceneData.h) and plays it by one set of rules: the HUD column
// on the divider, the ten pairs tested against a touch probe, finds and wrong
// taps with their marks, sparkles and voices, unlimited hints, the 60-second
// countdown, pause and back key, and completion. A scene class derives from
// it, hands it its SceneValues (where the two scenes differ in a value) and
// overrides the hooks (level choice, the named character and ambient slots,
// the characters' schedules and their mood reset on a tap).
//
//   class Phase_13_14_15_16 : public TableScene { ... };   // Phase_13_14_15_16() : TableScene(kValues) {}
//
// Sources: TableScene.cpp (build, level block, countdown, per-frame steps,
// back key) and TableSceneTaps.cpp (taps, finds, hints, completion).
#pragma once

#include <array>
#include <span>
#include <string>
#include <vector>

#include "engine/scene/Layer.h"
#include "engine/services/AudioBackend.h"
#include "levels/SingleLevelCountdown.h"
#include "levels/SingleLevelHints.h"
#include "levels/SingleLevelHud.h"
#include "levels/TableSceneData.h"
#include "screens/LevelSceneContract.h"

namespace engine {
class Node;
class ParticleSystem;
class SkeletonNode;
class Sprite;
}  // namespace engine

class HintAnimation;
class poping;

namespace table_scene {

// A HUD sprite: a picture at a design point, scaled (sx, sy) times the design factors.
struct HudRow {
    const char* picture;
    Vec2 at;
    Vec2 scale;
    int z;
};

// The values in which the table-driven scenes differ.
struct SceneValues {
    const char* screenName;    // the analytics screen
    const char* probePicture;  // the touch probe's picture
    int hintLayerZ;
    HintAnimation** hintLayer;  // the global the scene keeps its hint layer in
    poping** popup;             // the global the scene keeps its current popup in
    HudRow hintButton, timerPlate, pauseButton, scorePlate;
    Vec2 timeLabelAt, timeLabelScale;  // the label's scale times (sx, sy)
    Vec2 scoreLabelAt;
    std::span<const char* const> praiseVoices;  // null entries play nothing
    bool voicesCutEachOther;                    // a praise or wrong-tap voice first stops the last one still playing
    bool soundBeforeVoice;     // a find plays its sound before the praise, a wrong tap before its voice
    const char* sparkleSound;  // played by each found sparkle; null: none
    bool sparkleFullScale;     // the found sparkle at (sx, sy) rather than the mean factor
    bool touchOnAtTimerStart;  // touch comes on at the countdown start, not only at its first tick
    bool burstAtTouchEnd;      // the completion burst waits for the finger to lift (and repeats at later lifts)
    bool backKeyStopsEffects;  // closing the pause popup with the back key first stops all effects
    bool touchesHoldSadTimer;  // a touch unschedules the sad timer and its end schedules it again
    bool logsEveryFrame;       // the every-frame update writes its diagnostic line
};

}  // namespace table_scene

class TableScene : public engine::Layer, public LevelSceneContract {
public:
    static constexpr int kPairs = table_scene::kPairs;
    static constexpr int kMaxScenery = 32;
    static constexpr int kMaxPositions = 100;
    static constexpr int kMaxAmbient = 8;

    explicit TableScene(const table_scene::SceneValues& sceneValues) : values(sceneValues) {}
    ~TableScene() override;
    bool init() override;

    void ccTouchesBegan(const engine::TouchSet& touches, engine::Event* event) override;
    void ccTouchesMoved(const engine::TouchSet& touches, engine::Event* event) override;
    void ccTouchesEnded(const engine::TouchSet& touches, engine::Event* event) override;
    void keyBackClicked() override;
    void update(float dt) override;
    // Ends the level's own sounds on every route out of the scene.
    void onExit() override;

    void stopLevelSounds() override;
    LevelHudSprites hudSprites() const override { return hud.sprites(); }

    // Schedule targets.
    void instructionSound(float dt);
    void timer_start(float dt);
    void time_fun(float dt);
    void score_call(float dt);
    void ScaleMyView(float dt);
    void set_ToSad(float dt);
    void hint_offf(float dt);

    // Taps, finds, hints and completion.
    void partical_work_done();
    void particla_work_in_all_game();
    void Appreciation();
    void wrong_Sound();
    void golden_particle();
    void work_doen();

protected:
    using Side = table_scene::Side;

    // Hooks of the scene classes.
    // The level to build, or null for none (the HUD and countdown run, taps meet no pair).
    virtual const table_scene::LevelBlock* chooseLevel() = 0;
    // The member that holds a character copy or an ambient copy of `slot`.
    virtual engine::SkeletonNode*& characterSlot(int slot, Side side) = 0;
    virtual engine::ParticleSystem*& ambientSlot(int slot, Side side) = 0;
    // The characters' cycles, scheduled after the divider.
    virtual void scheduleCharacters() {}
    // First in every tap: the characters' mood reset.
    virtual void moodOnTap() {}
    // Content of a level that its tables do not hold (BuildStep Build::Hook).
    virtual void levelHook(int) {}
    // The last step of the build before the banner-room schedule.
    virtual void finishBuild() {}

    // Build steps.
    void buildMarksAndProbe();
    void buildTimeLabel();
    void buildHudButtons();
    void buildScore();
    void buildBlock(const table_scene::LevelBlock& level);
    void runStep(const table_scene::BuildStep& step);
    void addBackgrounds();
    void addCharacters();
    void addAmbient();
    void sceneryLoop(Side side, int z);
    void differenceLoop(Side side, int z);
    void applyChange(const table_scene::Change& change);
    engine::Node* changeTarget(const table_scene::Change& change) const;

    // Taps.
    void storeTouch(const engine::TouchSet& touches);
    void openPause();
    // A new popup showing `panel`, kept as the current one.
    enum class Panel { Pause, Failed, Completed };
    void showPopup(Panel panel);
    void findPair(int pair);
    void reveal(int pair);
    void wrongTap();
    // A one-shot effect, or a sound action on the layer after `delay`, that the scene stops when it
    // ends (a snore, for one).
    void playLevelSound(const char* file);
    void runLevelSoundAction(const char* file, float seconds, float delay);
    void playVoice(const char* file);

    const table_scene::SceneValues& values;
    const table_scene::LevelBlock* block = nullptr;  // the level's, once chosen

    int levelNumber = 0;
    std::array<int, kPairs> foundFlags{};
    int foundCount = 0;
    single_level::Countdown countdown;  // secondsLeft
    int sadFlag = 0;
    engine::Vec2 touchPoint;
    engine::EffectId lastVoiceId = 0;
    std::vector<engine::EffectId> levelSoundIds;

    engine::Sprite* touchProbe = nullptr;
    engine::Sprite* foundMark = nullptr;
    engine::Sprite* wrongMark = nullptr;
    single_level::LevelHud hud;         // time and score labels, plates, buttons, hint badge
    single_level::HintParticles hints;  // the latest hint's two particle systems
    engine::ParticleSystem* sparkleParticle = nullptr;
    engine::ParticleSystem* completeParticle = nullptr;
    poping* pausePopup = nullptr;  // the current popup while it is a pause popup

    int sceneryCount = 0;
    std::array<std::string, kMaxScenery> sceneryImages;
    std::array<engine::Vec2, kMaxPositions> sceneryPositions{};  // window units
    std::array<std::string, kPairs> diffImages;
    std::array<engine::Vec2, kPairs> diffPositions{};  // window units
    std::array<engine::Sprite*, kMaxScenery> leftScenery{}, rightScenery{};
    std::array<engine::Sprite*, kPairs> leftDiffSprites{}, rightDiffSprites{};
    engine::Sprite* leftBackground = nullptr;
    engine::Sprite* rightBackground = nullptr;
    std::array<engine::ParticleSystem*, kMaxAmbient> ambient{};  // by ambient row
};
