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
#include "table_scene_run.h"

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
    using Phase_17_18_19_20::characterSlot;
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

using table_scene_test::kCompletedPanel;
using table_scene_test::kFailedPanel;
using table_scene_test::kPausePanel;
using table_scene_test::levelName;
using table_scene_test::rightOf;
using table_scene_test::shownPanel;

inline Vec2 pairAt(int level, int i, Side side) {
    return table_scene_test::LevelRun<LevelProbe, &blockOf>::pairAt(level, i, side);
}

// The praise voices by arc4random() % 11 and the wrong-tap voices by % 9; null: none.
inline const std::vector<const char*> kPraise = {
    "amazing.mp3",       "awesome.mp3",         "keep going.mp3",      nullptr,
    "keep it up.mp3",    "lovely.mp3",          "o great.mp3",         "super fast.mp3",
    "thats awesome.mp3", "very inteligent.mp3", "you going great.mp3",
};
inline const std::vector<const char*> kWrong = {
    "a ahhh.mp3",
    "aha.mp3",
    nullptr,
    nullptr,
    "keep trying.mp3",
    "not that.mp3",
    "try again.mp3",
    "ov its a wrong pick.mp3",
    "thats not the correct one.mp3",
};

class LevelRun : public table_scene_test::LevelRun<LevelProbe, &blockOf> {
public:
    explicit LevelRun(int levelNumber, std::vector<uint32_t> randoms = {})
        : table_scene_test::LevelRun<LevelProbe, &blockOf>(levelNumber, 1720, std::move(randoms)) {}

    engine::SkeletonNode* character(int slot, Side side) const { return level()->characterSlot(slot, side); }
};

}  // namespace levels1720
