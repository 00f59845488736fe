/*
 * Runs the game without a Java side by installing an in-process host, preparing the settings store
 * and then calling the native entry points directly. The constructor does the first two, so host
 * calls and stored values are ready before start() loads the library and creates the surface.
 * Later events go straight to the application object or the exported callbacks.
 */
#include "host/common/GameHost.h"

#include "app/BuildSettings.h"
#include "app/HostCallbacks.h"
#include "app/NativeEntry.h"
#include "engine/core/FileUtils.h"
#include "engine/core/Log.h"
#include "engine/runtime/Application.h"
#include "engine/services/StoreFile.h"
#include "engine/services/UserDefault.h"

namespace hosts {
namespace {

// One row of the method table. The role is turned into a class path when the row is defined; the
// signature is a JNI descriptor, so "(Ljava/lang/String;)V" takes one string and returns nothing.
struct HostMethod {
    const char* role;
    const char* method;
    std::string signature;
};

// Every Java method the game calls, by class role.
std::vector<HostMethod> hostMethods() {
    const std::string activity = hostInstanceSignature("GameActivity");
    const std::string string = "(Ljava/lang/String;)V";
    return {
        {"GameActivity", "showMore", activity},
        {"GameActivity", "hideMore", activity},
        {"GameActivity", "mainScreenTrue", activity},
        {"GameActivity", "mainScreenFalse", activity},
        {"GameActivity", "getInstance", activity},
        {"GameActivity", "call_multilang", string},
        {"GameActivity", "getAd", activity},
        {"GameActivity", "adshow", "()V"},
        {"GameActivity", "adhide", "()V"},
        {"EngineActivity", "showInterstitialAd", "()V"},
        {"NativeBridge", "SaveImageAndroidJNI", string},
        {"AnalyticsBridge", "setTrackerWithTrackingId", string},
        {"AnalyticsBridge", "sendScreen", string},
        {"AnalyticsBridge", "sendEvent", "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;I)V"},
        {"AnalyticsBridge", "setTrackUncaughtExceptions", "(Z)V"},
        {"AnalyticsBridge", "setDispatchInterval", "(I)V"},
        {"AnalyticsBridge", "setCustomDimension", "(ILjava/lang/String;)V"},
        {"VideoAdActivity", "showAdColonyVideoAd", "()V"},
        {"EngineGLView", "multitouchon", "()V"},
        {"EngineGLView", "multitouchoff", "()V"},
    };
}

// Writes the pre-set settings into the store file of the writable folder, as
// if an earlier run had stored them, and makes the store read it. Nothing of
// this is the library's doing, so nothing is traced.
void presetStore(const std::vector<StoreSetting>& settings) {
    engine::UserDefault& store = engine::UserDefault::shared();
    const std::string path = engine::UserDefault::defaultPath();
    // With nothing to pre-set, the file is left untouched and just opened.
    if (!settings.empty()) {
        std::optional<engine::Bytes> data = engine::FileUtils::readFile(path);
        engine::StoreValues values;
        // A missing or unparsable file counts as empty; otherwise the keys not named in settings
        // survive the rewrite.
        if (data) values = engine::parseStoreFile(*data).value_or(engine::StoreValues{});
        for (const StoreSetting& s : settings) {
            // Values are stored as text: true becomes "true", 3 becomes "3". The variant holds a
            // bool or an int, so the std::get<int> in the other branch fits.
            if (const bool* b = std::get_if<bool>(&s.value)) values[s.key] = *b ? "true" : "false";
            else values[s.key] = std::to_string(std::get<int>(s.value));
        }
        const std::string text = engine::formatStoreFile(values);
        std::string error;
        if (!engine::FileUtils::writeFileAtomically(path, text.data(), text.size(), error))
            engine::log("host: cannot pre-set the store %s: %s", path.c_str(), error.c_str());
    }
    // Opened after the write so that the store reads the new values. A failed write is logged and
    // the store opens all the same.
    store.open(path);
}

}  // namespace

// The methods are defined before the host is installed, so a call through the bridge finds the
// full table.
GameHost::GameHost(const GameHostSettings& settings) {
    for (const HostMethod& m : hostMethods()) host_.define(hostClassPath(m.role), m.method, m.signature);
    host_.setLanguage(settings.language.value_or("en"));
    engine::HostBridge::install(&host_);
    presetStore(settings.store);
}

// The bridge holds a pointer to host_, which is destroyed right after this body, so it has to be
// cleared here. This clears whatever host is installed, so two GameHost objects should not
// overlap.
GameHost::~GameHost() { engine::HostBridge::install(nullptr); }

// The size is kept for glLost(), which repeats nativeInit but not the library load.
void GameHost::start(int width, int height) {
    width_ = width;
    height_ = height;
    onLibraryLoad();
    nativeInit(width, height);
}

void GameHost::background() {
    // The application may not exist yet; the step is then skipped.
    if (engine::Application* app = engine::Application::shared()) app->applicationDidEnterBackground();
}

void GameHost::foreground() {
    if (engine::Application* app = engine::Application::shared()) app->applicationWillEnterForeground();
}

void GameHost::glLost() { nativeInit(width_, height_); }

void GameHost::hostCallback(const std::string& name, const std::optional<std::string>& arg) {
    // An absent text is passed on as a null pointer. The other callbacks ignore arg.
    if (name == "ScaleMyView") ScaleMyView(arg ? arg->c_str() : nullptr);
    else if (name == "saveShareCallback") saveShareCallback();
    else if (name == "isAdColonyAdAvailable") isAdColonyAdAvailable();
    else if (name == "AdColonyVideoShown") AdColonyVideoShown();
    else engine::log("host: the host has no callback %s", name.c_str());
}

}  // namespace hosts
