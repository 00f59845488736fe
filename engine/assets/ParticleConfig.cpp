/*
 * Turns a particle property list into a ParticleConfig and finds the texture that belongs to it.
 * loadParticleConfig reads the dictionary and fromPlist copies it key by key through small helpers
 * that swap bad numbers for defaults. loadParticleTexture then looks for a picture file and falls
 * back to the text embedded in the config, which passes through base64, inflate and PNG decoding.
 * Both steps need the same particle file name, because the second derives the search folder and,
 * at times, the cache key from it.
 */
#include "engine/assets/ParticleConfig.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

#include "engine/assets/Base64.h"
#include "engine/assets/Image.h"
#include "engine/assets/Inflate.h"
#include "engine/assets/PropertyList.h"
#include "engine/assets/TextureCache.h"
#include "engine/core/FileUtils.h"
#include "engine/core/Log.h"

namespace engine {
namespace {

// A finite number from the file, else the default (a NaN would poison the whole system).
float number(const PlistValue& d, std::string_view key, float fallback) {
    // The text "nan" or "inf" parses as a real, so such a value can get this far. The fallback
    // itself is returned unchecked.
    float v = d.getFloat(key, fallback);
    return std::isfinite(v) ? v : fallback;
}

// The prefix "startColor" reads startColorRed, startColorGreen and so on. A missing channel is 0,
// alpha included.
ParticleColor color(const PlistValue& d, const std::string& prefix) {
    return {number(d, prefix + "Red", 0), number(d, prefix + "Green", 0), number(d, prefix + "Blue", 0),
            number(d, prefix + "Alpha", 0)};
}

// Keeps the slash so that a name can be appended directly: "fx/hint.plist" gives "fx/", and
// "hint.plist" gives an empty string.
std::string folderOf(const std::string& fileName) {
    size_t slash = fileName.rfind('/');
    return slash == std::string::npos ? std::string() : fileName.substr(0, slash + 1);
}

// Each stage feeds the next and a failure in one ends the chain. inflateGzip runs with its default
// limit of 64 MiB, which bounds how far a short text can expand.
std::optional<Image> decodeEmbedded(const std::string& base64) {
    std::optional<std::vector<uint8_t>> packed = decodeBase64(base64);
    if (!packed) return std::nullopt;
    std::optional<std::vector<uint8_t>> png = inflateGzip(packed->data(), packed->size());
    if (!png) return std::nullopt;
    return decodePng(png->data(), png->size());
}

}  // namespace

ParticleConfig ParticleConfig::fromPlist(const PlistValue& d) {
    ParticleConfig c;
    // Any value other than 1 selects Gravity, unknown numbers included.
    c.emitterMode = d.getInt("emitterType", 0) == 1 ? EmitterMode::Radius : EmitterMode::Gravity;
    c.duration = number(d, "duration", -1);
    // Together with the cap below this keeps the count within 0 to kMaxParticles: -5 becomes 0 and
    // 50000 becomes 10000.
    c.maxParticles = std::max(0, d.getInt("maxParticles", 0));
    if (c.maxParticles > kMaxParticles) {
        log("Particle file asks for %d particles; %d are made", c.maxParticles, kMaxParticles);
        c.maxParticles = kMaxParticles;
    }
    // A negative lifespan becomes 0, for which emissionRate returns 0 instead of dividing. With
    // 100 particles and a lifespan of 2 the rate is 50 per second.
    c.lifespan = std::max(0.0f, number(d, "particleLifespan", 0));
    c.lifespanVariance = number(d, "particleLifespanVariance", 0);
    c.angle = number(d, "angle", 0);
    c.angleVariance = number(d, "angleVariance", 0);
    c.sourcePositionVariance = {number(d, "sourcePositionVariancex", 0), number(d, "sourcePositionVariancey", 0)};

    c.speed = number(d, "speed", 0);
    c.speedVariance = number(d, "speedVariance", 0);
    c.gravity = {number(d, "gravityx", 0), number(d, "gravityy", 0)};
    c.radialAcceleration = number(d, "radialAcceleration", 0);
    // Two spellings of the key are accepted. The longer one is only the default for the shorter,
    // so the shorter wins when both are present.
    c.radialAccelVariance = number(d, "radialAccelVariance", number(d, "radialAccelerationVariance", 0));
    c.tangentialAcceleration = number(d, "tangentialAcceleration", 0);
    c.tangentialAccelVariance = number(d, "tangentialAccelVariance", number(d, "tangentialAccelerationVariance", 0));

    c.maxRadius = number(d, "maxRadius", 0);
    c.maxRadiusVariance = number(d, "maxRadiusVariance", 0);
    c.minRadius = number(d, "minRadius", 0);
    c.minRadiusVariance = number(d, "minRadiusVariance", 0);
    c.rotatePerSecond = number(d, "rotatePerSecond", 0);
    c.rotatePerSecondVariance = number(d, "rotatePerSecondVariance", 0);

    c.startColor = color(d, "startColor");
    c.startColorVariance = color(d, "startColorVariance");
    c.finishColor = color(d, "finishColor");
    c.finishColorVariance = color(d, "finishColorVariance");
    c.startSize = number(d, "startParticleSize", 0);
    c.startSizeVariance = number(d, "startParticleSizeVariance", 0);
    // Not clamped, so a -1 in the file arrives as kSizeSameAsStart.
    c.finishSize = number(d, "finishParticleSize", 0);
    c.finishSizeVariance = number(d, "finishParticleSizeVariance", 0);
    c.rotationStart = number(d, "rotationStart", 0);
    c.rotationStartVariance = number(d, "rotationStartVariance", 0);
    c.rotationEnd = number(d, "rotationEnd", 0);
    c.rotationEndVariance = number(d, "rotationEndVariance", 0);

    c.blendSource = static_cast<uint32_t>(d.getInt("blendFuncSource", 0x0302));
    c.blendDestination = static_cast<uint32_t>(d.getInt("blendFuncDestination", 0x0303));
    c.textureFileName = d.getString("textureFileName");
    c.textureImageData = d.getString("textureImageData");
    return c;
}

ParticleConfig loadParticleConfig(const std::string& fileName) {
    return ParticleConfig::fromPlist(loadPropertyList(fileName));
}

Texture* loadParticleTexture(const ParticleConfig& config, const std::string& particleFileName) {
    TextureCache& cache = TextureCache::shared();
    const std::string& name = config.textureFileName;
    if (!name.empty()) {
        std::string sibling = folderOf(particleFileName) + name;
        // For a particle file at the root both names are equal, and the test leaves the single
        // lookup to the next line.
        if (sibling != name && FileUtils::resourceExists(sibling)) return cache.addImage(sibling);
        if (FileUtils::resourceExists(name)) return cache.addImage(name);
    }
    if (config.textureImageData.empty()) {
        if (!name.empty()) return cache.addImage(name);  // logs the missing picture
        logOnce("Particle file \"" + particleFileName + "\" names no picture");
        return nullptr;
    }
    std::string key = name.empty() ? particleFileName : name;
    // Looking in the cache first spares repeated calls the whole decoding chain.
    if (Texture* cached = cache.textureForKey(key)) return cached;
    std::optional<Image> image = decodeEmbedded(config.textureImageData);
    if (!image) {
        logOnce("Unreadable embedded picture in \"" + particleFileName + "\"");
        // A zero-size image is registered here, so the result differs from the null given when no
        // picture is named.
        return cache.addImage(key, Image{});
    }
    return cache.addImage(key, std::move(*image));
}

}  // namespace engine
