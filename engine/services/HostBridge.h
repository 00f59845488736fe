// Calls into the host's Java side: static methods named by full class path
// ("org/example/app/GameActivity"), method name and JNI descriptor. Two
// implementations: JniHostBridge (a real Java VM) and InProcessHost (the
// Linux hosts). Every call is traced as "host" {class (the role: the last
// segment of the class path), method, sig, arg, found}.
//
//   HostBridge::current().callStatic(package + "/GameActivity", "call_multilang",
//                                    "(Ljava/lang/String;)V", std::string("10"));
#pragma once

#include <optional>
#include <string>

#include "engine/core/Trace.h"

namespace engine {

class HostBridge {
public:
    virtual ~HostBridge() = default;

    // Calls a static method with no argument or one String (`arg`; null when
    // absent), ignoring its result. Returns whether the method was found.
    virtual bool callStatic(const std::string& classPath, const std::string& method, const std::string& signature,
                            const std::optional<std::string>& arg = std::nullopt) = 0;
    // Calls a static method without arguments that returns a String; nullopt
    // when it is not found or returns null.
    virtual std::optional<std::string> callStaticString(const std::string& classPath, const std::string& method,
                                                        const std::string& signature) = 0;

    // The bridge in use: the one installed, else the real-JNI bridge.
    static HostBridge& current();
    // Installs a bridge (kept alive by the caller); null goes back to real JNI.
    static void install(HostBridge* bridge);
};

// The last segment of a class path: "org/example/app/GameActivity" -> "GameActivity".
std::string classRole(const std::string& classPath);
// Emits the "host" trace event of one call; `extra` adds fields.
void traceHostCall(const std::string& classPath, const std::string& method, const std::string& signature,
                   const std::optional<std::string>& arg, bool found, Json extra = Json::object());

}  // namespace engine
