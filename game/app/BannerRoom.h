// The banner room: how much of the screen height the scenes may use, as the
// host reports it. The host's callback may run on another thread: it writes
// `ScalePixels` first and then publishes `IsScaleWithAnimation` with release
// order; the scenes take the flag with an acquiring exchange and read the
// value after it, so they never see the flag without its value.
//
//   if (takeBannerRoomFlag()) layer->runAction(ScaleTo::create(0.5f, 1, bannerRoomTargetScale()));
#pragma once

#include <optional>

// The report's number: the leading decimal integer of the text (after blanks,
// with an optional sign), clamped to 0..100; nullopt for a null text or one
// that does not begin with a number.
std::optional<int> parseBannerRoom(const char* text);
// `ScalePixels` = n + 1, then the flag set.
void publishBannerRoom(int n);
// Takes and clears the flag; true when a new value waits to be applied.
bool takeBannerRoomFlag();
// The vertical target scale: `ScaleingRatio` - (1 - `ScalePixels` / 100).
float bannerRoomTargetScale();
