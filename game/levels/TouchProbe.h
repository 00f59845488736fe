// The touch probe of the table-driven level scenes: an invisible sprite moved
// to the tap point; a pair is met when the probe's box meets the box of its
// left or right sprite. The pairs are tested in order and the first one not
// yet found that the probe meets is the find.
//
//   int pair = probedPair(touchProbe, touchPoint, leftDiffSprites, rightDiffSprites, foundFlags);
#pragma once

#include <array>
#include <cstddef>

#include "engine/core/Geometry.h"
#include "engine/scene/Sprite.h"

namespace table_probe {

// The first pair not yet found (its flag 0) that the probe at `at` meets, or -1 for none.
// `beforeEach(i)` runs before pair i is tested.
template <size_t N, class BeforeEach>
int probedPair(engine::Sprite* probe, engine::Vec2 at, const std::array<engine::Sprite*, N>& left,
               const std::array<engine::Sprite*, N>& right, const std::array<int, N>& found, BeforeEach beforeEach) {
    for (size_t i = 0; i < N; ++i) {
        beforeEach(static_cast<int>(i));
        probe->setPosition(at);
        engine::Rect box = probe->boundingBox();
        bool hit = box.intersectsRect(left[i]->boundingBox()) || box.intersectsRect(right[i]->boundingBox());
        if (hit && found[i] == 0) return static_cast<int>(i);
    }
    return -1;
}

template <size_t N>
int probedPair(engine::Sprite* probe, engine::Vec2 at, const std::array<engine::Sprite*, N>& left,
               const std::array<engine::Sprite*, N>& right, const std::array<int, N>& found) {
    return probedPair(probe, at, left, right, found, [](int) {});
}

}  // namespace table_probe
