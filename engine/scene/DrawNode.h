// Line segments with a radius, drawn in the node's space (the divider
// between a level's two pictures).
#pragma once

#include <vector>

#include "engine/scene/Node.h"

namespace engine {

class DrawNode : public Node {
public:
    static DrawNode* create() { return createWithInit<DrawNode>(); }
    void drawSegment(Vec2 from, Vec2 to, float radius, Color4F color);
    void clear() { segments_.clear(); }
    const std::vector<DrawSegment>& segments() const { return segments_; }
    void draw(DrawList& list, const AffineTransform& nodeToWorld) override;
    const char* typeName() const override { return "DrawNode"; }

private:
    std::vector<DrawSegment> segments_;
};

}  // namespace engine
