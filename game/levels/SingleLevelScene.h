// The base of every level scene over the level kit: an engine layer that
// offers its popup the level-scene contract (the four HUD sprites, the
// level's long-running sounds to stop), stops those sounds whenever its
// scene ends (back key, replay, menu), and holds the kit's pieces every form
// shares: the touch point, the HUD column, the countdown, the found and wrong
// marks, the hint particles and the popup the level opened last. It also runs
// what the forms do alike with them: the touch point following the finger,
// the HUD column's part of a touch began, the touch end and the back key.
//
//   class phase_1_2_3_4 : public single_level::LevelScene { ... : LevelScene(kHudLayout, kMarkStyle) {} };
#pragma once

#include <functional>

#include "engine/scene/Layer.h"
#include "levels/SingleLevelCountdown.h"
#include "levels/SingleLevelHints.h"
#include "levels/SingleLevelHud.h"
#include "levels/SingleLevelMarks.h"
#include "screens/LevelSceneContract.h"

class poping;

namespace single_level {

// When a level's long-running sounds stop: with its scene only, or also at once when the pause
// button is pressed and when the back key leaves the level.
enum class SoundStops { WithScene, AlsoAtPauseAndLeave };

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

    void ccTouchesMoved(const engine::TouchSet& touches, engine::Event* event) override;
    // The touch point is kept, the form's touchEnded runs, and the point is logged.
    void ccTouchesEnded(const engine::TouchSet& touches, engine::Event* event) override;
    // The back key's two steps (see backKey).
    void keyBackClicked() override;

protected:
    explicit LevelScene(const HudLayout& layout = kSingleLevelHudLayout, const MarkStyle& markStyle = kSingleLevelMarks,
                        SoundStops soundStops = SoundStops::WithScene)
        : hudLayout_(layout), hud(hudLayout_), marks(markStyle), soundStops_(soundStops) {}

    // The layer's init and the opening every level makes: its analytics screen, the countdown gate
    // open, the host's cross-promotion button hidden, the back key on, touch off. False if the
    // layer cannot be made.
    bool openLevel(const char* screenName);
    // What a form does when a finger lifts, between keeping its point and logging it.
    virtual void touchEnded() {}
    // The first touch's point, in the layer's space.
    void keepTouchPoint(const engine::TouchSet& touches);
    // The HUD column's part of a touch began at the touch point: the timer plate takes the touch and
    // does nothing, the hint button plays its sound and runs `hint`, the pause button pauses the
    // level. True when one of them took the touch.
    bool takeHudTouch(const std::function<void()>& hint);

private:
    HudLayout hudLayout_;  // before `hud`, which keeps a pointer to it

protected:
    engine::Vec2 touchPoint;
    LevelHud hud;
    Countdown countdown;
    LevelMarks marks;
    HintParticles hints;
    poping* currentPopup = nullptr;  // the latest popup; null once the back key removed it

private:
    SoundStops soundStops_;
};

}  // namespace single_level
