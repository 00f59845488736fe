/*
 * Builds the single Engine on the first call to any accessor and routes the accessors through it,
 * so a call such as Scheduler::shared() ends at a plain member. References handed out stay good
 * across a reset, because parts are reset or rebuilt where they stand and the Engine itself is
 * never replaced. UserDefault is the exception in how it is made: it is opened only when first
 * asked for.
 */
#include "engine/runtime/Engine.h"

#include <memory>

namespace engine {
namespace {

RandomSource seeded(uint64_t seed) {
    RandomSource source;
    source.seed(seed);
    return source;
}

// `part` made afresh where it stands, so references to it stay good.
template <class T>
void remake(T& part) {
    std::destroy_at(&part);
    std::construct_at(&part);
}

}  // namespace

Engine& Engine::shared() {
    // No member's constructor may call an accessor defined below: it would re-enter this
    // initialisation before it is complete, which C++ leaves undefined.
    static Engine engine;
    return engine;
}

Engine::Engine() : internalRandom(seeded(12345)) {}

void Engine::reset() {
    // The director's reset ends the running scene and brings the clock, the
    // scheduler, the action manager, the view and the dispatchers back to
    // their start state; the rest is done here.
    director.reset();
    gameRandom = RandomSource();
    // The same seed as in the constructor, so the internal numbers after a reset repeat those of a
    // new engine. Change both together.
    internalRandom = seeded(12345);
    renderQueue.reset();
    // The caches are remade after the director's reset, when the scenes have been released and the
    // pool drained.
    remake(textures);
    remake(fonts);
    remake(skeletons);
}

// The accessors of every layer: forwards to the owner's members.
Paths::State& Paths::state() { return Engine::shared().paths; }
LoggedOnce& loggedOnce() { return Engine::shared().loggedOnce; }
TextureUploader::Contexts& TextureUploader::contexts() { return Engine::shared().uploaderContexts; }
RendererProvider& installedRendererProvider() { return Engine::shared().rendererProvider; }
Ticks Clock::now() { return Engine::shared().clock; }
void Clock::advance(Ticks dt) { Engine::shared().clock += dt; }
void Clock::reset() { Engine::shared().clock = 0; }
RandomSource& RandomSource::game() { return Engine::shared().gameRandom; }
RandomSource& RandomSource::internal() { return Engine::shared().internalRandom; }
Trace& Trace::shared() { return Engine::shared().trace; }
AutoreleasePool& AutoreleasePool::shared() { return Engine::shared().pool; }
Scheduler& Scheduler::shared() { return Engine::shared().scheduler; }
ActionManager& ActionManager::shared() { return Engine::shared().actions; }
View& View::shared() { return Engine::shared().view; }
TouchDispatcher& TouchDispatcher::shared() { return Engine::shared().touches; }
KeypadDispatcher& KeypadDispatcher::shared() { return Engine::shared().keys; }
NotificationCenter& NotificationCenter::shared() { return Engine::shared().notifications; }
RenderThreadQueue& RenderThreadQueue::shared() { return Engine::shared().renderQueue; }
AudioEngine& AudioEngine::shared() { return Engine::shared().audio; }
TextureCache& TextureCache::shared() { return Engine::shared().textures; }
FontCache& FontCache::shared() { return Engine::shared().fonts; }
SkeletonCache& SkeletonCache::shared() { return Engine::shared().skeletons; }
Director& Director::shared() { return Engine::shared().director; }
PictureSource::Loader& PictureSource::installed() { return Engine::shared().pictures; }
TextSource::Maker& TextSource::installed() { return Engine::shared().texts; }
// Hands out the atomic itself rather than the pointer in it, so callers load and store it
// atomically.
std::atomic<HostBridge*>& HostBridge::installed() { return Engine::shared().hostBridge; }
MessageBoxSlot& messageBoxSlot() { return Engine::shared().messageBox; }

UserDefault& UserDefault::shared() {
    Engine& engine = Engine::shared();
    // The lock keeps two first callers from each opening a store. It covers only the creation, not
    // later use of the returned object. defaultPath() runs under it and so must not call this
    // accessor, as the mutex is not recursive.
    std::lock_guard lock(engine.storeMutex);
    if (!engine.store) engine.store = std::make_unique<UserDefault>(defaultPath());
    return *engine.store;
}

}  // namespace engine
