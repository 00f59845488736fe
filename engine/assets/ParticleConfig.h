// The description of a particle system as particle-design tools write it in a
// property list: emitter mode, duration, count, lifetime, motion, colours,
// sizes, rotation, blending and the picture (a file name, or the picture
// embedded in the file as base64 of a gzip-compressed PNG).
//
//   ParticleConfig config = loadParticleConfig("hint.plist");
//   Texture* picture = loadParticleTexture(config, "hint.plist");
#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Geometry.h"

namespace engine {

class PlistValue;
class Texture;

enum class EmitterMode { Gravity = 0, Radius = 1 };

struct ParticleColor {
    float r = 0, g = 0, b = 0, a = 0;
    constexpr bool operator==(const ParticleColor&) const = default;
};

struct ParticleConfig {
    // Values that mean "the same at the end as at the start".
    static constexpr float kSizeSameAsStart = -1;
    static constexpr float kRadiusSameAsStart = -1;

    // The most particles a system holds: a file asking for more gets this many
    // (design tools stay in the hundreds; millions would exhaust memory).
    static constexpr int kMaxParticles = 10000;

    EmitterMode emitterMode = EmitterMode::Gravity;
    float duration = -1;  // seconds of emission; negative: forever
    int maxParticles = 0;
    float lifespan = 0, lifespanVariance = 0;  // seconds
    float angle = 0, angleVariance = 0;        // degrees
    Vec2 sourcePositionVariance;

    // Gravity mode.
    float speed = 0, speedVariance = 0;
    Vec2 gravity;
    float radialAcceleration = 0, radialAccelVariance = 0;
    float tangentialAcceleration = 0, tangentialAccelVariance = 0;

    // Radius mode: particles circle the emitter from maxRadius towards minRadius.
    float maxRadius = 0, maxRadiusVariance = 0;
    float minRadius = 0, minRadiusVariance = 0;
    float rotatePerSecond = 0, rotatePerSecondVariance = 0;  // degrees

    ParticleColor startColor, startColorVariance, finishColor, finishColorVariance;
    float startSize = 0, startSizeVariance = 0, finishSize = 0, finishSizeVariance = 0;
    float rotationStart = 0, rotationStartVariance = 0, rotationEnd = 0, rotationEndVariance = 0;

    // GL blend factors (SRC_ALPHA, ONE_MINUS_SRC_ALPHA unless the file says otherwise).
    uint32_t blendSource = 0x0302, blendDestination = 0x0303;

    std::string textureFileName;
    std::string textureImageData;  // base64 text of a gzip-compressed PNG, as in the file

    // Particles per second: every particle's slot is refilled once per lifespan.
    float emissionRate() const { return lifespan > 0 ? static_cast<float>(maxParticles) / lifespan : 0; }

    // Reads the keys of a particle dictionary; missing keys keep the defaults above.
    static ParticleConfig fromPlist(const PlistValue& dictionary);
};

// The configuration of a resource particle file; a missing or malformed file is logged
// once by name and gives a system with no particles.
ParticleConfig loadParticleConfig(const std::string& fileName);

// The picture of a particle system: the file named by textureFileName (next to the
// particle file first, then at the resource root), else the embedded picture, cached
// under textureFileName (or the particle file's name). Null, logged once, when there
// is neither; an empty texture when the picture cannot be read.
Texture* loadParticleTexture(const ParticleConfig& config, const std::string& particleFileName);

}  // namespace engine
