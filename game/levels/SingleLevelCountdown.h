// The 60-second countdown of the single-level scenes: the seconds left and
// one step of it, shown on the HUD's time label, which turns red when it
// shows `redAt` (20 unless the level says otherwise). The level decides whether a step may run (the countdown gate,
// completion) and what happens at 0.
//
//   if (countdown.step(hud)) openFailedPanel();
#pragma once

#include "levels/SingleLevelHud.h"

namespace single_level {

class Countdown {
public:
    static constexpr int kStart = 60;
    static constexpr int kRedAt = 20;

    // One second off, shown on the time label; true when the countdown reached 0.
    bool step(LevelHud& hud) {
        --secondsLeft;
        if (secondsLeft == redAt) hud.turnTimeRed();
        hud.showTime(secondsLeft);
        return secondsLeft <= 0;
    }

    int secondsLeft = kStart;
    int redAt = kRedAt;
};

}  // namespace single_level
