/*
 * Holds one replaceable set of hooks behind a mutex and runs the one asked for, or nothing if it
 * is empty.
 */
#include "engine/runtime/GraphicsContext.h"

#include <mutex>

namespace engine {
namespace {

std::mutex mutex;
GraphicsContext::Hooks installed;

void runHook(std::function<void()> GraphicsContext::Hooks::*which) {
    std::function<void()> hook;
    {
        std::lock_guard lock(mutex);
        // Copied under the lock but called outside it, so a hook may itself call setHooks without
        // deadlocking.
        hook = installed.*which;
    }
    if (hook) hook();
}

}  // namespace

void GraphicsContext::setHooks(Hooks hooks) {
    std::lock_guard lock(mutex);
    installed = std::move(hooks);
}

void GraphicsContext::invalidateStateCache() { runHook(&Hooks::invalidateStateCache); }
void GraphicsContext::reloadDefaultShaders() { runHook(&Hooks::reloadDefaultShaders); }
void GraphicsContext::reinitPrimitiveDrawing() { runHook(&Hooks::reinitPrimitiveDrawing); }

}  // namespace engine
