// Calls into the host's Java side: static methods named by full class path
// ("org/example/app/GameActivity"), method name and JNI descriptor. Two
// implementations: JniHostBridge (a real Java VM) and InProcessHost (the
// Linux hosts). Every call is traced as "host" {class (the role: the last
// segment of the class path), method, sig, arg, found}; calls with other
// arguments add "args", and instance calls "instance": true.
//
//   HostBridge::current().callStatic(package + "/GameActivity", "call_multilang",
//                                    "(Ljava/lang/String;)V", std::string("10"));
#pragma once

#include <atomic>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "engine/core/Trace.h"

namespace engine {

// One argument of a host call: a Java boolean, int or String.
using HostArgument = std::variant<bool, int, std::string>;
using HostArguments = std::vector<HostArgument>;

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
    // Calls a static method whose parameters are booleans, ints and Strings
    // ("(ILjava/lang/String;)V") with `args` in order, ignoring its result.
    // Returns whether it was found (arguments that do not fit count as not found).
    virtual bool callStaticWithArguments(const std::string& classPath, const std::string& method,
                                         const std::string& signature, const HostArguments& args) = 0;
    // Gets an object from a static method without arguments, then calls its
    // instance method without arguments `method`; false when either is
    // missing or the object is null.
    virtual bool callOnInstance(const std::string& classPath, const std::string& getter,
                                const std::string& getterSignature, const std::string& method,
                                const std::string& signature) = 0;

    // The bridge in use: the one installed, else the real-JNI bridge.
    static HostBridge& current();
    // Installs a bridge (kept alive by the caller); null goes back to real JNI.
    static void install(HostBridge* bridge);

private:
    // The engine owner's slot for the installed bridge.
    static std::atomic<HostBridge*>& installed();
};

// The last segment of a class path: "org/example/app/GameActivity" -> "GameActivity".
std::string classRole(const std::string& classPath);
// The trace's view of a call's arguments: the String of a call with exactly one
// String argument, else null.
std::optional<std::string> soleStringArgument(const HostArguments& args);
// The arguments as a JSON array.
Json argumentsJson(const HostArguments& args);
// Emits the "host" trace event of one call; `extra` adds fields.
void traceHostCall(const std::string& classPath, const std::string& method, const std::string& signature,
                   const std::optional<std::string>& arg, bool found, Json extra = Json::object());

}  // namespace engine
