// The levels 1-4 scene's calls into the game shell, in one place: the
// analytics screen, the host's cross-promotion button, the in-level popup
// and the way back to the level-selection screen.
//
//   currentPopup = phase_1_2_3_4_Shell::openPopup(this, phase_1_2_3_4_Shell::Panel::Pause);
#pragma once

namespace engine {
class Layer;
class Scene;
}  // namespace engine

class poping;

struct phase_1_2_3_4_Shell {
    enum class Panel { Pause, Failed, Completed };

    static void sendScreen(const char* screenName);
    static void hideMoreButton();
    // A new popup, added to `level` at z 500, showing `panel`; creating it closes the countdown gate.
    static poping* openPopup(engine::Layer* level, Panel panel);
    // Takes the popup out of its level, with its actions and schedules.
    static void removePopup(poping* popup);
    static engine::Scene* levelSelectionScene();
};
