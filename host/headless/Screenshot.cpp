/*
 * Draws the director's scene off screen and saves it as a PNG, and lends the same renderer to
 * other drawing. save and renderer both go through ensureContext, which makes or reuses the
 * context and leaves it current. replaceContext swaps only the context and keeps the renderer
 * object.
 */
#include "host/headless/Screenshot.h"

#include "engine/core/Log.h"
#include "engine/render/ImageEncode.h"
#include "engine/runtime/Director.h"
#include "engine/scene/DrawList.h"

namespace headless {

Screenshots::Screenshots() = default;

Screenshots::~Screenshots() {
    // Destroying the renderer releases GL objects, which needs their own context to be current.
    if (gl_) gl_->makeCurrent();
    renderer_.reset();
    gl_.reset();
}

bool Screenshots::ensureContext(int width, int height, std::string& error) {
    // A context has a fixed size, so a new size drops it together with the renderer whose textures
    // live in it. Repeated calls with one size keep both.
    if (gl_ && (gl_->width() != width || gl_->height() != height)) {
        gl_->makeCurrent();
        renderer_.reset();
        gl_.reset();
    }
    if (!gl_) {
        gl_ = engine::HeadlessGL::create(width, height);
        if (!gl_) {
            error = "no GL context: " + engine::HeadlessGL::lastError();
            return false;
        }
    }
    if (!renderer_) renderer_ = std::make_unique<engine::Renderer>();
    // Done on every call, even for a reused context, because another one may have become current
    // in between.
    if (!gl_->makeCurrent()) {
        error = "cannot make the GL context current: " + engine::HeadlessGL::lastError();
        return false;
    }
    return true;
}

bool Screenshots::save(const std::string& path, int width, int height, std::string& error) {
    if (!ensureContext(width, height, error)) return false;
    engine::DrawList list;
    engine::Director::shared().drawScene(list);
    renderer_->drawFrame(list, {static_cast<float>(width), static_cast<float>(height)},
                         engine::Director::shared().getWinSize());
    if (!engine::savePng(path, gl_->capture())) {
        error = "cannot write '" + path + "'";
        return false;
    }
    return true;
}

engine::Renderer* Screenshots::renderer(int width, int height) {
    std::string error;
    if (ensureContext(width, height, error)) return renderer_.get();
    engine::log("render target: %s", error.c_str());
    return nullptr;
}

void Screenshots::replaceContext() {
    // Before the first drawing there is nothing to lose, and none is made here.
    if (!gl_) return;
    const int width = gl_->width(), height = gl_->height();
    gl_.reset();  // its GL objects, and the renderer's, go with it
    // The renderer keeps its dead names until the library's nativeInit has it
    // start afresh. Without a context now, the next shot tries to make one again.
    gl_ = engine::HeadlessGL::create(width, height);
}

}  // namespace headless
