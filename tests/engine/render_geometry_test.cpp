// Where things land: draw-node segments as capsules of their radius, and the
// design space stretched over frames of any shape (exact fit, x and y apart).
#include <gtest/gtest.h>

#include "engine/scene/DrawNode.h"
#include "render_fixture.h"

using namespace engine;
using namespace render_fixture;

TEST_F(RenderTest, SegmentIsABandOfItsRadiusWithRoundEnds) {
    struct Point {
        const char* name;
        float x, y;
        bool covered;
    };
    // From (100, 400) to (400, 400), radius 10.
    const Point points[] = {
        {"on the line", 250, 400, true},
        {"inside the band", 250, 408, true},
        {"beyond the radius", 250, 412, false},
        {"past the end, within the radius", 407, 400, true},
        {"past the start, within the radius", 93, 400, true},
        {"past the end, beyond the radius", 412, 400, false},
        {"round end, inside", 406, 406, true},
        {"square corner, outside the round end", 409, 409, false},
    };
    DrawNode* node = DrawNode::create();
    node->drawSegment({100, 400}, {400, 400}, 10, {0, 1, 0, 1});
    root()->addChild(node);
    Image f = frame();
    for (const Point& p : points) {
        SCOPED_TRACE(p.name);
        EXPECT_EQ(at(f, p.x, p.y), p.covered ? kGreen : kBlack);
    }
}

TEST_F(RenderTest, SegmentFollowsItsNodesPlaceScaleAndOpacity) {
    DrawNode* node = DrawNode::create();
    node->drawSegment({0, 0}, {100, 100}, 5, {1, 0, 0, 1});  // diagonal
    node->setAnchorPoint({0, 0});
    node->setPosition({300, 200});
    node->setScale(2);  // world: (300, 200) to (500, 400), radius 10
    node->setOpacity(128);
    root()->addChild(node);
    Image f = frame();
    EXPECT_TRUE(near(at(f, 400, 300), {128, 0, 0}));
    EXPECT_TRUE(near(at(f, 405, 295), {128, 0, 0}));  // 7 units off the line
    EXPECT_EQ(at(f, 410, 290), kBlack);               // 14 units off
    EXPECT_EQ(at(f, 150, 150), kBlack);
}

TEST_F(RenderTest, DesignSpaceStretchesOverAnyFrame) {
    struct Frame {
        int width, height;
    };
    const Frame frames[] = {{1024, 768}, {512, 512}, {2048, 256}, {300, 900}};
    for (const Frame& size : frames) {
        SCOPED_TRACE(std::to_string(size.width) + "x" + std::to_string(size.height));
        ASSERT_NO_FATAL_FAILURE(useFrame(size.width, size.height));
        addPicture("red.png", solid(kRed, 512, 384));
        Sprite* quarter = sprite("red.png", {0, 0});  // the design space's lower-left quarter
        quarter->setAnchorPoint({0, 0});
        Image f = frame();
        ASSERT_EQ(f.width, size.width);
        ASSERT_EQ(f.height, size.height);
        const int w = size.width, h = size.height;
        EXPECT_EQ(pixel(f, w / 4, h * 3 / 4), kRed);        // inside the quarter
        EXPECT_EQ(pixel(f, w / 2 - 2, h - 1), kRed);        // its right edge, bottom row
        EXPECT_EQ(pixel(f, w / 2 + 1, h * 3 / 4), kBlack);  // right of it
        EXPECT_EQ(pixel(f, w / 4, h / 2 - 2), kBlack);      // above it
        EXPECT_EQ(pixel(f, w * 3 / 4, h / 4), kBlack);
        quarter->removeFromParent();
    }
}
