/*
 * Defines the shared game state with the values it has at each library load.
 */
#include "app/Globals.h"

int Which_Page = 1;
int Current_Page = 1;
int Touch_Tap = 1;
int isScrollLayerFirstTime = 1;
bool isTimerAllowed = true;
bool mang_push_but = false;
int music = 1;
int LanguageID = 10;

std::atomic<float> ScalePixels{100.0f};
std::atomic<bool> IsScaleWithAnimation{false};
// The header's extern declaration gives this const external linkage; without it the name would be
// local to this source.
const float ScaleingRatio = 1.0f;
const float Scaling_Y = 1.0f;

HintAnimation* hint = nullptr;
HintAnimation* hint13 = nullptr;
HintAnimation* hint3 = nullptr;
poping* Popup1 = nullptr;
poping* poping4 = nullptr;
