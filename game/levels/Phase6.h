// Level 6, the garage: a boy peeping from behind a door, a boy breathing by
// the car stand, tools, tyres and a pump. A single-level scene: it builds its
// one level object by object, tests its ten pairs with the tap rectangle
// (the screwdriver through hidden screw pictures, the right pump through a
// rectangle from its place, the sponge by the touch point itself), runs the
// boys' idle and sad loops, and checks every frame whether all ten are found.
//
//   director.replaceScene(engine::TransitionRoundFade::create(1.5f, Phase6::scene()));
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

class Phase6 : public engine::Layer, public LevelSceneContract {
public:
    // A new scene holding a new level-6 layer.
    static engine::Scene* scene();
    static Phase6* create();
    Phase6();
    ~Phase6() override;
    bool init() override;

    void ccTouchesBegan(const engine::TouchSet& touches, engine::Event* event) override;
    void ccTouchesMoved(const engine::TouchSet& touches, engine::Event* event) override;
    void ccTouchesEnded(const engine::TouchSet& touches, engine::Event* event) override;
    void keyBackClicked() override;

    // Level 6 keeps no long-running sound.
    void stopLevelSounds() override {}
    LevelHudSprites hudSprites() const override { return hud.sprites(); }

    void welcomeSound();
    void settouchOn(float = 0);
    // Enables touch as settouchOn does; nothing schedules it.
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
    void CallingIdeal(float = 0);
    void Set_TOsad(float = 0);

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
};
