// The host bridge facades over an in-process host: each operation reaches
// its Java class, method and descriptor with its arguments; a missing method
// does nothing for demoClass and is logged for GoogleAnalytics; the
// operations with empty bodies reach nothing.
#include <gtest/gtest.h>

#include <functional>

#include "GameTestSupport.h"
#include "app/BuildSettings.h"
#include "app/GoogleAnalytics.h"
#include "app/demoClass.h"
#include "engine/core/Trace.h"
#include "engine/runtime/Application.h"
#include "engine/services/AudioEngine.h"

using engine::Json;
using engine::TraceRecorder;

namespace {

// A JNI descriptor for a method without arguments that returns a GameActivity. The package macro
// has to be a string literal, since it is joined to its neighbours at compile time.
const std::string kActivitySig = "()L" VQ_JAVA_PACKAGE "/GameActivity;";
// The descriptor of a method that takes one String and returns nothing.
const std::string kString = "(Ljava/lang/String;)V";

// One row of the table that two tests share: an operation to run and the trace it must leave. The
// first entry of reaches also serves the missing-method test, where the lookup stops there.
struct Call {
    const char* name;
    std::function<void()> run;
    // The host calls expected, in order: {role, method, signature}.
    std::vector<std::array<std::string, 3>> reaches;
    // Null for the operations that pass no single string, including those whose arguments are
    // listed in args.
    Json arg;   // of the last call
    Json args;  // of the last call, for calls with other arguments (null: no "args")
};

// An application that is never run, so demoClass::ShowFullScreenAd has one to go through.
class IdleApplication : public engine::Application {
public:
    // The overrides can stay empty because no test runs the application; it only has to exist.
    bool applicationDidFinishLaunching() override { return true; }
    void applicationDidEnterBackground() override {}
    void applicationWillEnterForeground() override {}
};

// Builds the table afresh on each call. Two rows can reach the same method: both banner calls
// fetch the activity with getAd before they call adshow or adhide on it. Both My_LanguageCodeIs
// rows expect "10", so the number passed in does not reach the host.
std::vector<Call> outwardCalls() {
    return {
        {"QIMPromotion_ShowMoreButton",
         demoClass::QIMPromotion_ShowMoreButton,
         {{"GameActivity", "showMore", kActivitySig}},
         nullptr,
         nullptr},
        {"QIMPromotion_HideMoreButton",
         demoClass::QIMPromotion_HideMoreButton,
         {{"GameActivity", "hideMore", kActivitySig}},
         nullptr,
         nullptr},
        {"QIMPromotion_ShowHomeScreenPopup(true)",
         [] { demoClass::QIMPromotion_ShowHomeScreenPopup(true); },
         {{"GameActivity", "mainScreenTrue", kActivitySig}},
         nullptr,
         nullptr},
        {"QIMPromotion_ShowHomeScreenPopup(false)",
         [] { demoClass::QIMPromotion_ShowHomeScreenPopup(false); },
         {{"GameActivity", "mainScreenFalse", kActivitySig}},
         nullptr,
         nullptr},
        {"My_LanguageCodeIs(10)",
         [] { demoClass::My_LanguageCodeIs(10); },
         {{"GameActivity", "call_multilang", kString}},
         "10",
         nullptr},
        {"My_LanguageCodeIs(3) still says 10",
         [] { demoClass::My_LanguageCodeIs(3); },
         {{"GameActivity", "call_multilang", kString}},
         "10",
         nullptr},
        {"ShowFullScreenAd",
         demoClass::ShowFullScreenAd,
         {{"EngineActivity", "showInterstitialAd", "()V"}},
         nullptr,
         nullptr},
        {"Open_Share_Sheet",
         demoClass::Open_Share_Sheet,
         {{"NativeBridge", "SaveImageAndroidJNI", kString}},
         "Image_Save.png",
         nullptr},
        {"Show_Banner",
         demoClass::Show_Banner,
         {{"GameActivity", "getAd", kActivitySig}, {"GameActivity", "adshow", "()V"}},
         nullptr,
         nullptr},
        {"Hide_Banner",
         demoClass::Hide_Banner,
         {{"GameActivity", "getAd", kActivitySig}, {"GameActivity", "adhide", "()V"}},
         nullptr,
         nullptr},
        {"ShowAdColonyAd",
         demoClass::ShowAdColonyAd,
         {{"VideoAdActivity", "showAdColonyVideoAd", "()V"}},
         nullptr,
         nullptr},
        {"setMultiTouchOn(true)",
         [] { demoClass::setMultiTouchOn(true); },
         {{"EngineGLView", "multitouchon", "()V"}},
         nullptr,
         nullptr},
        {"setMultiTouchOn(false)",
         [] { demoClass::setMultiTouchOn(false); },
         {{"EngineGLView", "multitouchoff", "()V"}},
         nullptr,
         nullptr},
        {"setTrackerWithTrackingId",
         [] { GoogleAnalytics::setTrackerWithTrackingId("AB-12345678-9"); },
         {{"AnalyticsBridge", "setTrackerWithTrackingId", kString}},
         "AB-12345678-9",
         nullptr},
        {"sendScreen",
         [] { GoogleAnalytics::sendScreen("Velloquins_Main_Screen"); },
         {{"AnalyticsBridge", "sendScreen", kString}},
         "Velloquins_Main_Screen",
         nullptr},
        {"sendEvent",
         [] { GoogleAnalytics::sendEvent("level", "done", "Phase6", 7); },
         {{"AnalyticsBridge", "sendEvent", "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;I)V"}},
         nullptr,
         Json::array({"level", "done", "Phase6", 7})},
        {"setTrackUncaughtExceptions",
         [] { GoogleAnalytics::setTrackUncaughtExceptions(true); },
         {{"AnalyticsBridge", "setTrackUncaughtExceptions", "(Z)V"}},
         nullptr,
         Json::array({true})},
        {"setDispatchInterval",
         [] { GoogleAnalytics::setDispatchInterval(30); },
         {{"AnalyticsBridge", "setDispatchInterval", "(I)V"}},
         nullptr,
         Json::array({30})},
        {"setCustomDimension",
         [] { GoogleAnalytics::setCustomDimension(2, "tablet"); },
         {{"AnalyticsBridge", "setCustomDimension", "(ILjava/lang/String;)V"}},
         nullptr,
         Json::array({2, "tablet"})},
    };
}

// Each test gets its own host, so methods offered in one test are not there in the next; the
// missing-method tests depend on that.
class BridgeTest : public ::testing::Test {
protected:
    // ShowFullScreenAd is looked up on the class set here, which is why its row names
    // EngineActivity. The setting is static and would last into later tests, so TearDown sets it
    // back.
    void SetUp() override { engine::Application::setActivityClass(hostClassPath("EngineActivity")); }
    void TearDown() override { engine::Application::setActivityClass(""); }

    // Offers every method the calls reach.
    void offerAll() {
        // Methods shared by several rows, such as getAd, are defined more than once here.
        for (const Call& c : outwardCalls())
            for (const auto& [role, method, sig] : c.reaches) installed_.host.define(hostClassPath(role), method, sig);
    }

    // Declared before the application, so the host is installed before the application is built
    // and removed after it is destroyed.
    game_test::InstalledHost installed_;
    IdleApplication app_;
};

}  // namespace

TEST_F(BridgeTest, EveryOperationReachesItsJavaMethodWithItsArguments) {
    offerAll();
    for (const Call& c : outwardCalls()) {
        SCOPED_TRACE(c.name);
        // A new recorder for each row keeps the events of earlier rows out of the counts.
        TraceRecorder rec;
        c.run();
        std::vector<Json> calls = rec.ofKind("host");
        // An assertion rather than an expectation, because the loop below indexes reaches by the
        // number of calls, and back() needs at least one call.
        ASSERT_EQ(calls.size(), c.reaches.size());
        for (size_t i = 0; i < calls.size(); ++i) {
            // The trace names the class by its role, the short name given to hostClassPath, and
            // not by its full path.
            EXPECT_EQ(calls[i]["class"], c.reaches[i][0]);
            EXPECT_EQ(calls[i]["method"], c.reaches[i][1]);
            EXPECT_EQ(calls[i]["sig"], c.reaches[i][2]);
            EXPECT_EQ(calls[i]["found"], true);
        }
        EXPECT_EQ(calls.back()["arg"], c.arg);
        // Asks contains() because operator[] on a non-const Json adds a missing key as null, so
        // absent and null would look the same.
        if (c.args.is_null()) EXPECT_FALSE(calls.back().contains("args"));
        else EXPECT_EQ(calls.back()["args"], c.args);
        // Only sendScreen has something to say when all goes well.
        std::vector<Json> logs = rec.ofKind("log");
        // Compared as a std::string, since comparing two char pointers would compare addresses.
        EXPECT_EQ(logs.size(), std::string(c.name) == "sendScreen" ? 1u : 0u);
    }
}

// Nothing is offered to the host here, so every lookup fails.
TEST_F(BridgeTest, AMissingMethodDoesNothingForDemoClassAndIsLoggedForAnalytics) {
    for (const Call& c : outwardCalls()) {
        SCOPED_TRACE(c.name);
        TraceRecorder rec;
        c.run();
        std::vector<Json> calls = rec.ofKind("host");
        ASSERT_EQ(calls.size(), 1u) << "a missing getter stops the banner calls before their instance call";
        EXPECT_EQ(calls[0]["found"], false);
        // For Show_Banner this is getAd: without the activity it returns, adshow is not even
        // looked up.
        EXPECT_EQ(calls[0]["method"], c.reaches[0][1]);

        std::vector<std::string> logs;
        for (const Json& e : rec.ofKind("log")) {
            EXPECT_EQ(e["tag"], "GoogleAnalyticsJni") << e.dump();
            EXPECT_EQ(e["priority"], 3) << e.dump();  // debug
            logs.push_back(e["text"]);
        }
        // Stays empty for the demoClass rows. An analytics row such as setDispatchInterval expects
        // one line, "Failed to find static method of setDispatchInterval"; sendScreen expects
        // "called" before it.
        std::vector<std::string> expected;
        if (c.reaches[0][0] == "AnalyticsBridge") {
            if (c.reaches[0][1] == "sendScreen") expected.push_back("called");
            expected.push_back("Failed to find static method of " + c.reaches[0][1]);
        }
        EXPECT_EQ(logs, expected);
    }
}

TEST_F(BridgeTest, SendScreenLogsCalledBeforeItLooksTheMethodUp) {
    TraceRecorder rec;
    GoogleAnalytics::sendScreen("Velloquins_poping");
    // Takes all events together, because ofKind would lose the order between log lines and host
    // calls.
    std::vector<Json> events = rec.events();
    ASSERT_EQ(events.size(), 3u);
    EXPECT_EQ(events[0]["text"], "called");
    EXPECT_EQ(events[1]["kind"], "host");
    EXPECT_EQ(events[2]["text"], "Failed to find static method of sendScreen");
}

TEST_F(BridgeTest, TheOperationsWithoutAHostMethodDoNothing) {
    // With every method on offer, an empty trace cannot be put down to a missing one.
    offerAll();
    // Set before the recorder starts, as a volume change leaves an event of its own. The value
    // differs from the 1.0 that StartSounds sets, so a change would show.
    engine::AudioEngine::shared().setBackgroundMusicVolume(0.25f);
    TraceRecorder rec;
    demoClass::LoadQIMPromotion();
    demoClass::Initialize_AdmobBanner();
    demoClass::ShowAdmobBanner(true);
    demoClass::ShowAdmobBanner(false);
    EXPECT_FALSE(demoClass::CheckInternetConnection());
    demoClass::StartAnimation();
    demoClass::StopAnimation();
    demoClass::ConfigureAdColony();
    demoClass::isValidForAdColonyAd();
    demoClass::checkHint();
    // The message is built only when the check fails, so front() is not called on an empty list.
    EXPECT_TRUE(rec.events().empty()) << rec.events().front().dump();
    EXPECT_EQ(engine::AudioEngine::shared().backgroundMusicVolume(), 0.25f);
}

TEST_F(BridgeTest, StartSoundsAndTheStoredAdFlag) {
    // Opens a store in a new folder, so the flag starts at its default, and goes back to the
    // former folders when the test ends.
    game_test::ScratchFolders folders;
    EXPECT_FALSE(demoClass::isAdcolonyAdAvailable());  // the default
    engine::UserDefault::shared().setBool("isAdColonyAdAvailable", true);
    EXPECT_TRUE(demoClass::isAdcolonyAdAvailable());

    // Moved away from 1 before recording, so the 1.0 expected below has to come from StartSounds.
    engine::AudioEngine::shared().setEffectsVolume(0);
    TraceRecorder rec;
    demoClass::StartSounds();
    std::vector<Json> events;
    for (const Json& e : rec.events())
        if (e["kind"] != "log") events.push_back(e);  // the scratch folder has no music file
    ASSERT_EQ(events.size(), 3u);
    EXPECT_EQ(events[0]["kind"], "music");
    EXPECT_EQ(events[0]["file"], "music.mp3");
    EXPECT_EQ(events[0]["loop"], true);
    // The time is copied from the event itself and so is not checked, but the comparison covers
    // the whole object: an extra or missing key fails.
    EXPECT_EQ(events[1], (Json{{"kind", "music_volume"}, {"t", events[1]["t"]}, {"value", 1.0}}));
    EXPECT_EQ(events[2], (Json{{"kind", "effect_volume"}, {"t", events[2]["t"]}, {"value", 1.0}}));
    // The audio engine is shared by the whole process, so the music would otherwise stay on for
    // later tests.
    engine::AudioEngine::shared().stopBackgroundMusic();
}
