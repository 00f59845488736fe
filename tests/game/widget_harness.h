// Helpers for driving widgets through the director in tests: frames of the
// engine's virtual clock, fingers that touch design points, and a picture
// loader that gives every picture a size.
#pragma once

#include <cstdint>

#include "engine/assets/PictureSource.h"
#include "engine/input/Touch.h"
#include "engine/runtime/Director.h"
#include "engine/scene/Layer.h"
#include "support/Frames.h"

namespace widget_test {

using testsupport::frames;
// One frame exactly `ms` milliseconds long.
inline void advanceMs(int64_t ms) { testsupport::frameOfMs(ms); }

// Every picture is 100 x 100, with a texture that nothing dereferences.
inline void installPictures() {
    static int dummy;
    engine::PictureSource::install([](const std::string&) {
        return engine::Picture{reinterpret_cast<const engine::Texture*>(&dummy), engine::Size(100, 100), {}};
    });
}

// Starts `scene` and runs its zero-delta first frame.
inline void start(engine::Scene* scene) {
    engine::Director::shared().runWithScene(scene);
    frames(1);
}

// One finger, moved in design points.
class Finger {
public:
    explicit Finger(int id = 0) : touch_(id, {0, 0}) {}
    void down(engine::Vec2 p) {
        touch_ = engine::Touch(touch_.getID(), engine::Director::shared().convertToUI(p));
        send(engine::TouchPhase::Began);
    }
    void move(engine::Vec2 p) {
        touch_.moveTo(engine::Director::shared().convertToUI(p));
        send(engine::TouchPhase::Moved);
    }
    void up(engine::Vec2 p) {
        touch_.moveTo(engine::Director::shared().convertToUI(p));
        send(engine::TouchPhase::Ended);
    }

private:
    void send(engine::TouchPhase phase) { engine::Director::shared().touchDispatcher().dispatch(phase, {&touch_}); }
    engine::Touch touch_;
};

}  // namespace widget_test
