// Feeds arbitrary bytes to the property-list reader and walks whatever it
// returns through the typed getters, as the particle and string-table code do.
#include <cstddef>
#include <cstdint>

#include "engine/assets/ParticleConfig.h"
#include "engine/assets/PropertyList.h"

namespace {

size_t walk(const engine::PlistValue& v, int depth) {
    size_t n = 1;
    n += v.asString().size() + v.asData().size();
    n += static_cast<size_t>(v.asInteger() & 1) + (v.asBool() ? 1 : 0) + (v.asReal() > 0 ? 1 : 0);
    if (depth > 300) return n;
    for (const auto& [key, value] : v.entries()) n += key.size() + walk(value, depth + 1);
    for (const auto& item : v.items()) n += walk(item, depth + 1);
    return n;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::optional<engine::PlistValue> value = engine::parsePropertyList(data, size);
    if (!value) return 0;
    volatile size_t sink = walk(*value, 0);
    (void)sink;
    if (value->isDictionary()) {
        engine::ParticleConfig config = engine::ParticleConfig::fromPlist(*value);
        sink = static_cast<size_t>(config.maxParticles) + config.textureFileName.size();
    }
    return 0;
}
