// The desktop host: the game in an SDL2 window of 1024 x 768 (resizable),
// drawn by the engine's renderer in the window's OpenGL ES 2.0 context, with
// sound through SDL2_mixer, host method calls answered by the in-process host
// (host/common/GameHost.h) and message boxes shown by SDL on the rendering
// thread. It starts the library as the Android host does (library load, then
// the GL surface at the window's size in pixels; a resize changes the frame
// size), and runs one director main loop per frame on real time turned into
// engine ticks, vsynced and never above 60 frames a second. Input: see
// InputEvents.h and MouseTouch.h.
//
//   auto host = DesktopHost::open(options, error);
//   return host ? host->run() : 1;
#pragma once

#include <SDL.h>

#include <memory>
#include <string>

#include "engine/core/Ticks.h"
#include "engine/render/Renderer.h"
#include "host/common/GameHost.h"
#include "host/desktop/GlWindow.h"
#include "host/desktop/MouseTouch.h"
#include "host/desktop/Options.h"

namespace desktop {

inline constexpr int kWindowWidth = 1024;
inline constexpr int kWindowHeight = 768;

class DesktopHost {
public:
    // Sets the folders, starts SDL's video and audio (no sound device: logged, and the
    // game plays silently), opens the window and installs the in-process host; null
    // with the reason in `error`.
    static std::unique_ptr<DesktopHost> open(const Options& options, std::string& error);
    // Ends the game's scenes, the renderer and the sound, then SDL.
    ~DesktopHost();
    DesktopHost(const DesktopHost&) = delete;
    DesktopHost& operator=(const DesktopHost&) = delete;

    // The library is loaded, then the GL surface created at the window's size in pixels.
    void start();
    // What one SDL event means to the game, done now.
    void handle(const SDL_Event& event);
    // One director main loop of `dt`; the frame is drawn into the back buffer.
    void step(engine::Ticks dt);
    // The frame drawn last (not yet shown) as a PNG at `path`; false (logged) on failure.
    bool saveFrame(const std::string& path) const;
    // Shows the frame drawn last.
    void present();

    // start(), then frames on real time until the window is closed (exit code 0) or,
    // with --screenshot-after, until the shot is written (0) or could not be (1).
    int run();

    bool quitRequested() const { return quit_; }
    bool inBackground() const { return background_; }
    engine::Size framePixels() const { return frame_; }
    GlWindow& window() { return *window_; }

private:
    DesktopHost(const Options& options) : options_(options) {}

    struct SdlSession {
        ~SdlSession() { SDL_Quit(); }
    };

    Options options_;
    std::unique_ptr<SdlSession> sdl_;
    std::unique_ptr<GlWindow> window_;
    std::unique_ptr<hosts::GameHost> game_;
    std::unique_ptr<engine::Renderer> renderer_;
    std::unique_ptr<MouseTouch> mouse_;
    engine::Size frame_;
    bool background_ = false;
    bool quit_ = false;
};

}  // namespace desktop
