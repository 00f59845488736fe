// The shared, read-only data of a skeleton: bones in their setup pose, slots
// in drawing order, the region attachments of the default skin and the
// animations as key-frame timelines. Made by loadSkeletonData
// (SkeletonJson.h); many skeleton instances share one.
#pragma once

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/assets/SkeletonAtlas.h"

namespace engine {

struct SkeletonColor {
    float r = 1, g = 1, b = 1, a = 1;
    bool operator==(const SkeletonColor&) const = default;
};

struct BoneData {
    std::string name;
    int parent = -1;                                                       // index of an earlier bone, -1 for a root
    float x = 0, y = 0, rotation = 0, scaleX = 1, scaleY = 1, length = 0;  // rotation: degrees, counter-clockwise
};

struct SlotData {
    std::string name;
    int bone = 0;
    std::string attachment;  // shown in the setup pose; empty for none
    SkeletonColor color;
};

// A picture from the atlas placed on a bone: a rectangle of width x height
// centred at (x, y) in the bone's space, turned and scaled.
struct RegionAttachment {
    std::string name;        // the key slots and attachment timelines use
    std::string regionName;  // the atlas region
    int region = -1;         // index into the atlas regions, -1 when the atlas lacks it
    float x = 0, y = 0, rotation = 0, scaleX = 1, scaleY = 1, width = 0, height = 0;
};

// One key of a timeline: a time and up to two values. A stepped key holds
// its value until the next key; otherwise values run linearly to the next.
struct TimelineKey {
    float time = 0;
    float a = 0, b = 0;
    bool stepped = false;
};

struct BoneTimeline {
    enum class Kind { Rotate, Translate, Scale };
    int bone = 0;
    Kind kind = Kind::Rotate;
    // Rotations between keys take the shorter way round (keys written as "angle").
    bool shortestRotation = false;
    std::vector<TimelineKey> keys;  // sorted by time
};

struct AttachmentKey {
    float time = 0;
    std::string name;  // empty: no attachment
};

struct ColorKey {
    float time = 0;
    SkeletonColor color;
    bool stepped = false;
};

struct SlotTimeline {
    int slot = 0;
    std::vector<AttachmentKey> attachments;  // sorted by time
    std::vector<ColorKey> colors;            // sorted by time
};

struct SkeletonAnimation {
    std::string name;
    float duration = 0;  // seconds: the last key time of any timeline in the file
    std::vector<BoneTimeline> bones;
    std::vector<SlotTimeline> slots;
};

struct SkeletonData {
    float width = 0, height = 0;
    std::vector<BoneData> bones;
    std::vector<SlotData> slots;
    // The default skin, per slot: attachment name -> region attachment.
    std::vector<std::unordered_map<std::string, RegionAttachment>> skin;
    std::vector<SkeletonAnimation> animations;
    Atlas atlas;

    const SkeletonAnimation* findAnimation(std::string_view name) const;
    int findBone(std::string_view name) const;
    int findSlot(std::string_view name) const;
    // The slot's attachment of that name in the default skin, or null.
    const RegionAttachment* findAttachment(int slot, std::string_view name) const;
    bool empty() const { return bones.empty(); }
};

}  // namespace engine
