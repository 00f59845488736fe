// Playing one of the level scenes of levels 9 to 12 in the real game: the game
// starts through the headless host on the placeholder pack, then the level's
// scene takes the splash's place; times are scene times (seconds since the
// level's scene started running).
//
//   Level912 s(classCases()[0]);
//   s.until(3.7);
//   s.tapPair(1, true);
//   EXPECT_EQ(s.found(), 1);
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/core/Random.h"
#include "engine/scene/Label.h"
#include "engine/scene/SkeletonNode.h"
#include "levels/Levels912Form.h"
#include "levels912_cases.h"
#include "screens/poping.h"
#include "screens_nodes.h"
#include "screens_scenario.h"

namespace levels912_test {

using engine::Json;

inline bool samePlace(Vec2 a, Vec2 b) { return std::fabs(a.x - b.x) < 0.01f && std::fabs(a.y - b.y) < 0.01f; }

// The title of the popup's panel that has grown in ("Pause", "Level Failed", "Level Completed"); "" for none.
inline std::string shownPanel(poping* popup) {
    for (engine::Label* title : screens_test::all<engine::Label>(popup)) {
        bool shown = true;
        for (engine::Node* n = title; n && n != popup; n = n->getParent()) shown = shown && n->getScaleX() > 0;
        if (shown) return title->getString();
    }
    return "";
}

class Level912 {
public:
    // `randoms`: the first values of the game's random source, queued before the level is built.
    explicit Level912(const ClassCase& c, std::vector<uint32_t> randoms = {}) : case_(c) {
        engine::RandomSource::game().seed(912);
        game_.startGame();
        Which_Page = c.level;
        engine::RandomSource::game().queue(randoms);
        engine::Director::shared().replaceScene(c.scene());
        game_.frame();
        follow();
    }

    single_level::Levels912Form* level() const { return layer_; }
    // The running level's layer, after a replay put a new one in place.
    single_level::Levels912Form* follow() { return layer_ = game_.screen<single_level::Levels912Form>(); }
    screens_test::Scenario& game() { return game_; }
    engine::TraceRecorder& trace() { return game_.trace(); }

    void until(double seconds) { game_.untilSceneTime(seconds); }
    double now() const { return game_.sceneTime(); }
    void frames(int n) {
        for (int i = 0; i < n; ++i) game_.frame();
    }
    void tap(Vec2 p) { game_.tap(p); }
    void down(Vec2 p) { game_.down(p); }
    void up(Vec2 p) { game_.up(p); }
    void back() { game_.back(); }
    void tapPair(int k, bool left) { tap(pairPlace(k, left)); }
    Vec2 pairPlace(int k, bool left) const {
        const PairCase& p = case_.pairs[static_cast<size_t>(k - 1)];
        return left ? p.left : p.right;
    }
    const PairCase& pair(int k) const { return case_.pairs[static_cast<size_t>(k - 1)]; }

    engine::Sprite* sprite(const std::string& picture, Vec2 at) const {
        for (engine::Sprite* s : screens_test::spritesShowing(layer_, picture))
            if (samePlace(s->getPosition(), at)) return s;
        return nullptr;
    }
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
    std::vector<engine::SkeletonNode*> skeletons(const std::string& json) const {
        std::vector<engine::SkeletonNode*> out;
        for (engine::SkeletonNode* s : screens_test::all<engine::SkeletonNode>(layer_))
            if (s->getSkeletonFile() == json) out.push_back(s);
        return out;
    }
    engine::Label* labelAt(Vec2 at) const {
        for (engine::Label* l : screens_test::all<engine::Label>(layer_))
            if (l->getParent() == layer_ && samePlace(l->getPosition(), at)) return l;
        return nullptr;
    }
    engine::Label* timeLabel() const { return labelAt(case_.timeLabelAt); }
    engine::Label* scoreLabel() const { return labelAt({512, 510}); }
    int found() const { return std::stoi(scoreLabel()->getString()); }
    std::vector<poping*> popups() const {
        std::vector<poping*> out;
        for (engine::Node* child : layer_->getChildren())
            if (auto* p = dynamic_cast<poping*>(child)) out.push_back(p);
        return out;
    }
    engine::Sprite* foundMark() const { return screens_test::spriteShowing(layer_, "General_right.png"); }
    engine::Sprite* wrongMark() const { return screens_test::spriteShowing(layer_, "General_close.png"); }
    std::vector<engine::ParticleSystem*> particles(const std::string& file) const {
        return screens_test::particlesOf(layer_, file);
    }

    std::vector<std::string> effects() const { return game_.effects(); }
    int count(const std::string& file) const {
        int n = 0;
        for (const std::string& f : effects()) n += f == file ? 1 : 0;
        return n;
    }
    bool played(const std::string& file) const { return count(file) > 0; }

private:
    const ClassCase& case_;
    screens_test::Scenario game_;
    single_level::Levels912Form* layer_ = nullptr;
};

// Names parameterised cases after their class.
struct ClassName {
    template <class P>
    std::string operator()(const ::testing::TestParamInfo<P>& info) const {
        return info.param.name;
    }
};

}  // namespace levels912_test
