// Playing one of the level scenes of levels 1 to 8 in the real game: the
// game starts through the headless host on the placeholder pack, then the
// level's scene takes the splash's place; times are scene times (seconds
// since the level's scene started running). Finders reach the level's nodes
// as a player sees them: a picture at a place, a skeleton at a place, the
// HUD labels, the popups.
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
#include "screens/poping.h"
#include "level_cases.h"
#include "screens_nodes.h"
#include "screens_scenario.h"

namespace level_test {

using engine::Json;

inline bool near(Vec2 a, Vec2 b) { return std::fabs(a.x - b.x) < 0.01f && std::fabs(a.y - b.y) < 0.01f; }

// Which panel of a popup has grown in: 0 pause, 1 level failed, 2 level completed; -1 none.
inline int shownPanel(poping* popup) {
    int index = 0;
    for (engine::Node* child : popup->getChildren()) {
        if (std::string(child->typeName()) != "Layer") continue;
        if (child->getScaleX() > 0) return index;
        ++index;
    }
    return -1;
}

class LevelScenario {
public:
    // `randoms`: the first values of the game's random source, queued before the level is built.
    explicit LevelScenario(const LevelCase& level, std::vector<uint32_t> randoms = {}) : case_(level) {
        engine::RandomSource::game().seed(58);
        game_.startGame();
        Which_Page = level.level;  // as the level-selection screen leaves it
        engine::RandomSource::game().queue(randoms);
        engine::Director::shared().replaceScene(level.scene());
        game_.frame();
        layer_ = game_.screen<engine::Layer>();
    }

    engine::Layer* level() const { return layer_; }
    // After the level's scene was replaced by a new one (a replay): its layer.
    engine::Layer* follow() { return layer_ = game_.screen<engine::Layer>(); }
    const LevelCase& levelCase() const { return case_; }
    screens_test::Scenario& game() { return game_; }
    engine::TraceRecorder& trace() { return game_.trace(); }

    void until(double seconds) { game_.untilSceneTime(seconds); }
    double now() const { return game_.sceneTime(); }
    void frames(int n) {
        for (int i = 0; i < n; ++i) game_.frame();
    }
    void wait(double seconds) { game_.wait(seconds); }
    void tap(Vec2 p) { game_.tap(p); }
    void back() { game_.back(); }

    // The sprite showing `picture` at a design place, or null.
    engine::Sprite* sprite(const std::string& picture, Vec2 at) const {
        for (engine::Sprite* s : screens_test::spritesShowing(layer_, picture))
            if (near(s->getPosition(), at)) return s;
        return nullptr;
    }
    // The skeletons made from `json`, in creation order.
    std::vector<engine::SkeletonNode*> skeletons(const std::string& json) const {
        std::vector<engine::SkeletonNode*> out;
        for (engine::SkeletonNode* s : screens_test::all<engine::SkeletonNode>(layer_))
            if (s->getSkeletonFile() == json) out.push_back(s);
        return out;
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

    // The files of the effects started since the trace was last cleared.
    std::vector<std::string> effects() const { return game_.effects(); }
    bool played(const std::string& file) const {
        for (const std::string& f : effects())
            if (f == file) return true;
        return false;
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
    void tapPair(int k, bool left) {
        const PairCase& p = case_.pairs[static_cast<size_t>(k - 1)];
        tap(left ? p.left : p.right);
    }

private:
    const LevelCase& case_;
    screens_test::Scenario game_;
    engine::Layer* layer_ = nullptr;
};

// Names parameterised cases after their level class.
struct LevelName {
    template <class P>
    std::string operator()(const ::testing::TestParamInfo<P>& info) const {
        return info.param.name;
    }
};

}  // namespace level_test
