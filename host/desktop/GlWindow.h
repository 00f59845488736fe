// The desktop's window: an SDL2 window with an OpenGL ES 2.0 context
// (SDL_GL_CONTEXT_PROFILE_ES), current on the calling thread, swapping on
// vsync where the display offers it. SDL's video must be initialised first.
//
//   auto window = GlWindow::open("Velloquins", 1024, 768, error);
//   ... draw ...
//   window->swap();
#pragma once

#include <SDL.h>

#include <memory>
#include <string>

#include "engine/core/Geometry.h"

namespace desktop {

class GlWindow {
public:
    // A resizable window of `width` x `height` with its context; null with the reason in `error`.
    static std::unique_ptr<GlWindow> open(const char* title, int width, int height, std::string& error);
    ~GlWindow();
    GlWindow(const GlWindow&) = delete;
    GlWindow& operator=(const GlWindow&) = delete;

    // The drawable in pixels (what GL draws on; the window's size on most screens).
    engine::Size pixelSize() const;
    // Drawable pixels per window coordinate on each axis.
    engine::Vec2 pixelsPerPoint() const;
    void swap();
    SDL_Window* sdlWindow() const { return window_; }
    // Whether SDL_GL_SetSwapInterval(1) was accepted.
    bool hasVsync() const { return vsync_; }

private:
    GlWindow() = default;

    SDL_Window* window_ = nullptr;
    SDL_GLContext context_ = nullptr;
    bool vsync_ = false;
};

}  // namespace desktop
