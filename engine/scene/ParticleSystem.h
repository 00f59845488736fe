// A node that runs a particle system made from a particle file. The node's
// position is the emitter: particles are born there and then keep to the
// world (moving the node later leaves the live ones where they are). Their
// motion and size are in the node's units, so the node's scale x / y scales
// them. The simulation is stepped every frame while the node is in the
// running scene; a finished system stays in the tree with no particles.
//
//   ParticleSystem* sparks = ParticleSystem::create("hint.plist");
//   sparks->setPosition(pair->getPosition());
//   sparks->setScale(0.5f * meanFactor);
//   layer->addChild(sparks, 100);
#pragma once

#include <string>

#include "engine/assets/ParticleConfig.h"
#include "engine/assets/Texture.h"
#include "engine/core/Ref.h"
#include "engine/scene/Node.h"
#include "engine/scene/ParticleSimulation.h"

namespace engine {

class ParticleSystem : public Node {
public:
    // A system from a resource particle file; a missing or malformed file gives one that
    // never emits (logged once by name). Never null.
    static ParticleSystem* create(const std::string& particleFile);
    // A system from a configuration and its picture (null: draws nothing).
    static ParticleSystem* createWithConfig(const ParticleConfig& config, Texture* texture);
    bool initWithFile(const std::string& particleFile);
    bool initWithConfig(const ParticleConfig& config, Texture* texture);

    // Ends emission; the live particles run out their lives.
    void stopSystem() { simulation_.stop(); }
    // Starts over from the beginning of the file's duration, with no particles.
    void resetSystem() { simulation_.reset(); }
    bool isActive() const { return simulation_.active(); }
    // Not emitting and no particle left.
    bool isFinished() const { return simulation_.finished(); }
    size_t getParticleCount() const { return simulation_.particles().size(); }
    // The particle file the system was made from (empty for one made from a configuration).
    const std::string& getFileName() const { return fileName_; }
    const Texture* getTexture() const { return texture_.get(); }
    const ParticleSimulation& simulation() const { return simulation_; }

    // Moves the emitter to the node's place in the world, then steps the particles.
    void update(float dt) override;
    // One textured quad per particle, in the world, with the file's blending.
    void draw(DrawList& list, const AffineTransform& nodeToWorld) override;
    const char* typeName() const override { return "ParticleSystem"; }

private:
    std::string fileName_;
    ParticleSimulation simulation_{ParticleConfig{}};
    RefPtr<Texture> texture_;
};

}  // namespace engine
