/*
 * Forwards the Java renderer's calls to the director's frame loop and the shared application, and
 * binds them by name and signature.
 */
#include "engine/runtime/RendererNatives.h"

#include "engine/core/Ticks.h"
#include "engine/runtime/Application.h"
#include "engine/runtime/Director.h"
#include "engine/services/JniHelper.h"

namespace engine {
namespace {

// Each call advances a fixed step, however much real time has passed since the last one.
void JNICALL nativeRender(JNIEnv*, jobject) { Director::shared().mainLoop(kTicksPerFrame); }

void JNICALL nativeOnPause(JNIEnv*, jobject) {
    // Java may report a pause before an application exists; it is then ignored.
    if (Application* app = Application::shared()) app->applicationDidEnterBackground();
}

void JNICALL nativeOnResume(JNIEnv*, jobject) {
    if (Application* app = Application::shared()) app->applicationWillEnterForeground();
}

}  // namespace

int registerRendererNatives(JNIEnv* env, const std::string& classPath) {
    // Names and signatures must match the Java declarations exactly. The casts suit JNI headers
    // whose fields are plain char*.
    const JNINativeMethod methods[] = {
        {const_cast<char*>("nativeRender"), const_cast<char*>("()V"), reinterpret_cast<void*>(&nativeRender)},
        {const_cast<char*>("nativeOnPause"), const_cast<char*>("()V"), reinterpret_cast<void*>(&nativeOnPause)},
        {const_cast<char*>("nativeOnResume"), const_cast<char*>("()V"), reinterpret_cast<void*>(&nativeOnResume)},
    };
    return JniHelper::registerNatives(env, classPath, methods, std::size(methods));
}

}  // namespace engine
