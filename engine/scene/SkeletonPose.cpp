/*
 * Samples animation timelines into local bone values and slot states, chains the bones into
 * skeleton space and builds the quads to draw. The work runs in a fixed order: apply changes local
 * values only, updateWorldTransforms derives the world transforms from them, and quads reads
 * those. Skipping the middle step leaves the quads at the earlier bone positions. The skeleton
 * data is shared and read-only, while bones_ and slots_ run parallel to its bone and slot lists.
 */
#include "engine/scene/SkeletonPose.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {
namespace {

// Index of the last key at or before t; -1 when t comes before every key.
template <class Key>
int keyAt(const std::vector<Key>& keys, double t) {
    // Needs keys sorted by rising time. With keys at 0, 0.5 and 1, t = 0.5 finds the key at 1 and
    // returns index 1; of several keys at one time the last wins.
    auto it = std::upper_bound(keys.begin(), keys.end(), t, [](double time, const Key& k) { return time < k.time; });
    return static_cast<int>(it - keys.begin()) - 1;
}

// Fraction of the way from key i to key i + 1 at t; 0 for a stepped or last key.
template <class Key>
float fractionAfter(const std::vector<Key>& keys, int i, double t, bool stepped) {
    // Expects i >= 0; callers deal with -1 first. A result above 0 therefore also tells them that
    // key i + 1 exists.
    if (stepped || static_cast<size_t>(i) + 1 >= keys.size()) return 0;
    double t0 = keys[static_cast<size_t>(i)].time, t1 = keys[static_cast<size_t>(i) + 1].time;
    // Two keys at the same time would divide by zero. Otherwise, keys at 0.5 and 1.0 give 0.5 at t
    // = 0.75.
    if (!(t1 > t0)) return 0;
    return static_cast<float>(std::clamp((t - t0) / (t1 - t0), 0.0, 1.0));
}

// Scales first, then rotates, then moves: with 90 degrees and sx = 2, the point (1, 0) lands at
// (0, 2) from the origin x, y.
AffineTransform localTransform(float x, float y, float degrees, float sx, float sy) {
    float rad = degrees * std::numbers::pi_v<float> / 180.0f;
    float c = std::cos(rad), s = std::sin(rad);
    return {c * sx, s * sx, -s * sy, c * sy, x, y};
}

// Keys are relative to the setup pose: rotation and translation are added, scale is multiplied.
// Before the first key the neutral 0 or 1 gives back the setup value.
void applyBone(const BoneTimeline& tl, const BoneData& setup, SkeletonBone& bone, double t) {
    int i = keyAt(tl.keys, t);
    float a, b;
    if (i < 0) {
        a = tl.kind == BoneTimeline::Kind::Scale ? 1.0f : 0.0f;
        b = a;
    } else {
        const TimelineKey& k = tl.keys[static_cast<size_t>(i)];
        float f = fractionAfter(tl.keys, i, t, k.stepped);
        a = k.a;
        b = k.b;
        if (f > 0) {
            const TimelineKey& n = tl.keys[static_cast<size_t>(i) + 1];
            float da = n.a - k.a;
            // Takes the short way round: from 350 to 10 the difference -340 becomes 20, so halfway
            // is 360 and not 180.
            if (tl.kind == BoneTimeline::Kind::Rotate && tl.shortestRotation) da = std::remainder(da, 360.0f);
            a += da * f;
            b += (n.b - k.b) * f;
        }
    }
    switch (tl.kind) {
        case BoneTimeline::Kind::Rotate: bone.rotation = setup.rotation + a; break;
        case BoneTimeline::Kind::Translate:
            bone.x = setup.x + a;
            bone.y = setup.y + b;
            break;
        case BoneTimeline::Kind::Scale:
            bone.scaleX = setup.scaleX * a;
            bone.scaleY = setup.scaleY * b;
            break;
    }
}

// An empty attachment or colour list leaves that part of the slot alone. Keys here replace the
// setup value instead of adding to it; attachments switch at their key, colours blend.
void applySlot(const SlotTimeline& tl, const SkeletonData& data, SkeletonSlot& slot, double t) {
    const SlotData& setup = data.slots[static_cast<size_t>(tl.slot)];
    if (!tl.attachments.empty()) {
        int i = keyAt(tl.attachments, t);
        const std::string& name = i < 0 ? setup.attachment : tl.attachments[static_cast<size_t>(i)].name;
        slot.attachment = data.findAttachment(tl.slot, name);
    }
    if (!tl.colors.empty()) {
        int i = keyAt(tl.colors, t);
        if (i < 0) {
            slot.color = setup.color;
        } else {
            const ColorKey& k = tl.colors[static_cast<size_t>(i)];
            float f = fractionAfter(tl.colors, i, t, k.stepped);
            SkeletonColor c = k.color;
            if (f > 0) {
                const SkeletonColor& n = tl.colors[static_cast<size_t>(i) + 1].color;
                c = {c.r + (n.r - c.r) * f, c.g + (n.g - c.g) * f, c.b + (n.b - c.b) * f, c.a + (n.a - c.a) * f};
            }
            slot.color = c;
        }
    }
}

}  // namespace

// The lists are sized from data_, not from the parameter, which has been moved from by then.
// Computing the world transforms here makes quads usable at once.
SkeletonPose::SkeletonPose(std::shared_ptr<const SkeletonData> data)
    : data_(std::move(data)), bones_(data_->bones.size()), slots_(data_->slots.size()) {
    setToSetupPose();
    updateWorldTransforms();
}

void SkeletonPose::setBonesToSetupPose() {
    for (size_t i = 0; i < bones_.size(); ++i) {
        const BoneData& b = data_->bones[i];
        bones_[i].x = b.x;
        bones_[i].y = b.y;
        bones_[i].rotation = b.rotation;
        bones_[i].scaleX = b.scaleX;
        bones_[i].scaleY = b.scaleY;
    }
}

void SkeletonPose::setSlotsToSetupPose() {
    for (size_t i = 0; i < slots_.size(); ++i) {
        const SlotData& s = data_->slots[i];
        slots_[i].attachment = data_->findAttachment(static_cast<int>(i), s.attachment);
        slots_[i].color = s.color;
    }
}

void SkeletonPose::apply(const SkeletonAnimation& animation, double time, bool loop) {
    double t = time;
    if (loop && animation.duration > 0) {
        // With a duration of 2, time 5 becomes 1 and -0.5 becomes 1.5, while exactly 2 wraps to 0.
        // A zero duration skips this, as fmod by zero gives NaN.
        t = std::fmod(time, static_cast<double>(animation.duration));
        if (t < 0) t += animation.duration;
    }
    for (const BoneTimeline& tl : animation.bones)
        applyBone(tl, data_->bones[static_cast<size_t>(tl.bone)], bones_[static_cast<size_t>(tl.bone)], t);
    for (const SlotTimeline& tl : animation.slots) applySlot(tl, *data_, slots_[static_cast<size_t>(tl.slot)], t);
}

void SkeletonPose::updateWorldTransforms() {
    for (size_t i = 0; i < bones_.size(); ++i) {
        SkeletonBone& b = bones_[i];
        AffineTransform local = localTransform(b.x, b.y, b.rotation, b.scaleX, b.scaleY);
        int parent = data_->bones[i].parent;
        // Relies on parents standing before their children in the bone list; a parent further on
        // would still hold its previous transform.
        b.world = parent < 0 ? local : bones_[static_cast<size_t>(parent)].world.after(local);
    }
}

std::vector<SkeletonQuad> SkeletonPose::quads() const {
    std::vector<SkeletonQuad> out;
    const Atlas& atlas = data_->atlas;
    for (size_t i = 0; i < slots_.size(); ++i) {
        const RegionAttachment* att = slots_[i].attachment;
        if (!att || att->region < 0) continue;
        const AtlasRegion& r = atlas.regions[static_cast<size_t>(att->region)];
        // The packed picture inside the attachment's rectangle: blank borders
        // that the packer stripped are put back through the offsets.
        float sx = r.originalWidth > 0 ? att->width / static_cast<float>(r.originalWidth) : 0.0f;
        float sy = r.originalHeight > 0 ? att->height / static_cast<float>(r.originalHeight) : 0.0f;
        // Example: width 100, original width 50, offset 5 and packed width 40 give sx = 2, x0 =
        // -50 + 10 = -40 and x1 = 40. An original size of 0 gives scale 0 and a flat quad.
        float x0 = -att->width / 2 + static_cast<float>(r.offsetX) * sx;
        float y0 = -att->height / 2 + static_cast<float>(r.offsetY) * sy;
        float x1 = x0 + static_cast<float>(r.width) * sx;
        float y1 = y0 + static_cast<float>(r.height) * sy;
        AffineTransform toSkeleton = bones_[static_cast<size_t>(data_->slots[i].bone)].world.after(
            localTransform(att->x, att->y, att->rotation, att->scaleX, att->scaleY));

        SkeletonQuad q;
        q.slot = static_cast<int>(i);
        q.page = r.page;
        q.pageFile = &atlas.pages[static_cast<size_t>(r.page)].file;
        q.color = slots_[i].color;
        const Vec2 local[4] = {{x0, y0}, {x1, y0}, {x0, y1}, {x1, y1}};
        for (int c = 0; c < 4; ++c) q.corners[c] = toSkeleton.apply(local[c]);
        // Page corners going round from bottom-left: BL, TL, TR, BR. A region
        // turned k quarter turns counter-clockwise on the page has its
        // picture's corner n at page corner n - k.
        const Vec2 page[4] = {{r.u, r.v2}, {r.u, r.v}, {r.u2, r.v}, {r.u2, r.v2}};
        const int roundIndex[4] = {0, 3, 1, 2};  // BL, BR, TL, TR in that round
        int k = r.degrees / 90;
        // For 90 degrees k is 1, so bottom-left takes page corner 3 (BR) and bottom-right takes 2
        // (TR). Adding 4 keeps the index from going negative.
        for (int c = 0; c < 4; ++c) q.uvs[c] = page[(roundIndex[c] - k + 4) % 4];
        out.push_back(q);
    }
    return out;
}

// The pointer goes to the live bone, so later pose changes show through it; bones_ is not resized
// after construction.
const SkeletonBone* SkeletonPose::findBone(std::string_view name) const {
    int i = data_->findBone(name);
    return i < 0 ? nullptr : &bones_[static_cast<size_t>(i)];
}

const SkeletonSlot* SkeletonPose::findSlot(std::string_view name) const {
    int i = data_->findSlot(name);
    return i < 0 ? nullptr : &slots_[static_cast<size_t>(i)];
}

}  // namespace engine
