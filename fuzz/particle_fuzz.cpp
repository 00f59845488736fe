// Feeds arbitrary bytes to the particle-file path: the property list read as
// a particle configuration, its picture (the embedded base64 gzip PNG
// included) looked up, a particle system made of both, then a few simulated
// frames, short and long, each drawn into a draw list.
#include <cstddef>
#include <cstdint>

#include "engine/assets/ParticleConfig.h"
#include "engine/assets/PropertyList.h"
#include "engine/assets/TextureCache.h"
#include "engine/core/Ref.h"
#include "engine/scene/DrawList.h"
#include "engine/scene/ParticleSystem.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::optional<engine::PlistValue> value = engine::parsePropertyList(data, size);
    if (!value || !value->isDictionary()) return 0;
    engine::ParticleConfig config = engine::ParticleConfig::fromPlist(*value);
    engine::Texture* texture = engine::loadParticleTexture(config, "fuzz.plist");
    if (engine::ParticleSystem* system = engine::ParticleSystem::createWithConfig(config, texture)) {
        system->setPosition({512, 384});
        for (float dt : {1.0f / 60, 1.0f / 60, 0.5f, 1.0f / 60, 3.0f, 1.0f / 60}) {
            system->update(dt);
            engine::DrawList list;
            system->visit(list, engine::AffineTransform::identity());
        }
    }
    engine::AutoreleasePool::shared().drain();
    engine::TextureCache::shared().removeAllTextures();
    return 0;
}
