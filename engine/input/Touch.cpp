/*
 * Converts a touch's view positions to design units through the shared View on each call, so the
 * result follows the View's current mapping.
 */
#include "engine/input/Touch.h"

#include "engine/input/View.h"

namespace engine {

Vec2 Touch::getLocation() const { return View::shared().convertToGL(view_); }
Vec2 Touch::getPreviousLocation() const { return View::shared().convertToGL(previousView_); }

}  // namespace engine
