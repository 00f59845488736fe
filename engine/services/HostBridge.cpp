#include "engine/services/HostBridge.h"

#include <atomic>

#include "engine/services/JniHostBridge.h"

namespace engine {

HostBridge& HostBridge::current() {
    HostBridge* bridge = installed().load(std::memory_order_acquire);
    return bridge ? *bridge : JniHostBridge::shared();
}

void HostBridge::install(HostBridge* bridge) { installed().store(bridge, std::memory_order_release); }

std::string classRole(const std::string& classPath) {
    size_t slash = classPath.find_last_of("/.");
    return slash == std::string::npos ? classPath : classPath.substr(slash + 1);
}

std::optional<std::string> soleStringArgument(const HostArguments& args) {
    if (args.size() != 1) return std::nullopt;
    if (const auto* text = std::get_if<std::string>(&args[0])) return *text;
    return std::nullopt;
}

Json argumentsJson(const HostArguments& args) {
    Json out = Json::array();
    // Each value keeps its own type, so true, 3 and "a" become [true,3,"a"].
    for (const HostArgument& a : args) std::visit([&](const auto& value) { out.push_back(value); }, a);
    return out;
}

void traceHostCall(const std::string& classPath, const std::string& method, const std::string& signature,
                   const std::optional<std::string>& arg, bool found, Json extra) {
    Json event = {{"class", classRole(classPath)},
                  {"method", method},
                  {"sig", signature},
                  {"arg", arg ? Json(*arg) : Json(nullptr)},
                  {"found", found}};
    // Extra fields are written last, so one that repeats a basic key replaces its value.
    for (auto& [key, value] : extra.items()) event[key] = value;
    Trace::shared().emit("host", event);
}

}  // namespace engine
