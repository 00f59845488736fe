/*
 * Forwards each analytics call to a static Java method found by class path, name and JNI
 * descriptor. The public methods go through one of two private helpers, which log when the bridge
 * reports failure; no result reaches the caller.
 */
#include "app/GoogleAnalytics.h"

#include "app/BuildSettings.h"
#include "engine/core/Log.h"
#include "engine/services/HostBridge.h"

using engine::HostArguments;
using engine::HostBridge;

namespace {

constexpr const char* kTag = "GoogleAnalyticsJni";

void reportMissing(const char* method) {
    engine::androidLog(engine::LogPriority::Debug, kTag, "Failed to find static method of %s", method);
}

// The descriptor has to agree with `args` in order and type, since JNI finds a static method by
// its name and exact signature together.
void call(const char* method, const char* signature, const HostArguments& args) {
    if (!HostBridge::current().callStaticWithArguments(hostClassPath("AnalyticsBridge"), method, signature, args))
        reportMissing(method);
}

// Shortcut for methods whose one parameter is a string, so the descriptor is fixed here.
void callWithString(const char* method, const std::string& text) {
    if (!HostBridge::current().callStatic(hostClassPath("AnalyticsBridge"), method, "(Ljava/lang/String;)V", text))
        reportMissing(method);
}

}  // namespace

void GoogleAnalytics::setTrackerWithTrackingId(const std::string& id) {
    callWithString("setTrackerWithTrackingId", id);
}

void GoogleAnalytics::sendScreen(const std::string& name) {
    engine::androidLog(engine::LogPriority::Debug, kTag, "called");
    callWithString("sendScreen", name);
}

void GoogleAnalytics::sendEvent(const std::string& category, const std::string& action, const std::string& label,
                                int value) {
    // Three strings and an int: the braces must keep the order the descriptor spells out.
    call("sendEvent", "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;I)V", {category, action, label, value});
}

void GoogleAnalytics::setTrackUncaughtExceptions(bool on) { call("setTrackUncaughtExceptions", "(Z)V", {on}); }

void GoogleAnalytics::setDispatchInterval(int seconds) { call("setDispatchInterval", "(I)V", {seconds}); }

void GoogleAnalytics::setCustomDimension(int index, const std::string& value) {
    call("setCustomDimension", "(ILjava/lang/String;)V", {index, value});
}
