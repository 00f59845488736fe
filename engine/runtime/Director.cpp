#include "engine/runtime/Director.h"

#include "engine/actions/ActionManager.h"
#include "engine/assets/TextureCache.h"
#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "engine/core/Trace.h"
#include "engine/runtime/Scheduler.h"
#include "engine/runtime/TransitionRoundFade.h"
#include "engine/scene/Layer.h"

namespace engine {
namespace {
// A transition that has run its course, to be replaced by its incoming scene after the frame's updates.
Scene* finishedIncoming = nullptr;
}  // namespace

Director& Director::shared() {
    static Director director;
    return director;
}

void Director::setFrameSize(float width, float height) { frameSize_ = {width, height}; }

void Director::setDesignResolutionSize(float width, float height, ResolutionPolicy) {
    designSize_ = {width, height};
    designSet_ = true;
}

Size Director::getWinSize() const { return designSet_ ? designSize_ : frameSize_; }

Vec2 Director::convertToGL(Vec2 viewPoint) const {
    Size win = getWinSize();
    float sx = frameSize_.width > 0 ? win.width / frameSize_.width : 1;
    float sy = frameSize_.height > 0 ? win.height / frameSize_.height : 1;
    return {viewPoint.x * sx, (frameSize_.height - viewPoint.y) * sy};
}

Vec2 Director::convertToUI(Vec2 glPoint) const {
    Size win = getWinSize();
    float sx = win.width > 0 ? frameSize_.width / win.width : 1;
    float sy = win.height > 0 ? frameSize_.height / win.height : 1;
    return {glPoint.x * sx, frameSize_.height - glPoint.y * sy};
}

bool Director::isTransitionRunning() const { return dynamic_cast<TransitionRoundFade*>(running_) != nullptr; }

void Director::runWithScene(Scene* scene) {
    if (running_ || next_) {
        replaceScene(scene);
        return;
    }
    nextDeltaZero_ = true;
    scene->retain();
    next_ = scene;
}

void Director::replaceScene(Scene* scene) {
    if (!scene) return;
    if (isTransitionRunning()) {
        log("replaceScene ignored: a scene transition is running");
        return;
    }
    scene->retain();
    if (next_) next_->release();
    next_ = scene;
}

void Director::pause() {
    if (paused_) return;
    paused_ = true;
}

void Director::resume() {
    if (!paused_) return;
    paused_ = false;
    nextDeltaZero_ = true;
}

void Director::setGLDefaultValues() { Trace::shared().emit("log", {{"text", "GL defaults restored"}}); }

void Director::emitSceneEvent(Scene* scene, bool fade) const {
    Node* layer = scene->getChildren().empty() ? static_cast<Node*>(scene) : scene->getChildren().front();
    Trace::shared().emit("scene", {{"class", layer->className()}, {"transition", fade ? "fade" : "none"}});
}

void Director::finishTransition(Scene* incoming) { finishedIncoming = incoming; }

void Director::setNextScene() {
    Scene* next = next_;
    next_ = nullptr;
    if (auto* transition = dynamic_cast<TransitionRoundFade*>(next)) {
        // The outgoing scene keeps running under the transition.
        transition->setOutgoing(running_);
        if (running_) running_->release();
        running_ = transition;
        emitSceneEvent(transition->getIncoming(), true);
        transition->onEnter();
        return;
    }
    if (running_) {
        running_->onExit();
        running_->cleanup();
        running_->release();
        sceneFreed_ = true;
    }
    running_ = next;
    emitSceneEvent(next, false);
    next->onEnter();
}

void Director::mainLoop(Ticks dt) {
    if (frameStartHook_) frameStartHook_();
    if (nextDeltaZero_) {
        dt = 0;
        nextDeltaZero_ = false;
    }
    if (!paused_) {
        Clock::advance(dt);
        ActionManager::shared().update(dt);
        Scheduler::shared().update(dt);
    }
    if (finishedIncoming) {
        auto* transition = dynamic_cast<TransitionRoundFade*>(running_);
        finishedIncoming = nullptr;
        if (transition) {
            Scene* incoming = transition->getIncoming();
            Scene* outgoing = transition->getOutgoing();
            incoming->retain();
            running_ = incoming;
            incoming->setVisible(true);
            if (outgoing) {
                outgoing->onExit();
                outgoing->cleanup();
            }
            transition->onExit();
            transition->cleanup();
            transition->release();
            sceneFreed_ = true;
        }
    }
    if (next_) setNextScene();
    if (!paused_ && frameSink_ && running_) {
        DrawList list;
        drawScene(list);
        frameSink_(list);
    }
    ++frames_;
    AutoreleasePool::shared().drain();
    // A freed scene's nodes are gone now: so are the last holders of its pictures.
    if (sceneFreed_) {
        sceneFreed_ = false;
        TextureCache::shared().removeUnusedTextures();
    }
}

void Director::drawScene(DrawList& list) const {
    if (running_) running_->visit(list, AffineTransform::identity());
}

void Director::reset() {
    if (running_) {
        if (auto* transition = dynamic_cast<TransitionRoundFade*>(running_)) {
            if (transition->getOutgoing()) {
                transition->getOutgoing()->onExit();
                transition->getOutgoing()->cleanup();
            }
            if (transition->getIncoming()->isRunning()) {
                transition->getIncoming()->onExit();
                transition->getIncoming()->cleanup();
            }
        }
        running_->onExit();
        running_->cleanup();
        running_->release();
        running_ = nullptr;
    }
    if (next_) {
        next_->release();
        next_ = nullptr;
    }
    finishedIncoming = nullptr;
    sceneFreed_ = false;
    AutoreleasePool::shared().drain();
    ActionManager::shared().reset();
    Scheduler::shared().reset();
    touch_.removeAll();
    keypad_.removeAll();
    paused_ = false;
    nextDeltaZero_ = true;
    designSet_ = false;
    viewAttached_ = false;
    frameSize_ = {1024, 768};
    frames_ = 0;
    Clock::reset();
}

}  // namespace engine
