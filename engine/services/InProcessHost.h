// The host's Java side as the Linux hosts see it: a table of the methods the
// host offers (class path, name, descriptor), each with an optional handler.
// Calls are looked up exactly as JNI would and traced the same way; a method
// left out of the table (or removed) shows the not-found path. Instance
// methods are defined on their class like static ones.
//
//   InProcessHost host;
//   host.define(package + "/GameActivity", "showMore", "()L" + package + "/GameActivity;");
//   host.setLanguage("fr");
//   HostBridge::install(&host);
#pragma once

#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <tuple>

#include "engine/services/HostBridge.h"

namespace engine {

class InProcessHost : public HostBridge {
public:
    // Sees the call's sole String argument (if any); its result is what a String method returns.
    using Handler = std::function<std::optional<std::string>(const std::optional<std::string>& arg)>;

    // Offers a static method from now on.
    void define(const std::string& classPath, const std::string& method, const std::string& signature,
                Handler handler = nullptr);
    // Leaves a method out: its calls are not found.
    void remove(const std::string& classPath, const std::string& method, const std::string& signature);
    // The code the host reports as the device language (DeviceLanguage's lookup); nullopt: not offered.
    void setLanguage(std::optional<std::string> code);

    bool callStatic(const std::string& classPath, const std::string& method, const std::string& signature,
                    const std::optional<std::string>& arg = std::nullopt) override;
    std::optional<std::string> callStaticString(const std::string& classPath, const std::string& method,
                                                const std::string& signature) override;
    bool callStaticWithArguments(const std::string& classPath, const std::string& method, const std::string& signature,
                                 const HostArguments& args) override;
    bool callOnInstance(const std::string& classPath, const std::string& getter, const std::string& getterSignature,
                        const std::string& method, const std::string& signature) override;

private:
    using Key = std::tuple<std::string, std::string, std::string>;
    // Finds the method; false when the host does not offer it.
    bool find(const Key& key, Handler& handler) const;

    mutable std::mutex mutex_;
    std::map<Key, Handler> methods_;
    std::optional<std::string> language_;
};

}  // namespace engine
