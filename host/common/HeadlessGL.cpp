#include "host/common/HeadlessGL.h"

#include <EGL/egl.h>
#include <EGL/eglext.h>
#include <GLES2/gl2.h>

#include <cstdio>
#include <cstring>

#include "engine/core/Log.h"
#include "engine/render/FrameCapture.h"

namespace engine {
namespace {

std::string& errorText() {
    static std::string text;
    return text;
}

void fail(const std::string& what) {
    char code[32];
    std::snprintf(code, sizeof code, " (EGL error 0x%04X)", static_cast<unsigned>(eglGetError()));
    errorText() = what + code;
    log("Headless GL: %s", errorText().c_str());
}

bool hasExtension(const char* list, const char* name) {
    if (!list) return false;
    const size_t length = std::strlen(name);
    for (const char* p = std::strstr(list, name); p; p = std::strstr(p + length, name))
        if ((p == list || p[-1] == ' ') && (p[length] == ' ' || p[length] == '\0')) return true;
    return false;
}

// The surfaceless display. It is one per process, shared with any other EGL user
// in it, and never terminated here: that would end every context made on it (and
// Mesa leaks a little on each terminate).
EGLDisplay display() {
    static EGLDisplay shared = [] {
        auto getPlatformDisplay = reinterpret_cast<PFNEGLGETPLATFORMDISPLAYEXTPROC>(
            eglGetProcAddress("eglGetPlatformDisplayEXT"));
        if (!getPlatformDisplay) {
            fail("eglGetPlatformDisplayEXT is missing");
            return EGL_NO_DISPLAY;
        }
        return getPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
    }();
    return shared;
}

// The display, initialised: a no-op when it already is, and a fresh start when
// another user of it (an SDL window in the same process) terminated it.
EGLDisplay initialisedDisplay() {
    EGLDisplay d = display();
    EGLint major = 0, minor = 0;
    if (d == EGL_NO_DISPLAY || !eglInitialize(d, &major, &minor)) {
        fail("no surfaceless EGL display");
        return EGL_NO_DISPLAY;
    }
    return d;
}

// A GLES2 context with no surface: configless where EGL allows it, else on a pbuffer config.
EGLContext createContext(EGLDisplay d) {
    if (!eglBindAPI(EGL_OPENGL_ES_API)) return EGL_NO_CONTEXT;
    const char* extensions = eglQueryString(d, EGL_EXTENSIONS);
    if (!hasExtension(extensions, "EGL_KHR_surfaceless_context")) return EGL_NO_CONTEXT;
    EGLConfig config = EGL_NO_CONFIG_KHR;
    if (!hasExtension(extensions, "EGL_KHR_no_config_context")) {
        const EGLint wanted[] = {EGL_RENDERABLE_TYPE, EGL_OPENGL_ES2_BIT, EGL_SURFACE_TYPE, EGL_PBUFFER_BIT, EGL_NONE};
        EGLint count = 0;
        if (!eglChooseConfig(d, wanted, &config, 1, &count) || count < 1) return EGL_NO_CONTEXT;
    }
    const EGLint attributes[] = {EGL_CONTEXT_CLIENT_VERSION, 2, EGL_NONE};
    return eglCreateContext(d, config, EGL_NO_CONTEXT, attributes);
}

}  // namespace

const std::string& HeadlessGL::lastError() { return errorText(); }

std::unique_ptr<HeadlessGL> HeadlessGL::create(int width, int height) {
    if (width <= 0 || height <= 0) {
        errorText() = "frame size must be positive";
        return nullptr;
    }
    EGLDisplay d = initialisedDisplay();
    if (d == EGL_NO_DISPLAY) return nullptr;
    EGLContext context = createContext(d);
    if (context == EGL_NO_CONTEXT) {
        fail("cannot create an OpenGL ES 2 context");
        return nullptr;
    }
    std::unique_ptr<HeadlessGL> gl(new HeadlessGL());
    gl->context_ = context;
    gl->width_ = width;
    gl->height_ = height;
    if (!gl->makeCurrent() || !gl->makeFrame()) return nullptr;
    return gl;
}

HeadlessGL::~HeadlessGL() {
    EGLDisplay d = display();
    if (!context_) return;
    if (eglMakeCurrent(d, EGL_NO_SURFACE, EGL_NO_SURFACE, static_cast<EGLContext>(context_))) {
        if (framebuffer_) glDeleteFramebuffers(1, &framebuffer_);
        if (colour_) glDeleteTextures(1, &colour_);
    }
    eglMakeCurrent(d, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
    eglDestroyContext(d, static_cast<EGLContext>(context_));
}

bool HeadlessGL::makeCurrent() {
    if (!eglMakeCurrent(display(), EGL_NO_SURFACE, EGL_NO_SURFACE, static_cast<EGLContext>(context_))) {
        fail("cannot make the context current");
        return false;
    }
    if (framebuffer_) glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    return true;
}

// The frame: a texture of the frame size behind a framebuffer object. Like a window's
// surface it has no alpha channel, so the frame stays opaque whatever is blended on it.
bool HeadlessGL::makeFrame() {
    glGenTextures(1, &colour_);
    glBindTexture(GL_TEXTURE_2D, colour_);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGB, width_, height_, 0, GL_RGB, GL_UNSIGNED_BYTE, nullptr);
    glBindTexture(GL_TEXTURE_2D, 0);
    glGenFramebuffers(1, &framebuffer_);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, colour_, 0);
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
        errorText() = "the frame's framebuffer is incomplete";
        log("Headless GL: %s", errorText().c_str());
        return false;
    }
    glViewport(0, 0, width_, height_);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    return true;
}

Image HeadlessGL::capture() {
    if (!makeCurrent()) return {};
    glFinish();
    return captureFrame(width_, height_);
}

}  // namespace engine
