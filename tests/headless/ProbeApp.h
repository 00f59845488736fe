// A HostApp for the headless tests: starts a scene whose layer records every
// touch (phase and design point) and back key it gets, and records the app
// calls the runner makes.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/runtime/Director.h"
#include "engine/scene/Layer.h"
#include "host/headless/HostApp.h"

// At global scope, as the game's classes are, so the dump shows its class name.
class ProbeLayer : public engine::Layer {
public:
    // One entry per touch phase or back key, stamped with the director's frame count so that a
    // test can tell on which frame the input arrived.
    struct Seen {
        std::string what;  // "began", "moved", "ended", "back"
        engine::Vec2 point;
        uint64_t frame;
    };
    static ProbeLayer* create(bool targeted) {
        auto* layer = engine::createWithInit<ProbeLayer>();
        // Must be set before touches are enabled and before the layer enters a scene, because
        // registration reads it to choose the kind of delegate.
        layer->targeted_ = targeted;
        layer->setTouchEnabled(true);
        layer->setKeypadEnabled(true);
        return layer;
    }
    // Picks one of two delivery routes. A targeted layer gets its touches singly through the
    // ccTouch methods, otherwise they come as sets through the ccTouches methods; both record the
    // same words, so tests can compare the routes.
    void registerWithTouchDispatcher() override {
        if (targeted_) engine::Director::shared().touchDispatcher().addTargetedDelegate(this, 0, true, this);
        else Layer::registerWithTouchDispatcher();
    }
    bool ccTouchBegan(engine::Touch* t, engine::Event*) override { return note("began", t); }
    void ccTouchMoved(engine::Touch* t, engine::Event*) override { note("moved", t); }
    void ccTouchEnded(engine::Touch* t, engine::Event*) override { note("ended", t); }
    // Only the first touch of a set is noted, so two fingers reported together leave one entry.
    void ccTouchesBegan(const engine::TouchSet& t, engine::Event*) override { note("began", t.front()); }
    void ccTouchesMoved(const engine::TouchSet& t, engine::Event*) override { note("moved", t.front()); }
    void ccTouchesEnded(const engine::TouchSet& t, engine::Event*) override { note("ended", t.front()); }
    void keyBackClicked() override { seen.push_back({"back", {}, engine::Director::shared().frameCount()}); }

    std::vector<Seen> seen;

private:
    bool note(const char* what, engine::Touch* t) {
        seen.push_back({what, t->getLocation(), engine::Director::shared().frameCount()});
        // The constant result serves ccTouchBegan, which thereby accepts every touch it is
        // offered.
        return true;
    }
    bool targeted_ = false;
};

class ProbeApp : public headless::HostApp {
public:
    explicit ProbeApp(bool targeted = false) : targeted_(targeted) {}
    void start(int width, int height) override {
        calls.push_back("start " + std::to_string(width) + "x" + std::to_string(height));
        engine::Director& d = engine::Director::shared();
        // The frame takes the host's size while the design stays 1024 x 768. ExactFit scales each
        // axis on its own, so recorded points are in design units whatever the window's shape.
        d.setFrameSize(static_cast<float>(width), static_cast<float>(height));
        d.setOpenGLView();
        d.setDesignResolutionSize(1024, 768, engine::ResolutionPolicy::ExactFit);
        engine::Scene* scene = engine::Scene::create();
        // The pointer is null until the app has been started, so tests may look at the layer only
        // after that.
        layer = ProbeLayer::create(targeted_);
        scene->addChild(layer);
        d.runWithScene(scene);
    }
    void background() override {
        calls.push_back("background");
        engine::Director::shared().pause();
    }
    void foreground() override {
        calls.push_back("foreground");
        engine::Director::shared().resume();
    }
    void glLost() override { calls.push_back("gl-lost"); }
    void hostCallback(const std::string& name, const std::optional<std::string>& arg) override {
        // An absent argument and an empty one are told apart: the first ends in "(none)", the
        // second in "[]".
        calls.push_back("host " + name + (arg ? " [" + *arg + "]" : std::string(" (none)")));
    }

    std::vector<std::string> calls;
    ProbeLayer* layer = nullptr;  // owned by the running scene

private:
    bool targeted_;
};
