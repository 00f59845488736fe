// The design factors: a design point (X, Y) is placed at (X * sx, Y * sy) and
// full-size art is scaled by (sx, sy); uniform scales use their mean. Under
// the fixed 1024 x 768 design resolution all three are 1.
#pragma once

// Window width / (width < height ? 768 : 1024).
float designFactorX();
// Window height / (width > height ? 768 : 1024).
float designFactorY();
// (sx + sy) / 2.
float designFactorMean();
