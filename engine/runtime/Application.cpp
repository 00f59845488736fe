/*
 * Keeps the process-wide application pointer and the activity's class path, and connects the
 * engine's services before the game starts. run() does the connecting in a fixed order and ends in
 * the game's start-up routine. The language, platform and ad calls are thin forwards to the device
 * and host services.
 */
#include "engine/runtime/Application.h"

#include <atomic>
#include <mutex>

#include "engine/assets/FontCache.h"
#include "engine/assets/TextureCache.h"
#include "engine/runtime/Director.h"
#include "engine/services/DeviceLanguage.h"
#include "engine/services/HostBridge.h"
#include "engine/services/JniHelper.h"
#include "engine/services/LanguageCodes.h"
#include "engine/services/MessageBox.h"
#include "engine/services/RenderThreadQueue.h"

namespace engine {
namespace {
// Atomic, so shared() can be read from another thread without a lock.
std::atomic<Application*> sharedApplication{nullptr};
std::mutex classMutex;
std::string activityClassPath;
}  // namespace

Application::Application() { sharedApplication.store(this); }

Application::~Application() {
    Application* self = this;
    // Clears the pointer only if it still names this object; a newer application stays shared. A
    // failed exchange writes to its first argument, hence the local copy of this.
    sharedApplication.compare_exchange_strong(self, nullptr);
}

Application* Application::shared() { return sharedApplication.load(); }

void Application::setActivityClass(const std::string& classPath) {
    {
        // The lock ends with this block, so it isn't held during the call into DeviceLanguage.
        std::lock_guard lock(classMutex);
        activityClassPath = classPath;
    }
    DeviceLanguage::setHostClass(classPath);
}

std::string Application::activityClass() {
    std::lock_guard lock(classMutex);
    return activityClassPath;
}

void Application::setAnimationInterval(double seconds) { Director::shared().setAnimationInterval(seconds); }

int Application::getCurrentLanguage() { return languageIndex(DeviceLanguage::code()); }

TargetPlatform Application::getTargetPlatform() {
    return JniHelper::javaVM() ? TargetPlatform::Android : TargetPlatform::Linux;
}

int Application::getCurrentLanguageID() { return languageIndex(DeviceLanguage::code()); }

void Application::ShowFullScreenAd() { HostBridge::current().callStatic(activityClass(), "showInterstitialAd", "()V"); }

bool Application::run() {
    RenderThreadQueue::shared().markRenderingThread();
    TextureCache::installAsPictureSource();
    FontCache::installAsTextSource();
    Director::shared().setFrameStartHook([] { RenderThreadQueue::shared().runPending(); });
    // Decided once, here: the class path must be set before run() for message boxes to reach the
    // activity.
    if (getTargetPlatform() == TargetPlatform::Android && !activityClass().empty())
        setMessageBoxPresenter(javaMessageBoxPresenter(activityClass()));
    return applicationDidFinishLaunching();
}

}  // namespace engine
