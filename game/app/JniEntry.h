// The natives the library exports to a Java VM, under their JNI names
// (JniNames.h): the VM's load hook, the renderer's natives and the host
// bridge's callbacks. Each hands on to NativeEntry.h or HostCallbacks.h.
#pragma once

#include <jni.h>

#include "app/JniNames.h"

extern "C" {

// Hands the VM to the engine's JNI layer; returns version 1.4.
JNIEXPORT jint JNICALL JNI_OnLoad(JavaVM* vm, void* reserved);

JNIEXPORT void JNICALL VQ_JNI_NAME(EngineRenderer, nativeInit)(JNIEnv*, jclass, jint width, jint height);
JNIEXPORT void JNICALL VQ_JNI_NAME(EngineRenderer, nativeRender)(JNIEnv*, jclass);
JNIEXPORT void JNICALL VQ_JNI_NAME(EngineRenderer, nativeOnPause)(JNIEnv*, jclass);
JNIEXPORT void JNICALL VQ_JNI_NAME(EngineRenderer, nativeOnResume)(JNIEnv*, jclass);

JNIEXPORT void JNICALL VQ_JNI_NAME(NativeBridge, ScaleMyView)(JNIEnv*, jclass, jstring text);
JNIEXPORT void JNICALL VQ_JNI_NAME(NativeBridge, saveShareCallback)(JNIEnv*, jclass);
JNIEXPORT void JNICALL VQ_JNI_NAME(NativeBridge, isAdColonyAdAvailable)(JNIEnv*, jclass);
JNIEXPORT void JNICALL VQ_JNI_NAME(NativeBridge, AdColonyVideoShown)(JNIEnv*, jclass);

}  // extern "C"
