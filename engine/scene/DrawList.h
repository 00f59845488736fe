// What a traversal of the node tree hands the renderer: textured quads,
// line segments and the like in world (design-unit) coordinates, in drawing
// order. The scene graph fills it; engine/render turns it into GL calls; tests
// read it without any GL at all.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Geometry.h"

namespace engine {

class Texture;

struct Color4F {
    float r = 1, g = 1, b = 1, a = 1;
    constexpr bool operator==(const Color4F&) const = default;
};

// GL blend factors, kept as plain numbers so the scene layer needs no GL header.
struct BlendFunc {
    uint32_t src = 0x0302;  // SRC_ALPHA
    uint32_t dst = 0x0303;  // ONE_MINUS_SRC_ALPHA
    constexpr bool operator==(const BlendFunc&) const = default;
    static constexpr BlendFunc alphaBlend() { return {0x0302, 0x0303}; }
    static constexpr BlendFunc additive() { return {0x0302, 0x0001}; }
};

struct QuadVertex {
    Vec2 position;  // world, design units
    Vec2 uv;
};

// Corners in the order bottom-left, bottom-right, top-left, top-right.
struct DrawQuad {
    const Texture* texture = nullptr;  // null: a flat colour
    QuadVertex corners[4];
    Color4F color;
    BlendFunc blend;
};

struct DrawSegment {
    Vec2 from, to;
    float radius = 1;
    Color4F color;
};

struct DrawCommand {
    enum class Kind { Quad, Segment } kind = Kind::Quad;
    DrawQuad quad;
    DrawSegment segment;
};

class DrawList {
public:
    void addQuad(const DrawQuad& q) { commands_.push_back({DrawCommand::Kind::Quad, q, {}}); }
    void addSegment(const DrawSegment& s) { commands_.push_back({DrawCommand::Kind::Segment, {}, s}); }
    const std::vector<DrawCommand>& commands() const { return commands_; }
    void clear() { commands_.clear(); }

private:
    std::vector<DrawCommand> commands_;
};

}  // namespace engine
