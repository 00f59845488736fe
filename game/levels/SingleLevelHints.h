// The hint particles of the single-level scenes: each hint adds two new
// "hint.plist" systems at z 100, one on each picture, at half the mean design
// factor. They are never removed; they show as long as their file lets them.
//
//   hints.create(*this);
//   hints.place(left, right);
#pragma once

#include "engine/core/Geometry.h"

namespace engine {
class Layer;
class ParticleSystem;
}  // namespace engine
class HintAnimation;

namespace single_level {

struct DifferencePair;

class HintParticles {
public:
    // Two new systems, kept as the last hint's.
    void create(engine::Layer& level);
    // Puts the last hint's systems at layer points.
    void place(engine::Vec2 left, engine::Vec2 right);
    // Puts them on a pair's hint points (its fixed ones, or its left tap sprite and 512 units right).
    void placeOn(const DifferencePair& pair);

    engine::ParticleSystem* hintParticleLeft = nullptr;
    engine::ParticleSystem* hintParticleRight = nullptr;
};

// The end of a hint's display time: the hint layer hides its two round markers.
void hideRoundHints(HintAnimation& hintLayer);

}  // namespace single_level
