/*
 * Simulates the particles of one emitter. update first emits what is due, then ages, moves or
 * removes the live particles. emit draws the random values and turns start and end values into
 * rates per second, so step only has to integrate them. Stopping ends emission while live
 * particles run out their time.
 */
#include "engine/scene/ParticleSimulation.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>

namespace engine {
namespace {

constexpr float kRadiansPerDegree = std::numbers::pi_v<float> / 180.0f;

float clampUnit(float v) { return std::clamp(v, 0.0f, 1.0f); }

// Channels are drawn in the order r, g, b, a; changing it changes what a repeatable random source
// produces. A base of 0.9 with variance 0.3 and a draw of 0.5 gives 1.05, clamped to 1.
ParticleColor spread(const ParticleColor& base, const ParticleColor& variance, RandomSource& random) {
    ParticleColor c;
    c.r = clampUnit(base.r + variance.r * random.nextSigned());
    c.g = clampUnit(base.g + variance.g * random.nextSigned());
    c.b = clampUnit(base.b + variance.b * random.nextSigned());
    c.a = clampUnit(base.a + variance.a * random.nextSigned());
    return c;
}

// Seconds from the file on the clock; past a year counts as a year (keeps the arithmetic in range).
Ticks nonNegativeTicks(double seconds) { return seconds > 0 ? ticksFromSeconds(std::min(seconds, 3.2e7)) : 0; }

}  // namespace

ParticleSimulation::ParticleSimulation(ParticleConfig config, RandomSource& random)
    : config_(std::move(config)), random_(&random) {
    lifeTicks_ = nonNegativeTicks(config_.lifespan);
    // Any negative duration becomes -1, which update treats as endless.
    durationTicks_ = config_.duration < 0 ? -1 : nonNegativeTicks(config_.duration);
}

void ParticleSimulation::update(Ticks dt) {
    if (dt < 0) dt = 0;
    if (active_) {
        const int64_t max = config_.maxParticles;
        // Credit is counted in ticks times maxParticles, and one particle costs lifeTicks_. With
        // max 10 and a life of 100 ticks, a step of 25 adds 250: two are emitted and 50 is carried
        // over, so no fraction is lost. A full system earns no credit.
        if (static_cast<int64_t>(particles_.size()) < max) {
            // More than a full set of particles is never due at once; the cap also keeps
            // a long step from overflowing.
            int64_t cap = 0, due = 0;
            if (__builtin_mul_overflow(lifeTicks_, max, &cap)) cap = INT64_MAX;
            if (__builtin_mul_overflow(dt, max, &due) || __builtin_add_overflow(emitOwed_, due, &emitOwed_) ||
                emitOwed_ > cap)
                emitOwed_ = cap;
        }
        // With a lifespan of 0 the subtraction takes nothing, and the size test alone ends the
        // loop.
        while (static_cast<int64_t>(particles_.size()) < max && emitOwed_ >= lifeTicks_) {
            emit();
            emitOwed_ -= lifeTicks_;
        }
        // Time is counted after emission, so the step that reaches the duration still emits.
        elapsed_ += dt;
        if (durationTicks_ >= 0 && elapsed_ >= durationTicks_) stop();
    }
    float seconds = static_cast<float>(secondsFromTicks(dt));
    // After a removal i stays put, because its slot now holds the former last particle, not yet
    // aged. Particles emitted in this update are aged by the full dt too.
    for (size_t i = 0; i < particles_.size();) {
        Particle& p = particles_[i];
        p.timeToLive -= dt;
        if (p.timeToLive > 0) {
            step(p, seconds);
            ++i;
        } else {
            // Swap-remove keeps a step linear; the order of a system's particles is not kept.
            p = particles_.back();
            particles_.pop_back();
        }
    }
}

void ParticleSimulation::stop() {
    active_ = false;
    emitOwed_ = 0;
}

void ParticleSimulation::reset() {
    active_ = true;
    elapsed_ = 0;
    emitOwed_ = 0;
    particles_.clear();
}

void ParticleSimulation::emit() {
    const ParticleConfig& c = config_;
    Particle p;
    // Variance can push the life below 0; it then becomes 0 ticks, and the rate below is 0 instead
    // of a division by zero.
    p.timeToLive = nonNegativeTicks(c.lifespan + c.lifespanVariance * random_->nextSigned());
    float life = static_cast<float>(secondsFromTicks(p.timeToLive));
    float perSecond = life > 0 ? 1.0f / life : 0.0f;

    p.position = {c.sourcePositionVariance.x * random_->nextSigned(),
                  c.sourcePositionVariance.y * random_->nextSigned()};
    p.startPosition = emitterPosition_;

    p.color = spread(c.startColor, c.startColorVariance, *random_);
    ParticleColor end = spread(c.finishColor, c.finishColorVariance, *random_);
    // Over a life of 2 seconds perSecond is 0.5, so red going from 0.2 to 1.0 changes by 0.4 a
    // second.
    p.deltaColor = {(end.r - p.color.r) * perSecond, (end.g - p.color.g) * perSecond, (end.b - p.color.b) * perSecond,
                    (end.a - p.color.a) * perSecond};

    p.size = std::max(0.0f, c.startSize + c.startSizeVariance * random_->nextSigned());
    // With the sentinel no end size is drawn, so the setting also shifts later random draws.
    if (c.finishSize != ParticleConfig::kSizeSameAsStart) {
        float endSize = std::max(0.0f, c.finishSize + c.finishSizeVariance * random_->nextSigned());
        p.deltaSize = (endSize - p.size) * perSecond;
    }

    p.rotation = c.rotationStart + c.rotationStartVariance * random_->nextSigned();
    float endRotation = c.rotationEnd + c.rotationEndVariance * random_->nextSigned();
    p.deltaRotation = (endRotation - p.rotation) * perSecond;

    float angle = (c.angle + c.angleVariance * random_->nextSigned()) * kRadiansPerDegree;
    if (c.emitterMode == EmitterMode::Gravity) {
        float speed = c.speed + c.speedVariance * random_->nextSigned();
        // This is a velocity in units per second, not a unit vector.
        p.direction = Vec2(std::cos(angle), std::sin(angle)) * speed;
        p.radialAccel = c.radialAcceleration + c.radialAccelVariance * random_->nextSigned();
        p.tangentialAccel = c.tangentialAcceleration + c.tangentialAccelVariance * random_->nextSigned();
    } else {
        p.radius = c.maxRadius + c.maxRadiusVariance * random_->nextSigned();
        if (c.minRadius != ParticleConfig::kRadiusSameAsStart) {
            float endRadius = c.minRadius + c.minRadiusVariance * random_->nextSigned();
            p.deltaRadius = (endRadius - p.radius) * perSecond;
        }
        p.angle = angle;
        // Held in radians per second, to match p.angle.
        p.degreesPerSecond = (c.rotatePerSecond + c.rotatePerSecondVariance * random_->nextSigned()) *
                             kRadiansPerDegree;
    }
    particles_.push_back(p);
}

void ParticleSimulation::step(Particle& p, float dt) const {
    if (config_.emitterMode == EmitterMode::Gravity) {
        Vec2 radial;
        float length = p.position.length();
        // A particle exactly at the origin has no outward direction, and 1 / length would divide
        // by zero.
        if (length > 0) radial = p.position * (1.0f / length);
        // The outward vector turned 90 degrees counterclockwise: (1, 0) becomes (0, 1).
        Vec2 tangential = Vec2(-radial.y, radial.x) * p.tangentialAccel;
        Vec2 acceleration = radial * p.radialAccel + tangential + config_.gravity;
        // Velocity is updated before position, so the move already includes this step's
        // acceleration.
        p.direction = p.direction + acceleration * dt;
        p.position = p.position + p.direction * dt;
    } else {
        p.angle += p.degreesPerSecond * dt;
        p.radius += p.deltaRadius * dt;
        // The position is rebuilt from angle and radius, replacing the offset set in emit. Angle 0
        // with radius 10 gives (-10, 0).
        p.position = {-std::cos(p.angle) * p.radius, -std::sin(p.angle) * p.radius};
    }
    p.color = {p.color.r + p.deltaColor.r * dt, p.color.g + p.deltaColor.g * dt, p.color.b + p.deltaColor.b * dt,
               p.color.a + p.deltaColor.a * dt};
    p.size = std::max(0.0f, p.size + p.deltaSize * dt);
    p.rotation += p.deltaRotation * dt;
}

}  // namespace engine
