/*
 * Turns each script command into calls on the app or the shared director. Input commands dispatch
 * their event and then run one frame, wait runs as many frames as its time needs, and the rest run
 * none themselves. One Screenshots object serves both the screenshot command and the engine's
 * renderer provider, so both draw in the same GL context. start must come before run, as it sets
 * the surface size they use.
 */
#include "host/headless/Runner.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/render/RenderTexture.h"
#include "engine/runtime/Director.h"
#include "host/headless/TreeDump.h"

namespace headless {

using engine::Director;
using engine::TouchPhase;

Runner::Runner(HostApp& app) : app_(app) {
    // The lambda holds this and reads the size when it is called, so it sees what start set. The
    // destructor has to clear it, or the engine would keep a pointer to a dead runner.
    engine::setRendererProvider([this] { return shots_.renderer(width_, height_); });
}

Runner::~Runner() { engine::setRendererProvider({}); }

void Runner::start(int width, int height) {
    width_ = width;
    height_ = height;
    app_.start(width, height);
    frame();
}

void Runner::run(const Script& script) {
    for (const Command& command : script.commands) execute(command);
}

void Runner::frame() { Director::shared().mainLoop(engine::kTicksPerFrame); }

// A wait of 0 runs no frame; 0.04 s is 2.4 frames and so runs 3.
void Runner::wait(double seconds) {
    const engine::Ticks target = engine::ticksFromSeconds(seconds);
    engine::Ticks elapsed = 0;
    while (elapsed < target) {
        const engine::Ticks before = engine::Clock::now();
        frame();
        engine::Ticks advanced = engine::Clock::now() - before;
        // A paused clock would never reach the target. A zero advance while not paused is left at
        // zero, so that frame is not counted.
        if (advanced == 0 && Director::shared().isPaused()) advanced = engine::kTicksPerFrame;
        elapsed += advanced;
    }
}

engine::Vec2 Runner::viewPoint(engine::Vec2 designPoint) { return Director::shared().convertToUI(designPoint); }

void Runner::screenshot(const std::string& path) {
    std::string error;
    if (shots_.save(path, width_, height_, error)) return;
    ++failedScreenshots_;
    engine::log("screenshot %s failed: %s", path.c_str(), error.c_str());
}

void Runner::touch(TouchPhase phase, engine::Touch& t) {
    Director::shared().touchDispatcher().dispatch(phase, engine::TouchSet{&t});
}

void Runner::execute(const Command& c) {
    switch (c.kind) {
        case CommandKind::Wait: wait(c.seconds); break;
        case CommandKind::Tap: {
            // A second finger when one is already down.
            engine::Touch tap(finger_ ? 1 : 0, viewPoint(c.point));
            // Both phases pass the same Touch object, with no frame between them.
            touch(TouchPhase::Began, tap);
            touch(TouchPhase::Ended, tap);
            frame();
            break;
        }
        case CommandKind::Down:
            finger_ = std::make_unique<engine::Touch>(0, viewPoint(c.point));
            touch(TouchPhase::Began, *finger_);
            frame();
            break;
        case CommandKind::Move:
        case CommandKind::Up: {
            if (!finger_) break;  // the parser pairs them with a down
            // An up also carries a point, so the finger can end somewhere new without a Moved
            // event first.
            finger_->moveTo(viewPoint(c.point));
            touch(c.kind == CommandKind::Move ? TouchPhase::Moved : TouchPhase::Ended, *finger_);
            if (c.kind == CommandKind::Up) finger_.reset();
            frame();
            break;
        }
        case CommandKind::Back:
            Director::shared().keypadDispatcher().dispatchBack();
            frame();
            break;
        case CommandKind::Background: app_.background(); break;
        case CommandKind::Foreground: app_.foreground(); break;
        case CommandKind::GlLost:
            // The new context must exist before the app hears of the loss, since the app's restart
            // works in it.
            shots_.replaceContext();
            app_.glLost();
            break;
        case CommandKind::Host: app_.hostCallback(c.name, c.arg); break;
        case CommandKind::Random: engine::RandomSource::game().queue(c.values); break;
        case CommandKind::Dump: emitTree(); break;
        case CommandKind::Screenshot: screenshot(c.name); break;
    }
}

}  // namespace headless
