// Level 7, the garden with the seesaw: a boy by a jumping spot, a girl on a
// bobbing seesaw plank, a sun in the sky and a swinging flower. A
// single-level scene: it builds its one level object by object, tests its ten
// pairs with the tap rectangle, runs the boy's and the girl's idle loop and
// their sad loop (with the sun), and checks every frame whether all ten are
// found.
//
//   director.replaceScene(engine::TransitionRoundFade::create(1.5f, phase7::scene()));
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

class phase7 : public engine::Layer, public LevelSceneContract {
public:
    // A new scene holding a new level-7 layer.
    static engine::Scene* scene();
    static phase7* create();
    phase7();
    ~phase7() override;
    bool init() override;

    void ccTouchesBegan(const engine::TouchSet& touches, engine::Event* event) override;
    void ccTouchesMoved(const engine::TouchSet& touches, engine::Event* event) override;
    void ccTouchesEnded(const engine::TouchSet& touches, engine::Event* event) override;
    void keyBackClicked() override;

    // Level 7 keeps no long-running sound.
    void stopLevelSounds() override {}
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
    void callingIdolexpression(float = 0);
    void callingSadExpression(float = 0);
    // The second happy or jumping sound, 1.25 s after an idle entry that plays one.
    void Soundcheck(float = 0);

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
    int soundKind = 0;  // 1 after a "YE HEE.mp3" entry, 2 after a "jump.mp3" one
};
