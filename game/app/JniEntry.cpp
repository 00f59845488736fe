// The natives a Java VM calls: JNI_OnLoad when the library is loaded, the
// renderer's natives, and the host's callbacks on its NativeBridge class.
// Each is exported under its standard JNI name (the host's package is a build
// setting, see JniNames.h), so the VM binds it when it first calls it; a
// native the host's class does not declare is simply never called. Each
// hands on to the plain functions of NativeEntry.h and HostCallbacks.h.
#include "app/JniEntry.h"

#include <string>

#include "app/HostCallbacks.h"
#include "app/NativeEntry.h"
#include "engine/core/Log.h"
#include "engine/runtime/RendererNatives.h"
#include "engine/services/JniHelper.h"

using engine::JniHelper;

extern "C" {

JNIEXPORT jint JNICALL JNI_OnLoad(JavaVM* vm, void* /*reserved*/) {
    JniHelper::setJavaVM(vm);
    // Under a Java VM on this platform the device log is standard error.
    engine::setLogToStderr(true);
    onLibraryLoad();
    return JNI_VERSION_1_4;
}

JNIEXPORT void JNICALL VQ_JNI_NAME(EngineRenderer, nativeInit)(JNIEnv*, jclass, jint width, jint height) {
    nativeInit(width, height);
}
JNIEXPORT void JNICALL VQ_JNI_NAME(EngineRenderer, nativeRender)(JNIEnv*, jclass) { engine::rendererFrame(); }
JNIEXPORT void JNICALL VQ_JNI_NAME(EngineRenderer, nativeOnPause)(JNIEnv*, jclass) { engine::rendererPause(); }
JNIEXPORT void JNICALL VQ_JNI_NAME(EngineRenderer, nativeOnResume)(JNIEnv*, jclass) { engine::rendererResume(); }

JNIEXPORT void JNICALL VQ_JNI_NAME(NativeBridge, ScaleMyView)(JNIEnv* env, jclass, jstring text) {
    if (!text) {
        ScaleMyView(nullptr);
        return;
    }
    std::string utf8 = JniHelper::toString(env, text);
    ScaleMyView(utf8.c_str());
}
JNIEXPORT void JNICALL VQ_JNI_NAME(NativeBridge, saveShareCallback)(JNIEnv*, jclass) { saveShareCallback(); }
JNIEXPORT void JNICALL VQ_JNI_NAME(NativeBridge, isAdColonyAdAvailable)(JNIEnv*, jclass) { isAdColonyAdAvailable(); }
JNIEXPORT void JNICALL VQ_JNI_NAME(NativeBridge, AdColonyVideoShown)(JNIEnv*, jclass) { AdColonyVideoShown(); }

}  // extern "C"
