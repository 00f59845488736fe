// The JNI layer against a real JVM started here with -Xcheck:jni: calls reach
// the Java side (HostProbe records them in static fields that the test reads
// back), missing or failing methods leave no pending exception, and threads
// are attached for their calls and detached when they end.
#include <gtest/gtest.h>
#include <jni.h>

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <thread>

#include "JvmTestSupport.h"
#include "engine/core/Trace.h"
#include "engine/services/DeviceLanguage.h"
#include "engine/services/HostBridge.h"
#include "engine/services/JniHelper.h"

using namespace engine;

namespace {

// The slash-separated form is what FindClass takes; the trace's "class" holds just the last part,
// so the tests below compare it with "HostProbe".
const std::string kProbe = "enginetest/HostProbe";

JavaVM* startedVm() { return jvmtest::startedVm(VQ_JVM_CLASS_PATH); }
using jvmtest::StdoutCapture;

// Each test body runs between the start of the capture and the checks in TearDown(), so a pending
// exception or a JNI complaint fails a test whose own expectations all hold. The probe's static
// fields outlive a test, so the tests compare calls() with a count read first, not with zero.
class JniTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The capture starts before the VM is asked for, so what the JVM prints from then on is in
        // the text TearDown() searches. A failed ASSERT here skips the test body but not
        // TearDown(), hence the null checks on env_ and probe_ there.
        capture_ = std::make_unique<StdoutCapture>();
        ASSERT_NE(startedVm(), nullptr) << "JNI_CreateJavaVM failed";
        JniHelper::setJavaVM(startedVm());
        HostBridge::install(nullptr);  // the real-JNI bridge
        env_ = JniHelper::env();
        ASSERT_NE(env_, nullptr);
        probe_ = env_->FindClass(kProbe.c_str());
        ASSERT_NE(probe_, nullptr);
    }
    void TearDown() override {
        // This comes before the other JNI calls, since few JNI functions may be called while an
        // exception is pending.
        if (env_) { EXPECT_FALSE(env_->ExceptionCheck()) << "a Java exception was left pending"; }
        if (probe_) env_->DeleteLocalRef(probe_);
        // Ends the capture and takes its text, which is printed again so that it still shows in
        // the test's output. -Xcheck:jni puts the word WARNING in its complaints.
        std::string out = capture_->finish();
        std::fputs(out.c_str(), stdout);
        EXPECT_EQ(out.find("WARNING"), std::string::npos) << "the JVM's JNI checks complained";
    }

    jfieldID field(const char* name, const char* sig) { return env_->GetStaticFieldID(probe_, name, sig); }
    // Keeps a null Java reference apart from an empty string: null gives nullopt, "" gives "". The
    // local reference is deleted at once because this native thread does not return to Java
    // between calls, so references would pile up until it detaches.
    std::optional<std::string> stringField(const char* name) {
        auto value = static_cast<jstring>(env_->GetStaticObjectField(probe_, field(name, "Ljava/lang/String;")));
        if (!value) return std::nullopt;
        std::string text = JniHelper::toString(env_, value);
        env_->DeleteLocalRef(value);
        return text;
    }
    int calls() { return env_->GetStaticIntField(probe_, field("calls", "I")); }
    int liveJavaThreads() { return liveJavaThreads(env_, probe_); }
    // Takes the environment and the class as parameters because both belong to one thread: the
    // test thread's JNIEnv and local reference must not be used on the worker of the last test.
    static int liveJavaThreads(JNIEnv* env, jclass probe) {
        int count = env->CallStaticIntMethod(probe, env->GetStaticMethodID(probe, "liveThreads", "()I"));
        // Besides testing the call, this satisfies -Xcheck:jni, which wants exceptions checked
        // after a Java call and before the next JNI call.
        EXPECT_FALSE(env->ExceptionCheck());
        return count;
    }

    std::unique_ptr<StdoutCapture> capture_;
    JNIEnv* env_ = nullptr;
    jclass probe_ = nullptr;
};

}  // namespace

TEST_F(JniTest, StaticCallsReachJavaWithAndWithoutAStringArgument) {
    TraceRecorder rec;
    HostBridge& bridge = HostBridge::current();
    int before = calls();

    EXPECT_TRUE(bridge.callStatic(kProbe, "showMore", "()Lenginetest/HostProbe;"));
    EXPECT_EQ(stringField("lastCall"), "showMore");
    EXPECT_EQ(stringField("lastArg"), std::nullopt);

    EXPECT_TRUE(bridge.callStatic(kProbe, "showInterstitialAd", "()V"));
    EXPECT_EQ(stringField("lastCall"), "showInterstitialAd");

    // The emoji lies outside the 16-bit range, where JNI's modified UTF-8 (six bytes) differs from
    // standard UTF-8 (four), so handing these bytes straight to NewStringUTF would not do. The
    // empty text must arrive as "", not as null.
    const std::string texts[] = {"Velloquins_Main_Screen", "Grüße 😀", ""};
    for (const std::string& text : texts) {
        EXPECT_TRUE(bridge.callStatic(kProbe, "sendScreen", "(Ljava/lang/String;)V", text));
        EXPECT_EQ(stringField("lastArg"), text);
    }
    EXPECT_TRUE(bridge.callStatic(kProbe, "sendScreen", "(Ljava/lang/String;)V"));  // a null String
    EXPECT_EQ(stringField("lastArg"), std::nullopt);
    EXPECT_TRUE(bridge.callStatic(kProbe, "isReady", "()Z"));
    // One showMore, one showInterstitialAd, three texts, the null String and isReady make seven.
    EXPECT_EQ(calls(), before + 7);

    auto events = rec.ofKind("host");
    ASSERT_EQ(events.size(), 7u);
    EXPECT_EQ(events[0]["class"], "HostProbe");
    EXPECT_EQ(events[0]["method"], "showMore");
    EXPECT_EQ(events[0]["sig"], "()Lenginetest/HostProbe;");
    EXPECT_EQ(events[0]["arg"], nullptr);
    EXPECT_EQ(events[0]["found"], true);
    // Index 3 is the second text: the two calls without arguments are 0 and 1, the texts 2, 3 and
    // 4.
    EXPECT_EQ(events[3]["arg"], "Grüße 😀");
}

TEST_F(JniTest, MissingClassesAndMethodsAreNotFoundAndLeaveNoPendingException) {
    // The rows fail at different steps: finding the class, initialising it, finding the method, or
    // matching the argument with the descriptor. A failed JNI lookup raises a Java error, so a
    // false answer is not enough: none may be left pending either.
    const struct {
        const char* name;
        std::string classPath;
        std::string method;
        std::string sig;
        std::optional<std::string> arg;
    } cases[] = {
        {"missing method", kProbe, "hideMore", "()Lenginetest/HostProbe;", std::nullopt},
        {"other descriptor", kProbe, "sendScreen", "()V", std::nullopt},
        {"missing class", "enginetest/NoSuchActivity", "showMore", "()V", std::nullopt},
        {"class that fails to initialise", "enginetest/BrokenInit", "ping", "()V", std::nullopt},
        {"string for a method without arguments", kProbe, "showInterstitialAd", "()V", "x"},
        {"argument types the bridge cannot pass", kProbe, "sendScreen", "(I)V", std::nullopt},
        {"not a descriptor", kProbe, "sendScreen", "sendScreen", std::nullopt},
    };
    int before = calls();
    TraceRecorder rec;
    for (const auto& c : cases) {
        EXPECT_FALSE(HostBridge::current().callStatic(c.classPath, c.method, c.sig, c.arg)) << c.name;
        EXPECT_FALSE(env_->ExceptionCheck()) << c.name;
    }
    JniMethodInfo info;
    EXPECT_FALSE(JniHelper::getStaticMethodInfo(info, "enginetest/NoSuchActivity", "x", "()V"));
    // The probe does have adshow with ()V, as a later test shows, so this lookup misses on the
    // descriptor alone.
    EXPECT_FALSE(JniHelper::getMethodInfo(info, kProbe, "adshow", "()I"));
    EXPECT_FALSE(env_->ExceptionCheck());
    EXPECT_EQ(HostBridge::current().callStaticString(kProbe, "getLanguage", "()Ljava/lang/String;"), std::nullopt);
    EXPECT_FALSE(env_->ExceptionCheck());
    EXPECT_EQ(calls(), before);

    auto events = rec.ofKind("host");
    // Seven rows and the callStaticString lookup make eight events; the two lookups made straight
    // through JniHelper record none.
    ASSERT_EQ(events.size(), std::size(cases) + 1);
    for (const Json& e : events) EXPECT_EQ(e["found"], false) << e.dump();
    // A good call after all the failures shows that none of them spoiled the thread's environment
    // for the next caller.
    EXPECT_TRUE(HostBridge::current().callStatic(kProbe, "showInterstitialAd", "()V"));
}

TEST_F(JniTest, AThrowingMethodIsFoundAndItsExceptionIsCleared) {
    TraceRecorder rec;
    // Found and failed are separate facts: the answer is true although the method throws, and the
    // trace reports the throw under "exception".
    EXPECT_TRUE(HostBridge::current().callStatic(kProbe, "fail", "(Ljava/lang/String;)V", std::string("on purpose")));
    EXPECT_FALSE(env_->ExceptionCheck());
    // The argument was recorded, so the method's body ran before it threw.
    EXPECT_EQ(stringField("lastArg"), "on purpose");
    auto events = rec.ofKind("host");
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0]["found"], true);
    EXPECT_EQ(events[0]["exception"], true);
    EXPECT_TRUE(HostBridge::current().callStatic(kProbe, "showInterstitialAd", "()V"));
}

TEST_F(JniTest, StringResultsComeBackAsUtf8) {
    DeviceLanguage::setHostClass(kProbe);
    EXPECT_EQ(DeviceLanguage::code(), "fr");
    jstring other = JniHelper::newString(env_, "zh😀");
    // Changes the value on the Java side only, so the second code() must ask Java again; a
    // remembered answer would still be "fr".
    env_->SetStaticObjectField(probe_, field("language", "Ljava/lang/String;"), other);
    // The string survives this, because the static field now refers to it.
    env_->DeleteLocalRef(other);
    EXPECT_EQ(DeviceLanguage::code(), "zh😀");
    EXPECT_EQ(HostBridge::current().callStaticString(kProbe, "noLanguage", "()Ljava/lang/String;"), std::nullopt);
    // showMore exists with this descriptor, but what it returns is not a String, so there is no
    // text to give back.
    EXPECT_EQ(HostBridge::current().callStaticString(kProbe, "showMore", "()Lenginetest/HostProbe;"), std::nullopt);
    // The host class is static state that outlasts the test, so the probe is not left in it.
    DeviceLanguage::setHostClass("");
}

TEST_F(JniTest, InstanceMethodsAreLookedUpToo) {
    // A successful lookup fills in the environment, the class and the method ID. Its classID is a
    // local reference that the caller must delete, as the end of this test does.
    JniMethodInfo getAd;
    ASSERT_TRUE(JniHelper::getStaticMethodInfo(getAd, kProbe, "getAd", "()Lenginetest/HostProbe;"));
    jobject instance = getAd.env->CallStaticObjectMethod(getAd.classID, getAd.methodID);
    ASSERT_FALSE(env_->ExceptionCheck());
    ASSERT_NE(instance, nullptr);
    JniMethodInfo adshow;
    ASSERT_TRUE(JniHelper::getMethodInfo(adshow, kProbe, "adshow", "()V"));
    adshow.env->CallVoidMethod(instance, adshow.methodID);
    ASSERT_FALSE(env_->ExceptionCheck());
    EXPECT_EQ(stringField("lastCall"), "adshow");
    env_->DeleteLocalRef(instance);
    env_->DeleteLocalRef(getAd.classID);
    env_->DeleteLocalRef(adshow.classID);
}

TEST_F(JniTest, CallsWithBooleanIntAndStringArgumentsReachJava) {
    TraceRecorder rec;
    HostBridge& bridge = HostBridge::current();
    const struct {
        const char* method;
        const char* sig;
        HostArguments args;
        std::optional<std::string> recorded;  // nullopt: not found, nothing called
    } cases[] = {
        {"sendEvent",
         "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;I)V",
         {std::string("level"), std::string("done"), std::string("Grüße"), -7},
         "level/done/Grüße/-7"},
        {"setCustomDimension", "(ILjava/lang/String;)V", {2, std::string("tablet")}, "2=tablet"},
        {"setFlag", "(Z)V", {true}, "true"},
        {"setFlag", "(Z)V", {false}, "false"},
        {"sendScreen", "(Ljava/lang/String;)V", {std::string("one string")}, "one string"},
        {"showInterstitialAd", "()V", {}, std::nullopt},  // recorded with a null argument
        {"setFlag", "(Z)V", {1}, std::nullopt},           // an int for a boolean
        {"setFlag", "(Z)V", {}, std::nullopt},            // too few
        {"setCustomDimension", "(ILjava/lang/String;)V", {std::string("x"), 2}, std::nullopt},  // swapped
        {"setFlag", "(J)V", {true}, std::nullopt},  // a type the bridge cannot pass
        {"setFlag", "(I)V", {1}, std::nullopt},     // no such descriptor
    };
    for (const auto& c : cases) {
        int before = calls();
        // A nullopt in `recorded` covers two cases, not found and called with a null argument, and
        // the method's name tells them apart. For showInterstitialAd the count must rise by 1
        // although lastArg is not compared.
        bool expectFound = c.recorded.has_value() || std::string(c.method) == "showInterstitialAd";
        EXPECT_EQ(bridge.callStaticWithArguments(kProbe, c.method, c.sig, c.args), expectFound) << c.method << c.sig;
        EXPECT_FALSE(env_->ExceptionCheck());
        EXPECT_EQ(calls(), before + (expectFound ? 1 : 0)) << c.method << c.sig;
        if (c.recorded) { EXPECT_EQ(stringField("lastArg"), c.recorded); }
    }
    auto events = rec.ofKind("host");
    // Rejected calls are traced too, one event for each of the eleven rows.
    ASSERT_EQ(events.size(), std::size(cases));
    // Several arguments appear as the array "args", while a lone string keeps the "arg" key that
    // callStatic uses.
    EXPECT_EQ(events[0]["args"], Json::array({"level", "done", "Grüße", -7}));
    EXPECT_EQ(events[4]["arg"], "one string");
}

TEST_F(JniTest, InstanceCallsGoThroughTheObjectTheGetterReturns) {
    TraceRecorder rec;
    HostBridge& bridge = HostBridge::current();
    const std::string sig = "()Lenginetest/HostProbe;";
    int before = calls();
    EXPECT_TRUE(bridge.callOnInstance(kProbe, "getAd", sig, "adshow", "()V"));
    EXPECT_EQ(stringField("lastCall"), "adshow");
    EXPECT_FALSE(bridge.callOnInstance(kProbe, "getAd", sig, "adhide", "()V"));      // no such instance method
    EXPECT_FALSE(bridge.callOnInstance(kProbe, "noAd", sig, "adshow", "()V"));       // a null object
    EXPECT_FALSE(bridge.callOnInstance(kProbe, "getBanner", sig, "adshow", "()V"));  // no getter
    EXPECT_FALSE(bridge.callOnInstance("enginetest/Nothing", "getAd", sig, "adshow", "()V"));
    EXPECT_FALSE(env_->ExceptionCheck());
    // Only the one successful adshow raises the count; the getters getAd and noAd leave it alone.
    EXPECT_EQ(calls(), before + 1);
    auto events = rec.ofKind("host");
    // The getter and the instance call record one event each, and a getter that is not found ends
    // the attempt after one: 2 + 2 + 2 + 1 + 1 = 8. Index 5 is therefore the second event of the
    // noAd attempt.
    ASSERT_EQ(events.size(), 8u);
    EXPECT_EQ(events[1]["method"], "adshow");
    EXPECT_EQ(events[1]["instance"], true);
    EXPECT_EQ(events[1]["found"], true);
    EXPECT_EQ(events[5]["found"], false);  // the instance call on null
}

TEST_F(JniTest, OtherThreadsAreAttachedForTheirCallsAndDetachedWhenTheyEnd) {
    int before = liveJavaThreads();
    int during = -1;
    int callsBefore = calls();
    // However many calls the worker makes, it must count as one Java thread. `during` is read
    // inside it, while it is still attached, and has to be before + 1.
    std::thread worker([&] {
        for (int i = 0; i < 500; ++i)
            HostBridge::current().callStatic(kProbe, "sendScreen", "(Ljava/lang/String;)V",
                                             std::string("from a thread"));
        JNIEnv* env = JniHelper::env();
        jclass probe = env->FindClass(kProbe.c_str());
        during = liveJavaThreads(env, probe);
        env->DeleteLocalRef(probe);
    });
    // join() must come before `during` is read, as nothing else orders that write. The thread's
    // exit, and the detaching that goes with it, is over by then, so the live count is back at
    // `before`.
    worker.join();
    EXPECT_EQ(during, before + 1);
    EXPECT_EQ(liveJavaThreads(), before);
    EXPECT_EQ(calls(), callsBefore + 500);
    EXPECT_EQ(stringField("lastArg"), "from a thread");
}
