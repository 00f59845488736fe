// Playing the levels 13-16 scene in the real game: the game starts through
// the headless host on the placeholder pack, then a level scene takes the
// splash's place; times are scene times (seconds since the level's scene
// started running). A probe class shows the level's fields to the tests, and
// the level cases are read from the scene's own blocks, so a level whose
// block lands becomes a row of every table here by its number alone.
//
//   LevelRun run(13);
//   run.until(4.0);
//   run.tapPair(3, Side::Right);
//   EXPECT_EQ(run.level()->foundCount, 1);
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Random.h"
#include "engine/scene/Label.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/scene/SkeletonNode.h"
#include "engine/scene/Sprite.h"
#include "levels/Phase_13_14_15_16.h"
#include "screens/poping.h"
#include "screens_nodes.h"
#include "screens_scenario.h"

namespace levels1316 {

using engine::Json;
using engine::Vec2;
using table_scene::DiffRow;
using table_scene::LevelBlock;
using table_scene::RightCopy;
using table_scene::Side;

// The level layer with its fields in view.
class LevelProbe : public Phase_13_14_15_16 {
public:
    using Phase_13_14_15_16::ambient;
    using Phase_13_14_15_16::block;
    using Phase_13_14_15_16::completeParticle;
    using Phase_13_14_15_16::countdown;
    using Phase_13_14_15_16::diffPositions;
    using Phase_13_14_15_16::foundCount;
    using Phase_13_14_15_16::foundFlags;
    using Phase_13_14_15_16::foundMark;
    using Phase_13_14_15_16::hints;
    using Phase_13_14_15_16::hud;
    using Phase_13_14_15_16::leftBackground;
    using Phase_13_14_15_16::leftDiffSprites;
    using Phase_13_14_15_16::leftScenery;
    using Phase_13_14_15_16::levelNumber;
    using Phase_13_14_15_16::mainCharacterLeft;
    using Phase_13_14_15_16::mainCharacterRight;
    using Phase_13_14_15_16::notesParticleLeft;
    using Phase_13_14_15_16::notesParticleRight;
    using Phase_13_14_15_16::playLevelSound;
    using Phase_13_14_15_16::rightBackground;
    using Phase_13_14_15_16::rightDiffSprites;
    using Phase_13_14_15_16::rightScenery;
    using Phase_13_14_15_16::runLevelSoundAction;
    using Phase_13_14_15_16::sadFlag;
    using Phase_13_14_15_16::secondCharacterLeft;
    using Phase_13_14_15_16::secondCharacterRight;
    using Phase_13_14_15_16::sparkleParticle;
    using Phase_13_14_15_16::sprayParticleLeft;
    using Phase_13_14_15_16::sprayParticleRight;
    using Phase_13_14_15_16::touchProbe;
    using Phase_13_14_15_16::wrongMark;

    // A block of the test's own in place of the level's (null: the level's own).
    static inline const LevelBlock* blockInstead = nullptr;
    const LevelBlock* chooseLevel() override {
        const LevelBlock* own = Phase_13_14_15_16::chooseLevel();
        return blockInstead ? blockInstead : own;
    }

    static engine::Scene* scene() {
        engine::Scene* scene = engine::Scene::create();
        scene->addChild(engine::createWithInit<LevelProbe>());
        return scene;
    }
    int secondsLeft() const { return countdown.secondsLeft; }
};

// The levels whose blocks are in: the rows of every table over levels.
inline std::vector<int> builtLevels() {
    std::vector<int> levels;
    for (int n = 13; n <= 16; ++n)
        if (Phase_13_14_15_16_data::blockOf(n)) levels.push_back(n);
    return levels;
}
inline const LevelBlock& blockOf(int level) { return *Phase_13_14_15_16_data::blockOf(level); }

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

class LevelRun {
public:
    // `randoms`: the first values of the game's random source, queued before the level is built.
    explicit LevelRun(int levelNumber, std::vector<uint32_t> randoms = {}, const LevelBlock* instead = nullptr)
        : number_(levelNumber) {
        LevelProbe::blockInstead = instead;
        engine::RandomSource::game().seed(1316);
        game_.startGame();
        Which_Page = levelNumber;  // as the level-selection screen leaves it
        engine::RandomSource::game().queue(randoms);
        engine::Director::shared().replaceScene(LevelProbe::scene());
        game_.frame();
        level_ = game_.screen<LevelProbe>();
        LevelProbe::blockInstead = nullptr;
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
    // Finds the pairs in table order, from the left, with a silent praise draw each.
    void findAll(int upTo = 10) {
        for (int i = 0; i < upTo; ++i) {
            engine::RandomSource::game().queue({3});
            tapPair(i, Side::Left);
        }
    }

    std::vector<std::string> effects() const { return game_.effects(); }
    bool played(const std::string& file) const {
        for (const std::string& f : effects())
            if (f == file) return true;
        return false;
    }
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

}  // namespace levels1316
