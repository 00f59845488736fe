// The `screenshot FILE` command: the running scene drawn by the renderer in a
// headless GL context of the surface's size (host/common/HeadlessGL.h) and
// written as a PNG. The context and the renderer are made on the first shot,
// or on the first render-target drawing (the popup's share picture), and kept
// for the run, so later shots reuse the uploaded textures. A lost GL
// context is played for real: a new context takes the old one's place, and
// the library's nativeInit then has the renderer start afresh (see
// engine/render/GraphicsContext.h).
//
//   Screenshots shots;
//   std::string error;
//   if (!shots.save("title.png", 1024, 768, error)) ...
#pragma once

#include <memory>
#include <string>

#include "engine/render/Renderer.h"
#include "host/common/HeadlessGL.h"

namespace headless {

class Screenshots {
public:
    Screenshots();
    ~Screenshots();
    Screenshots(const Screenshots&) = delete;
    Screenshots& operator=(const Screenshots&) = delete;

    // Draws the running scene on a `width` x `height` frame and writes it to `path`;
    // false with the reason in `error` when there is no GL context or the write fails.
    bool save(const std::string& path, int width, int height, std::string& error);
    // The GL context is lost: when one was made, a new one replaces it now.
    void replaceContext();
    // The renderer in its current context of `width` x `height`, made if need be;
    // null (logged) when there is no GL context.
    engine::Renderer* renderer(int width, int height);

private:
    bool ensureContext(int width, int height, std::string& error);

    // The renderer goes first, while its context is current.
    std::unique_ptr<engine::HeadlessGL> gl_;
    std::unique_ptr<engine::Renderer> renderer_;
};

}  // namespace headless
