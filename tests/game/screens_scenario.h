// Scenario tests of the shell's screens through the headless host: the game
// app (the host's Java side as an in-process host, the store in a fresh
// writable folder, the library's entry points) on the placeholder resource
// pack, played by the host's runner command by command, with the trace
// recorded. Times are taken from the moment a scene starts running.
//
//   Scenario s;
//   s.startGame();                        // splash, then the title screen
//   s.untilSceneTime(9.0);                // 9 s after the title started
//   s.tap({572, 193});
//   EXPECT_EQ(s.lastScene(), "Level_Selection");
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "app/Globals.h"
#include "engine/core/Paths.h"
#include "engine/core/Ticks.h"
#include "engine/core/Trace.h"
#include "engine/runtime/Director.h"
#include "engine/runtime/Engine.h"
#include "engine/runtime/TransitionRoundFade.h"
#include "engine/scene/Layer.h"
#include "engine/services/AudioEngine.h"
#include "engine/temp_dir.h"
#include "host/headless/GameApp.h"
#include "host/headless/Runner.h"
#include "support/GameGlobals.h"

namespace screens_test {

using engine::Json;

inline void resetGlobals() { testsupport::resetGameGlobals(); }

class Scenario {
public:
    Scenario() : dir_("screens") {
        resetGlobals();
        engine::Engine::shared().reset();
        engine::Paths::setResourceRoot(VQ_RESOURCES_DIR);
        engine::Paths::setWritableFolder(dir_.path());
        sceneSink_ = engine::Trace::shared().addSink([this](const Json& e) {
            if (e["kind"] == "scene") {
                scenes_.push_back(e["class"].get<std::string>());
                sceneStart_ = engine::Clock::now();
            }
        });
        app_ = std::make_unique<headless::GameApp>(headless::HostSettings{});
        runner_ = std::make_unique<headless::Runner>(*app_);
    }
    ~Scenario() {
        engine::Engine::shared().reset();
        runner_.reset();
        app_.reset();
        engine::Trace::shared().removeSink(sceneSink_);
    }
    Scenario(const Scenario&) = delete;
    Scenario& operator=(const Scenario&) = delete;

    // The host creates the GL surface: the library starts, the splash shows; 0.5 s later the title.
    void startGame() { runner_->start(1024, 768); }
    // The game started, then a scene from `make` put in place of the splash without a transition.
    void startWith(const std::function<engine::Scene*()>& make) {
        startGame();
        engine::Director::shared().replaceScene(make());
        runner_->frame();
    }

    // Frames of 1/60 s until `seconds` have passed since the latest scene started running.
    void untilSceneTime(double seconds) {
        const engine::Ticks due = sceneStart_ + engine::ticksFromSeconds(seconds);
        while (engine::Clock::now() < due) runner_->frame();
    }
    double sceneTime() const { return engine::secondsFromTicks(engine::Clock::now() - sceneStart_); }
    void wait(double seconds) { runner_->wait(seconds); }
    void frame() { runner_->frame(); }

    // Host events, each followed by one frame (as the runner plays them).
    void tap(engine::Vec2 p) { run(headless::CommandKind::Tap, p); }
    void down(engine::Vec2 p) { run(headless::CommandKind::Down, p); }
    void move(engine::Vec2 p) { run(headless::CommandKind::Move, p); }
    void up(engine::Vec2 p) { run(headless::CommandKind::Up, p); }
    void back() { run(headless::CommandKind::Back, {}); }
    void hostCallback(const std::string& name, std::optional<std::string> arg) {
        headless::Command c;
        c.kind = headless::CommandKind::Host;
        c.name = name;
        c.arg = std::move(arg);
        runner_->execute(c);
    }

    // The classes of the scenes that started, in order.
    const std::vector<std::string>& scenes() const { return scenes_; }
    std::string lastScene() const { return scenes_.empty() ? "" : scenes_.back(); }
    // The running screen's layer (the scene's first child; the incoming scene's while a
    // round fade runs), when it is of class T.
    template <class T>
    T* screen() const {
        engine::Scene* scene = engine::Director::shared().getRunningScene();
        if (auto* fade = dynamic_cast<engine::TransitionRoundFade*>(scene)) scene = fade->getIncoming();
        if (!scene || scene->getChildren().empty()) return nullptr;
        return dynamic_cast<T*>(scene->getChildren().front());
    }

    engine::TraceRecorder& trace() { return trace_; }
    // The files of the effects started since the trace was last cleared.
    std::vector<std::string> effects() const {
        std::vector<std::string> files;
        for (const Json& e : trace_.ofKind("effect")) files.push_back(e["file"]);
        return files;
    }
    // "Class.method" of the host calls since the trace was last cleared.
    std::vector<std::string> hostCalls() const {
        std::vector<std::string> calls;
        for (const Json& e : trace_.ofKind("host"))
            calls.push_back(e["class"].get<std::string>() + "." + e["method"].get<std::string>());
        return calls;
    }
    bool logged(const std::string& text) const {
        for (const Json& e : trace_.ofKind("log"))
            if (e["text"] == text) return true;
        return false;
    }
    std::string writableFolder() const { return dir_.path(); }
    headless::GameApp& app() { return *app_; }

private:
    void run(headless::CommandKind kind, engine::Vec2 p) {
        headless::Command c;
        c.kind = kind;
        c.point = p;
        runner_->execute(c);
    }

    test_files::TempDir dir_;
    engine::TraceRecorder trace_;
    int sceneSink_ = 0;
    std::vector<std::string> scenes_;
    engine::Ticks sceneStart_ = 0;
    std::unique_ptr<headless::GameApp> app_;
    std::unique_ptr<headless::Runner> runner_;
};

}  // namespace screens_test
