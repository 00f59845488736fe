// The engine's own native methods of its Java renderer class: one frame
// (nativeRender "()V", 1/60 s of virtual time), the app paused
// (nativeOnPause "()V": the application's background step) and resumed
// (nativeOnResume "()V": its foreground step). The library binds them when
// it is loaded, on the renderer class its host names.
#pragma once

#include <jni.h>

#include <string>

namespace engine {

// Binds the three natives to `classPath`; returns how many were bound.
int registerRendererNatives(JNIEnv* env, const std::string& classPath);

}  // namespace engine
