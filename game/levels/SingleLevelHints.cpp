/*
 * Adds two new particle systems to the level for each hint, then moves them to the hint's points.
 * create must run before place or placeOn, because both write through the two pointers that create
 * fills.
 */
#include "levels/SingleLevelHints.h"

#include "engine/scene/Layer.h"
#include "engine/scene/ParticleSystem.h"
#include "levels/SingleLevelPairs.h"
#include "ui/DesignFactors.h"
#include "ui/HintAnimation.h"

using namespace engine;

namespace single_level {
namespace {

constexpr int kHintZ = 100;

ParticleSystem* addHintParticle(Layer& level) {
    ParticleSystem* particle = ParticleSystem::create("hint.plist");
    level.addChild(particle, kHintZ);
    particle->setScale(0.5f * DesignFactors::current().mean);
    return particle;
}

}  // namespace

void HintParticles::create(Layer& level) {
    // The earlier pair stays a child of the level; from here on the pointers reach only the newest
    // one.
    hintParticleLeft = addHintParticle(level);
    hintParticleRight = addHintParticle(level);
}

void HintParticles::place(Vec2 left, Vec2 right) {
    hintParticleLeft->setPosition(left);
    hintParticleRight->setPosition(right);
}

void HintParticles::placeOn(const DifferencePair& pair) {
    auto [left, right] = hintPoints(pair);
    place(left, right);
}

void hideRoundHints(HintAnimation& hintLayer) {
    hintLayer.HideRoundHint();
    hintLayer.HideRoundHint2();
}

}  // namespace single_level
