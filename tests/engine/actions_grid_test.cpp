#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "engine/actions/Composite.h"
#include "engine/actions/GridActions.h"
#include "engine/runtime/Director.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/Grid.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Sprite.h"
#include "support/Frames.h"

using namespace engine;

namespace {

// Any non-null texture will do: no renderer reads it in these tests.
const Texture* fakeTexture() {
    static int dummy;
    return reinterpret_cast<const Texture*>(&dummy);
}

class GridEffectTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::shared().reset();
        // Every picture name gives the same size, so no image file is read.
        PictureSource::install([](const std::string&) { return Picture{fakeTexture(), Size(100, 50), {}}; });
        scene = Scene::create();
        sprite = Sprite::create("box.png");
        // With the anchor at the bottom-left corner the box spans x 200 to 300 and y 300 to 350,
        // the numbers the corner checks use.
        sprite->setAnchorPoint({0, 0});
        sprite->setPosition(200, 300);
        scene->addChild(sprite);
        Director::shared().runWithScene(scene);
        testsupport::frames(1);
    }
    void TearDown() override {
        // The engine lets go of the scene first, and the picture source is removed after that.
        Engine::shared().reset();
        PictureSource::install(nullptr);
    }
    // Draws into a fresh list without advancing time, so the result shows the state the last frame
    // left.
    std::vector<DrawQuad> quads() const {
        DrawList list;
        Director::shared().drawScene(list);
        std::vector<DrawQuad> out;
        for (const DrawCommand& c : list.commands())
            if (c.kind == DrawCommand::Kind::Quad) out.push_back(c.quad);
        return out;
    }
    Scene* scene = nullptr;
    Sprite* sprite = nullptr;
};

}  // namespace

TEST_F(GridEffectTest, ShakyDrawsShakenCellsWithinRangeThenFlatAgain) {
    // 0.5 s are 30 frames, which the test spends as 1 + 1 + 28. Ten by ten cells of 10 x 5 units
    // make 100 quads.
    sprite->runAction(Shaky3D::create(0.5f, 10, 10, 2, false));
    testsupport::frames(1);
    std::vector<DrawQuad> cells = quads();
    ASSERT_EQ(cells.size(), 100u);
    std::set<float> seenOffsets;
    for (int j = 0; j < 10; ++j)
        for (int i = 0; i < 10; ++i) {
            // Cells come row by row from the bottom: cell (3, 2) is quad 23 and starts at (230,
            // 310) before the shake.
            const DrawQuad& q = cells[static_cast<size_t>(j * 10 + i)];
            // Bottom-left corner of cell (i, j) is vertex (i, j) of the 100 x 50 box at (200, 300).
            float dx = q.corners[0].position.x - (200 + i * 10.0f);
            float dy = q.corners[0].position.y - (300 + j * 5.0f);
            EXPECT_LE(std::fabs(dx), 2.0f);
            EXPECT_LE(std::fabs(dy), 2.0f);
            // Offsets are whole units, so a range of 2 allows just -2 to 2. More than two
            // different values show that the vertices are not all pushed alike.
            EXPECT_EQ(dx, std::round(dx));
            seenOffsets.insert(dx);
            // Neighbouring cells share their vertices: the shaken picture does not tear.
            if (i > 0) {
                EXPECT_EQ(q.corners[0].position, cells[static_cast<size_t>(j * 10 + i - 1)].corners[1].position);
            }
        }
    EXPECT_GT(seenOffsets.size(), 2u);
    // A grid has one vertex more than cells each way, hence <=. Without the depth flag no vertex
    // may leave the plane.
    for (int j = 0; j <= 10; ++j)
        for (int i = 0; i <= 10; ++i) EXPECT_EQ(sprite->getGrid()->offset(i, j).z, 0.0f);

    // The vertices move again on the next frame.
    testsupport::frames(1);
    std::vector<DrawQuad> next = quads();
    bool moved = false;
    // One changed corner is enough, since a single vertex may get the same offset twice in a row.
    for (size_t k = 0; k < next.size(); ++k) moved |= !(next[k].corners[0].position == cells[k].corners[0].position);
    EXPECT_TRUE(moved);

    testsupport::frames(28);
    EXPECT_EQ(sprite->getGrid(), nullptr);
    std::vector<DrawQuad> flat = quads();
    ASSERT_EQ(flat.size(), 1u);
    EXPECT_EQ(flat[0].corners[0].position, Vec2(200, 300));
    EXPECT_EQ(flat[0].corners[3].position, Vec2(300, 350));
}

TEST_F(GridEffectTest, StoppingTheShakeFlattensAndDepthShakesOnlyWhenAsked) {
    Shaky3D* shake = Shaky3D::create(2.0f, 4, 3, 5, true);
    sprite->runAction(shake);
    testsupport::frames(1);
    ASSERT_NE(sprite->getGrid(), nullptr);
    EXPECT_EQ(sprite->getGrid()->cols(), 4);
    EXPECT_EQ(sprite->getGrid()->rows(), 3);
    bool depth = false;
    for (int j = 0; j <= 3; ++j)
        for (int i = 0; i <= 4; ++i) {
            float z = sprite->getGrid()->offset(i, j).z;
            EXPECT_LE(std::fabs(z), 5.0f);
            // A single vertex may draw a depth of 0, so only one of the 20 has to differ.
            depth |= z != 0;
        }
    EXPECT_TRUE(depth);
    // Stopped after one frame of its 2 s. The grid has to be gone at once, with no further frame
    // run before the check.
    sprite->stopAction(shake);
    EXPECT_EQ(sprite->getGrid(), nullptr);
    EXPECT_EQ(quads().size(), 1u);
}
