/*
 * Finds parts of a loaded skeleton by name, scanning the lists in order so that the first match
 * wins; attachments are hashed per slot instead.
 */
#include "engine/assets/SkeletonData.h"

namespace engine {

const SkeletonAnimation* SkeletonData::findAnimation(std::string_view name) const {
    for (const SkeletonAnimation& a : animations)
        if (a.name == name) return &a;
    return nullptr;
}

int SkeletonData::findBone(std::string_view name) const {
    for (size_t i = 0; i < bones.size(); ++i)
        if (bones[i].name == name) return static_cast<int>(i);
    return -1;
}

int SkeletonData::findSlot(std::string_view name) const {
    for (size_t i = 0; i < slots.size(); ++i)
        if (slots[i].name == name) return static_cast<int>(i);
    return -1;
}

const RegionAttachment* SkeletonData::findAttachment(int slot, std::string_view name) const {
    // An empty name means that the slot shows nothing. The range check also covers data whose skin
    // was never sized, such as a default-made SkeletonData.
    if (slot < 0 || static_cast<size_t>(slot) >= skin.size() || name.empty()) return nullptr;
    auto it = skin[static_cast<size_t>(slot)].find(std::string(name));
    return it == skin[static_cast<size_t>(slot)].end() ? nullptr : &it->second;
}

}  // namespace engine
