// The director: owns the running scene and the main loop the host calls once
// per frame. A frame advances the virtual clock, runs the actions and then the
// scheduled callbacks, switches to a scene asked for during the frame, draws,
// and drains the autorelease pool. Pausing freezes the clock and everything
// timed; the first frame after a start or a resume has a zero delta.
#pragma once

#include <functional>

#include "engine/core/Geometry.h"
#include "engine/core/Ticks.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/input/View.h"
#include "engine/scene/DrawList.h"

namespace engine {

class Scene;
class Transition;

enum class ResolutionPolicy { ExactFit };

class Director {
public:
    static Director& shared();

    // The GL view (View.h): its frame in pixels, and whether one is attached yet.
    void setFrameSize(float width, float height) { View::shared().setFrameSize({width, height}); }
    Size getFrameSize() const { return View::shared().frameSize(); }
    bool hasOpenGLView() const { return viewAttached_; }
    void setOpenGLView() { viewAttached_ = true; }
    // The design space stretched over the frame, x and y apart.
    void setDesignResolutionSize(float width, float height, ResolutionPolicy policy);
    // The window in design units.
    Size getWinSize() const { return View::shared().winSize(); }
    Size getVisibleSize() const { return getWinSize(); }
    Vec2 getVisibleOrigin() const { return {0, 0}; }
    // View pixels (origin top-left) to design units (origin bottom-left), and back.
    Vec2 convertToGL(Vec2 viewPoint) const { return View::shared().convertToGL(viewPoint); }
    Vec2 convertToUI(Vec2 glPoint) const { return View::shared().convertToUI(glPoint); }

    void runWithScene(Scene* scene);
    // Takes effect at the end of the current frame; ignored (and logged) while a transition runs.
    void replaceScene(Scene* scene);
    Scene* getRunningScene() const { return running_; }
    bool isTransitionRunning() const;

    void pause();
    void resume();
    bool isPaused() const { return paused_; }
    void setAnimationInterval(double seconds) { animationInterval_ = seconds; }
    double getAnimationInterval() const { return animationInterval_; }
    void setDisplayStats(bool on) { displayStats_ = on; }
    bool isDisplayStats() const { return displayStats_; }
    // Resets the GL-side defaults (after the GL context is created again).
    void setGLDefaultValues();

    // One frame.
    void mainLoop(Ticks dt);
    // Fills `list` with the running scene, in drawing order.
    void drawScene(DrawList& list) const;
    // Called with each frame's draw list (the renderer); none in plain tests.
    void setFrameSink(std::function<void(const DrawList&)> sink) { frameSink_ = std::move(sink); }
    // Work to run at the start of every frame (the render-thread queue).
    void setFrameStartHook(std::function<void()> hook) { frameStartHook_ = std::move(hook); }
    uint64_t frameCount() const { return frames_; }

    // Touches and keys go nowhere while a transition runs: the director turns
    // both dispatchers off while one is the running scene.
    TouchDispatcher& touchDispatcher() { return TouchDispatcher::shared(); }
    KeypadDispatcher& keypadDispatcher() { return KeypadDispatcher::shared(); }

    // Ends the running scene and forgets every schedule, action and
    // registration (tests, process end).
    void reset();

private:
    void setNextScene();
    void finishTransition(Transition* transition);
    // The running scene changed: dispatch is on unless it is a transition.
    void gateInput();
    void emitSceneEvent(Scene* scene, bool fade) const;

    bool viewAttached_ = false;
    Scene* running_ = nullptr;  // retained
    Scene* next_ = nullptr;     // retained
    bool paused_ = false;
    bool sceneFreed_ = false;  // the textures no one holds are dropped at the frame's end
    bool nextDeltaZero_ = true;
    double animationInterval_ = 1.0 / 60;
    bool displayStats_ = false;
    uint64_t frames_ = 0;
    std::function<void(const DrawList&)> frameSink_;
    std::function<void()> frameStartHook_;
};

}  // namespace engine
