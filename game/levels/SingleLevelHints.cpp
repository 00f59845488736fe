/*
 * Creates the two particle systems of a hint and moves them to their points; create must run
 * before place, which uses the pointers it stores.
 */
#include "levels/SingleLevelHints.h"

#include "engine/scene/Layer.h"
#include "engine/scene/ParticleSystem.h"
#include "ui/DesignFactors.h"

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

// A second call replaces only the pointers: earlier systems stay children of the level and keep
// their positions.
void HintParticles::create(Layer& level) {
    hintParticleLeft = addHintParticle(level);
    hintParticleRight = addHintParticle(level);
}

void HintParticles::place(Vec2 left, Vec2 right) {
    hintParticleLeft->setPosition(left);
    hintParticleRight->setPosition(right);
}

}  // namespace single_level
