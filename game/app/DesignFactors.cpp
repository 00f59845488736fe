/*
 * Measures the window against a 1024 x 768 design, or 768 x 1024 when it is taller than wide.
 */
#include "app/DesignFactors.h"

#include "engine/runtime/Director.h"

float designFactorX() {
    engine::Size win = engine::Director::shared().getWinSize();
    // A square window divides by 1024 on both axes.
    return win.width / (win.width < win.height ? 768.0f : 1024.0f);
}

float designFactorY() {
    engine::Size win = engine::Director::shared().getWinSize();
    return win.height / (win.width > win.height ? 768.0f : 1024.0f);
}

float designFactorMean() { return (designFactorX() + designFactorY()) / 2; }
