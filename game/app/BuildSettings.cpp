/*
 * Turns the build's macros into strings and derives JNI class paths from them.
 */
#include "app/BuildSettings.h"

const std::string& javaPackage() {
    static const std::string package = VQ_JAVA_PACKAGE;
    return package;
}

std::string hostClassPath(std::string_view role) { return javaPackage() + "/" + std::string(role); }

// With the package "org/example/velloquins", "GameActivity" gives
// "()Lorg/example/velloquins/GameActivity;".
std::string hostInstanceSignature(std::string_view role) { return "()L" + hostClassPath(role) + ";"; }

const std::string& analyticsTrackingId() {
    static const std::string id = VQ_TRACKING_ID;
    return id;
}
