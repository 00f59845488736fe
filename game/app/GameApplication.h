// The game's application: the start-up routine the engine's run calls once on
// the rendering thread, and the background and foreground steps. Exactly one
// exists; the first GL surface makes it and it lives until the process ends.
#pragma once

#include "engine/runtime/Application.h"

class GameApplication : public engine::Application {
public:
    // Tracking id, GL view, design resolution, first start, language, language
    // code, music, statistics, frame interval, then the splash. Always true.
    bool applicationDidFinishLaunching() override;
    // Pauses the director; music and effects silent.
    void applicationDidEnterBackground() override;
    // Resumes the director; effects at 1.0, the music at 1.0 when `music` is on.
    void applicationWillEnterForeground() override;
};
