// What the engine's Java renderer class asks of the engine, besides the
// game's own nativeInit: one frame (nativeRender "()V", 1/60 s of virtual
// time), the app paused (nativeOnPause "()V": the application's background
// step) and resumed (nativeOnResume "()V": its foreground step). The library
// exports them under their JNI names on the renderer class its host names.
#pragma once

namespace engine {

// One frame of 1/60 s.
void rendererFrame();
// The application's background step, when there is an application.
void rendererPause();
// The application's foreground step, when there is an application.
void rendererResume();

}  // namespace engine
