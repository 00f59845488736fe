/*
 * Turns skeleton JSON into SkeletonData. loadSkeletonData parses the text and hands the tree to a
 * Loader, which reads bones, slots, the default skin and the animations in that order, because
 * later steps turn names into indices of what the earlier ones stored. The small readers at the
 * top fetch typed values and throw Malformed on a wrong type; loadSkeletonData catches that, logs
 * it and returns data with nothing but the atlas in it. Slots or bones that a skin or animation
 * names but the skeleton lacks are logged and skipped instead.
 */
#include "engine/assets/SkeletonJson.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <stdexcept>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"

namespace engine {
namespace {

using Json = nlohmann::json;

// A value of the wrong type or out of range; the whole file is refused.
struct Malformed : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// A missing key gives the fallback, but an explicit null is refused as not a number, unlike in
// text().
float number(const Json& object, const char* key, float fallback) {
    auto it = object.find(key);
    if (it == object.end()) return fallback;
    if (!it->is_number()) throw Malformed(std::string("\"") + key + "\" is not a number");
    double v = it->get<double>();
    // Tested as a double, before narrowing: 1e39 fits a double but not a float. The negated <=
    // also refuses a NaN.
    if (!(std::fabs(v) <= FLT_MAX)) throw Malformed(std::string("\"") + key + "\" is out of range");
    return static_cast<float>(v);
}

std::string text(const Json& object, const char* key, const std::string& fallback) {
    auto it = object.find(key);
    if (it == object.end() || it->is_null()) return fallback;
    if (!it->is_string()) throw Malformed(std::string("\"") + key + "\" is not a string");
    return it->get<std::string>();
}

// Gives a reference into the tree, or to one shared null value when the key is missing or null, so
// callers test is_null() before they read on. The root must outlive the reference.
const Json& member(const Json& object, const char* key, Json::value_t type) {
    static const Json none;
    auto it = object.find(key);
    if (it == object.end() || it->is_null()) return none;
    if (it->type() != type) throw Malformed(std::string("\"") + key + "\" has the wrong type");
    return *it;
}

const Json& requireObject(const Json& j, const std::string& what) {
    if (!j.is_object()) throw Malformed(what + " is not an object");
    return j;
}

// "RRGGBBAA" (or "RRGGBB", opaque).
SkeletonColor parseColor(const std::string& hex) {
    // With the length settled here, the digit loop below stays inside the string.
    if (hex.size() != 8 && hex.size() != 6) throw Malformed("colour \"" + hex + "\" is not RRGGBBAA");
    // With six digits the loop fills three channels and alpha keeps this 1.
    float c[4] = {1, 1, 1, 1};
    for (size_t i = 0; i < hex.size() / 2; ++i) {
        int v = 0;
        for (size_t k = 0; k < 2; ++k) {
            char ch = hex[i * 2 + k];
            int d = ch >= '0' && ch <= '9'   ? ch - '0'
                    : ch >= 'a' && ch <= 'f' ? ch - 'a' + 10
                    : ch >= 'A' && ch <= 'F' ? ch - 'A' + 10
                                             : -1;
            if (d < 0) throw Malformed("colour \"" + hex + "\" is not RRGGBBAA");
            v = v * 16 + d;
        }
        // "80" gives 8 * 16 + 0 = 128, about 0.502; "FF" gives exactly 1.
        c[i] = static_cast<float>(v) / 255.0f;
    }
    return {c[0], c[1], c[2], c[3]};
}

// Any other curve, such as an array of bezier numbers, counts as not stepped and so as linear.
bool isStepped(const Json& key) {
    auto it = key.find("curve");
    return it != key.end() && it->is_string() && *it == "stepped";
}

// The latest "time" of any key anywhere in an animation, timelines this
// reader does not apply (events, draw order, deforms) included: they set
// how long the animation plays.
float lastKeyTime(const Json& j, int depth) {
    float last = 0;
    // Bounds the recursion on deeply nested input. The animation body is depth 0 and the keys of a
    // bone timeline lie at depth 4, well inside the limit.
    if (depth > 16) return last;
    if (j.is_object()) {
        auto t = j.find("time");
        // A "time" that is not a number is passed over, not refused: this walk also meets objects
        // keyed by name, where a bone or slot may be called "time".
        if (t != j.end() && t->is_number()) last = number(j, "time", 0);
        for (const Json& child : j) last = std::max(last, lastKeyTime(child, depth + 1));
    } else if (j.is_array()) {
        for (const Json& child : j) last = std::max(last, lastKeyTime(child, depth + 1));
    }
    return last;
}

// Checks all keys before the first is used and returns the same array, so callers can loop over
// the call itself.
const Json& keysOf(const Json& timeline, const std::string& what) {
    if (!timeline.is_array()) throw Malformed(what + " is not an array of keys");
    for (const Json& key : timeline) requireObject(key, what + " key");
    return timeline;
}

// Holds what the reading steps share: the scale and the name for messages. Results go straight
// into the SkeletonData passed in, so an exception leaves that half filled and the caller must
// discard it.
class Loader {
public:
    Loader(float scale, std::string_view source) : scale_(scale), source_(source) {}

    void load(const Json& root, SkeletonData& out) {
        requireObject(root, "the file");
        const Json& skeleton = member(root, "skeleton", Json::value_t::object);
        if (!skeleton.is_null()) {
            out.width = number(skeleton, "width", 0) * scale_;
            out.height = number(skeleton, "height", 0) * scale_;
        }
        readBones(member(root, "bones", Json::value_t::array), out);
        readSlots(member(root, "slots", Json::value_t::array), out);
        // One map per slot, even for slots without attachments, so a slot index is also an index
        // into skin. This has to come after readSlots and before readSkins, which indexes without
        // a bounds check.
        out.skin.resize(out.slots.size());
        readSkins(root, out);
        const Json& animations = member(root, "animations", Json::value_t::object);
        if (!animations.is_null())
            for (auto& [name, body] : animations.items()) readAnimation(name, body, out);
    }

private:
    void readBones(const Json& bones, SkeletonData& out) {
        // At least one bone is required, which lets SkeletonData::empty() tell a failed load from
        // a good one.
        if (bones.is_null() || bones.empty()) throw Malformed("no bones");
        for (const Json& b : bones) {
            requireObject(b, "a bone");
            BoneData bone;
            bone.name = text(b, "name", "");
            if (bone.name.empty()) throw Malformed("a bone has no name");
            std::string parent = text(b, "parent", "");
            if (!parent.empty()) {
                // out.bones holds just the bones read so far, so a parent listed only further down
                // is refused. Parent indices are therefore smaller than the child's, and one
                // forward pass over the bones meets parents first.
                bone.parent = out.findBone(parent);
                if (bone.parent < 0) throw Malformed("bone \"" + bone.name + "\" has an unknown parent");
            }
            // Positions and lengths take the skeleton scale; angles and scale factors do not. At
            // scale 0.5 a bone at x 120 with rotation 30 lands at x 60, still turned by 30.
            bone.x = number(b, "x", 0) * scale_;
            bone.y = number(b, "y", 0) * scale_;
            bone.rotation = number(b, "rotation", 0);
            bone.scaleX = number(b, "scaleX", 1);
            bone.scaleY = number(b, "scaleY", 1);
            bone.length = number(b, "length", 0) * scale_;
            out.bones.push_back(std::move(bone));
        }
    }

    void readSlots(const Json& slots, SkeletonData& out) {
        if (slots.is_null()) return;
        for (const Json& s : slots) {
            requireObject(s, "a slot");
            SlotData slot;
            slot.name = text(s, "name", "");
            if (slot.name.empty()) throw Malformed("a slot has no name");
            slot.bone = out.findBone(text(s, "bone", ""));
            // A slot cannot do without its bone, so this refuses the whole file.
            if (slot.bone < 0) throw Malformed("slot \"" + slot.name + "\" has an unknown bone");
            // Kept as a name and not checked here, since the skin is read later.
            slot.attachment = text(s, "attachment", "");
            std::string color = text(s, "color", "");
            if (!color.empty()) slot.color = parseColor(color);
            out.slots.push_back(std::move(slot));
        }
    }

    // Either {"default": {slot: {...}}, ...} or [{"name": "default", "attachments": {slot: {...}}}, ...].
    void readSkins(const Json& root, SkeletonData& out) {
        // Looked up directly and not through member(), which accepts a single type, while skins
        // may be an object or an array.
        auto it = root.find("skins");
        if (it == root.end() || it->is_null()) return;
        const Json* attachments = nullptr;
        if (it->is_object()) {
            auto d = it->find("default");
            if (d != it->end()) attachments = &*d;
        } else if (it->is_array()) {
            for (const Json& skin : *it) {
                requireObject(skin, "a skin");
                if (text(skin, "name", "") != "default") continue;
                auto a = skin.find("attachments");
                if (a != skin.end()) attachments = &*a;
                // The first skin of that name ends the search, even if it has no attachments.
                break;
            }
        } else {
            throw Malformed("\"skins\" has the wrong type");
        }
        // A file without a default skin is accepted; the slots keep their empty maps.
        if (!attachments || attachments->is_null()) return;
        requireObject(*attachments, "the default skin");
        int skipped = 0;
        for (auto& [slotName, entries] : attachments->items()) {
            requireObject(entries, "skin slot \"" + slotName + "\"");
            int slot = out.findSlot(slotName);
            if (slot < 0) {
                log("skeleton %s: the skin names an unknown slot \"%s\"", source_.c_str(), slotName.c_str());
                continue;
            }
            for (auto& [name, a] : entries.items()) {
                requireObject(a, "attachment \"" + name + "\"");
                // A missing type means a region. Other types are counted and reported in one line
                // at the end.
                if (text(a, "type", "region") != "region") {
                    ++skipped;
                    continue;
                }
                RegionAttachment att;
                att.name = name;
                // The atlas name falls back from "path" to "name" to the key: key "hat" with name
                // "hat-red" and no path looks up "hat-red", while slots and timelines still say
                // "hat". The inner call runs even when there is a path, so a "name" of the wrong
                // type is refused either way.
                att.regionName = text(a, "path", text(a, "name", name));
                // Needs the atlas to be in out already. An attachment whose region is missing is
                // kept, with -1.
                att.region = out.atlas.findRegionIndex(att.regionName);
                if (att.region < 0)
                    logOnce("skeleton " + source_ + ": the atlas has no region \"" + att.regionName + "\"");
                att.x = number(a, "x", 0) * scale_;
                att.y = number(a, "y", 0) * scale_;
                att.rotation = number(a, "rotation", 0);
                att.scaleX = number(a, "scaleX", 1);
                att.scaleY = number(a, "scaleY", 1);
                att.width = number(a, "width", 0) * scale_;
                att.height = number(a, "height", 0) * scale_;
                out.skin[static_cast<size_t>(slot)][name] = std::move(att);
            }
        }
        if (skipped > 0)
            log("skeleton %s: %d attachments that are not regions are not drawn", source_.c_str(), skipped);
    }

    void readAnimation(const std::string& name, const Json& body, SkeletonData& out) {
        requireObject(body, "animation \"" + name + "\"");
        SkeletonAnimation anim;
        anim.name = name;
        // Measured on the raw JSON, so bones and slots skipped below count too: a rotation ending
        // at 0.5 and an event at 1.2 give 1.2.
        anim.duration = lastKeyTime(body, 0);
        const Json& bones = member(body, "bones", Json::value_t::object);
        if (!bones.is_null())
            for (auto& [boneName, timelines] : bones.items()) {
                requireObject(timelines, "bone timelines of \"" + boneName + "\"");
                int bone = out.findBone(boneName);
                if (bone < 0) {
                    log("skeleton %s: animation \"%s\" names an unknown bone \"%s\"", source_.c_str(), name.c_str(),
                        boneName.c_str());
                    continue;
                }
                for (auto& [kind, keys] : timelines.items()) readBoneTimeline(bone, kind, keys, anim);
            }
        const Json& slots = member(body, "slots", Json::value_t::object);
        if (!slots.is_null())
            for (auto& [slotName, timelines] : slots.items()) {
                requireObject(timelines, "slot timelines of \"" + slotName + "\"");
                int slot = out.findSlot(slotName);
                if (slot < 0) {
                    log("skeleton %s: animation \"%s\" names an unknown slot \"%s\"", source_.c_str(), name.c_str(),
                        slotName.c_str());
                    continue;
                }
                readSlotTimelines(slot, timelines, anim);
            }
        // Added even if no timeline was kept, so the animation can still be found by name and has
        // its duration.
        out.animations.push_back(std::move(anim));
    }

    void readBoneTimeline(int bone, const std::string& kind, const Json& keys, SkeletonAnimation& anim) {
        BoneTimeline tl;
        tl.bone = bone;
        if (kind == "rotate") tl.kind = BoneTimeline::Kind::Rotate;
        else if (kind == "translate") tl.kind = BoneTimeline::Kind::Translate;
        else if (kind == "scale") tl.kind = BoneTimeline::Kind::Scale;
        else return;  // shear and the like are not applied
        for (const Json& k : keysOf(keys, kind)) {
            TimelineKey key;
            key.time = number(k, "time", 0);
            key.stepped = isStepped(k);
            switch (tl.kind) {
                case BoneTimeline::Kind::Rotate:
                    // One "angle" key switches the whole timeline to the shorter way: from 350 to
                    // 10 is then a turn of +20. With "value" keys alone it runs through -340.
                    if (k.contains("angle")) tl.shortestRotation = true;
                    key.a = k.contains("angle") ? number(k, "angle", 0) : number(k, "value", 0);
                    break;
                case BoneTimeline::Kind::Translate:
                    key.a = number(k, "x", 0) * scale_;
                    key.b = number(k, "y", 0) * scale_;
                    break;
                case BoneTimeline::Kind::Scale:
                    // These are factors, so a missing axis is 1 and the skeleton scale is not
                    // applied.
                    key.a = number(k, "x", 1);
                    key.b = number(k, "y", 1);
                    break;
            }
            tl.keys.push_back(key);
        }
        // The stable sort keeps keys of equal time in file order, so a jump written as two keys at
        // the same moment keeps its before and after.
        std::stable_sort(tl.keys.begin(), tl.keys.end(),
                         [](const TimelineKey& x, const TimelineKey& y) { return x.time < y.time; });
        // Empty timelines are dropped; a stored one has at least one key.
        if (!tl.keys.empty()) anim.bones.push_back(std::move(tl));
    }

    void readSlotTimelines(int slot, const Json& timelines, SkeletonAnimation& anim) {
        SlotTimeline tl;
        tl.slot = slot;
        for (auto& [kind, keys] : timelines.items()) {
            if (kind == "attachment") {
                // A missing or null name becomes an empty one, the key that takes the attachment
                // away.
                for (const Json& k : keysOf(keys, kind))
                    tl.attachments.push_back({number(k, "time", 0), text(k, "name", "")});
            } else if (kind == "color" || kind == "rgba") {
                // Keys of "color" and "rgba" go into the same list, and a key without a colour is
                // opaque white.
                for (const Json& k : keysOf(keys, kind)) {
                    std::string c = text(k, "color", "");
                    tl.colors.push_back(
                        {number(k, "time", 0), c.empty() ? SkeletonColor{} : parseColor(c), isStepped(k)});
                }
            }
        }
        std::stable_sort(tl.attachments.begin(), tl.attachments.end(),
                         [](const AttachmentKey& x, const AttachmentKey& y) { return x.time < y.time; });
        std::stable_sort(tl.colors.begin(), tl.colors.end(),
                         [](const ColorKey& x, const ColorKey& y) { return x.time < y.time; });
        // One of the two lists may still be empty in a stored timeline.
        if (!tl.attachments.empty() || !tl.colors.empty()) anim.slots.push_back(std::move(tl));
    }

    float scale_;
    std::string source_;
};

}  // namespace

SkeletonData loadSkeletonData(std::string_view json, Atlas atlas, float scale, std::string_view sourceName) {
    SkeletonData data;
    // Moved in before parsing, because readSkins looks up its regions in data.atlas.
    data.atlas = std::move(atlas);
    std::string source(sourceName);
    try {
        Json root = Json::parse(json.begin(), json.end());
        Loader(scale, source).load(root, data);
    } catch (const Json::exception& e) {
        log("skeleton %s: not readable JSON (%s)", source.c_str(), e.what());
        // data may be half filled by now, so a fresh object is returned and only the atlas is
        // carried over.
        SkeletonData empty;
        empty.atlas = std::move(data.atlas);
        return empty;
    } catch (const Malformed& e) {
        log("skeleton %s: %s", source.c_str(), e.what());
        SkeletonData empty;
        empty.atlas = std::move(data.atlas);
        return empty;
    }
    return data;
}

}  // namespace engine
