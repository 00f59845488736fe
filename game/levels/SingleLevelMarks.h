// The found mark and the wrong mark of the level scenes: two sprites flashed
// at a point. In the single-level scenes (the default style) they are kept at
// scale 0 and shown for a while (the found mark for 0.25 s or 0.5 s, the
// wrong mark for 0.5 s); a form with another style parks them off the screen
// and fades them out from full opacity. Each flash stops the mark's previous
// one.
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

// How a form's marks wait and flash.
struct MarkStyle {
    engine::Vec2 waitAt;  // design point where both are made
    int z;
    bool wrongFirst;        // the wrong mark is made before the found one
    bool waitAtScaleZero;   // they wait at scale 0 (else at full size, off the screen)
    float fadeSeconds = 0;  // > 0: a flash fades out over this time instead of showing for a while
};

// The single-level scenes' marks.
inline constexpr MarkStyle kSingleLevelMarks{{901, 197}, 100, false, true};

class LevelMarks {
public:
    static constexpr float kWrongSeconds = 0.5f;

    explicit LevelMarks(const MarkStyle& style = kSingleLevelMarks) : style_(&style) {}

    // Both marks at the style's point, full size, at its z (then scale 0, if the style says so).
    void build(engine::Layer& level);
    // Shows the found mark at a layer point for `seconds` (or fades it out, by the style).
    void flashFound(engine::Vec2 at, float seconds);
    // Shows the wrong mark at a layer point for 0.5 s.
    void flashWrong(engine::Vec2 at);
    void hideFound();
    void hideWrong();

    engine::Sprite* foundMark = nullptr;
    engine::Sprite* wrongMark = nullptr;

private:
    void flash(engine::Sprite* mark, engine::Vec2 at, float seconds) const;

    const MarkStyle* style_;
};

}  // namespace single_level
