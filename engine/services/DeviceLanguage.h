// The device's two-letter language code ("fr"), as the host's Java side
// reports it through the host bridge: a static method "getCurrentLanguage"
// "()Ljava/lang/String;" of the class the host set up with setHostClass.
#pragma once

#include <string>

namespace engine {

class DeviceLanguage {
public:
    static constexpr const char* kMethod = "getCurrentLanguage";
    static constexpr const char* kSignature = "()Ljava/lang/String;";

    // The full class path that offers the method (a build setting of the game).
    static void setHostClass(const std::string& classPath);
    static std::string hostClass();
    // Asks the host; "" when it gives no answer.
    static std::string code();
};

}  // namespace engine
