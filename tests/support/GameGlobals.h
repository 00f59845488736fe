// Puts the game's global state back as the library sets it when it loads:
// every program run starts so, but in one test process earlier tests may
// have changed it.
#pragma once

#include "app/Globals.h"

namespace testsupport {

inline void resetGameGlobals() {
    Which_Page = 1;
    Current_Page = 1;
    Touch_Tap = 1;
    isScrollLayerFirstTime = 1;
    isTimerAllowed = true;
    mang_push_but = false;
    music = 1;
    LanguageID = 10;
    ScalePixels.store(100.0f);
    IsScaleWithAnimation.store(false);
    hint = hint13 = hint3 = nullptr;
    Popup1 = poping4 = nullptr;
}

}  // namespace testsupport
