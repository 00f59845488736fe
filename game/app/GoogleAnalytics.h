// The analytics facade: static calls of the host's AnalyticsBridge class.
// A call whose Java method is missing logs "Failed to find static method of
// <method>" to the Android log (debug, tag "GoogleAnalyticsJni") and does
// nothing else.
//
//   GoogleAnalytics::sendScreen("Velloquins_Main_Screen");
#pragma once

#include <string>

class GoogleAnalytics {
public:
    // Hands the tracking id to the host ("(Ljava/lang/String;)V").
    static void setTrackerWithTrackingId(const std::string& id);
    // Reports a screen by name; logs "called" first on every call.
    static void sendScreen(const std::string& name);
    // The three strings, then the value ("(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;I)V").
    static void sendEvent(const std::string& category, const std::string& action, const std::string& label, int value);
    static void setTrackUncaughtExceptions(bool on);
    static void setDispatchInterval(int seconds);
    static void setCustomDimension(int index, const std::string& value);
};
