#include "app/NativeEntry.h"

#include "app/BuildSettings.h"
#include "app/GameApplication.h"
#include "engine/render/GraphicsContext.h"
#include "engine/runtime/Director.h"
#include "engine/services/NotificationCenter.h"
#include "engine/services/RenderThreadQueue.h"

using engine::Director;

void onLibraryLoad() { engine::Application::setActivityClass(hostClassPath("EngineActivity")); }

void nativeInit(int width, int height) {
    // A phone re-creates its GL thread when the view is attached again: the
    // caller of every nativeInit is the rendering thread from now on, and
    // work queued for it runs on its next frame.
    engine::RenderThreadQueue::shared().markRenderingThread();
    Director& director = Director::shared();
    if (!director.hasOpenGLView()) {
        director.setFrameSize(static_cast<float>(width), static_cast<float>(height));
        // The one application, never destroyed; a host that starts the engine
        // again in the same process (the Linux hosts' tests) runs it again.
        engine::Application* app = engine::Application::shared();
        if (!app) app = new GameApplication();
        app->run();
        return;
    }
    // The context is new: the renderer's state cache, shader, buffers and texture
    // pages start afresh, and the textures still held are read again.
    engine::GraphicsContext::restoreAfterLoss();
    engine::NotificationCenter::shared().post("event_come_to_foreground");
    director.setGLDefaultValues();
}
