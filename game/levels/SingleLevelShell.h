// What the single-level scenes ask of the game shell, in one place: the
// analytics screen, the host's cross-promotion button, the in-level popup
// (created anew for every pause, time-out and completion, added to the level
// at z 500), the back key's removal of the pause popup, and the way back to
// the level-selection screen.
//
//   currentPopup = single_level::openPopup(*this, single_level::PopupPanel::Pause);
#pragma once

#include "engine/core/Geometry.h"

namespace engine {
class Layer;
}
class poping;

namespace single_level {

enum class PopupPanel { Pause, Failed, Completed };
// Whether the pause button's sound plays before the popup is made or after it.
enum class ButtonSound { BeforePopup, AfterPopup };

constexpr int kPopupZ = 500;

// Reports the level's screen name and hides the host's cross-promotion button.
void reportScreen(const char* screenName);
void hideMoreButton();

// A new popup as the level's child at z 500, showing `panel`; creating it closes the countdown gate.
poping* openPopup(engine::Layer& level, PopupPanel panel);

// The pause button's popup: the button sound, `mang_push_but` set, the pause panel, the gate closed.
void pauseLevel(engine::Layer& level, poping*& currentPopup, ButtonSound sound = ButtonSound::BeforePopup);
// The countdown ran out: the level takes no more touches and shows the level-failed panel.
void failLevel(engine::Layer& level, poping*& currentPopup);
// All ten found: the level-completed panel (it grows in 1.0 s later), touch off, the completion
// sounds and the completion burst at the place its particle file gives.
void completeLevel(engine::Layer& level, poping*& currentPopup);

// The level's back key. While the pause popup has been opened (`mang_push_but`) it removes the
// current popup, clears the pointer and opens the countdown gate; with no popup left to remove it
// changes nothing. Otherwise the level stops taking touches and returns, through a 1.5 s round
// fade, to a new level-selection screen. True when the level is being left.
bool backKey(engine::Layer& level, poping*& currentPopup);

}  // namespace single_level
