/*
 * Runs each frame and manages the hand-over from one scene to the next. A request only parks a
 * retained scene in next_; mainLoop makes the switch after the timed updates and before drawing,
 * so callbacks finish while the old scene is still running. A transition becomes running_ like any
 * other scene and stands between the old and the new one until it reports that it is finished.
 * Every change of running_ is followed by gateInput, which reads it.
 */
#include "engine/runtime/Director.h"

#include "engine/assets/SkeletonCache.h"
#include "engine/assets/TextureCache.h"
#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "engine/core/Trace.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Transition.h"
#include "engine/timing/ActionManager.h"
#include "engine/timing/Scheduler.h"

namespace engine {

void Director::setDesignResolutionSize(float width, float height, ResolutionPolicy) {
    View::shared().setDesignSize({width, height});
}

bool Director::isTransitionRunning() const { return running_ && running_->asTransition(); }

void Director::gateInput() {
    bool on = !isTransitionRunning();
    TouchDispatcher::shared().setDispatching(on);
    KeypadDispatcher::shared().setDispatching(on);
}

void Director::runWithScene(Scene* scene) {
    // With a scene running or already waiting, this is an ordinary replacement and is ignored
    // during a transition like any other.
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
    // Retained before the waiting scene is released: if both are the same scene, the release could
    // otherwise free it. The last request before the switch wins.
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
    // The trace names the scene's first child, or the scene itself when it has no children.
    Node* layer = scene->getChildren().empty() ? static_cast<Node*>(scene) : scene->getChildren().front();
    Trace::shared().emit("scene", {{"class", layer->className()}, {"transition", fade ? "fade" : "none"}});
}

// Takes over the reference held in next_, which must not be null. next_ is cleared first, so a
// scene asked for from onExit or onEnter waits there for the next frame.
void Director::setNextScene() {
    Scene* next = next_;
    next_ = nullptr;
    if (Transition* transition = next->asTransition()) {
        // The outgoing scene keeps running under the transition.
        transition->setOutgoing(running_);
        if (running_) running_->release();
        running_ = transition;
        gateInput();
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
    gateInput();
    emitSceneEvent(next, false);
    next->onEnter();
}

// The transition has run its course: its incoming scene takes its place.
void Director::finishTransition(Transition* transition) {
    Scene* incoming = transition->getIncoming();
    Scene* outgoing = transition->getOutgoing();
    // The director takes its own reference first, since releasing the transition below may drop
    // the last other one. onEnter is not called here; TransitionRoundFade, for one, has already
    // entered the incoming scene.
    incoming->retain();
    running_ = incoming;
    gateInput();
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

void Director::mainLoop(Ticks dt) {
    // The hook runs before the delta is settled, so a resume() made inside it gives this same
    // frame a zero delta. It runs while paused too.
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
    // Scene changes go ahead even when paused; only timed updates and drawing stop.
    if (Transition* transition = running_ ? running_->asTransition() : nullptr; transition && transition->isFinished())
        finishTransition(transition);
    if (next_) setNextScene();
    if (!paused_ && frameSink_ && running_) {
        DrawList list;
        drawScene(list);
        frameSink_(list);
    }
    ++frames_;
    AutoreleasePool::shared().drain();
    // A freed scene's nodes are gone now: so are the last holders of its pictures and skeletons.
    if (sceneFreed_) {
        sceneFreed_ = false;
        TextureCache::shared().removeUnusedTextures();
        SkeletonCache::shared().removeUnused();
    }
}

void Director::drawScene(DrawList& list) const {
    if (running_) running_->visit(list, AffineTransform::identity());
}

// The frame sink, the start hook, the animation interval and the stats flag are kept.
void Director::reset() {
    if (running_) {
        if (Transition* transition = running_->asTransition()) {
            if (transition->getOutgoing()) {
                transition->getOutgoing()->onExit();
                transition->getOutgoing()->cleanup();
            }
            // The incoming scene is exited only if it had been entered.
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
    sceneFreed_ = false;
    // Drained before the managers and dispatchers are emptied, so nodes whose last reference the
    // pool holds go while those still have their entries.
    AutoreleasePool::shared().drain();
    ActionManager::shared().reset();
    Scheduler::shared().reset();
    TouchDispatcher::shared().removeAll();
    KeypadDispatcher::shared().removeAll();
    // With no running scene this turns both dispatchers on, which undoes the switch-off of a
    // transition cut short.
    gateInput();
    paused_ = false;
    nextDeltaZero_ = true;
    View::shared() = View();
    viewAttached_ = false;
    frames_ = 0;
    Clock::reset();
}

}  // namespace engine
