// The HUD column of the level scenes, on the divider between the two
// pictures: hint button, timer plate with the time label, pause button, score
// plate with the score label, and the hint badge with the infinity sign; also
// the red divider itself. Where each piece stands, its scale and its z come
// from a layout table (the single-level scenes' by default; a form with
// another column gives its own). A level builds the column in its own order
// (its schedules sit between the pieces) and asks it which button a touch
// point falls on.
//
//   hud.buildTimer(*this, "GROBOLD");   ...   hud.buildPauseButton(*this);
//   if (hud.buttonAt(touchPoint) == single_level::HudButton::Pause) ...
#pragma once

#include "engine/core/Geometry.h"
#include "screens/LevelSceneContract.h"

namespace engine {
class Label;
class Layer;
class Sprite;
}  // namespace engine

namespace single_level {

enum class HudButton { None, TimerPlate, Hint, Pause };

// A sprite of the column: design point, scale (times the mean design factor), z.
struct HudPiece {
    engine::Vec2 at;
    float scale;
    int z;
};
// A label of the column; `byAxes`: scaled by the design factors (x, y) instead of `scale` x the mean one.
struct HudText {
    engine::Vec2 at;
    float scale;
    int z;
    bool byAxes = false;
};

struct HudLayout {
    HudPiece hintButton, timerPlate, pauseButton, scorePlate, hintBadge;
    HudText timeLabel, scoreLabel;
    bool pauseBeforeHint = false;  // buttonAt tests the pause button before the hint button
};

// The single-level scenes' column.
extern const HudLayout kSingleLevelHudLayout;

class LevelHud {
public:
    explicit LevelHud(const HudLayout& layout = kSingleLevelHudLayout) : layout_(&layout) {}

    // Hint button, timer plate and the time label "60" in `timeFont` size 30.
    void buildTimer(engine::Layer& level, const char* timeFont);
    // The three pieces of buildTimer one by one, for a form that makes them apart.
    void buildHintButton(engine::Layer& level);
    void buildTimerPlate(engine::Layer& level);
    void buildTimeLabel(engine::Layer& level, const char* timeFont);
    void buildPauseButton(engine::Layer& level);
    // Score plate and the score label showing `initialText` until the first frame rewrites it.
    void buildScore(engine::Layer& level, const char* initialText);
    // The hint badge at the hint button's upper right, the infinity sign in it.
    void buildHintBadge(engine::Layer& level);

    // The button whose box holds the point, tested timer plate, hint, pause (or pause, hint).
    HudButton buttonAt(engine::Vec2 point) const;
    void showTime(int seconds);
    void turnTimeRed();
    // "%d/10" of the found count.
    void showScore(int found);
    LevelHudSprites sprites() const { return {hintButton, timerPlate, pauseButton, scorePlate}; }

    engine::Sprite* hintButton = nullptr;
    engine::Sprite* timerPlate = nullptr;
    engine::Sprite* pauseButton = nullptr;
    engine::Sprite* scorePlate = nullptr;
    engine::Label* timeLabel = nullptr;
    engine::Label* scoreLabel = nullptr;
    engine::Sprite* hintBadge = nullptr;
    engine::Sprite* infinitySign = nullptr;

private:
    const HudLayout* layout_;
};

// The red divider from design (512, 0) to (512, 768), `radius` wide either side.
void addDivider(engine::Layer& level, int z, float radius);

}  // namespace single_level
