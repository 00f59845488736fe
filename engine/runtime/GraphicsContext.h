// What the engine redoes when its GL context is created again (the surface
// was lost): forget the GL state it had cached, reload its default shaders
// and set up primitive drawing again. The renderer installs the work behind
// each step; until it does, the steps do nothing.
//
//   GraphicsContext::setHooks({.invalidateStateCache = ..., .reloadDefaultShaders = ..., ...});
//   GraphicsContext::invalidateStateCache();
#pragma once

#include <functional>

namespace engine {

class GraphicsContext {
public:
    struct Hooks {
        std::function<void()> invalidateStateCache;
        std::function<void()> reloadDefaultShaders;
        std::function<void()> reinitPrimitiveDrawing;
    };

    // Replaces the work behind the three steps (an empty hook does nothing).
    static void setHooks(Hooks hooks);

    static void invalidateStateCache();
    static void reloadDefaultShaders();
    static void reinitPrimitiveDrawing();
};

}  // namespace engine
