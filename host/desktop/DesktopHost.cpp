/*
 * Joins the window, renderer, game and mouse, and drives the shared Director from SDL events and
 * real time. open() builds the parts, and start() installs a frame sink that draws each list at
 * the size in frame_. In run(), events pass through handle(), which may set the quit and
 * background flags; step() then has the director draw into the back buffer and present() shows it.
 * The engine holds callbacks into this host, so the destructor withdraws them before the objects
 * they use.
 */
#include "host/desktop/DesktopHost.h"

#include "engine/core/Log.h"
#include "engine/core/Paths.h"
#include "engine/render/FrameCapture.h"
#include "engine/render/ImageEncode.h"
#include "engine/runtime/Director.h"
#include "engine/services/AudioEngine.h"
#include "engine/services/MessageBox.h"
#include "host/desktop/FrameClock.h"
#include "host/desktop/InputEvents.h"
#include "host/desktop/SdlAudioBackend.h"

namespace desktop {

using engine::Director;

std::unique_ptr<DesktopHost> DesktopHost::open(const Options& options, std::string& error) {
    engine::Paths::setResourceRoot(options.resourceDir);
    engine::Paths::setWritableFolder(options.dataDir);
    std::unique_ptr<DesktopHost> host(new DesktopHost(options));
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        error = std::string("cannot start SDL's video: ") + SDL_GetError();
        // sdl_ is not set yet on this path, so nothing else would call SDL_Quit().
        SDL_Quit();
        return nullptr;
    }
    // From here on a failed return leaves SDL_Quit() to this member. It is declared before
    // window_, so it is destroyed after it.
    host->sdl_ = std::make_unique<SdlSession>();
    host->window_ = GlWindow::open("Velloquins", kWindowWidth, kWindowHeight, error);
    if (!host->window_) return nullptr;
    if (!host->window_->hasVsync())
        engine::log("desktop: no vsync (%s); frames are paced at 60 a second", SDL_GetError());
    if (std::unique_ptr<engine::SdlAudioBackend> sound = engine::SdlAudioBackend::open())
        engine::AudioEngine::shared().setBackend(std::move(sound));
    else engine::log("desktop: no sound device; the game plays silently");
    SDL_Window* window = host->window_->sdlWindow();
    // The presenter keeps a bare window pointer, so the destructor must clear it before window_
    // goes.
    engine::setMessageBoxPresenter([window](const std::string& title, const std::string& text) {
        if (SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_INFORMATION, title.c_str(), text.c_str(), window) != 0)
            engine::log("desktop: cannot show the message box \"%s\": %s", title.c_str(), SDL_GetError());
    });
    host->game_ = std::make_unique<hosts::GameHost>(hosts::GameHostSettings{});
    host->renderer_ = std::make_unique<engine::Renderer>();
    host->mouse_ = std::make_unique<MouseTouch>(Director::shared().touchDispatcher());
    return host;
}

DesktopHost::~DesktopHost() {
    Director& director = Director::shared();
    // The sink captures this host and the shared director outlives it, so it goes before renderer_
    // does.
    director.setFrameSink(nullptr);
    // The scenes go while the GL context is current, so their textures free their GPU copies.
    if (window_) director.reset();
    renderer_.reset();
    engine::setMessageBoxPresenter(nullptr);
    engine::AudioEngine::shared().setBackend(nullptr);  // the mixer closes before SDL ends
    game_.reset();
    window_.reset();
}

void DesktopHost::start() {
    Director& director = Director::shared();
    director.reset();  // the clock counts from the surface's creation
    frame_ = window_->pixelSize();
    // frame_ is read at each draw, not captured by value, so a resize takes effect on the next
    // frame without a new sink.
    director.setFrameSink(
        [this, &director](const engine::DrawList& list) { renderer_->drawFrame(list, frame_, director.getWinSize()); });
    game_->start(static_cast<int>(frame_.width), static_cast<int>(frame_.height));
}

void DesktopHost::handle(const SDL_Event& event) {
    const HostEvent e = translateEvent(event, window_->pixelsPerPoint());
    switch (e.kind) {
        case HostEventKind::PointerDown: mouse_->down(e.point); break;
        case HostEventKind::PointerMove: mouse_->move(e.point); break;
        case HostEventKind::PointerUp: mouse_->up(e.point); break;
        case HostEventKind::Back:
            if (!background_) Director::shared().keypadDispatcher().dispatchBack();
            break;
        case HostEventKind::Minimised:
            if (background_) break;
            mouse_->cancel();
            background_ = true;
            game_->background();
            break;
        case HostEventKind::Restored:
            // Maximising a visible window also arrives as Restored; without this test the game
            // would be told to come forward though it never left.
            if (!background_) break;
            background_ = false;
            game_->foreground();
            break;
        case HostEventKind::Resized:
            frame_ = window_->pixelSize();
            Director::shared().setFrameSize(frame_.width, frame_.height);
            break;
        case HostEventKind::Quit: quit_ = true; break;
        case HostEventKind::None: break;
    }
}

void DesktopHost::step(engine::Ticks dt) { Director::shared().mainLoop(dt); }

bool DesktopHost::saveFrame(const std::string& path) const {
    engine::Image shot = engine::captureFrame(static_cast<int>(frame_.width), static_cast<int>(frame_.height));
    // The window is opaque on screen whatever alpha its buffer holds.
    for (size_t i = 3; i < shot.rgba.size(); i += 4) shot.rgba[i] = 255;
    return engine::savePng(path, shot);
}

void DesktopHost::present() { window_->swap(); }

int DesktopHost::run() {
    start();
    const uint64_t perSecond = SDL_GetPerformanceFrequency();
    const uint64_t started = SDL_GetPerformanceCounter();
    TickClock clock(perSecond, started);
    FramePacer pacer(perSecond);
    const std::optional<ScreenshotAfter>& shot = options_.screenshot;
    // At 1,000,000 counts a second, 2.5 seconds puts the shot 2,500,000 counts after the start.
    const uint64_t shotDue = shot ? started + static_cast<uint64_t>(shot->seconds * static_cast<double>(perSecond)) : 0;
    SDL_Event event;
    for (;;) {
        while (SDL_PollEvent(&event)) handle(event);
        if (quit_) return 0;
        if (background_) {
            // No frames in the background: wait for the window to come back (or close).
            if (SDL_WaitEvent(&event)) handle(event);
            // Drops the time spent minimised, which the next step would otherwise get as one huge
            // dt.
            if (!background_) clock.restart(SDL_GetPerformanceCounter());
            continue;
        }
        if (uint32_t wait = pacer.millisecondsToWait(SDL_GetPerformanceCounter())) SDL_Delay(wait);
        // Read again after the delay, so that the pacer and the clock both see when the frame
        // really starts.
        const uint64_t now = SDL_GetPerformanceCounter();
        pacer.frameStarted(now);
        step(clock.advance(now));
        // Tested after step(), so a frame has been drawn even when the delay is zero, and before
        // present(), since a swap leaves the back buffer undefined.
        if (shot && now >= shotDue) {
            if (!saveFrame(shot->file)) return 1;
            engine::log("desktop: frame written to %s", shot->file.c_str());
            return 0;
        }
        present();
    }
}

}  // namespace desktop
