#include "app/NativeEntry.h"

#include "app/BuildSettings.h"
#include "app/GameApplication.h"
#include "engine/runtime/Director.h"
#include "engine/runtime/GraphicsContext.h"
#include "engine/services/NotificationCenter.h"

using engine::Director;
using engine::GraphicsContext;

void onLibraryLoad() { engine::Application::setActivityClass(hostClassPath("EngineActivity")); }

void nativeInit(int width, int height) {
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
    GraphicsContext::invalidateStateCache();
    GraphicsContext::reloadDefaultShaders();
    GraphicsContext::reinitPrimitiveDrawing();
    engine::NotificationCenter::shared().post("event_come_to_foreground");
    director.setGLDefaultValues();
}
