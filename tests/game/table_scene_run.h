// Playing one level of a table-driven level scene (levels 13-16 or 17-20) in
// the real game: the game starts through the headless host on the placeholder
// pack, then a level scene of the probe class `Probe` takes the splash's
// place; times are scene times (seconds since the level's scene started
// running). Pair places come from the level's block.
//
//   table_scene_test::LevelRun<LevelProbe, &blockOf> run(13, 1316);
//   run.until(4.0);
//   run.tapPair(3, Side::Right);
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/Globals.h"
#include "engine/core/Random.h"
#include "engine/scene/Label.h"
#include "levels/TableSceneData.h"
#include "screens/poping.h"
#include "screens_nodes.h"
#include "screens_scenario.h"

namespace table_scene_test {

using engine::Json;
using engine::Vec2;
using table_scene::LevelBlock;
using table_scene::Side;

inline Vec2 rightOf(Vec2 p) { return {p.x + 512, p.y}; }

// Which panel of a popup has grown in: 0 pause, 1 level failed, 2 level completed; -1 none.
using screens_test::shownPanel;
constexpr int kPausePanel = 0, kFailedPanel = 1, kCompletedPanel = 2;

// Names parameterised cases after their level.
inline std::string levelName(const ::testing::TestParamInfo<int>& info) { return "Level" + std::to_string(info.param); }

template <class Probe, const LevelBlock& (*BlockOf)(int)>
class LevelRun {
public:
    // The design place of pair i on one side.
    static Vec2 pairAt(int level, int i, Side side) {
        Vec2 left = BlockOf(level).diffs[static_cast<size_t>(i)].left;
        return side == Side::Left ? left : rightOf(left);
    }

    // `seed`: the game's random source at the start; `randoms`: its first values, queued before
    // the level is built.
    LevelRun(int levelNumber, uint64_t seed, std::vector<uint32_t> randoms) : number_(levelNumber) {
        engine::RandomSource::game().seed(seed);
        game_.startGame();
        Which_Page = levelNumber;  // as the level-selection screen leaves it
        engine::RandomSource::game().queue(randoms);
        engine::Director::shared().replaceScene(Probe::scene());
        game_.frame();
        level_ = game_.screen<Probe>();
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

    Probe* level() const { return level_; }
    int number() const { return number_; }
    const LevelBlock& block() const { return BlockOf(number_); }
    // After the level's scene was replaced by a new one (a replay): its layer, or null.
    Probe* follow() { return level_ = game_.screen<Probe>(); }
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
    bool played(const std::string& file) const { return timesPlayed(file) > 0; }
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
    Probe* level_ = nullptr;
};

}  // namespace table_scene_test
