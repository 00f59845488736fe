// The scene objects of a single-level scene, built from the level's scene
// table: one row per object and picture, in creation order (which is the
// draw order among equal z). A row makes a sprite, a particle system or a
// skeleton character at a design point and keeps it under its object number
// and side; the level then reaches its objects by number.
//
//   const Placement kScene[] = {picture(kBackground, Side::Left, "bg.png", {256, 384}), ...};
//   objects.build(*this, kScene);
//   objects.sprite(kBackground, Side::Left)->...
#pragma once

#include <array>
#include <span>
#include <vector>

#include "engine/core/Geometry.h"
#include "levels/SingleLevelPairs.h"

namespace engine {
class Layer;
class Node;
class ParticleSystem;
class SkeletonNode;
class Sprite;
}  // namespace engine

namespace single_level {

enum class Kind { Picture, Particle, Skeleton };
// How a row is scaled: factor x (horizontal, vertical) design factor, factor x the mean
// design factor, or factor alone (the file's own size, a child in its parent's space).
enum class Fit { Full, Mean, Natural };
// The object's state once added: visible, invisible (it keeps its box), or at scale 0.
enum class Start { Shown, Hidden, ScaleZero };

struct Placement {
    int object;
    Side side;
    Kind kind;
    const char* file;  // a picture, a particle file, or a skeleton's ".json" (its atlas: the same name, ".atlas")
    engine::Vec2 at;   // design units (in the parent's own space when it has one)
    int z = 0;
    Start start = Start::Shown;
    Fit fit = Fit::Full;
    float factor = 1;
    const char* shows = nullptr;  // a picture the sprite shows instead, keeping its own size
    bool flipX = false;
    // Skeletons: drawn mirrored, first animation (looping or not), slots set to the setup pose after it.
    bool mirrored = false;
    const char* animation = nullptr;
    bool loop = true;
    bool slotsReset = false;
    int parent = -1;  // the object whose node of the same side holds this one; -1: the layer

    // Variations of a row, so a table reads one row per line.
    constexpr Placement hidden() const {
        Placement p = *this;
        p.start = Start::Hidden;
        return p;
    }
    constexpr Placement scaleZero() const {
        Placement p = *this;
        p.start = Start::ScaleZero;
        return p;
    }
    constexpr Placement atZ(int value) const {
        Placement p = *this;
        p.z = value;
        return p;
    }
    constexpr Placement full(float f) const {
        Placement p = *this;
        p.fit = Fit::Full;
        p.factor = f;
        return p;
    }
    constexpr Placement mean(float f) const {
        Placement p = *this;
        p.fit = Fit::Mean;
        p.factor = f;
        return p;
    }
    constexpr Placement natural(float f) const {
        Placement p = *this;
        p.fit = Fit::Natural;
        p.factor = f;
        return p;
    }
    constexpr Placement showing(const char* picture) const {
        Placement p = *this;
        p.shows = picture;
        return p;
    }
    constexpr Placement flipped() const {
        Placement p = *this;
        p.flipX = true;
        return p;
    }
    constexpr Placement mirror() const {
        Placement p = *this;
        p.mirrored = true;
        return p;
    }
    constexpr Placement playing(const char* name, bool looping) const {
        Placement p = *this;
        p.animation = name;
        p.loop = looping;
        return p;
    }
    constexpr Placement slotsToSetupPose() const {
        Placement p = *this;
        p.slotsReset = true;
        return p;
    }
    constexpr Placement in(int parentObject) const {
        Placement p = *this;
        p.parent = parentObject;
        return p;
    }
};

constexpr Placement picture(int object, Side side, const char* file, engine::Vec2 at) {
    return {object, side, Kind::Picture, file, at};
}
constexpr Placement particles(int object, Side side, const char* file, engine::Vec2 at) {
    return {object, side, Kind::Particle, file, at};
}
// A skeleton character at `factor` times the design factors.
constexpr Placement character(int object, Side side, const char* base, engine::Vec2 at, float factor) {
    return Placement{object, side, Kind::Skeleton, base, at}.full(factor);
}

// Every skeleton character plays at this time scale.
constexpr float kCharacterTimeScale = 0.8f;

// A difference pair as a level's table gives it: the object whose two copies are its tap areas,
// the object whose right copy the find reveals, and the pair's other settings.
struct PairRow {
    int tap;
    int reveal;
    DifferencePair with;
};

class SceneObjects {
public:
    explicit SceneObjects(int count) : nodes_(static_cast<size_t>(count)) {}

    // Makes the rows in order and adds each to the layer (or its parent object).
    void build(engine::Layer& level, std::span<const Placement> rows);

    engine::Node* node(int object, Side side) const { return nodes_[static_cast<size_t>(object)][index(side)]; }
    engine::Sprite* sprite(int object, Side side) const;
    engine::SkeletonNode* skeleton(int object, Side side) const;
    engine::ParticleSystem* particle(int object, Side side) const;

    // Pairs 1..10 from the level's rows, in test order.
    void setUpPairs(DifferencePairs& pairs, std::span<const PairRow, DifferencePairs::kCount> rows) const;

private:
    static size_t index(Side side) { return side == Side::Left ? 0 : 1; }
    engine::Node* make(const Placement& row) const;

    std::vector<std::array<engine::Node*, 2>> nodes_;
};

}  // namespace single_level
