// The one form of the single-level scenes of levels 9 to 12 (`Phase10`,
// `Phase9`, `Phase11`, `Phase12`): the build order, the HUD column, the
// marks, the touch order (mood reset, wrong mark, HUD buttons, the ten pairs),
// finds and wrong taps, the countdown's start, and completion when the finger
// lifts after the tenth find; the countdown's step, the score, hints, voices,
// the banner room and the back key come from the kit's base (PairScene). A
// level class derives from it, hands it its value row and its data (scene
// table, pairs, creation order), and adds its characters through the hooks:
// a copy just placed, the mood reset of a tap, the sad timers scheduled again
// at a touch end.
//
//   class Phase10 : public single_level::Levels912Form {
//       Phase10() : Levels912Form(kValues, kData) {}
//       void placed(int object, single_level::Side side) override;  // schedules after the left boy
//   };
#pragma once

#include <optional>
#include <span>

#include "engine/core/Geometry.h"
#include "levels/Levels912Characters.h"
#include "levels/SingleLevelPairScene.h"

namespace single_level {

// The values in which the four classes differ.
struct Levels912Values {
    int level;
    const char* screenName;        // "Velloquins_" and the class
    const char* instructionVoice;  // at 0.7 s; touch comes on 3.0 s after it
    float countdownStart;          // seconds after the build
    int redAt;                     // seconds left at which the time label turns red
    engine::Vec2 timeLabelAt;
    bool pauseBeforeTimeLabel;  // the pause button is made before the time label
    float foundMarkLeft;        // seconds the found mark shows after a left tap
    float foundMarkRight;       // ... after a right tap
    int completionBurstZ;
    int visibleOnlyPair = 0;  // the pair whose reveal only makes its sprite visible; 0: none
};

// One object in both pictures, as a level's scene table gives it: the left copy's row and
// where and how its right copy differs.
struct SceneObject {
    Placement left;
    engine::Vec2 rightAt;  // design units (in its parent's space when it has one)
    int rightZ = 0;
    Start rightStart = Start::Shown;  // Hidden: a missing object
    const char* rightFile = nullptr;  // a changed object's other picture; null: the left one's
};

// One copy in a level's creation order.
struct Copy {
    int object;
    Side side;
};

// A difference pair in test order: the object whose copies are tapped, the object whose right
// copy the find reveals, and the few ways a pair departs from the rule.
struct LevelPair {
    int tap;
    int reveal;
    TapArea leftArea = TapArea::Point;
    TapArea rightArea = TapArea::Point;
    const char* revealPicture = nullptr;  // a changed object's left picture
    // Where the found mark shows on each side (and so where the sparkle starts on the other); design units.
    std::optional<engine::Vec2> markLeft{}, markRight{};
    std::optional<engine::Vec2> hintLeft{}, hintRight{};  // fixed hint points, design units
};

struct Levels912Data {
    int objectCount;                       // object numbers are 0..objectCount-1
    std::span<const SceneObject> objects;  // in table order
    std::span<const LevelPair, DifferencePairs::kCount> pairs;
    std::span<const Copy> creationOrder = {};  // none: the left picture, then the right
};

class Levels912Form : public PairScene {
public:
    Levels912Form(const Levels912Values& values, const Levels912Data& data);
    ~Levels912Form() override;
    bool init() override;

    void ccTouchesBegan(const engine::TouchSet& touches, engine::Event* event) override;

    void instructionSound(float = 0);
    void timer_call(float = 0);

protected:
    // A copy has just been added (its skeleton settings made): where a level starts a character's
    // first animation and schedules, or an object's actions.
    virtual void placed(int /*object*/, Side /*side*/) {}
    // The mood reset that every touch began runs first.
    virtual void resetMoods() {}
    // The sad timers every touch end schedules again.
    virtual void scheduleSadTimers() {}
    // The sad timers again, then the level completes if the tenth find was made.
    void touchEnded() override;

    // Keeps the copy of a character just placed in its pair; true for the left copy, after which a
    // class makes the character's schedules.
    bool keepCopy(CharacterPair& pair, int object, Side side) const;

private:
    void buildPictures();
    void place(const Copy& copy);
    void setUpPairs();
    void buildHud();
    void findPair(PairHit hit);
    void wrongTap();
    void completeLevel();
    engine::Vec2 markPoint(int k, Side side) const;

    const Levels912Values& values_;
    const Levels912Data& data_;
};

// A new engine scene holding one new layer of a level class; the class's `scene`.
template <class Level>
engine::Scene* levelScene() {
    engine::Scene* scene = engine::Scene::create();
    if (Level* layer = Level::create()) scene->addChild(layer);
    return scene;
}

}  // namespace single_level
