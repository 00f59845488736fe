// The found mark and the wrong mark of the single-level scenes: two sprites
// kept at scale 0 and flashed at a point (the found mark for 0.25 s or 0.5 s,
// the wrong mark for 0.5 s). Each flash stops the mark's previous one.
//
//   marks.build(*this);
//   marks.flashFound(sprite->getPosition(), 0.25f);
#pragma once

#include "engine/core/Geometry.h"

namespace engine {
class Layer;
class Sprite;
}  // namespace engine

namespace single_level {

class LevelMarks {
public:
    static constexpr float kWrongSeconds = 0.5f;

    // Both marks at a design point, full size, z 100, then scale 0.
    void build(engine::Layer& level, engine::Vec2 at = {901, 197});
    // Shows the found mark at a layer point for `seconds`.
    void flashFound(engine::Vec2 at, float seconds);
    // Shows the wrong mark at a layer point for 0.5 s.
    void flashWrong(engine::Vec2 at);
    void hideFound();
    void hideWrong();

    engine::Sprite* foundMark = nullptr;
    engine::Sprite* wrongMark = nullptr;
};

}  // namespace single_level
