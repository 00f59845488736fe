// The game's JNI side in a JVM started here (-Xcheck:jni, the host's Java
// classes of host/jvm): JNI_OnLoad hands over the VM and reports version 1.4,
// the exported natives hand on to the game (the JVM binds them by name when
// Java loads the library, as game_jvm_tests shows), and every demoClass and
// GoogleAnalytics operation, the uncalled ones included, reaches the Java
// method it names through its descriptor.
#include <gtest/gtest.h>
#include <jni.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <functional>
#include <sstream>

#include "JvmTestSupport.h"
#include "app/GoogleAnalytics.h"
#include "app/JniEntry.h"
#include "app/demoClass.h"
#include "engine/core/Trace.h"
#include "engine/runtime/Application.h"
#include "engine/services/HostBridge.h"
#include "engine/services/JniHelper.h"

using engine::JniHelper;

namespace {

// Written with slashes, the form FindClass takes, so "/Host" can simply be appended.
const std::string kPackage = VQ_JAVA_PACKAGE;

JavaVM* startedVm() { return jvmtest::startedVm(VQ_HOST_CLASSES); }
using jvmtest::StdoutCapture;

// The least an Application can be: starting succeeds, and going to and from the background does
// nothing.
class IdleApplication : public engine::Application {
public:
    bool applicationDidFinishLaunching() override { return true; }
    void applicationDidEnterBackground() override {}
    void applicationWillEnterForeground() override {}
};

class GameJniTest : public ::testing::Test {
protected:
    // The order matters. The capture comes first so that warnings from the JVM's own start are
    // caught, and JNI_OnLoad must run before JniHelper::env, which needs the VM it hands over. The
    // last drain throws away calls recorded so far, so a test sees only its own.
    void SetUp() override {
        capture_ = std::make_unique<StdoutCapture>();
        // The JVM is held in a static, so further calls get the same one; null means that it could
        // not be created.
        vm_ = startedVm();
        ASSERT_NE(vm_, nullptr);
        version_ = JNI_OnLoad(vm_, nullptr);
        env_ = JniHelper::env();
        ASSERT_NE(env_, nullptr);
        engine::HostBridge::install(nullptr);
        drain();
    }
    void TearDown() override {
        // gtest runs TearDown even when an assertion stopped SetUp, so env_ may still be null
        // here.
        if (env_) { EXPECT_FALSE(env_->ExceptionCheck()); }
        // Standard output has to be restored before the text is printed again; otherwise the
        // replay would go back into the capture file and be lost from the test's log.
        std::string out = capture_->finish();
        std::fputs(out.c_str(), stdout);
        EXPECT_EQ(out.find("WARNING"), std::string::npos) << "the JVM's JNI checks complained";
    }

    // The host calls recorded since the last drain.
    std::vector<std::string> drain() {
        jclass host = env_->FindClass((kPackage + "/Host").c_str());
        auto text = static_cast<jstring>(
            env_->CallStaticObjectMethod(host, env_->GetStaticMethodID(host, "drain", "()Ljava/lang/String;")));
        // Checked before the string is used, because most JNI calls are not allowed while a Java
        // exception is pending.
        EXPECT_FALSE(JniHelper::clearPendingException(env_, "drain"));
        std::string all = JniHelper::toString(env_, text);
        // Local references are freed when a native method returns to Java. This thread was never
        // called from Java, so without the deletes they would pile up with every drain.
        env_->DeleteLocalRef(text);
        env_->DeleteLocalRef(host);
        std::vector<std::string> lines;
        std::istringstream in(all);
        for (std::string line; std::getline(in, line);) lines.push_back(line);
        return lines;
    }

    // Held by pointer so that the capture starts in SetUp and not when the fixture is constructed.
    std::unique_ptr<StdoutCapture> capture_;
    JavaVM* vm_ = nullptr;
    JNIEnv* env_ = nullptr;
    jint version_ = 0;
};

}  // namespace

TEST_F(GameJniTest, LoadingHandsOverTheVmAndReportsVersionOneFourAndTheNativesHandOn) {
    EXPECT_EQ(version_, JNI_VERSION_1_4);
    EXPECT_EQ(JniHelper::javaVM(), vm_);
    engine::TraceRecorder rec;
    // The natives are called here as plain C++ functions under their exported names, with null
    // where Java would pass the class or object.
    VQ_JNI_NAME(NativeBridge, saveShareCallback)(env_, nullptr);
    jstring text = JniHelper::newString(env_, "75");
    VQ_JNI_NAME(NativeBridge, ScaleMyView)(env_, nullptr, text);
    env_->DeleteLocalRef(text);
    VQ_JNI_NAME(EngineRenderer, nativeRender)(env_, nullptr);
    std::vector<std::string> logs;
    for (const engine::Json& e : rec.ofKind("log")) logs.push_back(e["text"]);
    // The lists must be equal, so this also shows that nativeRender, called last, logged nothing.
    EXPECT_EQ(logs, (std::vector<std::string>{"Sharing Done", "75 View Scale"}));
}

TEST_F(GameJniTest, EveryBridgeOperationReachesTheJavaMethodItNames) {
    IdleApplication app;  // demoClass::ShowFullScreenAd goes through the application
    // The operations and the host calls they must cause, in order: showing a banner has to fetch
    // the ad before it shows it. Arguments appear as the host receives them, so
    // My_LanguageCodeIs(4) arrives as 10.
    const struct {
        const char* name;
        std::function<void()> run;
        std::vector<std::string> reaches;
    } cases[] = {
        {"QIMPromotion_ShowMoreButton", demoClass::QIMPromotion_ShowMoreButton, {"GameActivity.showMore()"}},
        {"QIMPromotion_HideMoreButton", demoClass::QIMPromotion_HideMoreButton, {"GameActivity.hideMore()"}},
        {"ShowHomeScreenPopup(true)",
         [] { demoClass::QIMPromotion_ShowHomeScreenPopup(true); },
         {"GameActivity.mainScreenTrue()"}},
        {"ShowHomeScreenPopup(false)",
         [] { demoClass::QIMPromotion_ShowHomeScreenPopup(false); },
         {"GameActivity.mainScreenFalse()"}},
        {"My_LanguageCodeIs", [] { demoClass::My_LanguageCodeIs(4); }, {"GameActivity.call_multilang(10)"}},
        {"ShowFullScreenAd", demoClass::ShowFullScreenAd, {"EngineActivity.showInterstitialAd()"}},
        {"Open_Share_Sheet", demoClass::Open_Share_Sheet, {"NativeBridge.SaveImageAndroidJNI(Image_Save.png)"}},
        {"Show_Banner", demoClass::Show_Banner, {"GameActivity.getAd()", "GameActivity.adshow()"}},
        {"Hide_Banner", demoClass::Hide_Banner, {"GameActivity.getAd()", "GameActivity.adhide()"}},
        {"ShowAdColonyAd", demoClass::ShowAdColonyAd, {"VideoAdActivity.showAdColonyVideoAd()"}},
        {"setMultiTouchOn(true)", [] { demoClass::setMultiTouchOn(true); }, {"EngineGLView.multitouchon()"}},
        {"setMultiTouchOn(false)", [] { demoClass::setMultiTouchOn(false); }, {"EngineGLView.multitouchoff()"}},
        {"setTrackerWithTrackingId",
         [] { GoogleAnalytics::setTrackerWithTrackingId("AB-12345678-9"); },
         {"AnalyticsBridge.setTrackerWithTrackingId(AB-12345678-9)"}},
        {"sendScreen",
         [] { GoogleAnalytics::sendScreen("Velloquins_Phase10"); },
         {"AnalyticsBridge.sendScreen(Velloquins_Phase10)"}},
        {"sendEvent",
         [] { GoogleAnalytics::sendEvent("level", "found", "pair 3", 3); },
         {"AnalyticsBridge.sendEvent(level,found,pair 3,3)"}},
        {"setTrackUncaughtExceptions",
         [] { GoogleAnalytics::setTrackUncaughtExceptions(true); },
         {"AnalyticsBridge.setTrackUncaughtExceptions(true)"}},
        {"setDispatchInterval",
         [] { GoogleAnalytics::setDispatchInterval(20); },
         {"AnalyticsBridge.setDispatchInterval(20)"}},
        {"setCustomDimension",
         [] { GoogleAnalytics::setCustomDimension(1, "phone"); },
         {"AnalyticsBridge.setCustomDimension(1,phone)"}},
    };
    for (const auto& c : cases) {
        // A new recorder for each case, so the trace entries checked below come from this
        // operation alone.
        engine::TraceRecorder rec;
        c.run();
        // The comparison also empties the host's record, so the next case starts with none of
        // these calls.
        EXPECT_EQ(drain(), c.reaches) << c.name;
        // A lookup that failed would be traced with found set to false. If the operation traced no
        // host entry, the loop has nothing to check and the drained calls alone decide.
        for (const engine::Json& e : rec.ofKind("host")) EXPECT_EQ(e["found"], true) << c.name << e.dump();
        EXPECT_FALSE(env_->ExceptionCheck()) << c.name;
    }
}
