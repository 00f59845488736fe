// The particles of one emitter, stepped on the virtual clock: emission at
// maxParticles / lifespan per second for the configured duration, each
// particle's motion (gravity or radius mode), colour, size and rotation over
// its life. Random spreads come from the engine's internal source, so a run
// repeats exactly. A finished system keeps existing with no particles.
//
//   ParticleSimulation sim(loadParticleConfig("hint.plist"));
//   sim.setEmitterPosition(worldPoint);
//   sim.update(kTicksPerFrame);  // once per frame
#pragma once

#include <vector>

#include "engine/assets/ParticleConfig.h"
#include "engine/core/Geometry.h"
#include "engine/core/Random.h"
#include "engine/core/Ticks.h"

namespace engine {

struct Particle {
    Vec2 position;                    // from the emitter position at its emission
    Vec2 startPosition;               // the emitter position at its emission
    ParticleColor color, deltaColor;  // delta: per second
    float size = 0, deltaSize = 0;
    float rotation = 0, deltaRotation = 0;  // degrees
    Ticks timeToLive = 0;
    // Gravity mode.
    Vec2 direction;  // velocity, units per second
    float radialAccel = 0, tangentialAccel = 0;
    // Radius mode.
    float angle = 0, degreesPerSecond = 0;  // radians, radians per second
    float radius = 0, deltaRadius = 0;
};

class ParticleSimulation {
public:
    explicit ParticleSimulation(ParticleConfig config, RandomSource& random = RandomSource::internal());

    const ParticleConfig& config() const { return config_; }
    const std::vector<Particle>& particles() const { return particles_; }

    // One step: emit what is due, end emission once the duration has run, then move every
    // particle and remove those whose life ran out.
    void update(Ticks dt);
    // Ends emission; the live particles run out their lives.
    void stop();
    // Starts over: emission on, elapsed time 0, no particles.
    void reset();

    void setEmitterPosition(Vec2 p) { emitterPosition_ = p; }
    Vec2 emitterPosition() const { return emitterPosition_; }
    // Emitting.
    bool active() const { return active_; }
    // Not emitting and no particle left.
    bool finished() const { return !active_ && particles_.empty(); }
    Ticks elapsed() const { return elapsed_; }

private:
    void emit();
    void step(Particle& p, float dt) const;

    ParticleConfig config_;
    RandomSource* random_;
    std::vector<Particle> particles_;
    Vec2 emitterPosition_;
    bool active_ = true;
    Ticks elapsed_ = 0;
    Ticks lifeTicks_ = 0;  // the lifespan on the clock: the emission period times maxParticles
    Ticks durationTicks_ = -1;
    int64_t emitOwed_ = 0;  // emission due, in particle-ticks (one particle per lifeTicks_)
};

}  // namespace engine
