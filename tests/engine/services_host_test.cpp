/*
 * Checks how the engine calls into its host application. HostBridge::current() gives the installed
 * bridge, which in the fixture is an InProcessHost that finds methods by class path, name and JVM
 * descriptor. Lookups leave "host" events in the trace whether or not they succeed, and the tests
 * read these in call order. The tests outside the fixture cover the JNI bridge without a Java VM,
 * the shortening of class paths, and the conversion between UTF-8 and UTF-16.
 */
#include <gtest/gtest.h>

#include "engine/core/Trace.h"
#include "engine/services/DeviceLanguage.h"
#include "engine/services/HostBridge.h"
#include "engine/services/InProcessHost.h"
#include "engine/services/Utf16.h"

using namespace engine;

namespace {

const std::string kActivity = "org/example/test/GameActivity";
// JVM descriptors: this one takes nothing and returns the activity, and the next takes a String
// and returns void. They are part of the lookup key, so they must match character for character.
const std::string kInstanceSig = "()Lorg/example/test/GameActivity;";
const std::string kStringSig = "(Ljava/lang/String;)V";

class InProcessHostTest : public ::testing::Test {
protected:
    // The bridge is installed as a plain pointer to a member of the fixture, so TearDown has to
    // uninstall it before host_ is destroyed.
    void SetUp() override { HostBridge::install(&host_); }
    void TearDown() override {
        HostBridge::install(nullptr);
        // The host class is static state too and would otherwise carry over into later tests.
        DeviceLanguage::setHostClass("");
    }
    InProcessHost host_;
};

}  // namespace

TEST_F(InProcessHostTest, CallsAreLookedUpByClassMethodAndDescriptorAndTraced) {
    std::vector<std::optional<std::string>> seen;
    // A method defined without a handler is still found; calling it just does nothing further
    // here.
    host_.define(kActivity, "showMore", kInstanceSig);
    host_.define(kActivity, "call_multilang", kStringSig, [&](const std::optional<std::string>& arg) {
        seen.push_back(arg);
        return std::nullopt;
    });
    TraceRecorder rec;
    HostBridge& bridge = HostBridge::current();
    struct Case {
        const char* method;
        std::string sig;
        std::optional<std::string> arg;
        bool found;
    };
    // The third case differs from the second only in its return type, Z (boolean) instead of V,
    // and that alone makes the lookup fail.
    const Case cases[] = {
        {"showMore", kInstanceSig, std::nullopt, true},
        {"call_multilang", kStringSig, "10", true},
        {"call_multilang", "(Ljava/lang/String;)Z", "10", false},  // another descriptor
        {"hideMore", kInstanceSig, std::nullopt, false},           // not offered
    };
    for (const Case& c : cases) EXPECT_EQ(bridge.callStatic(kActivity, c.method, c.sig, c.arg), c.found) << c.method;
    EXPECT_FALSE(bridge.callStatic("org/example/test/Other", "showMore", kInstanceSig));
    // One entry: the call with the wrong descriptor did not run the handler.
    EXPECT_EQ(seen, (std::vector<std::optional<std::string>>{"10"}));

    auto calls = rec.ofKind("host");
    // Four table cases and the call on the other class make five events.
    ASSERT_EQ(calls.size(), 5u);
    for (size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(calls[i]["class"], "GameActivity");
        EXPECT_EQ(calls[i]["method"], cases[i].method);
        EXPECT_EQ(calls[i]["sig"], cases[i].sig);
        // A call without an argument is traced with an explicit null.
        EXPECT_EQ(calls[i]["arg"], cases[i].arg ? Json(*cases[i].arg) : Json(nullptr));
        EXPECT_EQ(calls[i]["found"], cases[i].found);
    }
    EXPECT_EQ(calls[4]["class"], "Other");
    EXPECT_TRUE(rec.ofKind("log").empty()) << "a missing host method is not the engine's to report";
}

TEST_F(InProcessHostTest, ARemovedMethodShowsTheNotFoundPath) {
    int calls = 0;
    host_.define(kActivity, "getInstance", kInstanceSig, [&](const std::optional<std::string>&) {
        ++calls;
        return std::nullopt;
    });
    EXPECT_TRUE(HostBridge::current().callStatic(kActivity, "getInstance", kInstanceSig));
    host_.remove(kActivity, "getInstance", kInstanceSig);
    EXPECT_FALSE(HostBridge::current().callStatic(kActivity, "getInstance", kInstanceSig));
    // The handler ran for the first call only, so removal takes away the handler along with the
    // lookup entry.
    EXPECT_EQ(calls, 1);
}

TEST_F(InProcessHostTest, CallsWithOtherArgumentsAndInstanceCallsAreTracedWithThem) {
    const std::string analytics = "org/example/test/AnalyticsBridge";
    const std::string eventSig = "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;I)V";
    std::vector<std::string> seen;
    host_.define(analytics, "sendEvent", eventSig);
    host_.define(analytics, "setScreen", kStringSig, [&](const std::optional<std::string>& arg) {
        seen.push_back(arg.value_or("(none)"));
        return std::nullopt;
    });
    host_.define(kActivity, "getAd", kInstanceSig);
    host_.define(kActivity, "adshow", "()V", [&](const std::optional<std::string>&) {
        seen.push_back("adshow");
        return std::nullopt;
    });
    TraceRecorder rec;
    HostBridge& bridge = HostBridge::current();
    EXPECT_TRUE(bridge.callStaticWithArguments(analytics, "sendEvent", eventSig,
                                               {std::string("a"), std::string("b"), std::string("c"), 4}));
    EXPECT_TRUE(bridge.callStaticWithArguments(analytics, "setScreen", kStringSig, {std::string("s")}));
    EXPECT_FALSE(bridge.callStaticWithArguments(analytics, "setDispatchInterval", "(I)V", {30}));
    // One call makes two lookups: the static getter that supplies the instance, then the method on
    // that instance. When the getter is missing, the second lookup is not made.
    EXPECT_TRUE(bridge.callOnInstance(kActivity, "getAd", kInstanceSig, "adshow", "()V"));
    EXPECT_FALSE(bridge.callOnInstance(kActivity, "getAd", kInstanceSig, "adhide", "()V"));
    EXPECT_FALSE(bridge.callOnInstance(kActivity, "getBanner", kInstanceSig, "adshow", "()V"));
    EXPECT_EQ(seen, (std::vector<std::string>{"s", "adshow"}));

    auto calls = rec.ofKind("host");
    // Three static calls, then 2 + 2 + 1 lookups for the three instance calls, make eight.
    ASSERT_EQ(calls.size(), 8u);
    EXPECT_EQ(calls[0]["args"], Json::array({"a", "b", "c", 4}));
    // "arg" stays null for a call with four arguments, while the call with a single string fills
    // both "arg" and "args".
    EXPECT_EQ(calls[0]["arg"], nullptr);
    EXPECT_EQ(calls[1]["arg"], "s");
    EXPECT_EQ(calls[1]["args"], Json::array({"s"}));
    EXPECT_EQ(calls[2]["found"], false);
    EXPECT_EQ(calls[2]["args"], Json::array({30}));
    // getAd, adshow; getAd, adhide (missing); getBanner (missing) and nothing after it.
    const std::pair<const char*, bool> instance[] = {
        {"getAd", true}, {"adshow", true}, {"getAd", true}, {"adhide", false}, {"getBanner", false}};
    for (size_t i = 0; i < std::size(instance); ++i) {
        EXPECT_EQ(calls[3 + i]["method"], instance[i].first);
        EXPECT_EQ(calls[3 + i]["found"], instance[i].second);
        // rfind with position 0 tests for a prefix, so this expects "instance" to be true for
        // adshow and adhide. The getters may leave the field out, which value() reads as false.
        EXPECT_EQ(calls[3 + i].value("instance", false), std::string(instance[i].first).rfind("ad", 0) == 0);
    }
}

TEST_F(InProcessHostTest, DeviceLanguageComesFromTheHostAndIsEmptyWhenItHasNone) {
    const std::string engineClass = "org/example/test/EngineActivity";
    DeviceLanguage::setHostClass(engineClass);
    TraceRecorder rec;
    // The host has no language yet, so the lookup fails and the result is an empty string, not an
    // error.
    EXPECT_EQ(DeviceLanguage::code(), "");
    host_.setLanguage("fr");
    EXPECT_EQ(DeviceLanguage::code(), "fr");
    // Taking the language away again shows that the earlier "fr" is not remembered.
    host_.setLanguage(std::nullopt);
    EXPECT_EQ(DeviceLanguage::code(), "");

    auto calls = rec.ofKind("host");
    // Three queries, three host calls: the code is asked for anew each time.
    ASSERT_EQ(calls.size(), 3u);
    EXPECT_EQ(calls[0]["found"], false);
    EXPECT_EQ(calls[1]["class"], "EngineActivity");
    EXPECT_EQ(calls[1]["method"], "getCurrentLanguage");
    EXPECT_EQ(calls[1]["sig"], "()Ljava/lang/String;");
    EXPECT_EQ(calls[1]["found"], true);
    EXPECT_EQ(calls[1]["result"], "fr");
}

TEST(HostBridge, WithoutAJavaVmTheJniBridgeFindsNothingAndSaysSoInTheTrace) {
    TraceRecorder rec;
    // No bridge is installed here, so current() falls back to the JNI one. With no VM to call, it
    // reports "not found" and still traces the attempt.
    EXPECT_FALSE(HostBridge::current().callStatic(kActivity, "hideMore", kInstanceSig));
    EXPECT_EQ(HostBridge::current().callStaticString(kActivity, "getCurrentLanguage", "()Ljava/lang/String;"),
              std::nullopt);
    auto calls = rec.ofKind("host");
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(calls[0]["found"], false);
    EXPECT_EQ(calls[0]["class"], "GameActivity");
}

TEST(HostBridge, ClassRoleIsTheLastSegmentOfTheClassPath) {
    // Both slashes and dots separate segments. A name without either is returned whole, and an
    // empty path gives an empty role.
    const std::pair<std::string, std::string> cases[] = {
        {"org/example/velloquins/GameActivity", "GameActivity"},
        {"NativeBridge", "NativeBridge"},
        {"org.example.AnalyticsBridge", "AnalyticsBridge"},
        {"", ""},
    };
    for (const auto& [path, role] : cases) EXPECT_EQ(classRole(path), role) << path;
}

TEST(Utf16, ConvertsEveryPlaneAndReplacesMalformedInput) {
    // A malformed sequence becomes one U+FFFD, however many bytes it has: the four bytes F4 90 80
    // 80 give a single mark. A good byte after a cut sequence is kept, so E2 82 followed by z
    // gives the mark and then z. The letter after a hex escape must not be a hex digit, or the
    // compiler would read it as part of the escape. The NUL case passes its length because a plain
    // literal would end at the NUL.
    const struct {
        const char* name;
        std::string utf8;
        std::u16string utf16;
    } cases[] = {
        {"ascii", "Image_Save.png", u"Image_Save.png"},
        {"two and three bytes", "Grüße €", u"Grüße €"},
        {"outside the BMP", "😀", u"\U0001F600"},
        {"lone continuation", "a\x80z", u"a\uFFFDz"},
        {"cut sequence", "a\xE2\x82", u"a\uFFFD"},
        {"cut then ascii", "\xE2\x82z", u"\uFFFDz"},
        {"overlong", "\xC0\xAF", u"\uFFFD"},
        {"encoded surrogate", "\xED\xA0\x80", u"\uFFFD"},
        {"beyond U+10FFFF", "\xF4\x90\x80\x80", u"\uFFFD"},
        {"embedded NUL", std::string("a\0b", 3), std::u16string(u"a\0b", 3)},
    };
    for (const auto& c : cases) EXPECT_EQ(utf8ToUtf16(c.utf8), c.utf16) << c.name;
    EXPECT_EQ(utf16ToUtf8(u"Grüße 😀"), "Grüße 😀");
    // EF BF BD is U+FFFD in UTF-8, so unpaired surrogates are replaced in this direction as well.
    EXPECT_EQ(utf16ToUtf8(std::u16string(1, u'\xD800')), "\xEF\xBF\xBD");  // lone surrogate
}
