// One finger on the screen. The host reports positions in view pixels (origin
// top-left); getLocation gives the point in design units with the origin at
// the bottom-left, the space every node converts from.
#pragma once

#include <vector>

#include "engine/core/Geometry.h"

namespace engine {

class Touch {
public:
    Touch(int id, Vec2 viewPoint) : id_(id), view_(viewPoint), previousView_(viewPoint), startView_(viewPoint) {}
    int getID() const { return id_; }
    Vec2 getLocationInView() const { return view_; }
    Vec2 getPreviousLocationInView() const { return previousView_; }
    Vec2 getStartLocationInView() const { return startView_; }
    // In design units, origin bottom-left.
    Vec2 getLocation() const;
    Vec2 getPreviousLocation() const;
    void moveTo(Vec2 viewPoint) {
        previousView_ = view_;
        view_ = viewPoint;
    }

private:
    int id_;
    Vec2 view_, previousView_, startView_;
};

// The touches of one event, in the order the host gave them.
using TouchSet = std::vector<Touch*>;

// Carries nothing today; handlers take it for the shape of the interface.
class Event {};

}  // namespace engine
