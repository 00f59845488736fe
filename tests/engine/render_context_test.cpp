// The GL context lost and made again: the renderer starts afresh (state cache,
// shader, buffers, texture pages), the texture cache reads again from their
// files only the pictures still held, and the next frame looks as the last one
// did. A foreground with the context alive keeps every GL name.
#include <gtest/gtest.h>

#include <GLES2/gl2.h>

#include "AssetFixtures.h"
#include "engine/render/GraphicsContext.h"
#include "engine/scene/DrawNode.h"
#include "engine/services/NotificationCenter.h"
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
        GraphicsContext::restoreAfterLoss();
    }

    fixtures::TempResources resources_;
    RefPtr<Texture> made_;
};

}  // namespace

TEST_F(ContextLossTest, FrameAfterTheContextIsMadeAgainEqualsTheFrameBefore) {
    Image before = frame();
    ASSERT_EQ(at(before, 700, 400), (Rgba{30, 60, 90}));  // the scene did draw
    ASSERT_NO_FATAL_FAILURE(loseContext());
    Image after = frame();
    EXPECT_EQ(after.rgba, before.rgba);
    // Twice over: the second new context has nothing of the first either.
    ASSERT_NO_FATAL_FAILURE(loseContext());
    EXPECT_EQ(frame().rgba, before.rgba);
}

// Fault: the cache re-read every picture it had ever loaded.
TEST_F(ContextLossTest, ContextLossReadsAgainOnlyThePicturesStillHeld) {
    TextureCache& cache = TextureCache::shared();
    resources_.addResource("unheld.png", fixtures::makePng(8, 8));
    cache.addImage("unheld.png");  // loaded once, shown by no node now
    Image before = frame();
    // The files change on disk; only a read of the file shows it.
    resources_.addResource("file.png", fixtures::makePng(40, 24, PNG_FORMAT_GRAY));
    resources_.addResource("unheld.png", fixtures::makePng(3, 3));
    ASSERT_NO_FATAL_FAILURE(loseContext());
    Image reloaded = frame();
    Rgba shown = at(reloaded, 300, 400);
    EXPECT_NE(shown, at(before, 300, 400));
    EXPECT_TRUE(shown.r == shown.g && shown.g == shown.b) << "grey picture expected, got " << shown;
    EXPECT_EQ(at(reloaded, 700, 400), (Rgba{30, 60, 90}));
    EXPECT_EQ(cache.textureForKey("unheld.png"), nullptr) << "a picture no one holds is dropped, not read again";
    EXPECT_EQ(cache.count(), 1u);
}

// Fault: every "event_come_to_foreground" cleared the textures' GL names, even with the
// context alive, so each picture with a GL texture of its own got a new one and the old
// one was never deleted.
TEST_F(ContextLossTest, ForegroundWithTheContextAliveKeepsEveryGlName) {
    renderer_->setTexturePages(false);  // every picture a GL texture of its own
    Image before = frame();
    Texture* fromFile = TextureCache::shared().textureForKey("file.png");
    ASSERT_NE(fromFile, nullptr);
    const struct {
        const char* name;
        Texture* texture;
        uint32_t gpuName;
    } textures[] = {{"file.png", fromFile, fromFile->gpuName}, {"made.png", made_.get(), made_->gpuName}};
    NotificationCenter::shared().post("event_come_to_foreground");
    EXPECT_EQ(frame().rgba, before.rgba);
    for (const auto& t : textures) {
        SCOPED_TRACE(t.name);
        ASSERT_NE(t.gpuName, 0u);
        EXPECT_EQ(t.texture->gpuName, t.gpuName);
        EXPECT_FALSE(t.texture->needsUpload);
        EXPECT_EQ(glIsTexture(t.gpuName), GL_TRUE);
    }
}

TEST_F(ContextLossTest, TexturesMadeAfterTheLossDraw) {
    frame();
    ASSERT_NO_FATAL_FAILURE(loseContext());
    resources_.addResource("new.png", fixtures::makePng(16, 16));
    RefPtr<Texture> made = solid({200, 10, 10, 255}, 16, 16);
    addPicture("new-made.png", made.get());
    sprite("new-made.png", {500, 300})->setScale(2);
    sprite("new.png", {150, 300});
    Image after = frame();
    EXPECT_EQ(at(after, 500, 300), (Rgba{200, 10, 10}));
    EXPECT_NE(at(after, 150, 300), kBlack);
    EXPECT_EQ(at(after, 700, 400), (Rgba{30, 60, 90}));
}

TEST_F(ContextLossTest, WithoutARendererTheCacheIsLeftAlone) {
    TextureCache::shared().addImage("unheld key", Image{1, 1, {1, 2, 3, 4}});
    renderer_.reset();
    GraphicsContext::restoreAfterLoss();
    EXPECT_NE(TextureCache::shared().textureForKey("unheld key"), nullptr);
}

TEST_F(ContextLossTest, TextureChangedWithoutContextLossIsUploadedAgain) {
    frame();
    made_->setImage(Image{1, 1, {200, 10, 10, 255}});
    EXPECT_EQ(at(frame(), 700, 400), (Rgba{200, 10, 10}));
}
