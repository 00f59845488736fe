// What the renderer puts on the frame: sprites at their place, flipped,
// faded, tinted and blended; flat-colour layers; labels' pictures; particle
// systems with their file's blending; the round-fade iris above both scenes.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "engine/assets/ParticleConfig.h"
#include "engine/runtime/Director.h"
#include "engine/runtime/TransitionRoundFade.h"
#include "engine/scene/Label.h"
#include "engine/scene/ParticleSystem.h"
#include "render_fixture.h"
#include "support/Frames.h"

using namespace engine;
using namespace render_fixture;

namespace {

// Two by two pixels: red top-left, green top-right, blue bottom-left, white bottom-right.
Texture* quadrants() {
    return Texture::createWithPixels(2, 2, {255, 0, 0, 255, 0, 255, 0, 255, 0, 0, 255, 255, 255, 255, 255, 255});
}

}  // namespace

// Sprites are placed by their middle, so a 64 x 64 picture at (200, 300) reaches 32 units each
// way. Points just inside two opposite corners must be red and points just past the left and top
// edges black, which pins down both place and size.
TEST_F(RenderTest, SpriteShowsItsPictureAtItsPlaceUpright) {
    addPicture("red.png", solid(kRed, 64, 64));
    addPicture("green.png", solid(kGreen, 64, 32));
    sprite("red.png", {200, 300});    // covers x 168..232, y 268..332
    sprite("green.png", {512, 720});  // near the top: the top rows of the frame
    Image f = frame();
    ASSERT_EQ(f.width, 1024);
    ASSERT_EQ(f.height, 768);
    EXPECT_EQ(at(f, 200, 300), kRed);
    EXPECT_EQ(at(f, 169, 269), kRed);
    EXPECT_EQ(at(f, 231, 331), kRed);
    EXPECT_EQ(at(f, 166, 300), kBlack);
    EXPECT_EQ(at(f, 200, 334), kBlack);
    // pixel() counts rows from the top, unlike at(), so design height 720 is row 767 - 720 = 47. A
    // frame read back upside down would show the green at row 720 instead.
    EXPECT_EQ(pixel(f, 512, 767 - 720), kGreen);  // row 47 from the top
    EXPECT_EQ(pixel(f, 512, 720), kBlack);
}

TEST_F(RenderTest, FlipsMirrorThePicture) {
    struct Case {
        const char* name;
        bool flipX, flipY;
        Rgba topLeft, topRight, bottomLeft, bottomRight;
    };
    const Case cases[] = {
        {"none", false, false, kRed, kGreen, kBlue, kWhite},
        {"x", true, false, kGreen, kRed, kWhite, kBlue},
        {"y", false, true, kBlue, kWhite, kRed, kGreen},
        {"both", true, true, kWhite, kBlue, kGreen, kRed},
    };
    addPicture("quadrants.png", quadrants());
    Sprite* s = sprite("quadrants.png", {512, 384});
    s->setScale(50);  // 100 x 100; 40 units out from the middle each texel shows unmixed
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        s->setFlipX(c.flipX);
        s->setFlipY(c.flipY);
        Image f = frame();
        // The points lie 40 units either side of the middle (512, 384). Texel centres are 25 units
        // out, so these are beyond where filtering blends neighbours.
        EXPECT_EQ(at(f, 472, 424), c.topLeft);
        EXPECT_EQ(at(f, 552, 424), c.topRight);
        EXPECT_EQ(at(f, 472, 344), c.bottomLeft);
        EXPECT_EQ(at(f, 552, 344), c.bottomRight);
    }
}

TEST_F(RenderTest, OpacityAndColourTintThePictureOverBlack) {
    struct Case {
        const char* name;
        Rgba picture;
        Color3B color;
        uint8_t opacity;
        Rgba expected;
    };
    // Over black, each channel is picture times tint times alpha, and alpha is the picture's own
    // times the opacity. Grey 200 under a tint of 128 gives 200 * 128 / 255, about 100; alpha 128
    // at opacity 128 leaves about a quarter of 255, 64.
    const Case cases[] = {
        {"plain", {200, 100, 50, 255}, colors::white, 255, {200, 100, 50}},
        {"tint red", kWhite, colors::red, 255, kRed},
        {"tint scales each channel", {200, 200, 200, 255}, {0, 255, 128}, 255, {0, 200, 100}},
        {"half opacity", kRed, colors::white, 128, {128, 0, 0}},
        {"picture's own alpha", {255, 0, 0, 128}, colors::white, 255, {128, 0, 0}},
        {"alpha times opacity", {0, 0, 255, 128}, colors::white, 128, {0, 0, 64}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        addPicture(c.name, solid(c.picture));
        Sprite* s = sprite(c.name, {300, 300});
        s->setScale(4);
        s->setColor(c.color);
        s->setOpacity(c.opacity);
        Image f = frame();
        EXPECT_TRUE(near(at(f, 300, 300), c.expected)) << at(f, 300, 300) << " expected " << c.expected;
        // near() leaves alpha out, so it is checked apart: a half-transparent sprite must not
        // lower the frame's own alpha.
        EXPECT_EQ(at(f, 300, 300).a, 255) << "the frame stays opaque, as a window is";
        s->removeFromParent();
    }
}

TEST_F(RenderTest, BlendModesComposeOverWhatIsBelow) {
    struct Case {
        const char* name;
        BlendFunc blend;
        Rgba top;
        Rgba expected;
    };
    // All cases draw over pure red. Green at alpha 128 keeps 127 of the red and adds 128 green,
    // while additive keeps both at 255. One, zero writes green at full 255, since the picture's
    // alpha is not multiplied in. Unknown factors must give the same {127, 128, 0} as alpha
    // blending.
    const Case cases[] = {
        {"alpha blend covers", BlendFunc::alphaBlend(), kGreen, kGreen},
        {"alpha blend half", BlendFunc::alphaBlend(), {0, 255, 0, 128}, {127, 128, 0}},
        {"additive adds", BlendFunc::additive(), kGreen, kYellow},
        {"one, zero replaces", {1, 0}, {0, 255, 0, 128}, {0, 255, 0}},
        {"factors GL refuses draw as alpha blend", {0x1234, 0x5678}, {0, 255, 0, 128}, {127, 128, 0}},
    };
    addPicture("red.png", solid(kRed));
    sprite("red.png", {400, 400})->setScale(4);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        addPicture(c.name, solid(c.top));
        Sprite* s = sprite(c.name, {400, 400}, 1);
        s->setScale(2);
        s->setBlendFunc(c.blend);
        Image f = frame();
        EXPECT_TRUE(near(at(f, 400, 400), c.expected)) << at(f, 400, 400) << " expected " << c.expected;
        // The lower sprite is 8 * 4 = 32 units high and the upper 8 * 2 = 16, so 414 is above the
        // upper one's edge at 408 but below the lower one's at 416.
        EXPECT_EQ(at(f, 400, 414), kRed);  // the lower sprite around the upper one
        s->removeFromParent();
    }
}

TEST_F(RenderTest, ColourLayerFillsItsBoxWithItsColourAndOpacity) {
    LayerColor* dimmer = LayerColor::create(colors::blue, 128);
    dimmer->setContentSize({200, 100});
    // A layer is placed by its lower-left corner, not its middle: it covers x 100..300 and y
    // 50..150, so (310, 100) and (150, 160) fall just outside.
    dimmer->setPosition({100, 50});
    root()->addChild(dimmer);
    Image f = frame();
    EXPECT_TRUE(near(at(f, 150, 100), {0, 0, 128}));
    EXPECT_EQ(at(f, 310, 100), kBlack);
    EXPECT_EQ(at(f, 150, 160), kBlack);
}

TEST_F(RenderTest, LabelDrawsItsPictureInItsColour) {
    RefPtr<Texture> text(solid(kWhite, 60, 20));
    TextSource::install([&](const TextSource::Request&) {
        return TextSource::Result{{60, 20}, Picture{text.get(), {60, 20}, RefPtr<Ref>(text.get())}};
    });
    Label* label = Label::create("12", "Arial Rounded MT Bold", 20);
    label->setPosition({700, 500});
    label->setColor(colors::yellow);
    root()->addChild(label);
    Image f = frame();
    // The installed source refers to the local `text`, so it is taken out before that goes out of
    // scope.
    TextSource::install(nullptr);
    EXPECT_EQ(at(f, 700, 500), kYellow);
    // The 60 x 20 picture centred on (700, 500) covers x 670..730 and y 490..510: this point is
    // two units inside a corner, the next five units past the right edge.
    EXPECT_EQ(at(f, 672, 492), kYellow);
    EXPECT_EQ(at(f, 735, 500), kBlack);
}

TEST_F(RenderTest, ParticlesDrawWithTheirFilesBlending) {
    addPicture("red.png", solid(kRed));
    sprite("red.png", {300, 300})->setScale(20);
    ParticleConfig config;
    config.maxParticles = 10;
    config.lifespan = 10;
    config.startColor = config.finishColor = {0, 0, 1, 1};
    config.startSize = config.finishSize = 40;
    config.blendSource = 0x0302;       // SRC_ALPHA
    config.blendDestination = 0x0001;  // ONE: additive
    ParticleSystem* sparks = ParticleSystem::createWithConfig(config, solid(kWhite, 4, 4));
    sparks->setPosition({300, 300});
    root()->addChild(sparks, 1);
    sparks->update(1.0f);  // one particle, born at the emitter
    ASSERT_EQ(sparks->getParticleCount(), 1u);
    Image f = frame();
    // Alpha blending would give pure blue here; the red survives because the destination factor is
    // one. The particle spans 280..320, so 318 is inside it and 324 shows the red sprite alone.
    EXPECT_EQ(at(f, 300, 300), (Rgba{255, 0, 255}));  // red plus blue
    EXPECT_EQ(at(f, 318, 318), (Rgba{255, 0, 255}));
    EXPECT_EQ(at(f, 324, 300), kRed);
}

// The iris (opaque black, a clear hole 80 units across at the centre of 1100 x 840)
// shows the outgoing scene through its hole, then the incoming one.
TEST_F(RenderTest, RoundFadeIrisCoversBothScenesOutsideItsHole) {
    std::vector<uint8_t> iris;
    for (int y = 0; y < 840; ++y)
        for (int x = 0; x < 1100; ++x) {
            bool hole = std::hypot(x + 0.5 - 550, y + 0.5 - 420) < 40;
            iris.insert(iris.end(), {0, 0, 0, static_cast<uint8_t>(hole ? 0 : 255)});
        }
    addPicture(TransitionRoundFade::pictureFile(), Texture::createWithPixels(1100, 840, std::move(iris)));
    Director& director = Director::shared();
    director.reset();
    director.setDesignResolutionSize(1024, 768, ResolutionPolicy::ExactFit);
    director.setFrameSink([this](const DrawList& list) { renderer_->drawFrame(list, {1024, 768}, {1024, 768}); });
    auto sceneOf = [](Color3B color) {
        Scene* scene = Scene::create();
        scene->addChild(LayerColor::create(color, 255));
        return scene;
    };
    using testsupport::frames;
    director.runWithScene(sceneOf(colors::red));
    frames(2);
    director.replaceScene(TransitionRoundFade::create(1.0f, sceneOf(colors::green)));
    frames(16);  // a quarter through: the hole is some 360 units across the middle
    Image closing = gl_->capture();
    frames(30);  // past the half: the incoming scene shows in the growing hole
    Image opening = gl_->capture();
    // The sink captures this fixture but the director is shared, so it is removed before the test
    // ends. Both frames are already captured, so the checks can follow.
    director.setFrameSink(nullptr);
    director.reset();
    EXPECT_EQ(at(closing, 512, 384), kRed);
    // This is 100 units from the centre: outside the picture's unscaled radius of 40, inside the
    // enlarged hole's 180 or so. Red here shows that the iris is scaled.
    EXPECT_EQ(at(closing, 612, 384), kRed);
    EXPECT_EQ(at(closing, 5, 5), kBlack);
    EXPECT_EQ(at(closing, 1019, 763), kBlack);
    EXPECT_EQ(at(opening, 512, 384), kGreen);
    EXPECT_EQ(at(opening, 5, 5), kBlack);
}
