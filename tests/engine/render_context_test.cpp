// The GL context lost and made again: the renderer starts afresh (state cache,
// shader, buffers), every texture is uploaded again, and the next frame looks
// as the last one did. "event_come_to_foreground" reloads the cached pictures
// from their files.
#include <gtest/gtest.h>

#include "engine/scene/DrawNode.h"
#include "engine/services/NotificationCenter.h"
#include "AssetFixtures.h"
#include "render_fixture.h"

using namespace engine;
using namespace render_fixture;

namespace {

class ContextLossTest : public RenderTest {
protected:
    void SetUp() override {
        RenderTest::SetUp();
        if (HasFatalFailure()) return;
        resources_.addResource("file.png", fixtures::makePng(40, 24));
        made_ = solid({30, 60, 90, 255}, 16, 16);
        addPicture("made.png", made_.get());
        LayerColor* backdrop = LayerColor::create({20, 20, 120}, 255);
        backdrop->setContentSize({1024, 200});
        root()->addChild(backdrop);
        sprite("file.png", {300, 400})->setScale(5);
        sprite("made.png", {700, 400})->setScale(4);
        DrawNode* line = DrawNode::create();
        line->drawSegment({100, 650}, {900, 650}, 6, {1, 1, 0, 1});
        root()->addChild(line);
    }

    // Destroys the context and makes another, as a phone does when the surface comes back.
    void loseContext() {
        gl_.reset();
        gl_ = HeadlessGL::create(1024, 768);
        ASSERT_NE(gl_, nullptr) << HeadlessGL::lastError();
        renderer_->invalidate();
    }

    fixtures::TempResources resources_;
    RefPtr<Texture> made_;
};

}  // namespace

TEST_F(ContextLossTest, FrameAfterTheContextIsMadeAgainEqualsTheFrameBefore) {
    Image before = frame();
    ASSERT_EQ(at(before, 700, 400), (Rgba{30, 60, 90}));  // the scene did draw
    ASSERT_NO_FATAL_FAILURE(loseContext());
    NotificationCenter::shared().post("event_come_to_foreground");
    Image after = frame();
    EXPECT_EQ(after.rgba, before.rgba);
    // Twice over: the second new context has nothing of the first either.
    ASSERT_NO_FATAL_FAILURE(loseContext());
    EXPECT_EQ(frame().rgba, before.rgba);
}

TEST_F(ContextLossTest, ForegroundEventReloadsCachedPicturesFromTheirFiles) {
    Image before = frame();
    // The file changes on disk; only a reload from the file shows it.
    resources_.addResource("file.png", fixtures::makePng(40, 24, PNG_FORMAT_GRAY));
    ASSERT_NO_FATAL_FAILURE(loseContext());
    EXPECT_EQ(frame().rgba, before.rgba) << "pixels kept in memory until the event";
    NotificationCenter::shared().post("event_come_to_foreground");
    Image reloaded = frame();
    Rgba shown = at(reloaded, 300, 400);
    EXPECT_NE(shown, at(before, 300, 400));
    EXPECT_TRUE(shown.r == shown.g && shown.g == shown.b) << "grey picture expected, got " << shown;
    EXPECT_EQ(at(reloaded, 700, 400), (Rgba{30, 60, 90}));
}

TEST_F(ContextLossTest, TextureChangedWithoutContextLossIsUploadedAgain) {
    frame();
    made_->setImage(Image{1, 1, {200, 10, 10, 255}});
    EXPECT_EQ(at(frame(), 700, 400), (Rgba{200, 10, 10}));
}
