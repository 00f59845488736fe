/*
 * Keeps segments in node space and adds transformed copies to the draw list, leaving the stored
 * ones unchanged.
 */
#include "engine/scene/DrawNode.h"

namespace engine {

void DrawNode::drawSegment(Vec2 from, Vec2 to, float radius, Color4F color) {
    segments_.push_back({from, to, radius, color});
}

void DrawNode::draw(DrawList& list, const AffineTransform& nodeToWorld) {
    // A radius takes one factor, so scales of 2 and 4 average to 3.
    float scale = (std::fabs(nodeToWorld.a) + std::fabs(nodeToWorld.d)) / 2;
    for (const DrawSegment& s : segments_) {
        DrawSegment w = s;
        w.from = nodeToWorld.apply(s.from);
        w.to = nodeToWorld.apply(s.to);
        w.radius = s.radius * scale;
        w.color.a *= opacity_ / 255.0f;
        list.addSegment(w);
    }
}

}  // namespace engine
