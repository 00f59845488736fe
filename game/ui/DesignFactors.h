// The design factors: a design point (X, Y) is placed at (X * sx, Y * sy) and
// full-size art is scaled by (sx, sy); uniform scales use the mean. Read from
// the window size; under the fixed 1024 x 768 design resolution all are 1.
//
//   DesignFactors f = DesignFactors::current();
//   sprite->setScale(f.sx, f.sy);
#pragma once

#include "engine/runtime/Director.h"

struct DesignFactors {
    float sx = 1, sy = 1, mean = 1;

    static DesignFactors current() {
        engine::Size win = engine::Director::shared().getWinSize();
        DesignFactors f;
        f.sx = win.width / (win.width < win.height ? 768.0f : 1024.0f);
        f.sy = win.height / (win.width > win.height ? 768.0f : 1024.0f);
        f.mean = (f.sx + f.sy) / 2;
        return f;
    }
};
