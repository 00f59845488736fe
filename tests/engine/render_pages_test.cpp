// Texture pages: small pictures share GL textures, each with a border of its
// own edge pixels, so what is drawn is what pictures of their own draw. The
// same interleaved mix is drawn both ways and compared pixel for pixel; a
// picture's place on a page follows its pixels as they change size and is
// given back when it dies; and the draw calls a mix needs.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/render/PagePacker.h"
#include "render_fixture.h"

using namespace engine;
using namespace render_fixture;

namespace {

// `width` x `height` pixels: a colour ramp one way, a hue the other, alpha falling off
// towards the rim (to nothing at the corners), straight or premultiplied by it.
Texture* softPicture(int width, int height, int hue, bool premultiplied) {
    std::vector<uint8_t> rgba;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const int dx = 2 * x + 1 - width, dy = 2 * y + 1 - height;
            const int reach = width * width + height * height;
            const int alpha = 255 - 255 * (dx * dx + dy * dy) / reach;
            int r = 255 * x / width, g = (hue * 37 + 255 * y / height) % 256, b = (hue * 91) % 256;
            if (premultiplied) r = r * alpha / 255, g = g * alpha / 255, b = b * alpha / 255;
            rgba.insert(rgba.end(), {static_cast<uint8_t>(r), static_cast<uint8_t>(g), static_cast<uint8_t>(b),
                                     static_cast<uint8_t>(alpha)});
        }
    return Texture::createWithPixels(width, height, std::move(rgba));
}

constexpr BlendFunc kPremultiplied{1, 0x0303};  // ONE, ONE_MINUS_SRC_ALPHA

struct PictureCase {
    int width, height;
    bool premultiplied;
};

// Sizes from one pixel up, straight and premultiplied; the last is wider than pages take.
const PictureCase kPictures[] = {{1, 1, false},  {3, 5, true},      {17, 9, false},  {64, 64, false},
                                 {40, 90, true}, {300, 200, false}, {128, 30, true}, {1100, 100, false}};
constexpr int kLarge = 7;

}  // namespace

// 150 sprites, each of another picture than the one before: magnified, shrunk,
// turned, mirrored, tinted and faded. In bands: straight alpha with the large
// picture twice among them, premultiplied, additive; a flat colour on top.
TEST_F(RenderTest, InterleavedPicturesDrawTheSameFrameOnPagesAsEachAlone) {
    std::vector<int> straight, premultiplied;
    for (int i = 0; i < static_cast<int>(std::size(kPictures)); ++i) {
        const PictureCase& p = kPictures[i];
        addPicture("p" + std::to_string(i), softPicture(p.width, p.height, i, p.premultiplied));
        if (i != kLarge) (p.premultiplied ? premultiplied : straight).push_back(i);
    }
    uint32_t seed = 7;
    auto next = [&seed](int range) {
        seed = seed * 1664525u + 1013904223u;
        return static_cast<int>((seed >> 8) % static_cast<uint32_t>(range));
    };
    auto place = [&](int picture, BlendFunc blend) {
        Sprite* s = sprite("p" + std::to_string(picture),
                           {static_cast<float>(next(1024)), static_cast<float>(next(768))});
        const PictureCase& p = kPictures[picture];
        const float reach = 40.0f + static_cast<float>(next(160));
        s->setScale(reach / static_cast<float>(std::max(p.width, p.height)));
        s->setScaleX(s->getScaleX() * (0.5f + static_cast<float>(next(100)) / 100.0f));
        s->setRotation(static_cast<float>(next(360)));
        s->setFlipX(next(2) == 1);
        s->setFlipY(next(3) == 1);
        s->setColor({static_cast<uint8_t>(128 + next(128)), static_cast<uint8_t>(128 + next(128)),
                     static_cast<uint8_t>(128 + next(128))});
        s->setOpacity(static_cast<uint8_t>(96 + next(160)));
        s->setBlendFunc(blend);
    };
    for (int k = 0; k < 60; ++k) {
        place(straight[static_cast<size_t>(k) % straight.size()], BlendFunc::alphaBlend());
        if (k == 20 || k == 40) place(kLarge, BlendFunc::alphaBlend());
    }
    for (int k = 0; k < 45; ++k) place(premultiplied[static_cast<size_t>(k) % premultiplied.size()], kPremultiplied);
    for (int k = 0; k < 45; ++k) place(straight[static_cast<size_t>(k) % straight.size()], BlendFunc::additive());
    LayerColor* veil = LayerColor::create({200, 40, 40}, 90);
    veil->setContentSize({300, 300});
    root()->addChild(veil);

    renderer_->setTexturePages(false);
    Image alone = frame();
    const int callsAlone = renderer_->drawCallCount();
    renderer_->setTexturePages(true);
    Image paged = frame();
    const int callsPaged = renderer_->drawCallCount();

    // The two differ only where bilinear filtering rounds its weights the other way: the
    // same texel position reached through other texture coordinates.
    ASSERT_EQ(paged.rgba.size(), alone.rgba.size());
    int differing = 0, most = 0;
    for (size_t i = 0; i < alone.rgba.size(); i += 4) {
        int off = 0;
        for (size_t c = 0; c < 3; ++c) off = std::max(off, std::abs(alone.rgba[i + c] - paged.rgba[i + c]));
        differing += off > 0;
        most = std::max(most, off);
    }
    EXPECT_LE(most, 2) << "largest difference of a channel";
    EXPECT_LT(differing, 1024 * 768 / 10000) << "pixels that differ at all";
    EXPECT_EQ(callsAlone, 153) << "one call per sprite, and the flat colour";
    // Straight alpha around the large picture (5), premultiplied, additive, flat colour.
    EXPECT_EQ(callsPaged, 8);
    // And back: the pictures leave their pages again and draw as before.
    renderer_->setTexturePages(false);
    EXPECT_EQ(frame().rgba, alone.rgba);
}

TEST(PagePacker, PlacesStayInsideThePageApartAndComeBackWhenReleased) {
    PagePacker packer(256);
    // Mixed sizes until the page is full: every place inside, none overlapping another.
    std::vector<PageRect> placed;
    const int sizes[][2] = {{30, 20}, {100, 60}, {5, 5}, {64, 64}, {250, 10}, {18, 40}, {90, 33}};
    for (int round = 0; round < 40; ++round) {
        const int* size = sizes[round % 7];
        std::optional<PageRect> place = packer.allocate(size[0], size[1]);
        if (!place) continue;
        EXPECT_GE(place->width, size[0]);
        EXPECT_GE(place->height, size[1]);
        EXPECT_GE(place->x, 0);
        EXPECT_GE(place->y, 0);
        EXPECT_LE(place->x + place->width, 256);
        EXPECT_LE(place->y + place->height, 256);
        for (const PageRect& other : placed) {
            const bool apart = place->x + place->width <= other.x || other.x + other.width <= place->x ||
                               place->y + place->height <= other.y || other.y + other.height <= place->y;
            EXPECT_TRUE(apart) << "(" << place->x << ", " << place->y << ") overlaps (" << other.x << ", " << other.y
                               << ")";
        }
        placed.push_back(*place);
    }
    ASSERT_GT(placed.size(), 10u);
    EXPECT_FALSE(packer.allocate(257, 1)) << "wider than the page";
    EXPECT_FALSE(packer.allocate(0, 10)) << "nothing to place";
    // A released place is given to a rectangle that fits it.
    packer.release(placed[1]);
    EXPECT_EQ(packer.allocate(98, 59), placed[1]);
    // Everything released: the page starts empty again, from its corner.
    packer.release(placed[1]);
    for (size_t i = 0; i < placed.size(); ++i)
        if (i != 1) packer.release(placed[i]);
    EXPECT_TRUE(packer.empty());
    EXPECT_EQ(packer.allocate(256, 256), (PageRect{0, 0, 256, 256}));
}

// A picture's pixels change size: it keeps its place while it fits, moves to a larger
// one, leaves the pages when it grows past what they take, and its neighbour on the
// page keeps its own pixels all along.
TEST_F(RenderTest, PictureOnAPageFollowsItsPixelsAsTheyChangeSize) {
    RefPtr<Texture> changing(solid(kRed, 16, 16));
    addPicture("changing.png", changing.get());
    addPicture("neighbour.png", solid(kGreen, 16, 16));
    sprite("changing.png", {300, 400})->setScale(4);  // 64 x 64 on the frame
    sprite("neighbour.png", {700, 400})->setScale(4);
    struct Case {
        const char* name;
        int width, height;
        Rgba colour;
    };
    const Case cases[] = {{"smaller", 8, 8, kBlue},
                          {"larger", 40, 40, kYellow},
                          {"past a page", 1100, 20, kWhite},
                          {"small again", 4, 4, kRed}};
    frame();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        changing->setImage(Image{c.width, c.height, solid(c.colour, c.width, c.height)->pixels()});
        Image f = frame();
        for (Vec2 p : {Vec2(270, 370), Vec2(300, 400), Vec2(329, 429)}) EXPECT_EQ(at(f, p.x, p.y), c.colour);
        EXPECT_EQ(at(f, 700, 400), kGreen);
        EXPECT_EQ(at(f, 671, 371), kGreen);
    }
    changing = {};
    AutoreleasePool::shared().drain();
}

// Pictures come and go (a scene freed, another made) many times over what four pages
// hold: the places of those that died are used again, so each new set still shares a
// page and draws in one call.
TEST_F(RenderTest, DeadPicturesGiveTheirPlacesBackOnThePage) {
    for (int round = 0; round < 12; ++round) {
        SCOPED_TRACE(round);
        std::vector<RefPtr<Texture>> set;
        for (int i = 0; i < 16; ++i) {
            set.emplace_back(solid({round * 20, i * 15, 100, 255}, 500, 500));
            addPicture("set" + std::to_string(i), set.back().get());
            sprite("set" + std::to_string(i), {static_cast<float>(64 * i), 300})->setScale(0.1f);
        }
        Image f = frame();
        EXPECT_EQ(renderer_->drawCallCount(), 1);
        EXPECT_EQ(at(f, 64 * 15, 300), (Rgba{round * 20, 225, 100}));
        root()->removeAllChildren();
        for (int i = 0; i < 16; ++i) addPicture("set" + std::to_string(i), nullptr);
        set.clear();
        AutoreleasePool::shared().drain();
    }
}

// More pictures than four pages hold: those that find no room keep a texture of their
// own, drawn right, and are not uploaded again frame after frame.
TEST_F(RenderTest, PicturesBeyondFullPagesDrawFromTexturesOfTheirOwn) {
    const int pictures = 34;  // eight a page (1024 x 512 with their borders), two over
    std::vector<RefPtr<Texture>> set;
    for (int i = 0; i < pictures; ++i) {
        set.emplace_back(solid({i * 7, 255 - i * 7, 90, 200}, 1022, 510));
        addPicture("big" + std::to_string(i), set.back().get());
        sprite("big" + std::to_string(i), {static_cast<float>(30 * i + 15), 300})->setScale(0.02f);
    }
    frame();
    EXPECT_EQ(renderer_->drawCallCount(), 4 + 2);
    Image f = frame();
    EXPECT_EQ(renderer_->drawCallCount(), 6);
    EXPECT_EQ(renderer_->textureBindCount(), 6) << "a bind per call, and no uploads";
    for (int i : {0, 31, 32, 33}) {
        SCOPED_TRACE(i);
        // 200 of 255 over black.
        EXPECT_TRUE(
            near(at(f, static_cast<float>(30 * i + 15), 300), {i * 7 * 200 / 255, (255 - i * 7) * 200 / 255, 70}));
    }
    root()->removeAllChildren();
    set.clear();
}
