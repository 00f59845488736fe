/*
 * Converts the stored view points to design units through the Director on each call.
 */
#include "engine/runtime/Touch.h"

#include "engine/runtime/Director.h"

namespace engine {

Vec2 Touch::getLocation() const { return Director::shared().convertToGL(view_); }
Vec2 Touch::getPreviousLocation() const { return Director::shared().convertToGL(previousView_); }

}  // namespace engine
