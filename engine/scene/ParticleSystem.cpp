#include "engine/scene/ParticleSystem.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {

ParticleSystem* ParticleSystem::create(const std::string& particleFile) {
    return createWithInit<ParticleSystem>(&ParticleSystem::initWithFile, particleFile);
}

ParticleSystem* ParticleSystem::createWithConfig(const ParticleConfig& config, Texture* texture) {
    return createWithInit<ParticleSystem>(&ParticleSystem::initWithConfig, config, texture);
}

bool ParticleSystem::initWithFile(const std::string& particleFile) {
    ParticleConfig config = loadParticleConfig(particleFile);
    // A system that never emits (a missing file among them) needs no picture.
    Texture* texture = config.maxParticles > 0 ? loadParticleTexture(config, particleFile) : nullptr;
    if (!initWithConfig(config, texture)) return false;
    fileName_ = particleFile;
    return true;
}

bool ParticleSystem::initWithConfig(const ParticleConfig& config, Texture* texture) {
    simulation_ = ParticleSimulation(config);
    texture_ = RefPtr<Texture>(texture);
    scheduleUpdate();  // held until the node enters the running scene
    return true;
}

void ParticleSystem::update(float dt) {
    simulation_.setEmitterPosition(nodeToWorldTransform().apply({0, 0}));
    simulation_.update(ticksFromSeconds(dt));
}

void ParticleSystem::draw(DrawList& list, const AffineTransform& nodeToWorld) {
    if (!texture_ || texture_->empty()) return;
    const ParticleConfig& config = simulation_.config();
    // The node's scale and rotation, without its translation: particles keep their birth place.
    AffineTransform linear = nodeToWorld;
    linear.tx = linear.ty = 0;
    DrawQuad q;
    q.texture = texture_.get();
    q.blend = {config.blendSource, config.blendDestination};
    // Texture rows run top to bottom; v = 0 is the top of the picture.
    const Vec2 uvs[4] = {{0, 1}, {1, 1}, {0, 0}, {1, 0}};
    const Vec2 unit[4] = {{-0.5f, -0.5f}, {0.5f, -0.5f}, {-0.5f, 0.5f}, {0.5f, 0.5f}};
    for (const Particle& p : simulation_.particles()) {
        if (p.size <= 0) continue;
        Vec2 center = p.startPosition + linear.apply(p.position);
        // Rotation is clockwise in degrees, as for nodes.
        float radians = -p.rotation * std::numbers::pi_v<float> / 180.0f;
        float c = std::cos(radians) * p.size, s = std::sin(radians) * p.size;
        for (int i = 0; i < 4; ++i) {
            Vec2 local(unit[i].x * c - unit[i].y * s, unit[i].x * s + unit[i].y * c);
            q.corners[i] = {center + linear.apply(local), uvs[i]};
        }
        q.color = {std::clamp(p.color.r, 0.0f, 1.0f), std::clamp(p.color.g, 0.0f, 1.0f),
                   std::clamp(p.color.b, 0.0f, 1.0f), std::clamp(p.color.a, 0.0f, 1.0f)};
        list.addQuad(q);
    }
}

}  // namespace engine
