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

class Level912 : public screens_test::Scenario {
public:
    // `randoms`: the first values of the game's random source, queued before the level is built.
    explicit Level912(const ClassCase& c, std::vector<uint32_t> randoms = {}) : case_(c) {
        engine::RandomSource::game().seed(912);
        startGame();
        Which_Page = c.level;
        engine::RandomSource::game().queue(randoms);
        engine::Director::shared().replaceScene(c.scene());
        frame();
        follow();
    }

    single_level::Levels912Form* level() const { return layer_; }
    // The running level's layer, after a replay put a new one in place.
    single_level::Levels912Form* follow() { return layer_ = screen<single_level::Levels912Form>(); }

    // The scenario the level plays in, itself (tests written against the earlier wrapper use it).
    screens_test::Scenario& game() { return *this; }

    void until(double seconds) { untilSceneTime(seconds); }
    double now() const { return sceneTime(); }
    void frames(int n) {
        for (int i = 0; i < n; ++i) frame();
    }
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
    // The sprite a tap on pair k's side is tested against: the level's sprite standing at the pair's
    // place on that side (for most pairs its own sprite; level 12's sticker is tapped on its cupboard part).
    engine::Sprite* tapSprite(int k, bool left) const {
        for (engine::Sprite* s : screens_test::all<engine::Sprite>(layer_))
            if (s->getParent() == layer_ && samePlace(s->getPosition(), pairPlace(k, left))) return s;
        return nullptr;
    }
    // Pair k's right sprite shows its object as the left picture does: visible, with its left picture.
    bool revealedNow(int k) const {
        engine::Sprite* s = revealed(k);
        return s->isVisible() && s->getPictureName() == pair(k).revealAfter;
    }
    std::vector<engine::SkeletonNode*> skeletons(const std::string& json) const {
        return screens_test::skeletonsOf(layer_, json);
    }
    // The level's own label at a design place.
    engine::Label* labelAt(Vec2 at) const {
        for (engine::Label* l : screens_test::childrenOf<engine::Label>(layer_))
            if (samePlace(l->getPosition(), at)) return l;
        return nullptr;
    }
    engine::Label* timeLabel() const { return labelAt(case_.timeLabelAt); }
    engine::Label* scoreLabel() const { return labelAt({512, 510}); }
    int found() const { return std::stoi(scoreLabel()->getString()); }
    std::vector<poping*> popups() const { return screens_test::childrenOf<poping>(layer_); }
    engine::Sprite* foundMark() const { return screens_test::spriteShowing(layer_, "General_right.png"); }
    engine::Sprite* wrongMark() const { return screens_test::spriteShowing(layer_, "General_close.png"); }
    std::vector<engine::ParticleSystem*> particles(const std::string& file) const {
        return screens_test::particlesOf(layer_, file);
    }

    int count(const std::string& file) const {
        int n = 0;
        for (const std::string& f : effects()) n += f == file ? 1 : 0;
        return n;
    }
    bool played(const std::string& file) const { return count(file) > 0; }

private:
    const ClassCase& case_;
    single_level::Levels912Form* layer_ = nullptr;
};

}  // namespace levels912_test
