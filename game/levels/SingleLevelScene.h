// The base of every level scene over the level kit: an engine layer that
// offers its popup the level-scene contract (the four HUD sprites, the
// level's long-running sounds to stop), stops those sounds whenever its
// scene ends (back key, replay, menu), and holds the kit's pieces every form
// shares: the touch point, the HUD column, the countdown, the found and wrong
// marks, the hint particles and the popup the level opened last.
//
//   class phase_1_2_3_4 : public single_level::LevelScene { ... : LevelScene(kHudLayout, kMarkStyle) {} };
#pragma once

#include "engine/scene/Layer.h"
#include "levels/SingleLevelCountdown.h"
#include "levels/SingleLevelHints.h"
#include "levels/SingleLevelHud.h"
#include "levels/SingleLevelMarks.h"
#include "screens/LevelSceneContract.h"

class poping;

namespace single_level {

class LevelScene : public engine::Layer, public LevelSceneContract {
public:
    // The level's sounds stop with its scene, whatever road ends it.
    void onExit() override {
        stopLevelSounds();
        Layer::onExit();
    }
    // As a rule a level keeps no long-running sound.
    void stopLevelSounds() override {}
    LevelHudSprites hudSprites() const override { return hud.sprites(); }

protected:
    explicit LevelScene(const HudLayout& layout = kSingleLevelHudLayout, const MarkStyle& markStyle = kSingleLevelMarks)
        : hud(layout), marks(markStyle) {}

    engine::Vec2 touchPoint;
    LevelHud hud;
    Countdown countdown;
    LevelMarks marks;
    HintParticles hints;
    poping* currentPopup = nullptr;  // the latest popup; null once the back key removed it
};

}  // namespace single_level
