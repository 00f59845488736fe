/*
 * Turns plain static calls into calls of the host's Java methods: a bridging function picks a host
 * class, a method name and a JNI signature and hands them to the current HostBridge. Two helpers
 * cover the GameActivity methods that return the activity and the methods called on the object
 * getAd returns. The remaining functions ask the application for its ad, read a stored setting,
 * start the audio engine or do nothing.
 */
#include "app/demoClass.h"

#include <cstdio>

#include "app/BuildSettings.h"
#include "app/StoredSettings.h"
#include "engine/runtime/Application.h"
#include "engine/services/AudioEngine.h"
#include "engine/services/HostBridge.h"

using engine::HostBridge;

namespace {

// A GameActivity method without arguments that returns the activity.
void callGameActivity(const char* method) {
    // JNI finds a method by name and signature together, so a method that returns anything but the
    // activity can't be reached through this helper.
    HostBridge::current().callStatic(hostClassPath("GameActivity"), method, hostInstanceSignature("GameActivity"));
}

// getAd of GameActivity, then `method` "()V" on the activity it returns.
void callOnAdInstance(const char* method) {
    HostBridge::current().callOnInstance(hostClassPath("GameActivity"), "getAd", hostInstanceSignature("GameActivity"),
                                         method, "()V");
}

}  // namespace

void demoClass::QIMPromotion_ShowMoreButton() { callGameActivity("showMore"); }

void demoClass::QIMPromotion_HideMoreButton() { callGameActivity("hideMore"); }

void demoClass::QIMPromotion_ShowHomeScreenPopup(bool allow) {
    callGameActivity(allow ? "mainScreenTrue" : "mainScreenFalse");
}

void demoClass::My_LanguageCodeIs(int /*code*/) {
    // The host is always told English, the language of every text the game shows.
    char text[16];
    // The Java method takes a String, so the number goes over as text.
    std::snprintf(text, sizeof text, "%d", 10);
    HostBridge::current().callStatic(hostClassPath("GameActivity"), "call_multilang", "(Ljava/lang/String;)V",
                                     std::string(text));
}

void demoClass::ShowFullScreenAd() {
    // Without an application the request is dropped.
    if (engine::Application* app = engine::Application::shared()) app->ShowFullScreenAd();
}

void demoClass::Open_Share_Sheet() {
    HostBridge::current().callStatic(hostClassPath("NativeBridge"), "SaveImageAndroidJNI", "(Ljava/lang/String;)V",
                                     std::string("Image_Save.png"));
}

void demoClass::Show_Banner() { callOnAdInstance("adshow"); }

void demoClass::Hide_Banner() { callOnAdInstance("adhide"); }

void demoClass::ShowAdColonyAd() {
    HostBridge::current().callStatic(hostClassPath("VideoAdActivity"), "showAdColonyVideoAd", "()V");
}

// Reads the last stored value without asking the host, so the answer is as fresh as the last
// storeIsAdColonyAdAvailable.
bool demoClass::isAdcolonyAdAvailable() { return storedIsAdColonyAdAvailable(); }

void demoClass::setMultiTouchOn(bool on) {
    HostBridge::current().callStatic(hostClassPath("EngineGLView"), on ? "multitouchon" : "multitouchoff", "()V");
}

void demoClass::StartSounds() {
    engine::AudioEngine& audio = engine::AudioEngine::shared();
    audio.playBackgroundMusic("music.mp3", true);
    audio.setBackgroundMusicVolume(1.0f);
    audio.setEffectsVolume(1.0f);
}

void demoClass::LoadQIMPromotion() {}
void demoClass::Initialize_AdmobBanner() {}
void demoClass::ShowAdmobBanner(bool) {}
// A caller that branches on this takes its offline path each time.
bool demoClass::CheckInternetConnection() { return false; }
void demoClass::StartAnimation() {}
void demoClass::StopAnimation() {}
void demoClass::ConfigureAdColony() {}
void demoClass::isValidForAdColonyAd() {}
void demoClass::checkHint() {}
