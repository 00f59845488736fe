// Playing one of the level scenes of levels 1 to 12 in the real game: the
// game starts through the headless host on the placeholder pack, then the
// level's scene takes the splash's place; times are scene times (seconds
// since the level's scene started running). Finders reach the level's nodes
// as a player sees them: a picture at a place, a skeleton at a place, the
// HUD labels, the popups, the particle systems.
//
//   LevelScenario s(allLevelCases()[4], {2});   // level 5; its first idle entry is entry 2
//   s.until(2.7);
//   s.tap({70, 680});
//   EXPECT_EQ(s.found(), 1);
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/core/Random.h"
#include "engine/scene/Label.h"
#include "engine/scene/SkeletonNode.h"
#include "engine/services/AudioEngine.h"
#include "level_cases.h"
#include "levels/SingleLevelScene.h"
#include "screens/poping.h"
#include "screens_nodes.h"
#include "screens_scenario.h"

namespace level_test {

using engine::Json;

inline bool near(Vec2 a, Vec2 b) { return std::fabs(a.x - b.x) < 0.01f && std::fabs(a.y - b.y) < 0.01f; }

// Which panel of a popup has grown in: 0 pause, 1 level failed, 2 level completed; -1 none.
using screens_test::shownPanel;

// The title of the popup's panel that has grown in ("Pause", "Level Failed", "Level Completed"); "" for none.
inline std::string panelTitle(poping* popup) {
    for (engine::Label* title : screens_test::all<engine::Label>(popup)) {
        bool shown = true;
        for (engine::Node* n = title; n && n != popup; n = n->getParent()) shown = shown && n->getScaleX() > 0;
        if (shown) return title->getString();
    }
    return "";
}

class LevelScenario : public screens_test::Scenario {
public:
    // `randoms`: the first values of the game's random source, queued before the level is built.
    explicit LevelScenario(const LevelCase& level, std::vector<uint32_t> randoms = {}) : case_(level) {
        engine::RandomSource::game().seed(level.seed);
        startGame();
        Which_Page = level.level;  // as the level-selection screen leaves it
        engine::RandomSource::game().queue(randoms);
        engine::Director::shared().replaceScene(level.scene());
        frame();
        follow();
    }

    single_level::LevelScene* level() const { return layer_; }
    // After the level's scene was replaced by a new one (a replay): its layer.
    single_level::LevelScene* follow() { return layer_ = screen<single_level::LevelScene>(); }
    const LevelCase& levelCase() const { return case_; }
    // The game the level plays in: the scenario itself.
    screens_test::Scenario& game() { return *this; }

    void until(double seconds) { untilSceneTime(seconds); }
    double now() const { return sceneTime(); }
    void frames(int n) {
        for (int i = 0; i < n; ++i) frame();
    }

    // The sprite showing `picture` at a design place, or null.
    engine::Sprite* sprite(const std::string& picture, Vec2 at) const {
        for (engine::Sprite* s : screens_test::spritesShowing(layer_, picture))
            if (near(s->getPosition(), at)) return s;
        return nullptr;
    }
    // The skeletons made from `json`, in creation order.
    std::vector<engine::SkeletonNode*> skeletons(const std::string& json) const {
        return screens_test::skeletonsOf(layer_, json);
    }
    engine::Label* labelAt(Vec2 at) const {
        for (engine::Label* l : screens_test::all<engine::Label>(layer_))
            if (l->getParent() == layer_ && near(l->getPosition(), at)) return l;
        return nullptr;
    }
    engine::Label* timeLabel() const { return labelAt(case_.hud.timeLabel); }
    engine::Label* scoreLabel() const { return labelAt(case_.hud.scoreLabel); }
    // The found count the score label shows ("%d/10").
    int found() const { return std::stoi(scoreLabel()->getString()); }
    std::vector<poping*> popups() const {
        std::vector<poping*> out;
        for (engine::Node* child : layer_->getChildren())
            if (auto* p = dynamic_cast<poping*>(child)) out.push_back(p);
        return out;
    }
    engine::Sprite* foundMark() const { return screens_test::spriteShowing(layer_, "General_right.png"); }
    engine::Sprite* wrongMark() const { return screens_test::spriteShowing(layer_, "General_close.png"); }

    bool played(const std::string& file) const { return count(file) > 0; }
    // How many effects of `file` started since the trace was last cleared.
    int count(const std::string& file) const {
        int n = 0;
        for (const std::string& f : effects()) n += f == file ? 1 : 0;
        return n;
    }
    // The ids of the effects of `file` started since the trace was last cleared, and those stopped.
    std::vector<unsigned> started(const std::string& file) {
        std::vector<unsigned> ids;
        for (const Json& e : trace().ofKind("effect"))
            if (e["file"] == file) ids.push_back(e["id"]);
        return ids;
    }
    std::vector<unsigned> stopped() {
        std::vector<unsigned> ids;
        for (const Json& e : trace().ofKind("effect_stop")) ids.push_back(e["id"]);
        return ids;
    }

    // Taps pair k (1..10) on one side at its place.
    void tapPair(int k, bool left) { tap(pairPlace(k, left)); }
    Vec2 pairPlace(int k, bool left) const {
        const PairCase& p = pair(k);
        return left ? p.left : p.right;
    }
    const PairCase& pair(int k) const { return case_.pairs[static_cast<size_t>(k - 1)]; }

    // The right sprite pair k reveals, whichever picture it shows now.
    engine::Sprite* revealed(int k) const {
        const PairCase& p = pair(k);
        if (engine::Sprite* s = sprite(p.revealAfter, p.revealAt)) return s;
        return sprite(p.revealBefore, p.revealAt);
    }
    // Pair k's right sprite shows its object as the left picture does: visible, with its left picture.
    bool revealedNow(int k) const {
        engine::Sprite* s = revealed(k);
        return s->isVisible() && s->getPictureName() == pair(k).revealAfter;
    }
    // The sprite a tap on pair k's side is tested against: the level's sprite standing at the pair's
    // place on that side (for most pairs its own sprite; level 12's sticker is tapped on its cupboard part).
    engine::Sprite* tapSprite(int k, bool left) const {
        for (engine::Sprite* s : screens_test::all<engine::Sprite>(layer_))
            if (s->getParent() == layer_ && near(s->getPosition(), pairPlace(k, left))) return s;
        return nullptr;
    }
    std::vector<engine::ParticleSystem*> particles(const std::string& file) const {
        return screens_test::particlesOf(layer_, file);
    }

private:
    const LevelCase& case_;
    single_level::LevelScene* layer_ = nullptr;
};

// Names parameterised cases after their level class.
struct LevelName {
    template <class P>
    std::string operator()(const ::testing::TestParamInfo<P>& info) const {
        return info.param.name;
    }
};

}  // namespace level_test
