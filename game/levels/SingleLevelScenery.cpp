/*
 * Turns a level's table into scene nodes and hands them out by object number and side. build makes
 * each row's node, places it under the layer or a parent, applies its start state and stores the
 * pointer. setUpPairs and the typed getters read those pointers, so build has to run first. The
 * node table keeps plain pointers beside the scene tree.
 */
#include "levels/SingleLevelScenery.h"

#include <string>

#include "engine/scene/Layer.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/scene/SkeletonNode.h"
#include "engine/scene/Sprite.h"
#include "ui/DesignFactors.h"

using namespace engine;

namespace single_level {

Node* SceneObjects::make(const Placement& row) const {
    DesignFactors f = DesignFactors::current();
    // With design factors 0.5 and 0.75 and a row factor of 1.2, Full scales by 0.6 and 0.9; Mean
    // uses one value for both axes, and Natural leaves 1.2.
    float sx = row.fit == Fit::Full ? f.sx : row.fit == Fit::Mean ? f.mean : 1;
    float sy = row.fit == Fit::Full ? f.sy : row.fit == Fit::Mean ? f.mean : 1;
    switch (row.kind) {
        case Kind::Picture: {
            Sprite* sprite = Sprite::create(row.file);
            if (row.shows) sprite->setTexture(row.shows);
            if (row.flipX) sprite->setFlipX(true);
            sprite->setScale(row.factor * sx, row.factor * sy);
            return sprite;
        }
        case Kind::Particle: {
            ParticleSystem* particle = ParticleSystem::create(row.file);
            if (row.fit != Fit::Natural || row.factor != 1) particle->setScale(row.factor * sx, row.factor * sy);
            return particle;
        }
        case Kind::Skeleton: {
            std::string json = row.file;
            // Cuts at the last dot, so "a.b.json" pairs with "a.b.atlas".
            std::string atlas = json.substr(0, json.rfind('.')) + ".atlas";
            SkeletonNode* character = SkeletonNode::create(json, atlas, 1.0f);
            character->setTimeScale(kCharacterTimeScale);
            if (row.animation) character->setAnimation(0, row.animation, row.loop);
            if (row.slotsReset) character->setSlotsToSetupPose();
            character->setScale((row.mirrored ? -1 : 1) * row.factor * sx, row.factor * sy);
            return character;
        }
    }
    return nullptr;
}

void SceneObjects::build(Layer& level, std::span<const Placement> rows) {
    DesignFactors f = DesignFactors::current();
    for (const Placement& row : rows) {
        Node* node = make(row);
        // A parent's row must come earlier in the table and have the same side, because its slot
        // is still null until that row is built.
        Node* parent = row.parent < 0 ? static_cast<Node*>(&level) : this->node(row.parent, row.side);
        if (row.parent < 0) node->setPosition(row.at.x * f.sx, row.at.y * f.sy);
        else node->setPosition(row.at);
        parent->addChild(node, row.z);
        if (row.start == Start::Hidden) node->setVisible(false);
        // Comes after make has scaled the node, so the row's fit and factor are lost here and
        // whoever reveals it must set a size again.
        if (row.start == Start::ScaleZero) node->setScale(0);
        // A second row with the same object and side takes over the slot; the earlier node stays
        // in the scene but can no longer be reached by number.
        nodes_[static_cast<size_t>(row.object)][index(row.side)] = node;
    }
}

void SceneObjects::setUpPairs(DifferencePairs& pairs, std::span<const PairRow, DifferencePairs::kCount> rows) const {
    for (int k = 1; k <= DifferencePairs::kCount; ++k) {
        const PairRow& row = rows[static_cast<size_t>(k - 1)];
        DifferencePair& pair = pairs.pair(k);
        // Copies the whole settings record, pointers included, so the three sprites have to be
        // filled in afterwards.
        pair = row.with;
        pair.leftTap = sprite(row.tap, Side::Left);
        pair.rightTap = sprite(row.tap, Side::Right);
        pair.reveal = sprite(row.reveal, Side::Right);
    }
}

// Gives null when the slot is empty or holds another kind of node, as do the two getters below.
Sprite* SceneObjects::sprite(int object, Side side) const { return dynamic_cast<Sprite*>(node(object, side)); }

SkeletonNode* SceneObjects::skeleton(int object, Side side) const {
    return dynamic_cast<SkeletonNode*>(node(object, side));
}

ParticleSystem* SceneObjects::particle(int object, Side side) const {
    return dynamic_cast<ParticleSystem*>(node(object, side));
}

}  // namespace single_level
