// What the desktop's SDL events mean to the game: the left mouse button as
// the one finger (down, motion while down, up; at the view point in pixels),
// Escape, Backspace and the keyboard's Back key as the device back key,
// minimising and restoring the window as going to the background and coming
// back, a resize, and the window closed. Everything else means nothing.
//
//   HostEvent e = translateEvent(sdlEvent, window.pixelsPerPoint());
//   if (e.kind == HostEventKind::PointerDown) mouse.down(e.point);
#pragma once

#include <SDL.h>

#include "engine/core/Geometry.h"

namespace desktop {

enum class HostEventKind { None, PointerDown, PointerMove, PointerUp, Back, Minimised, Restored, Resized, Quit };

struct HostEvent {
    HostEventKind kind = HostEventKind::None;
    engine::Vec2 point;  // pointer events: view pixels, origin top-left
};

// `pixelsPerPoint`: the drawable's pixels per window coordinate on each axis (2 on a
// doubled-density screen). A key held down sends the back key once.
HostEvent translateEvent(const SDL_Event& event, engine::Vec2 pixelsPerPoint);

}  // namespace desktop
