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
#include "table_scene_run.h"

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

using table_scene_test::kCompletedPanel;
using table_scene_test::kFailedPanel;
using table_scene_test::kPausePanel;
using table_scene_test::levelName;
using table_scene_test::rightOf;
using table_scene_test::shownPanel;

inline Vec2 pairAt(int level, int i, Side side) {
    return table_scene_test::LevelRun<LevelProbe, &blockOf>::pairAt(level, i, side);
}

class LevelRun : public table_scene_test::LevelRun<LevelProbe, &blockOf> {
public:
    // `instead`: a block of the test's own in place of the level's.
    explicit LevelRun(int levelNumber, std::vector<uint32_t> randoms = {}, const LevelBlock* instead = nullptr)
        : table_scene_test::LevelRun<LevelProbe, &blockOf>(withBlock(levelNumber, instead), 1316, std::move(randoms)) {
        LevelProbe::blockInstead = nullptr;
    }

private:
    // The probe takes `instead` while the base builds the level.
    static int withBlock(int levelNumber, const LevelBlock* instead) {
        LevelProbe::blockInstead = instead;
        return levelNumber;
    }
};

}  // namespace levels1316
