// SDL events as the game's input, and the mouse as the one finger.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/runtime/Director.h"
#include "engine/runtime/Engine.h"
#include "host/desktop/InputEvents.h"
#include "host/desktop/MouseTouch.h"

using namespace desktop;
using engine::Vec2;

namespace {

SDL_Event button(Uint32 type, Uint8 which, int x, int y) {
    SDL_Event e{};
    e.type = type;
    e.button.button = which;
    e.button.x = x;
    e.button.y = y;
    return e;
}

// `buttons` is a mask of the buttons held during the motion, so it takes SDL_BUTTON_LMASK and the
// like, joined with |, not the button numbers that button() takes.
SDL_Event motion(Uint32 buttons, int x, int y) {
    SDL_Event e{};
    e.type = SDL_MOUSEMOTION;
    e.motion.state = buttons;
    e.motion.x = x;
    e.motion.y = y;
    return e;
}

// The defaults make a fresh press; a nonzero `repeat` stands for the events SDL sends while a key
// is held.
SDL_Event key(SDL_Keycode code, Uint8 repeat = 0, Uint32 type = SDL_KEYDOWN) {
    SDL_Event e{};
    e.type = type;
    e.key.keysym.sym = code;
    e.key.repeat = repeat;
    return e;
}

// SDL reports window changes under one event type, and `what` tells them apart.
SDL_Event window(Uint8 what) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = what;
    return e;
}

SDL_Event plain(Uint32 type) {
    SDL_Event e{};
    e.type = type;
    return e;
}

}  // namespace

// Runs each SDL event through translateEvent and checks both the kind and the point. Rows with {}
// expect a default point, so an ignored press at (100, 200) must not pass on its position.
TEST(DesktopInput, EventsMeanWhatTheGameNeeds) {
    using K = HostEventKind;
    struct Case {
        const char* name;
        SDL_Event event;
        K kind;
        Vec2 point;
    };
    const Case cases[] = {
        {"left press", button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 100, 200), K::PointerDown, {100, 200}},
        {"left release", button(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, 101, 202), K::PointerUp, {101, 202}},
        {"right press", button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_RIGHT, 100, 200), K::None, {}},
        {"middle release", button(SDL_MOUSEBUTTONUP, SDL_BUTTON_MIDDLE, 100, 200), K::None, {}},
        {"motion with the left button held", motion(SDL_BUTTON_LMASK, 5, 6), K::PointerMove, {5, 6}},
        {"motion with left and right held", motion(SDL_BUTTON_LMASK | SDL_BUTTON_RMASK, 5, 6), K::PointerMove, {5, 6}},
        {"motion with no button", motion(0, 5, 6), K::None, {}},
        {"motion with the right button only", motion(SDL_BUTTON_RMASK, 5, 6), K::None, {}},
        {"Escape", key(SDLK_ESCAPE), K::Back, {}},
        {"Backspace", key(SDLK_BACKSPACE), K::Back, {}},
        {"the keyboard's Back key", key(SDLK_AC_BACK), K::Back, {}},
        {"Escape held down (repeat)", key(SDLK_ESCAPE, 1), K::None, {}},
        {"Escape released", key(SDLK_ESCAPE, 0, SDL_KEYUP), K::None, {}},
        {"another key", key(SDLK_SPACE), K::None, {}},
        {"minimised", window(SDL_WINDOWEVENT_MINIMIZED), K::Minimised, {}},
        {"restored", window(SDL_WINDOWEVENT_RESTORED), K::Restored, {}},
        {"maximised (restored from minimised straight to maximised)",
         window(SDL_WINDOWEVENT_MAXIMIZED),
         K::Restored,
         {}},
        {"size changed", window(SDL_WINDOWEVENT_SIZE_CHANGED), K::Resized, {}},
        {"focus lost", window(SDL_WINDOWEVENT_FOCUS_LOST), K::None, {}},
        {"the window closed", plain(SDL_QUIT), K::Quit, {}},
        {"a wheel", plain(SDL_MOUSEWHEEL), K::None, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A scale of 1 keeps the points equal to the window coordinates in the table.
        HostEvent e = translateEvent(c.event, {1, 1});
        EXPECT_EQ(e.kind, c.kind);
        EXPECT_EQ(e.point, c.point);
    }
    // On a doubled-density screen window coordinates are scaled to drawable pixels.
    EXPECT_EQ(translateEvent(button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 100, 200), {2, 1.5f}).point,
              (Vec2{200, 300}));
    // Motion carries its position in fields of its own, so its scaling is checked apart from the
    // button's: 10 * 2 = 20.
    EXPECT_EQ(translateEvent(motion(SDL_BUTTON_LMASK, 10, 10), {2, 2}).point, (Vec2{20, 20}));
}

namespace {

// Records what a single-touch handler gets, in design units.
class Finger : public engine::TargetedTouchDelegate {
public:
    bool ccTouchBegan(engine::Touch* t, engine::Event*) override { return note("began", t); }
    void ccTouchMoved(engine::Touch* t, engine::Event*) override { note("moved", t); }
    void ccTouchEnded(engine::Touch* t, engine::Event*) override { note("ended", t); }
    void ccTouchCancelled(engine::Touch* t, engine::Event*) override { note("cancelled", t); }

    struct Seen {
        std::string what;
        Vec2 point;
        // Lets one EXPECT_EQ compare the whole list, so a missing, extra or misordered callback
        // fails the test too.
        bool operator==(const Seen&) const = default;
    };
    std::vector<Seen> seen;

private:
    // Returns true so that ccTouchBegan can pass it on to accept the touch; the other callbacks
    // ignore it.
    bool note(const char* what, engine::Touch* t) {
        seen.push_back({what, t->getLocation()});
        return true;
    }
};

class MouseTouchTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Director& d = engine::Director::shared();
        // The director is shared by the whole process, so state left by an earlier test is cleared
        // before the view is set up.
        d.reset();
        // A window of twice the design size: pixels halve into design units, y upwards.
        d.setFrameSize(2048, 1536);
        d.setOpenGLView();
        d.setDesignResolutionSize(1024, 768, engine::ResolutionPolicy::ExactFit);
        d.touchDispatcher().addTargetedDelegate(&finger, 0, true, &finger);
    }
    // gtest destroys the fixture only after TearDown, so `finger` still exists while the engine is
    // reset.
    void TearDown() override { engine::Engine::shared().reset(); }

    Finger finger;
    // Built with the fixture, before SetUp resets the director, so the tests rely on
    // touchDispatcher() being the same object before and after reset().
    MouseTouch mouse{engine::Director::shared().touchDispatcher()};
};

}  // namespace

// Points go in as window pixels with y downwards and come out in design units with y upwards:
// (400, 1000) gives x = 400 / 2 = 200 and y = 768 - 1000 / 2 = 268. Calls made while no touch is
// down, and the second press, must add nothing to the list.
TEST_F(MouseTouchTest, APressMovesAndReleaseAreOneTouchAtTheViewPoint) {
    mouse.move({0, 0});  // no touch yet: nothing
    mouse.up({0, 0});
    mouse.down({200, 1536});
    EXPECT_TRUE(mouse.isDown());
    mouse.down({600, 600});  // a second press while one is down: ignored
    mouse.move({400, 1000});
    mouse.move({2048, 0});
    mouse.up({1024, 768});
    EXPECT_FALSE(mouse.isDown());
    mouse.move({10, 10});  // released: nothing
    const std::vector<Finger::Seen> expected = {
        {"began", {100, 0}}, {"moved", {200, 268}}, {"moved", {1024, 768}}, {"ended", {512, 384}}};
    EXPECT_EQ(finger.seen, expected);
}

TEST_F(MouseTouchTest, ATouchDownIsCancelledAndANewPressStartsAfresh) {
    mouse.cancel();  // none down: nothing
    mouse.down({100, 100});
    mouse.cancel();
    EXPECT_FALSE(mouse.isDown());
    mouse.up({100, 100});  // its release comes to nothing
    mouse.down({300, 300});
    // cancel() takes no point, so the handler gets the touch's last one: (100, 100) in pixels is
    // (50, 768 - 50) = (50, 718). The second "began" shows that a cancelled touch does not block
    // the next press.
    const std::vector<Finger::Seen> expected = {{"began", {50, 718}}, {"cancelled", {50, 718}}, {"began", {150, 618}}};
    EXPECT_EQ(finger.seen, expected);
}
