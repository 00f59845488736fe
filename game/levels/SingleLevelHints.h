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

namespace single_level {

class HintParticles {
public:
    // Two new systems, kept as the last hint's.
    void create(engine::Layer& level);
    // Puts the last hint's systems at layer points.
    void place(engine::Vec2 left, engine::Vec2 right);

    engine::ParticleSystem* hintParticleLeft = nullptr;
    engine::ParticleSystem* hintParticleRight = nullptr;
};

}  // namespace single_level
