// The desktop host in-process: start-up through the entry points, drawing by
// the renderer, input, background and foreground, resizing, closing, message boxes.
#include <climits>

#include "desktop_fixture.h"
#include "engine/render/Renderer.h"
#include "engine/runtime/Director.h"
#include "engine/services/MessageBox.h"
#include "host/common/HeadlessGL.h"
#include "host/desktop/InputEvents.h"

using desktop_test::DesktopHostTest;
using engine::Director;
using engine::Json;
using engine::Vec2;

namespace {

SDL_Event mouseButton(Uint32 type, int x, int y) {
    SDL_Event e{};
    e.type = type;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.x = x;
    e.button.y = y;
    return e;
}

SDL_Event mouseMotion(int x, int y) {
    SDL_Event e{};
    e.type = SDL_MOUSEMOTION;
    e.motion.state = SDL_BUTTON_LMASK;
    e.motion.x = x;
    e.motion.y = y;
    return e;
}

SDL_Event keyDown(SDL_Keycode code) {
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.keysym.sym = code;
    return e;
}

SDL_Event windowEvent(Uint8 what) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = what;
    return e;
}

// Sees every touch first (without taking it from the game) and every back key.
class Probe : public engine::TargetedTouchDelegate, public engine::KeypadDelegate {
public:
    void attach() {
        Director::shared().touchDispatcher().addTargetedDelegate(this, INT_MIN, false, this);
        Director::shared().keypadDispatcher().addDelegate(this);
    }
    bool ccTouchBegan(engine::Touch* t, engine::Event*) override { return note("began", t); }
    void ccTouchMoved(engine::Touch* t, engine::Event*) override { note("moved", t); }
    void ccTouchEnded(engine::Touch* t, engine::Event*) override { note("ended", t); }
    void ccTouchCancelled(engine::Touch* t, engine::Event*) override { note("cancelled", t); }
    void keyBackClicked() override { seen.push_back("back"); }

    std::vector<std::string> seen;  // "began 512 384", ..., "back"

private:
    bool note(const char* what, engine::Touch* t) {
        const Vec2 p = t->getLocation();
        seen.push_back(std::string(what) + " " + std::to_string(static_cast<int>(p.x)) + " " +
                       std::to_string(static_cast<int>(p.y)));
        return true;
    }
};

// The running scene drawn by a renderer of its own in a headless context, as the
// headless host's screenshots are; the desktop's context is current again afterwards.
engine::Image drawnHeadless(desktop::DesktopHost& host) {
    engine::Image shot;
    {
        auto gl = engine::HeadlessGL::create(1024, 768);
        if (!gl) return shot;
        engine::Renderer renderer;
        engine::DrawList list;
        Director::shared().drawScene(list);
        renderer.drawFrame(list, {1024, 768}, {1024, 768});
        shot = gl->capture();
    }
    // SDL still takes its context for the current one: unset it, then set it again.
    SDL_GLContext context = SDL_GL_GetCurrentContext();
    SDL_GL_MakeCurrent(host.window().sdlWindow(), nullptr);
    SDL_GL_MakeCurrent(host.window().sdlWindow(), context);
    return shot;
}

}  // namespace

TEST_F(DesktopHostTest, StartsTheGameAsTheAndroidHostDoesAndDrawsItWithTheRenderer) {
    host->start();
    // The library loaded, then the surface: the tracker first; the splash on the first frame.
    std::vector<Json> events = trace.events();
    ASSERT_FALSE(events.empty());
    EXPECT_EQ(events[0]["kind"], "host");
    EXPECT_EQ(events[0]["method"], "setTrackerWithTrackingId");
    EXPECT_EQ(events[0]["found"], true);
    EXPECT_EQ(host->framePixels(), (engine::Size{1024, 768}));
    EXPECT_EQ(Director::shared().getFrameSize(), (engine::Size{1024, 768}));

    frames(1);
    EXPECT_EQ(scenes(), std::vector<std::string>{"SplashScreen"});
    host->step(engine::kTicksPerFrame);
    const std::string file = dir.path() + "/splash.png";
    ASSERT_TRUE(host->saveFrame(file));
    std::optional<engine::Image> shot = desktop_test::readPng(file);
    ASSERT_TRUE(shot);
    EXPECT_EQ(shot->width, 1024);
    EXPECT_EQ(shot->height, 768);
    EXPECT_GT(desktop_test::pixelsUnlikeTheFirst(*shot), 10000u);
    // The window shows what the headless host's screenshot shows.
    engine::Image headless = drawnHeadless(*host);
    ASSERT_EQ(headless.rgba.size(), shot->rgba.size());
    EXPECT_TRUE(headless.rgba == shot->rgba);
    host->present();

    frames(30);
    EXPECT_EQ(scenes(), (std::vector<std::string>{"SplashScreen", "Main_Screen"}));
}

TEST_F(DesktopHostTest, TheMouseIsTheFingerAndEscapeOrBackspaceTheBackKey) {
    host->start();
    frames(1);
    Probe probe;
    probe.attach();
    host->handle(mouseMotion(10, 10));  // no button down: nothing
    host->handle(mouseButton(SDL_MOUSEBUTTONDOWN, 512, 384));
    host->handle(mouseMotion(600, 400));
    host->handle(mouseButton(SDL_MOUSEBUTTONDOWN, 0, 0));  // one finger only
    host->handle(mouseButton(SDL_MOUSEBUTTONUP, 1000, 700));
    host->handle(mouseMotion(10, 10));
    host->handle(keyDown(SDLK_ESCAPE));
    host->handle(keyDown(SDLK_BACKSPACE));
    host->handle(keyDown(SDLK_RETURN));
    EXPECT_EQ(probe.seen,
              (std::vector<std::string>{"began 512 384", "moved 600 368", "ended 1000 68", "back", "back"}));
}

TEST_F(DesktopHostTest, MinimisingAndRestoringAreTheBackgroundAndTheForeground) {
    host->start();
    frames(2);
    Probe probe;
    probe.attach();
    host->handle(mouseButton(SDL_MOUSEBUTTONDOWN, 100, 100));
    trace.clear();

    host->handle(windowEvent(SDL_WINDOWEVENT_MINIMIZED));
    EXPECT_TRUE(host->inBackground());
    EXPECT_TRUE(Director::shared().isPaused());
    const size_t silenced = trace.ofKind("effect_volume").size();
    EXPECT_EQ(silenced, 1u);
    EXPECT_EQ(trace.ofKind("effect_volume")[0]["value"], 0.0);
    host->handle(windowEvent(SDL_WINDOWEVENT_MINIMIZED));  // already there: nothing more
    host->handle(keyDown(SDLK_ESCAPE));                    // no back key in the background
    EXPECT_EQ(trace.ofKind("effect_volume").size(), silenced);

    host->handle(windowEvent(SDL_WINDOWEVENT_RESTORED));
    EXPECT_FALSE(host->inBackground());
    EXPECT_FALSE(Director::shared().isPaused());
    ASSERT_EQ(trace.ofKind("effect_volume").size(), 2u);
    EXPECT_EQ(trace.ofKind("effect_volume")[1]["value"], 1.0);
    // A restore or a maximise of a window that was not minimised changes nothing.
    host->handle(windowEvent(SDL_WINDOWEVENT_RESTORED));
    host->handle(windowEvent(SDL_WINDOWEVENT_MAXIMIZED));
    EXPECT_EQ(trace.ofKind("effect_volume").size(), 2u);
    // The finger that was down when the window went away was cancelled.
    EXPECT_EQ(probe.seen, (std::vector<std::string>{"began 100 668", "cancelled 100 668"}));
}

TEST_F(DesktopHostTest, TheFrameSizeFollowsTheWindow) {
    host->start();
    frames(1);
    SDL_SetWindowSize(host->window().sdlWindow(), 800, 600);
    pump();
    EXPECT_EQ(host->framePixels(), (engine::Size{800, 600}));
    EXPECT_EQ(Director::shared().getFrameSize(), (engine::Size{800, 600}));
    // Pixels map to design units over the new size.
    Probe probe;
    probe.attach();
    host->handle(mouseButton(SDL_MOUSEBUTTONDOWN, 400, 300));
    host->handle(mouseButton(SDL_MOUSEBUTTONUP, 800, 0));
    EXPECT_EQ(probe.seen, (std::vector<std::string>{"began 512 384", "ended 1024 768"}));
    host->step(engine::kTicksPerFrame);
    const std::string file = dir.path() + "/small.png";
    ASSERT_TRUE(host->saveFrame(file));
    std::optional<engine::Image> shot = desktop_test::readPng(file);
    ASSERT_TRUE(shot);
    EXPECT_EQ(shot->width, 800);
    EXPECT_EQ(shot->height, 600);
    EXPECT_GT(desktop_test::pixelsUnlikeTheFirst(*shot), 10000u);
}

TEST_F(DesktopHostTest, ClosingTheWindowEndsTheRunWithExitCodeZero) {
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    ASSERT_EQ(SDL_PushEvent(&quit), 1);
    EXPECT_EQ(host->run(), 0);
    EXPECT_TRUE(host->quitRequested());
    // It had started the game (no frame ran: the close came first).
    ASSERT_FALSE(trace.ofKind("host").empty());
    EXPECT_EQ(trace.ofKind("host")[0]["method"], "setTrackerWithTrackingId");
}

TEST_F(DesktopHostTest, TheScreenshotOptionWritesTheFrameAndEnds) {
    const std::string file = dir.path() + "/shot.png";
    open(desktop::ScreenshotAfter{0.2, file});
    EXPECT_EQ(host->run(), 0);
    std::optional<engine::Image> shot = desktop_test::readPng(file);
    ASSERT_TRUE(shot);
    EXPECT_EQ(shot->width, 1024);
    EXPECT_EQ(shot->height, 768);
    EXPECT_GT(desktop_test::pixelsUnlikeTheFirst(*shot), 10000u);
    size_t seeThrough = 0;
    for (size_t i = 3; i < shot->rgba.size(); i += 4) seeThrough += shot->rgba[i] != 255;
    EXPECT_EQ(seeThrough, 0u);

    // A file that cannot be written ends the run with exit code 1.
    open(desktop::ScreenshotAfter{0, dir.path() + "/no-such-folder/shot.png"});
    EXPECT_EQ(host->run(), 1);
}

TEST_F(DesktopHostTest, MessageBoxesGoToSdl) {
    host->start();
    frames(1);
    trace.clear();
    // SDL's offscreen driver has no boxes to show: the failure is logged, with the box's title.
    engine::showMessageBox("AdColony", "AdColony ad Available");
    std::vector<Json> boxes = trace.ofKind("messagebox");
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0]["text"], "AdColony ad Available");
    std::vector<Json> logs = trace.ofKind("log");
    ASSERT_EQ(logs.size(), 1u);
    EXPECT_EQ(logs[0]["text"].get<std::string>().rfind("desktop: cannot show the message box \"AdColony\"", 0), 0u)
        << logs[0]["text"];
}
