// The HUD column of the single-level scenes (levels 5 to 12), on the divider
// between the two pictures: hint button, timer plate with the time label,
// pause button, score plate with the score label, and the hint badge with
// the infinity sign; also the red divider itself. A level builds the column
// in its own order (its schedules sit between the pieces) and asks it which
// button a touch point falls on.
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

// Where the column's pieces stand out of the rule: the time label's place and the z orders.
struct HudLayout {
    engine::Vec2 timeLabelAt{512, 734};
    int buttonZ = 25;      // hint button, timer plate, pause button
    int scorePlateZ = 25;
    int timeLabelZ = 30;
    int scoreLabelZ = 30;
};

class LevelHud {
public:
    // Hint button, timer plate and the time label "60" in `timeFont` size 30.
    void buildTimer(engine::Layer& level, const char* timeFont);
    void buildHintButton(engine::Layer& level);
    void buildTimerPlate(engine::Layer& level);
    void buildTimeLabel(engine::Layer& level, const char* timeFont);
    void buildPauseButton(engine::Layer& level);
    // Score plate and the score label showing `initialText` until the first frame rewrites it.
    void buildScore(engine::Layer& level, const char* initialText);
    // The hint badge at the hint button's upper right, the infinity sign in it.
    void buildHintBadge(engine::Layer& level);

    // The button whose box holds the point, tested timer plate, hint, pause.
    HudButton buttonAt(engine::Vec2 point) const;
    void showTime(int seconds);
    void turnTimeRed();
    // "%d/10" of the found count.
    void showScore(int found);
    LevelHudSprites sprites() const { return {hintButton, timerPlate, pauseButton, scorePlate}; }

    HudLayout layout;

    engine::Sprite* hintButton = nullptr;
    engine::Sprite* timerPlate = nullptr;
    engine::Sprite* pauseButton = nullptr;
    engine::Sprite* scorePlate = nullptr;
    engine::Label* timeLabel = nullptr;
    engine::Label* scoreLabel = nullptr;
    engine::Sprite* hintBadge = nullptr;
    engine::Sprite* infinitySign = nullptr;
};

// The red divider from design (512, 0) to (512, 768), `radius` wide either side.
void addDivider(engine::Layer& level, int z, float radius);

}  // namespace single_level
