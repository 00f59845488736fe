// Playing the levels 17-20 scene in the real game: the game starts through
// the headless host on the placeholder pack, then a level scene takes the
// splash's place; times are scene times (seconds since the level's scene
// started running). A probe class shows the level's fields to the tests, and
// the level cases are read from the scene's own tables.
//
//   LevelRun run(17);
//   run.until(3.0);
//   run.tapPair(3, Side::Right);
//   EXPECT_EQ(run.level()->foundCount, 1);
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/Globals.h"
#include "engine/core/Random.h"
#include "engine/scene/Label.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/scene/SkeletonNode.h"
#include "engine/scene/Sprite.h"
#include "levels/Phase_17_18_19_20.h"
#include "screens/poping.h"
#include "screens_nodes.h"
#include "screens_scenario.h"

namespace levels1720 {

using engine::Json;
using engine::Vec2;
using table_scene::DiffRow;
using table_scene::LevelBlock;
using table_scene::RightCopy;
using table_scene::Side;

// The level layer with its fields in view.
class LevelProbe : public Phase_17_18_19_20 {
public:
    using Phase_17_18_19_20::block;
    using Phase_17_18_19_20::completeParticle;
    using Phase_17_18_19_20::countdown;
    using Phase_17_18_19_20::diffPositions;
    using Phase_17_18_19_20::foundCount;
    using Phase_17_18_19_20::foundFlags;
    using Phase_17_18_19_20::foundMark;
    using Phase_17_18_19_20::hints;
    using Phase_17_18_19_20::hud;
    using Phase_17_18_19_20::lastVoiceId;
    using Phase_17_18_19_20::leftBackground;
    using Phase_17_18_19_20::leftDiffSprites;
    using Phase_17_18_19_20::leftScenery;
    using Phase_17_18_19_20::rightBackground;
    using Phase_17_18_19_20::rightDiffSprites;
    using Phase_17_18_19_20::rightScenery;
    using Phase_17_18_19_20::sadFlag;
    using Phase_17_18_19_20::sparkleParticle;
    using Phase_17_18_19_20::touchProbe;
    using Phase_17_18_19_20::wrongMark;
    using Phase_17_18_19_20::characterSlot;

    static engine::Scene* scene() {
        engine::Scene* scene = engine::Scene::create();
        scene->addChild(engine::createWithInit<LevelProbe>());
        return scene;
    }
    int secondsLeft() const { return countdown.secondsLeft; }
};

inline const std::vector<int> kLevels = {17, 18, 19, 20};
inline const Phase_17_18_19_20_data::Level& levelOf(int level) { return *Phase_17_18_19_20_data::levelOf(level); }
inline const LevelBlock& blockOf(int level) { return levelOf(level).block; }

inline Vec2 rightOf(Vec2 p) { return {p.x + 512, p.y}; }
// The design place of pair i on one side.
inline Vec2 pairAt(int level, int i, Side side) {
    Vec2 left = blockOf(level).diffs[static_cast<size_t>(i)].left;
    return side == Side::Left ? left : rightOf(left);
}

// Which panel of a popup has grown in: 0 pause, 1 level failed, 2 level completed; -1 none.
inline int shownPanel(const poping* popup) {
    if (!popup) return -1;
    int index = 0;
    for (engine::Node* child : popup->getChildren()) {
        if (std::string(child->typeName()) != "Layer") continue;
        if (child->getScaleX() > 0) return index;
        ++index;
    }
    return -1;
}
constexpr int kPausePanel = 0, kFailedPanel = 1, kCompletedPanel = 2;

// The praise voices by arc4random() % 11 and the wrong-tap voices by % 9; null: none.
inline const std::vector<const char*> kPraise = {
    "amazing.mp3", "awesome.mp3", "keep going.mp3", nullptr, "keep it up.mp3", "lovely.mp3",
    "o great.mp3", "super fast.mp3", "thats awesome.mp3", "very inteligent.mp3", "you going great.mp3",
};
inline const std::vector<const char*> kWrong = {
    "a ahhh.mp3", "aha.mp3", nullptr, nullptr, "keep trying.mp3", "not that.mp3", "try again.mp3",
    "ov its a wrong pick.mp3", "thats not the correct one.mp3",
};

class LevelRun {
public:
    // `randoms`: the first values of the game's random source, queued before the level is built.
    explicit LevelRun(int levelNumber, std::vector<uint32_t> randoms = {}) : number_(levelNumber) {
        engine::RandomSource::game().seed(1720);
        game_.startGame();
        Which_Page = levelNumber;  // as the level-selection screen leaves it
        engine::RandomSource::game().queue(randoms);
        engine::Director::shared().replaceScene(LevelProbe::scene());
        game_.frame();
        level_ = game_.screen<LevelProbe>();
        build_ = trace().events();
        trace().clear();
    }

    // The trace events of one kind from the start of the game to the level's first frame.
    std::vector<Json> buildTrace(const std::string& kind) const {
        std::vector<Json> out;
        for (const Json& e : build_)
            if (e["kind"] == kind) out.push_back(e);
        return out;
    }

    LevelProbe* level() const { return level_; }
    int number() const { return number_; }
    const LevelBlock& block() const { return blockOf(number_); }
    // After the level's scene was replaced by a new one (a replay): its layer, or null.
    LevelProbe* follow() { return level_ = game_.screen<LevelProbe>(); }
    screens_test::Scenario& game() { return game_; }
    engine::TraceRecorder& trace() { return game_.trace(); }

    void until(double seconds) { game_.untilSceneTime(seconds); }
    double now() const { return game_.sceneTime(); }
    void frames(int n) {
        for (int i = 0; i < n; ++i) game_.frame();
    }
    void tap(Vec2 p) { game_.tap(p); }
    void tapPair(int i, Side side) { tap(pairAt(number_, i, side)); }
    void back() { game_.back(); }
    // Finds pairs 0 .. upTo-1 in table order, from the left, with a silent praise draw each.
    void findAll(int upTo = 10) {
        for (int i = 0; i < upTo; ++i) {
            engine::RandomSource::game().queue({3});
            tapPair(i, Side::Left);
        }
    }

    std::vector<std::string> effects() const { return game_.effects(); }
    int timesPlayed(const std::string& file) const {
        int n = 0;
        for (const std::string& f : effects()) n += f == file;
        return n;
    }
    std::vector<poping*> popups() const {
        std::vector<poping*> out;
        for (engine::Node* child : level_->getChildren())
            if (auto* p = dynamic_cast<poping*>(child)) out.push_back(p);
        return out;
    }
    std::string timeText() const { return level_->hud.timeLabel->getString(); }
    std::string scoreText() const { return level_->hud.scoreLabel->getString(); }
    engine::SkeletonNode* character(int slot, Side side) const { return level_->characterSlot(slot, side); }

private:
    int number_;
    screens_test::Scenario game_;
    std::vector<Json> build_;
    LevelProbe* level_ = nullptr;
};

// Names parameterised cases after their level.
inline std::string levelName(const ::testing::TestParamInfo<int>& info) {
    return "Level" + std::to_string(info.param);
}

}  // namespace levels1720
