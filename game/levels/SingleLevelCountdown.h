// The 60-second countdown of the level scenes: the seconds left and one
// step of it, shown on the HUD's time label, which turns red when it shows
// `redAt` (20 unless the level says otherwise); the gate it runs behind (`isTimerAllowed`), opened when it starts and
// closed by every popup. The level decides what happens at 0.
//
//   Countdown::openGate(currentPopup);   schedule(&MyLevel::timerFun, 1.0f);
//   if (countdown.tick(hud, pairs.allFound())) openFailedPanel();
#pragma once

#include "app/Globals.h"
#include "levels/SingleLevelHud.h"

class poping;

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

    // The scheduled step: none while the gate is closed, and none once the level is complete,
    // so a completed level can never fail. True when the countdown reached 0.
    bool tick(LevelHud& hud, bool completed) { return isTimerAllowed && !completed && step(hud); }

    // The countdown starts: its gate opens, unless a popup opened before (an early pause keeps it closed).
    static void openGate(const poping* currentPopup) {
        if (!currentPopup) isTimerAllowed = true;
    }

    int secondsLeft = kStart;
    int redAt = kRedAt;
};

}  // namespace single_level
