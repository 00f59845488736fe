// The natives a Java VM calls: JNI_OnLoad when the library is loaded, the
// renderer's nativeInit, and the host's callbacks on its NativeBridge class.
// Each is bound with RegisterNatives to the host's class (the package is a
// build setting) and hands on to the plain functions of NativeEntry.h and
// HostCallbacks.h. A class or method the host lacks is skipped.
#include <jni.h>

#include <string>

#include "app/BuildSettings.h"
#include "app/HostCallbacks.h"
#include "app/NativeEntry.h"
#include "engine/core/Log.h"
#include "engine/runtime/RendererNatives.h"
#include "engine/services/JniHelper.h"

using engine::JniHelper;

namespace {

void JNICALL jniNativeInit(JNIEnv*, jobject, jint width, jint height) { nativeInit(width, height); }

void JNICALL jniScaleMyView(JNIEnv* env, jobject, jstring text) {
    if (!text) {
        ScaleMyView(nullptr);
        return;
    }
    std::string utf8 = JniHelper::toString(env, text);
    ScaleMyView(utf8.c_str());
}

void JNICALL jniSaveShareCallback(JNIEnv*, jobject) { saveShareCallback(); }
void JNICALL jniIsAdColonyAdAvailable(JNIEnv*, jobject) { isAdColonyAdAvailable(); }
void JNICALL jniAdColonyVideoShown(JNIEnv*, jobject) { AdColonyVideoShown(); }

JNINativeMethod native(const char* name, const char* signature, void* function) {
    return {const_cast<char*>(name), const_cast<char*>(signature), function};
}

}  // namespace

extern "C" JNIEXPORT jint JNICALL JNI_OnLoad(JavaVM* vm, void* /*reserved*/) {
    JniHelper::setJavaVM(vm);
    // Under a Java VM on this platform the device log is standard error.
    engine::setLogToStderr(true);
    onLibraryLoad();

    if (JNIEnv* env = JniHelper::env()) {
        const JNINativeMethod renderer[] = {
            native("nativeInit", "(II)V", reinterpret_cast<void*>(&jniNativeInit)),
        };
        JniHelper::registerNatives(env, hostClassPath("EngineRenderer"), renderer, std::size(renderer));
        engine::registerRendererNatives(env, hostClassPath("EngineRenderer"));

        const JNINativeMethod bridge[] = {
            native("ScaleMyView", "(Ljava/lang/String;)V", reinterpret_cast<void*>(&jniScaleMyView)),
            native("saveShareCallback", "()V", reinterpret_cast<void*>(&jniSaveShareCallback)),
            native("isAdColonyAdAvailable", "()V", reinterpret_cast<void*>(&jniIsAdColonyAdAvailable)),
            native("AdColonyVideoShown", "()V", reinterpret_cast<void*>(&jniAdColonyVideoShown)),
        };
        JniHelper::registerNatives(env, hostClassPath("NativeBridge"), bridge, std::size(bridge));
    }
    return JNI_VERSION_1_4;
}
