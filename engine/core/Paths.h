// Where files live: the resource root (read-only pictures, sounds, particle
// and skeleton files, fonts, the string table) and the writable folder (the
// user-default store, the share picture). Both are settings of the host,
// held by the engine's owner.
#pragma once

#include <mutex>
#include <string>

namespace engine {

class Paths {
public:
    static void setResourceRoot(const std::string& dir) {
        std::lock_guard l(state().mutex);
        state().resourceRoot = dir;
    }
    static void setWritableFolder(const std::string& dir) {
        std::lock_guard l(state().mutex);
        state().writable = dir;
    }
    static std::string resourceRoot() {
        std::lock_guard l(state().mutex);
        return state().resourceRoot;
    }
    static std::string writableFolder() {
        std::lock_guard l(state().mutex);
        return state().writable;
    }

    struct State {
        std::mutex mutex;
        std::string resourceRoot = "resources";
        std::string writable = ".";
    };

private:
    // The engine owner's slot.
    static State& state();
};

}  // namespace engine
