// The base of the level forms whose pictures are scene objects with ten
// difference pairs (levels 5 to 12): over the level scene it holds the
// objects, the pairs and the hint layer, and runs what these forms do alike
// with them: touch on, the countdown's scheduled step and its failed panel,
// the score, hints, the praise and wrong-tap voices and the banner room. A
// form schedules these members as its own; where the forms differ (the build,
// the touch began, finds, completion) it keeps its own code.
//
//   class SingleLevelForm : public PairScene { ... : PairScene(data.objectCount, kSingleLevelHudLayout, ...) {} };
//   schedule(&SingleLevelForm::timerFun, 1.0f);
#pragma once

#include "levels/SingleLevelPairs.h"
#include "levels/SingleLevelScene.h"
#include "levels/SingleLevelScenery.h"

class HintAnimation;

namespace single_level {

class PairScene : public LevelScene {
public:
    void touchOn(float = 0);
    // One second of the countdown behind its gate, none once all ten are found; at 0 it stops and
    // the level fails.
    void timerFun(float = 0);
    void score_call(float = 0);
    void ScaleMyView(float = 0);
    // A hint on the first pair not found yet: two new particles on its hint points, for 2 s.
    void partical_work_done();
    void particla_work_in_all_game();
    void hint_offf(float = 0);
    void Appreciation();
    void wrong_Sound();

protected:
    PairScene(int objectCount, const HudLayout& layout, const MarkStyle& markStyle, SoundStops soundStops);

    SceneObjects objects;
    DifferencePairs pairs;
    HintAnimation* hintLayer = nullptr;
};

}  // namespace single_level
