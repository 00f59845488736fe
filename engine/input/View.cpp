/*
 * Scales points between frame pixels and design units, each axis with its own factor.
 */
#include "engine/input/View.h"

namespace engine {

void View::setDesignSize(Size design) {
    designSize_ = design;
    designSet_ = true;
}

Vec2 View::convertToGL(Vec2 viewPoint) const {
    Size win = winSize();
    float sx = frameSize_.width > 0 ? win.width / frameSize_.width : 1;
    float sy = frameSize_.height > 0 ? win.height / frameSize_.height : 1;
    // The flip comes before the scaling: with a 1024 x 768 frame and a 512 x 384 design, (100, 68)
    // becomes (50, 350).
    return {viewPoint.x * sx, (frameSize_.height - viewPoint.y) * sy};
}

Vec2 View::convertToUI(Vec2 glPoint) const {
    Size win = winSize();
    float sx = win.width > 0 ? frameSize_.width / win.width : 1;
    float sy = win.height > 0 ? frameSize_.height / win.height : 1;
    return {glPoint.x * sx, frameSize_.height - glPoint.y * sy};
}

}  // namespace engine
