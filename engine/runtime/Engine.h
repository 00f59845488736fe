// The engine's one owner. Every engine-wide instance is a member here: the
// director, the clock and the random sources, the autorelease pool, the
// scheduler and the action manager, the view and the dispatchers, the caches
// and the sources sprites and labels draw from, the services and the trace.
// It is made on first use. Each class keeps its `shared()` accessor, declared
// in its own folder; Engine.cpp defines them all as forwards to the members,
// so the layers below never include this file.
//
//   Engine::shared().reset();   // a test's set-up and tear-down
#pragma once

#include <atomic>
#include <memory>
#include <mutex>

#include "engine/assets/FontCache.h"
#include "engine/assets/PictureSource.h"
#include "engine/assets/SkeletonCache.h"
#include "engine/assets/TextSource.h"
#include "engine/assets/TextureCache.h"
#include "engine/core/Log.h"
#include "engine/core/Paths.h"
#include "engine/core/Random.h"
#include "engine/core/Ref.h"
#include "engine/core/Ticks.h"
#include "engine/core/Trace.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/input/View.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/TextureUploader.h"
#include "engine/runtime/Director.h"
#include "engine/services/AudioEngine.h"
#include "engine/services/HostBridge.h"
#include "engine/services/MessageBox.h"
#include "engine/services/NotificationCenter.h"
#include "engine/services/RenderThreadQueue.h"
#include "engine/services/UserDefault.h"
#include "engine/timing/ActionManager.h"
#include "engine/timing/Scheduler.h"

namespace engine {

class Engine {
public:
    static Engine& shared();

    Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    // Back to the start state, for tests: the running scene ends (its nodes
    // go, the pool drains), then every part below is made afresh. What a
    // host or a test plugs in stays until its owner takes it out: the trace's
    // sinks, the installed host bridge, the audio backend, the message-box
    // presenter, the renderer's observers and provider, the picture and text
    // sources, the paths and the open store file; and the log's once-only texts
    // and the GL context numbers, which outlive a reset on purpose (a missing
    // file is named once a process; a texture of an old context is never taken
    // for one of a new).
    void reset();

    // core: the paths, the virtual clock, the game's and the engine's random sources, the
    // trace and the log's once-only texts, the pool
    Paths::State paths;
    Ticks clock = 0;
    RandomSource gameRandom;
    RandomSource internalRandom;
    Trace trace;
    LoggedOnce loggedOnce;
    AutoreleasePool pool;
    // timing and input
    Scheduler scheduler;
    ActionManager actions;
    View view;
    TouchDispatcher touches;
    KeypadDispatcher keys;
    // services
    NotificationCenter notifications;
    RenderThreadQueue renderQueue;
    AudioEngine audio;
    std::atomic<HostBridge*> hostBridge{nullptr};
    MessageBoxSlot messageBox;
    std::mutex storeMutex;
    std::unique_ptr<UserDefault> store;  // opened on first use, in the writable folder of then
    // render (before the caches, so dying textures still find the context numbers): the GL
    // context numbers of the texture uploads, the render targets' renderer provider
    TextureUploader::Contexts uploaderContexts;
    RendererProvider rendererProvider;
    // assets
    PictureSource::Loader pictures;
    TextSource::Maker texts;
    TextureCache textures;
    FontCache fonts;
    SkeletonCache skeletons;
    // runtime
    Director director;
};

}  // namespace engine
