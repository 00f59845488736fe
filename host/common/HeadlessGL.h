// A GL context with no window: OpenGL ES 2 on EGL's surfaceless platform
// (Mesa's llvmpipe renders it in software, no display needed) drawing into a
// framebuffer object of the frame's size. The headless host and the tests draw
// frames into it and read them back. Losing the GL context is played by
// destroying one and creating another; the renderer is then invalidated.
//
//   auto gl = HeadlessGL::create(1024, 768);   // null: no EGL / GLES2 here (logged)
//   renderer.drawFrame(list, {1024, 768}, {1024, 768});
//   Image shot = gl->capture();
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/assets/Image.h"

namespace engine {

class HeadlessGL {
public:
    // A current context with its frame bound; null when EGL or GL refused, with the
    // reason in lastError() and the log.
    static std::unique_ptr<HeadlessGL> create(int width, int height);
    static const std::string& lastError();

    ~HeadlessGL();
    HeadlessGL(const HeadlessGL&) = delete;
    HeadlessGL& operator=(const HeadlessGL&) = delete;

    int width() const { return width_; }
    int height() const { return height_; }
    // Makes this context current on the calling thread and binds its frame.
    bool makeCurrent();
    // The frame as drawn so far, upright RGBA8.
    Image capture();

private:
    HeadlessGL() = default;
    bool makeFrame();

    void* context_ = nullptr;  // EGLContext
    uint32_t framebuffer_ = 0, colour_ = 0;
    int width_ = 0, height_ = 0;
};

}  // namespace engine
