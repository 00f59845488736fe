// The GL view as the engine sees it: its frame in pixels, and the design
// space the application hands in, stretched over the frame (x and y apart).
// Without a design size the window is the frame. Touches and full-window
// nodes read it; the director forwards its view calls here.
#pragma once

#include "engine/core/Geometry.h"

namespace engine {

class View {
public:
    static View& shared();

    void setFrameSize(Size frame) { frameSize_ = frame; }
    Size frameSize() const { return frameSize_; }
    void setDesignSize(Size design);
    // The window in design units.
    Size winSize() const { return designSet_ ? designSize_ : frameSize_; }
    // View pixels (origin top-left) to design units (origin bottom-left), and back.
    Vec2 convertToGL(Vec2 viewPoint) const;
    Vec2 convertToUI(Vec2 glPoint) const;

private:
    Size frameSize_{1024, 768};
    Size designSize_;
    bool designSet_ = false;
};

}  // namespace engine
