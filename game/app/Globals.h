// The process-wide game state every screen and level reads: set when the
// library loads, never stored between runs. All of it lives on the rendering
// thread except the banner-room pair, which the host's callback writes from
// its own thread (value first, then the flag with release order; readers take
// the flag with acquire order, then the value).
#pragma once

#include <atomic>
#include <cstdint>

class HintAnimation;
class poping;

extern int Which_Page;              // the level being played, 1..20
extern int Current_Page;            // the level-selection page on display, 1..10
extern int Touch_Tap;               // the page scroller's verdict on the last touch: 1 tap, 2 drag
extern int isScrollLayerFirstTime;  // the level-selection opening sweep is still due in this run
extern bool isTimerAllowed;         // the countdown gate
extern bool mang_push_but;          // the pause popup has been opened in the running level
extern int music;                   // background music on (1) or off (0)
extern int LanguageID;              // the current language id, 0..10

extern std::atomic<float> ScalePixels;          // percentage of the screen height the scenes keep
extern std::atomic<bool> IsScaleWithAnimation;  // a new ScalePixels value waits to be applied
extern const float ScaleingRatio;               // base vertical scale of the banner-room formula
extern const float Scaling_Y;                   // vertical layout multiplier

extern HintAnimation* hint;    // the hint layer of the levels 1-4 scene
extern HintAnimation* hint13;  // ... of the levels 13-16 scene
extern HintAnimation* hint3;   // ... of the levels 17-20 scene
extern poping* Popup1;         // the latest popup of the levels 13-16 scene
extern poping* poping4;        // the latest popup of the levels 17-20 scene
