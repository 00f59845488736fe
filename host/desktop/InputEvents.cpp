/*
 * Maps one SDL event to at most one host event, keeping no state between calls. Whatever the game
 * has no use for comes back as a default HostEvent, whose kind is None.
 */
#include "host/desktop/InputEvents.h"

namespace desktop {
namespace {

// SDL gives window coordinates; at a scale of 2 on both axes, (100, 50) becomes the pixel (200,
// 100).
HostEvent pointer(HostEventKind kind, int x, int y, engine::Vec2 scale) {
    return {kind, {static_cast<float>(x) * scale.x, static_cast<float>(y) * scale.y}};
}

HostEventKind windowEvent(Uint8 what) {
    switch (what) {
        case SDL_WINDOWEVENT_MINIMIZED: return HostEventKind::Minimised;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:  // straight from minimised to maximised
            return HostEventKind::Restored;
        // SDL sends this for every size change, including those made by the program, and follows
        // it with RESIZED for outside ones, so handling both would report one resize twice.
        case SDL_WINDOWEVENT_SIZE_CHANGED: return HostEventKind::Resized;
        default: return HostEventKind::None;
    }
}

bool isBackKey(SDL_Keycode key) { return key == SDLK_ESCAPE || key == SDLK_BACKSPACE || key == SDLK_AC_BACK; }

}  // namespace

HostEvent translateEvent(const SDL_Event& e, engine::Vec2 scale) {
    switch (e.type) {
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (e.button.button != SDL_BUTTON_LEFT) return {};
            return pointer(e.type == SDL_MOUSEBUTTONDOWN ? HostEventKind::PointerDown : HostEventKind::PointerUp,
                           e.button.x, e.button.y, scale);
        case SDL_MOUSEMOTION:
            if (!(e.motion.state & SDL_BUTTON_LMASK)) return {};
            return pointer(HostEventKind::PointerMove, e.motion.x, e.motion.y, scale);
        case SDL_KEYDOWN:
            if (e.key.repeat || !isBackKey(e.key.keysym.sym)) return {};
            return {HostEventKind::Back, {}};
        case SDL_WINDOWEVENT: return {windowEvent(e.window.event), {}};
        case SDL_QUIT: return {HostEventKind::Quit, {}};
        default: return {};
    }
}

}  // namespace desktop
