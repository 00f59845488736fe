// The single-level scene form of levels 5 to 8, written once: one layer type
// that builds a level from its class's data (scene table, pairs, mood loops)
// and runs the frame over the level kit: the instruction voice and touch on,
// the HUD column, the countdown and its panel, the score, taps and finds,
// hints, completion, the mood loops, the back key and the banner room. The
// four level classes derive from it with their per-class values, their data
// and their few departures (ambient actions, a level's own sounds).
//
//   class phase9 : public single_level::SingleLevelForm { ... phase9() : SingleLevelForm(kValues, kData) {} };
#pragma once

#include <span>

#include "levels/SingleLevelMoods.h"
#include "levels/SingleLevelPairScene.h"

namespace single_level {

// Which design factor sets the divider's width.
enum class DividerWidth { Mean, Horizontal };
// Where the build makes the divider: before the marks, right after the completion check's
// schedule, or after the countdown start's schedule.
enum class DividerAt { BeforeMarks, AfterCompletionCheck, AfterCountdownStart };
// When a touch hides the wrong mark: first thing, after the mood reset, or only when the touch
// reaches the pair tests.
enum class WrongMarkHidden { FirstThing, AfterMoodReset, AtPairTests };

// The values in which the classes differ within the form.
struct FormValues {
    const char* screenName;  // the analytics screen
    const char* instructionVoice;
    float touchOnDelay;  // seconds from the voice to touch on
    const char* timeFont;
    const char* scoreText;  // the score label until the first frame rewrites it
    int dividerZ;
    DividerWidth dividerWidth;
    DividerAt dividerAt;
    int hintLayerZ;
    bool firstIdleDeferred;  // the first idle step one frame after init, not inside it
    WrongMarkHidden wrongMarkHidden;
};

// One copy of a character, by its object and side.
struct CopyRow {
    int object;
    Side side;
    bool stopsActions = true;  // as a copy a step clears: its actions are stopped first
};

// Who the steps of one mood act on (see MoodStepCast).
struct MoodStepRows {
    std::span<const CopyRow> cleared;
    std::span<const CopyRow> resetOnChange;
    PoseReset changeReset;
    std::span<const CopyRow> bonesEveryStep{};
};

struct MoodRows {
    std::span<const int> characters;  // objects, each with a left and a right copy
    MoodStepRows idle, sad;
    CopyRow rearm;
    bool stopsLastEffect;
    std::span<const MoodEntry> idleSet, sadSet;
};

// What a class builds: its scene table, its ten pairs in test order and its mood loops.
struct FormData {
    int objectCount;
    std::span<const Placement> scene;
    std::span<const PairRow, DifferencePairs::kCount> pairs;
    MoodRows moods;
};

class SingleLevelForm : public PairScene {
public:
    // A new scene holding a new layer of level class T.
    template <class T>
    static engine::Scene* sceneOf();

    bool init() override;
    void ccTouchesBegan(const engine::TouchSet& touches, engine::Event* event) override;

    void welcomeSound();
    void timer_call(float = 0);
    void check_phase_complete(float = 0);
    void LevelComplete(float = 0);
    void idleStep(float = 0);
    void sadStep(float = 0);
    // The sound of the last mood entry with an echo, once more.
    void echoSound(float = 0);

protected:
    SingleLevelForm(const FormValues& values, const FormData& data);
    // The level's ambient actions, started once its objects are built.
    virtual void startAmbience() {}
    // A lifted finger starts the sad wait again.
    void touchEnded() override;

    MoodLoop moods;

private:
    void castMoods();
    void addLevelDivider();
    void afterMoodStep(const MoodEntry& entry);
    void findPair(PairHit hit);
    void wrongTap();

    const FormValues& values_;
    const FormData& data_;
    const char* echo_ = nullptr;
};

template <class T>
engine::Scene* SingleLevelForm::sceneOf() {
    engine::Scene* scene = engine::Scene::create();
    scene->addChild(T::create());
    return scene;
}

}  // namespace single_level
