// The mouse as the one finger on the screen: a press begins a touch at the
// view point in pixels, motion while pressed moves it, the release ends it,
// each dispatched through the engine's touch dispatcher as a set of that one
// touch. Motion with no touch and a second press are ignored; a touch still
// down when the app goes to the background is cancelled.
//
//   MouseTouch mouse(Director::shared().touchDispatcher());
//   mouse.down({100, 200});  mouse.move({120, 200});  mouse.up({140, 200});
#pragma once

#include <memory>

#include "engine/input/Touch.h"
#include "engine/input/TouchDispatcher.h"

namespace desktop {

class MouseTouch {
public:
    explicit MouseTouch(engine::TouchDispatcher& dispatcher) : dispatcher_(dispatcher) {}

    void down(engine::Vec2 viewPoint);
    void move(engine::Vec2 viewPoint);
    void up(engine::Vec2 viewPoint);
    // Ends a touch that is down as cancelled; nothing when none is.
    void cancel();
    bool isDown() const { return finger_ != nullptr; }

private:
    void dispatch(engine::TouchPhase phase);

    engine::TouchDispatcher& dispatcher_;
    std::unique_ptr<engine::Touch> finger_;
};

}  // namespace desktop
