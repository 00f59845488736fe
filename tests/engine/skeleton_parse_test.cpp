// Reading atlas text and skeleton JSON: both layouts of each, defaults, and
// malformed input (logged, empty result, no crash).
#include <gtest/gtest.h>

#include "engine/assets/SkeletonJson.h"
#include "engine/core/Trace.h"
#include "skeleton_fixture.h"

using namespace engine;

// Reads the layout with separate xy, size, orig and offset lines, and checks the raw values as
// well as the texture coordinates worked out from them.
TEST(SkeletonAtlas, OlderLayoutPagesAndRegions) {
    Atlas atlas = parseAtlas(skeleton_fixture::kAtlas);
    ASSERT_EQ(atlas.pages.size(), 1u);
    const AtlasPage& page = atlas.pages[0];
    EXPECT_EQ(page.file, "hero.png");
    EXPECT_EQ(page.width, 64);
    EXPECT_EQ(page.height, 32);
    EXPECT_EQ(page.format, "RGBA8888");
    // The file has one filter line with two values; the first is the filter for shrinking, the
    // second for enlarging.
    EXPECT_EQ(page.minFilter, "Linear");
    EXPECT_EQ(page.repeat, "none");
    ASSERT_EQ(atlas.regions.size(), 2u);
    const AtlasRegion* arm = atlas.findRegion("arm");
    ASSERT_NE(arm, nullptr);
    // "rotate: true" is read as a quarter turn, the same as "rotate: 90" in the newer layout.
    EXPECT_EQ(arm->degrees, 90);
    EXPECT_EQ(arm->x, 16);
    // Width and height stay as written, 8 x 16, for the picture before it is turned.
    EXPECT_EQ(arm->width, 8);
    EXPECT_EQ(arm->height, 16);
    EXPECT_EQ(arm->originalWidth, 10);
    EXPECT_EQ(arm->offsetY, 2);
    // A turned region's footprint on the page is height x width.
    EXPECT_FLOAT_EQ(arm->u, 0.25f);
    // On the page the turned arm is 16 wide and 8 high, so u2 is (16 + 16) / 64 = 0.5 and v2 is 8
    // / 32 = 0.25. Unturned sizes would give 0.375 and 0.5.
    EXPECT_FLOAT_EQ(arm->u2, 0.5f);
    EXPECT_FLOAT_EQ(arm->v, 0);
    EXPECT_FLOAT_EQ(arm->v2, 0.25f);
    // An unknown name gives null, so callers have to check the result.
    EXPECT_EQ(atlas.findRegion("leg"), nullptr);
}

TEST(SkeletonAtlas, NewerLayoutReadsAsTheOlderOne) {
    // Here bounds holds position and size, and offsets holds offset and original size. The second
    // page writes its size line without indentation, so indentation alone cannot separate keys
    // from names.
    const char* newer =
        "\nhero.png\n\tsize: 64, 32\n\tfilter: Linear, Nearest\n\tpma: true\n"
        "body\n\tbounds: 0, 0, 16, 32\n"
        "arm\n\tbounds: 16, 0, 8, 16\n\toffsets: 1, 2, 10, 20\n\trotate: 90\n"
        "\nsecond.png\nsize: 8,8\nlone\n  xy: 1, 1\n  size: 2, 2\n";
    Atlas a = parseAtlas(newer);
    Atlas b = parseAtlas(skeleton_fixture::kAtlas);
    ASSERT_EQ(a.pages.size(), 2u);
    EXPECT_TRUE(a.pages[0].premultipliedAlpha);
    EXPECT_EQ(a.pages[0].magFilter, "Nearest");
    ASSERT_EQ(a.regions.size(), 3u);
    // The body has neither offsets nor rotate in this text. It still equals the older one because
    // the defaults are no turn, no offset and the packed size.
    for (const char* name : {"body", "arm"}) {
        SCOPED_TRACE(name);
        const AtlasRegion &x = *a.findRegion(name), &y = *b.findRegion(name);
        // The page is an index into the atlas's pages, in the order they are read.
        EXPECT_EQ(x.page, 0);
        EXPECT_EQ(x.degrees, y.degrees);
        EXPECT_EQ(x.x, y.x);
        EXPECT_EQ(x.width, y.width);
        EXPECT_EQ(x.height, y.height);
        EXPECT_EQ(x.originalWidth, y.originalWidth);
        EXPECT_EQ(x.originalHeight, y.originalHeight);
        EXPECT_EQ(x.offsetX, y.offsetX);
        EXPECT_EQ(x.offsetY, y.offsetY);
        EXPECT_FLOAT_EQ(x.u2, y.u2);
        EXPECT_FLOAT_EQ(x.v2, y.v2);
    }
    const AtlasRegion* lone = a.findRegion("lone");
    ASSERT_NE(lone, nullptr);
    EXPECT_EQ(lone->page, 1);
    EXPECT_EQ(lone->originalWidth, 2);  // no orig: the packed size
    // The region starts at x 1 and is 2 wide on a page 8 wide, so it ends at 3 / 8.
    EXPECT_FLOAT_EQ(lone->u2, 3.0f / 8);
}

TEST(SkeletonAtlas, MalformedTextIsLoggedAndGivesAnEmptyAtlas) {
    // Each text breaks one rule, and the name says which. Several get as far as naming a region,
    // so they also show that nothing read before the error is kept.
    const struct {
        const char* name;
        const char* text;
    } cases[] = {
        {"key before any page", "size: 4,4\npage.png\n"},
        {"non-numeric xy", "p.png\nsize: 4,4\nr\n  xy: a, b\n"},
        {"too few values", "p.png\nsize: 4,4\nr\n  size: 4\n"},
        {"number out of range", "p.png\nsize: 4,4\nr\n  xy: 99999999999, 0\n"},
        {"rotation not a quarter turn", "p.png\nsize: 4,4\nr\n  rotate: 45\n"},
        {"page without a size", "p.png\nformat: RGBA8888\nr\n  xy: 0, 0\n"},
        {"zero page size", "p.png\nsize: 0,4\n"},
        {"negative region size", "p.png\nsize: 4,4\nr\n  size: -2, 2\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // One recorder for each text, so the count below belongs to that text alone.
        TraceRecorder trace;
        Atlas atlas = parseAtlas(c.text, "bad.atlas");
        EXPECT_TRUE(atlas.empty());
        EXPECT_TRUE(atlas.regions.empty());
        auto logs = trace.ofKind("log");
        // One message for each bad file, not one for each bad line. The assert also guards the
        // access to logs[0].
        ASSERT_EQ(logs.size(), 1u);
        EXPECT_NE(logs[0]["text"].get<std::string>().find("bad.atlas"), std::string::npos);
    }
    // Empty text has no pages, so the result is an empty atlas as well.
    EXPECT_TRUE(parseAtlas("").empty());
}

// Skins come either as an array of objects with names or as one object keyed by name. The default
// skin is second in the first text and first in the other, so its place must not matter.
TEST(SkeletonJson, BothSkinLayoutsGiveTheSameAttachments) {
    const char* arraySkins = R"({
      "bones": [{"name": "root"}],
      "slots": [{"name": "s", "bone": "root", "attachment": "a"}],
      "skins": [{"name": "other", "attachments": {"s": {"b": {"width": 1}}}},
                {"name": "default", "attachments": {"s": {"a": {"name": "body", "x": 2, "width": 3, "height": 4}}}}]
    })";
    const char* objectSkins = R"({
      "bones": [{"name": "root"}],
      "slots": [{"name": "s", "bone": "root", "attachment": "a"}],
      "skins": {"default": {"s": {"a": {"name": "body", "x": 2, "width": 3, "height": 4}}},
                "other": {"s": {"b": {"width": 1}}}}
    })";
    for (const char* text : {arraySkins, objectSkins}) {
        SkeletonData d = loadSkeletonData(text, parseAtlas(skeleton_fixture::kAtlas), 1.0f);
        // The skin has one entry for each slot, and each entry holds that slot's attachments by
        // name. "other" also fills slot s, but its attachment b must not turn up here.
        ASSERT_EQ(d.skin.size(), 1u);
        EXPECT_EQ(d.skin[0].size(), 1u);  // only the default skin
        const RegionAttachment* a = d.findAttachment(0, "a");
        ASSERT_NE(a, nullptr);
        // The attachment is found by its key "a", while its "name" value picks the region "body".
        EXPECT_EQ(a->regionName, "body");
        // The region is kept as an index into the atlas; body is the first region there, so 0.
        EXPECT_EQ(a->region, 0);
        EXPECT_FLOAT_EQ(a->x, 2);
        EXPECT_FLOAT_EQ(a->width, 3);
        EXPECT_FLOAT_EQ(a->scaleX, 1);
    }
}

// Covers gaps that are filled in or skipped without refusing the file: values left out, keys out
// of order, a mesh, and a timeline for a bone that does not exist.
TEST(SkeletonJson, DefaultsAndLengths) {
    const char* text = R"({
      "bones": [{"name": "root"}, {"name": "b", "parent": "root"}],
      "slots": [{"name": "s", "bone": "b"}],
      "skins": {"default": {"s": {"m": {"type": "mesh"}, "r": {}}}},
      "animations": {
        "keys without values": {"bones": {"b": {"rotate": [{}], "translate": [{"time": 0.5}], "scale": [{"x": 2}]}}},
        "set by events": {"bones": {"b": {"rotate": [{"time": 0.5}]}}, "events": [{"time": 2.5, "name": "e"}]},
        "unsorted keys": {"bones": {"b": {"rotate": [{"time": 1, "angle": 10}, {"time": 0, "angle": 0}]}}},
        "names an unknown bone": {"bones": {"ghost": {"rotate": [{"time": 3}]}}}
      }
    })";
    TraceRecorder trace;
    // Loaded with an empty atlas: a region attachment is kept even when no picture can be found
    // for it, as the check of "r" shows.
    SkeletonData d = loadSkeletonData(text, Atlas{}, 1.0f, "defaults.json");
    ASSERT_FALSE(d.empty());
    const BoneData& b = d.bones[1];
    // The parent is stored as an index into the bones, and root is bone 0.
    EXPECT_EQ(b.parent, 0);
    EXPECT_FLOAT_EQ(b.x, 0);
    EXPECT_FLOAT_EQ(b.scaleX, 1);
    EXPECT_TRUE(d.slots[0].attachment.empty());
    EXPECT_EQ(d.slots[0].color, SkeletonColor{});
    EXPECT_EQ(d.findAttachment(0, "m"), nullptr);  // not a region: not drawn
    EXPECT_NE(d.findAttachment(0, "r"), nullptr);

    const SkeletonAnimation* k = d.findAnimation("keys without values");
    ASSERT_NE(k, nullptr);
    // The length is the latest key time over all timelines: 0, 0.5 and 0 give 0.5.
    EXPECT_FLOAT_EQ(k->duration, 0.5f);
    ASSERT_EQ(k->bones.size(), 3u);
    // Finds the timeline by kind, since the order of the three is not fixed by this test.
    // ADD_FAILURE does not stop the test, so a default key is returned to let the other checks
    // run.
    auto keyOf = [&](BoneTimeline::Kind kind) {
        for (const BoneTimeline& tl : k->bones)
            if (tl.kind == kind) return tl.keys.at(0);
        ADD_FAILURE() << "no timeline";
        return TimelineKey{};
    };
    EXPECT_FLOAT_EQ(keyOf(BoneTimeline::Kind::Rotate).time, 0);
    EXPECT_FLOAT_EQ(keyOf(BoneTimeline::Kind::Rotate).a, 0);
    EXPECT_FLOAT_EQ(keyOf(BoneTimeline::Kind::Translate).b, 0);
    EXPECT_FLOAT_EQ(keyOf(BoneTimeline::Kind::Scale).a, 2);
    EXPECT_FLOAT_EQ(keyOf(BoneTimeline::Kind::Scale).b, 1);  // a scale left out is 1
    // The last bone key is at 0.5 s, but the event at 2.5 s sets the length.
    EXPECT_FLOAT_EQ(d.findAnimation("set by events")->duration, 2.5f);
    const SkeletonAnimation* u = d.findAnimation("unsorted keys");
    // The file has the key at 1 s first; loading puts the keys in time order.
    EXPECT_FLOAT_EQ(u->bones[0].keys[0].time, 0);
    EXPECT_FLOAT_EQ(u->bones[0].keys[1].a, 10);
    const SkeletonAnimation* g = d.findAnimation("names an unknown bone");
    ASSERT_NE(g, nullptr);  // kept, without the timeline, but with its length
    EXPECT_TRUE(g->bones.empty());
    // The timeline for "ghost" is dropped, yet its key at 3 s still counts. An animation queued
    // behind this one would otherwise start too early.
    EXPECT_FLOAT_EQ(g->duration, 3);
    // Both skipped items must be reported, in whatever order the messages come.
    bool loggedGhost = false, loggedMesh = false;
    for (const auto& e : trace.ofKind("log")) {
        std::string t = e["text"];
        loggedGhost |= t.find("\"ghost\"") != std::string::npos;
        loggedMesh |= t.find("not regions") != std::string::npos;
    }
    EXPECT_TRUE(loggedGhost);
    EXPECT_TRUE(loggedMesh);
}

TEST(SkeletonJson, MalformedFileIsLoggedAndGivesEmptyData) {
    // One flaw in each text, from broken JSON to a wrong type deep inside an animation. 1e300 is
    // valid JSON but beyond the largest float, about 3.4e38. A slot or parent that names an
    // unknown bone refuses the whole file, unlike an animation that does.
    const struct {
        const char* name;
        const char* text;
    } cases[] = {
        {"not JSON", "{\"bones\": ["},
        {"empty text", ""},
        {"array at the top", "[1, 2]"},
        {"no bones", "{\"slots\": []}"},
        {"bones not an array", "{\"bones\": {}}"},
        {"bone without a name", "{\"bones\": [{\"x\": 1}]}"},
        {"unknown parent", "{\"bones\": [{\"name\": \"a\", \"parent\": \"z\"}]}"},
        {"number given as text", "{\"bones\": [{\"name\": \"a\", \"x\": \"3\"}]}"},
        {"number out of float range", "{\"bones\": [{\"name\": \"a\", \"x\": 1e300}]}"},
        {"slot on an unknown bone",
         "{\"bones\": [{\"name\": \"a\"}], \"slots\": [{\"name\": \"s\", \"bone\": \"q\"}]}"},
        {"bad colour",
         "{\"bones\": [{\"name\": \"a\"}], \"slots\": [{\"name\": \"s\", \"bone\": \"a\", \"color\": \"red\"}]}"},
        {"keys not an array",
         "{\"bones\": [{\"name\": \"a\"}], \"animations\": {\"x\": {\"bones\": {\"a\": {\"rotate\": 5}}}}}"},
        {"key not an object",
         "{\"bones\": [{\"name\": \"a\"}], \"animations\": {\"x\": {\"bones\": {\"a\": {\"rotate\": [3]}}}}}"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TraceRecorder trace;
        // The atlas is good, so an empty result can only come from the JSON.
        SkeletonData d = loadSkeletonData(c.text, parseAtlas(skeleton_fixture::kAtlas), 1.0f, "bad.json");
        EXPECT_TRUE(d.empty());
        // No part of a refused file is kept, even when its bones were read before the error.
        EXPECT_TRUE(d.slots.empty());
        EXPECT_TRUE(d.animations.empty());
        // Looking up a name in empty data gives null. "x" is the animation in the last two cases.
        EXPECT_EQ(d.findAnimation("x"), nullptr);
        auto logs = trace.ofKind("log");
        ASSERT_EQ(logs.size(), 1u);
        EXPECT_NE(logs[0]["text"].get<std::string>().find("bad.json"), std::string::npos);
    }
}
