// The host bridge over real JNI (Android, the JVM tests): looks each method up
// on the calling thread's environment, calls it, deletes the local references
// and clears any Java exception. Calls without a Java VM find nothing.
#pragma once

#include "engine/services/HostBridge.h"

namespace engine {

class JniHostBridge : public HostBridge {
public:
    static JniHostBridge& shared();

    bool callStatic(const std::string& classPath, const std::string& method, const std::string& signature,
                    const std::optional<std::string>& arg = std::nullopt) override;
    std::optional<std::string> callStaticString(const std::string& classPath, const std::string& method,
                                                const std::string& signature) override;
    bool callStaticWithArguments(const std::string& classPath, const std::string& method, const std::string& signature,
                                 const HostArguments& args) override;
    bool callOnInstance(const std::string& classPath, const std::string& getter, const std::string& getterSignature,
                        const std::string& method, const std::string& signature) override;
};

}  // namespace engine
