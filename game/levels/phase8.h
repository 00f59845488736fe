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

#include "engine/scene/Layer.h"
#include "levels/SingleLevelCountdown.h"
#include "levels/SingleLevelHints.h"
#include "levels/SingleLevelHud.h"
#include "levels/SingleLevelMarks.h"
#include "levels/SingleLevelMoods.h"
#include "levels/SingleLevelPairs.h"
#include "levels/SingleLevelScenery.h"
#include "screens/LevelSceneContract.h"

class HintAnimation;
class poping;

class phase8 : public engine::Layer, public LevelSceneContract {
public:
    // A new scene holding a new level-8 layer.
    static engine::Scene* scene();
    static phase8* create();
    phase8();
    ~phase8() override;
    bool init() override;

    void ccTouchesBegan(const engine::TouchSet& touches, engine::Event* event) override;
    void ccTouchesMoved(const engine::TouchSet& touches, engine::Event* event) override;
    void ccTouchesEnded(const engine::TouchSet& touches, engine::Event* event) override;
    void keyBackClicked() override;

    // Stops the elephant's dance sound.
    void stopLevelSounds() override;
    // The scene ends, by whatever road: the dance sound stops with it.
    void onExit() override;
    LevelHudSprites hudSprites() const override { return hud.sprites(); }

    void welcomeSound();
    void touchEnabling(float = 0);
    void timer_call(float = 0);
    void timerFun(float = 0);
    void score_call(float = 0);
    void check_phase_complete(float = 0);
    void LevelComplete(float = 0);
    void partical_work_done();
    void particla_work_in_all_game();
    void hint_offf(float = 0);
    void Appreciation();
    void wrong_Sound();
    void ScaleMyView(float = 0);
    void callingIdol(float = 0);
    void callingSad(float = 0);
    // One step of the elephant cycle (left, right, three dances, normal), re-armed by itself.
    void ElephantCall(float = 0);

protected:
    void findPair(single_level::PairHit hit);
    void wrongTap();

    engine::Vec2 touchPoint;
    single_level::SceneObjects objects;
    single_level::DifferencePairs pairs;
    single_level::LevelHud hud;
    single_level::Countdown countdown;
    single_level::LevelMarks marks;
    single_level::HintParticles hints;
    single_level::MoodLoop moods;
    HintAnimation* hintLayer = nullptr;
    poping* currentPopup = nullptr;
    engine::EffectId danceEffectId = 0;  // the last dance sound; 0 stops nothing
    int elephantStep = 0;                // the step of the elephant cycle that runs next
};
