/*
 * Passes frame calls to the director's main loop and pause and resume calls to the application,
 * looked up each time because it may be null.
 */
#include "engine/runtime/RendererNatives.h"

#include "engine/core/Ticks.h"
#include "engine/runtime/Application.h"
#include "engine/runtime/Director.h"

namespace engine {

void rendererFrame() { Director::shared().mainLoop(kTicksPerFrame); }

void rendererPause() {
    if (Application* app = Application::shared()) app->applicationDidEnterBackground();
}

void rendererResume() {
    if (Application* app = Application::shared()) app->applicationWillEnterForeground();
}

}  // namespace engine
