// Pose computation: bone world transforms, region corners and UVs, timeline
// sampling part-way and at the ends, and the setup-pose resets.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "engine/assets/SkeletonJson.h"
#include "engine/scene/SkeletonPose.h"
#include "skeleton_fixture.h"

using namespace engine;

namespace {

// Held as const behind a shared pointer, so several poses can use the same data; what changes
// lives in the pose.
std::shared_ptr<const SkeletonData> heroData(float scale = 1.0f) {
    return std::make_shared<SkeletonData>(
        loadSkeletonData(skeleton_fixture::kJson, parseAtlas(skeleton_fixture::kAtlas), scale, "hero.json"));
}

void expectPoint(Vec2 actual, Vec2 expected, const char* what) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4) << what;
    EXPECT_NEAR(actual.y, expected.y, 1e-4) << what;
}

// Finds a quad by slot index, since slots that show nothing have no quad and positions in the list
// can differ from slot numbers. The result points into the given vector, which must outlive it;
// null means the slot is not drawn.
const SkeletonQuad* quadOf(const std::vector<SkeletonQuad>& quads, int slot) {
    for (const SkeletonQuad& q : quads)
        if (q.slot == slot) return &q;
    return nullptr;
}

}  // namespace

TEST(SkeletonPose, SetupPoseCornersAndUVs) {
    SkeletonPose pose(heroData());
    // Nothing is applied or updated first: a new pose already has the world transforms of the
    // setup pose.
    auto quads = pose.quads();
    ASSERT_EQ(quads.size(), 2u);  // the hat slot shows nothing in the setup pose

    // Body: 16 x 32 centred 16 above the body bone at (10, 0).
    const SkeletonQuad& body = quads[0];
    EXPECT_EQ(body.slot, 0);
    EXPECT_EQ(*body.pageFile, "hero.png");
    expectPoint(body.corners[0], {2, 0}, "body BL");
    expectPoint(body.corners[1], {18, 0}, "body BR");
    expectPoint(body.corners[2], {2, 32}, "body TL");
    expectPoint(body.corners[3], {18, 32}, "body TR");
    // v grows downwards on the page, so the bottom corners get 1 and the top ones 0. The 16 wide
    // region ends at 16 / 64 = 0.25.
    expectPoint(body.uvs[0], {0, 1}, "body BL uv");
    expectPoint(body.uvs[1], {0.25f, 1}, "body BR uv");
    expectPoint(body.uvs[2], {0, 0}, "body TL uv");
    expectPoint(body.uvs[3], {0.25f, 0}, "body TR uv");

    // Arm: bone at (10, 20) turned 90 degrees; the 10 x 20 attachment at x 5
    // holds an 8 x 16 picture offset (1, 2) in it, stored turned on the page.
    const SkeletonQuad& arm = quads[1];
    EXPECT_EQ(arm.slot, 1);
    // In bone space the picture spans x 1 to 9 and y -8 to 8. A quarter turn at (10, 20) sends (x,
    // y) to (10 - y, 20 + x), so the bottom left (1, -8) lands on (18, 21).
    expectPoint(arm.corners[0], {18, 21}, "arm BL");
    expectPoint(arm.corners[1], {18, 29}, "arm BR");
    expectPoint(arm.corners[2], {2, 21}, "arm TL");
    expectPoint(arm.corners[3], {2, 29}, "arm TR");
    // Because the picture is stored turned, going from left to right along it changes v, and going
    // from bottom to top changes u.
    expectPoint(arm.uvs[0], {0.5f, 0.25f}, "arm BL uv");
    expectPoint(arm.uvs[1], {0.5f, 0}, "arm BR uv");
    expectPoint(arm.uvs[2], {0.25f, 0.25f}, "arm TL uv");
    expectPoint(arm.uvs[3], {0.25f, 0}, "arm TR uv");
    EXPECT_EQ(arm.color, (SkeletonColor{1, 0, 0, 1}));
}

TEST(SkeletonPose, WaveSampledPartWayAndAtTheEnds) {
    auto data = heroData();
    const SkeletonAnimation* wave = data->findAnimation("wave");
    ASSERT_NE(wave, nullptr);
    EXPECT_FLOAT_EQ(wave->duration, 1.0f);
    // Translation and rotation keys are added to the setup values, while colour keys replace the
    // slot colour. At 0.25 s the body is at 10 + 5 = 15, the arm at 90 + 22.5 = 112.5 and alpha at
    // 0.75. The stepped key keeps x at 10 + 10 = 20 until the key at 1 s.
    struct Row {
        const char* name;
        double time;
        bool loop;
        float bodyX, armRotation, armAlpha;
    } rows[] = {
        {"start", 0.0, false, 10, 90, 1},
        {"a quarter", 0.25, false, 15, 112.5f, 0.75f},
        {"stepped key reached", 0.5, false, 20, 135, 0.5f},
        {"stepped key holds", 0.75, false, 20, 157.5f, 0.25f},
        {"end", 1.0, false, 30, 180, 0},
        {"one-shot past its end holds the last keys", 1.5, false, 30, 180, 0},
        {"loop wraps", 1.25, true, 15, 112.5f, 0.75f},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        // A new pose for each row, so no values carry over from the row before.
        SkeletonPose pose(data);
        pose.apply(*wave, r.time, r.loop);
        // apply sets the bones' local values; the world origins checked below need this step after
        // it.
        pose.updateWorldTransforms();
        EXPECT_NEAR(pose.findBone("body")->x, r.bodyX, 1e-4);
        EXPECT_NEAR(pose.findBone("arm")->rotation, r.armRotation, 1e-3);
        EXPECT_NEAR(pose.findSlot("arm")->color.a, r.armAlpha, 1e-4);
        // The arm hangs from the body: its world origin follows the body's move.
        EXPECT_NEAR(pose.findBone("arm")->world.tx, r.bodyX, 1e-4);
        EXPECT_NEAR(pose.findBone("arm")->world.ty, 20, 1e-4);
    }
}

TEST(SkeletonPose, RotationsWrittenAsAngleTakeTheShortWay) {
    auto data = heroData();
    SkeletonPose pose(data);
    // Half way along the short way the arm is at 350 + 10 = 360, the same direction as 0. Taking
    // off its setup 90 and using std::remainder makes any whole turn count as zero. The "value"
    // keys give (350 + 10) / 2 = 180.
    pose.apply(*data->findAnimation("spin"), 0.5, false);
    // "angle" keys 350 -> 10 pass through 0; "value" keys run straight through 180.
    EXPECT_NEAR(std::remainder(pose.findBone("arm")->rotation - 90, 360.0f), 0, 1e-3);
    EXPECT_NEAR(pose.findBone("body")->rotation, 180, 1e-3);
}

TEST(SkeletonPose, AttachmentKeysAndScaledBones) {
    auto data = heroData();
    const SkeletonAnimation* jump = data->findAnimation("jump");
    SkeletonPose pose(data);
    pose.apply(*jump, 0.1, false);
    EXPECT_EQ(pose.findSlot("hat")->attachment, nullptr);  // before the first key: the setup attachment
    pose.apply(*jump, 0.25, false);
    pose.updateWorldTransforms();
    ASSERT_NE(pose.findSlot("hat")->attachment, nullptr);
    // 0.25 s is half way to the key at 0.5. The first key has no values and means scale 1, so x is
    // (1 + 2) / 2 = 1.5 and y is (1 + 3) / 2 = 2.
    EXPECT_NEAR(pose.findBone("body")->scaleX, 1.5f, 1e-4);  // a bezier curve is taken as linear
    EXPECT_NEAR(pose.findBone("body")->scaleY, 2.0f, 1e-4);
    auto quads = pose.quads();
    const SkeletonQuad* hat = quadOf(quads, 2);
    ASSERT_NE(hat, nullptr);
    // 4 x 8 at y 40 on the body bone scaled (1.5, 2) at (10, 0).
    expectPoint(hat->corners[0], {7, 72}, "hat BL");
    // On the bone the hat spans x -2 to 2 and y 36 to 44. Scaled and moved, that is 10 - 3 to 10 +
    // 3 across and 72 to 88 up.
    expectPoint(hat->corners[3], {13, 88}, "hat TR");
}

TEST(SkeletonPose, SetupPoseResetsBonesSlotsOrBoth) {
    auto data = heroData();
    struct Row {
        const char* name;
        void (SkeletonPose::*reset)();
        float bodyScale;
        bool hatShown;
        float armAlpha;
    } rows[] = {
        {"bones", &SkeletonPose::setBonesToSetupPose, 1, true, 0},
        {"slots", &SkeletonPose::setSlotsToSetupPose, 2, false, 1},
        {"both", &SkeletonPose::setToSetupPose, 1, false, 1},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        SkeletonPose pose(data);
        pose.apply(*data->findAnimation("wave"), 1.0, false);
        // Applied on top of wave in the same pose. jump has no colour keys, so the arm keeps alpha
        // 0 from the end of wave, and each reset can be seen to touch just its own half.
        pose.apply(*data->findAnimation("jump"), 0.5, false);
        (pose.*r.reset)();
        EXPECT_FLOAT_EQ(pose.findBone("body")->scaleX, r.bodyScale);
        EXPECT_EQ(pose.findSlot("hat")->attachment != nullptr, r.hatShown);
        EXPECT_FLOAT_EQ(pose.findSlot("arm")->color.a, r.armAlpha);
    }
}

TEST(SkeletonPose, SkeletonScaleAppliesToPositionsSizesAndTranslations) {
    auto data = heroData(2.0f);
    EXPECT_FLOAT_EQ(data->width, 80);
    EXPECT_FLOAT_EQ(data->bones[2].length, 20);
    SkeletonPose pose(data);
    auto quads = pose.quads();
    ASSERT_EQ(quads.size(), 2u);
    expectPoint(quads[0].corners[0], {4, 0}, "body BL");
    expectPoint(quads[0].corners[3], {36, 64}, "body TR");
    pose.apply(*data->findAnimation("wave"), 0.5, false);
    // Both the setup x and the key are scaled: (10 + 10) * 2 = 40.
    EXPECT_NEAR(pose.findBone("body")->x, 40, 1e-4);
    EXPECT_FLOAT_EQ(pose.findBone("body")->scaleX, 1);  // scales are not lengths
}

TEST(SkeletonPose, AttachmentWithoutRegionDrawsNothing) {
    // An atlas without "arm": the arm attachment stays but has no picture.
    const char* bodyOnly = "hero.png\nsize: 64,32\nbody\n  xy: 0, 0\n  size: 16, 32\n";
    // Built here and not through heroData, which uses the full atlas.
    auto data = std::make_shared<SkeletonData>(
        loadSkeletonData(skeleton_fixture::kJson, parseAtlas(bodyOnly), 1.0f, "hero.json"));
    SkeletonPose pose(data);
    // A slot can have an attachment and still give no quad, so a non-null attachment does not mean
    // that something is drawn.
    ASSERT_NE(pose.findSlot("arm")->attachment, nullptr);
    auto quads = pose.quads();
    ASSERT_EQ(quads.size(), 1u);
    EXPECT_EQ(quads[0].slot, 0);
}
