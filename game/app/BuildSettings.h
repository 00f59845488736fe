// Values the build supplies (CMake cache variables), never written in the
// code: the Java package of the host's classes and the analytics tracking id.
//
//   HostBridge::current().callStatic(hostClassPath("GameActivity"), "hideMore", ...);
#pragma once

#include <string>
#include <string_view>

// The host's Java package as a class-path prefix ("org/example/velloquins").
const std::string& javaPackage();
// The full class path of a host class by its role: "GameActivity" -> "<package>/GameActivity".
std::string hostClassPath(std::string_view role);
// The JNI descriptor of a no-argument static method returning the instance of a host class.
std::string hostInstanceSignature(std::string_view role);
// The analytics tracking id handed to the host at start-up.
const std::string& analyticsTrackingId();
