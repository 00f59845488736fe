/*
 * Keeps the host class path behind a mutex and asks the current host bridge for the language
 * through that class.
 */
#include "engine/services/DeviceLanguage.h"

#include <mutex>

#include "engine/services/HostBridge.h"

namespace engine {
namespace {
std::mutex mutex;
std::string hostClassPath;
}  // namespace

void DeviceLanguage::setHostClass(const std::string& classPath) {
    std::lock_guard lock(mutex);
    hostClassPath = classPath;
}

std::string DeviceLanguage::hostClass() {
    std::lock_guard lock(mutex);
    return hostClassPath;
}

std::string DeviceLanguage::code() {
    // hostClass() releases the mutex before the host call, which matters because
    // InProcessHost::find locks it again.
    return HostBridge::current().callStaticString(hostClass(), kMethod, kSignature).value_or("");
}

}  // namespace engine
