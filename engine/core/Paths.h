// Where files live: the resource root (read-only pictures, sounds, particle
// and skeleton files, fonts, the string table) and the writable folder (the
// user-default store, the share picture). Both are settings of the host.
#pragma once

#include <mutex>
#include <string>

namespace engine {

class Paths {
public:
    static void setResourceRoot(const std::string& dir) { std::lock_guard l(mutex_); resourceRoot_ = dir; }
    static void setWritableFolder(const std::string& dir) { std::lock_guard l(mutex_); writable_ = dir; }
    static std::string resourceRoot() { std::lock_guard l(mutex_); return resourceRoot_; }
    static std::string writableFolder() { std::lock_guard l(mutex_); return writable_; }

private:
    static inline std::mutex mutex_;
    static inline std::string resourceRoot_ = "resources";
    static inline std::string writable_ = ".";
};

}  // namespace engine
