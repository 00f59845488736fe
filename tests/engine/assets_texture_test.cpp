/*
 * Follows pictures from PNG bytes through decoding, the texture cache and sprites to the moment a
 * scene is freed. The cache owns a reference to each texture it lists, and pointers from addImage
 * are borrowed, so a test that wants one to outlive a purge must retain it or hold a Picture. The
 * shared cache, the installed picture source, the GPU release hook and the director are
 * process-wide state; tests that touch them put them back at the end.
 */
#include <gtest/gtest.h>

#include "AssetFixtures.h"
#include "engine/assets/Image.h"
#include "engine/assets/PictureSource.h"
#include "engine/assets/Texture.h"
#include "engine/assets/TextureCache.h"
#include "engine/core/Ref.h"
#include "engine/core/Ticks.h"
#include "engine/core/Trace.h"
#include "engine/runtime/Director.h"
#include "engine/runtime/TransitionRoundFade.h"
#include "engine/scene/Sprite.h"

using namespace engine;

namespace {

// Packs a pixel as red, green, blue, alpha from the top byte down. In a texture 30 wide, x 3 and y
// 2 start at byte (2 * 30 + 3) * 4 = 252. There is no range check, so the point must lie inside
// the picture.
uint32_t pixelAt(const Texture& t, int x, int y) {
    const uint8_t* p = &t.pixels()[(static_cast<size_t>(y) * t.pixelsWide() + x) * 4];
    return (uint32_t(p[0]) << 24) | (uint32_t(p[1]) << 16) | (uint32_t(p[2]) << 8) | p[3];
}

size_t logsMentioning(const TraceRecorder& rec, const std::string& word) {
    size_t n = 0;
    for (const auto& e : rec.ofKind("log"))
        if (e["text"].get<std::string>().find(word) != std::string::npos) ++n;
    return n;
}

}  // namespace

TEST(Png, DecodesEveryColourTypeToRgbaRowsFromTheTop) {
    for (uint32_t format : {PNG_FORMAT_RGBA, PNG_FORMAT_RGB}) {
        fixtures::Bytes png = fixtures::makePng(7, 5, format);
        std::optional<Image> image = decodePng(png.data(), png.size());
        ASSERT_TRUE(image.has_value()) << format;
        EXPECT_EQ(image->width, 7);
        EXPECT_EQ(image->height, 5);
        ASSERT_EQ(image->rgba.size(), 7u * 5 * 4);
        // The last pixel of the bottom row, at byte 136 of 140; an upside-down or shifted decode
        // would put another pixel here.
        const uint8_t* last = &image->rgba[(4 * 7 + 6) * 4];
        uint32_t expected = fixtures::patternPixel(6, 4);
        EXPECT_EQ(last[0], expected >> 24);
        EXPECT_EQ(last[1], (expected >> 16) & 0xFF);
        EXPECT_EQ(last[2], (expected >> 8) & 0xFF);
        EXPECT_EQ(last[3], 0xFF);
    }
}

TEST(Png, RejectsWhatIsNotAWholePicture) {
    fixtures::Bytes png = fixtures::makePng(16, 16);
    fixtures::Bytes truncated(png.begin(), png.begin() + static_cast<long>(png.size() / 2));
    fixtures::Bytes garbage = {'n', 'o', 't', ' ', 'a', ' ', 'p', 'n', 'g'};
    fixtures::Bytes badHeader = png;
    badHeader[1] = 'Q';
    for (const fixtures::Bytes* bytes : {&truncated, &garbage, &badHeader})
        EXPECT_FALSE(decodePng(bytes->data(), bytes->size()).has_value());
    EXPECT_FALSE(decodePng(nullptr, 0).has_value());
}

TEST(TextureCache, ContentSizeIsThePictureSizeAndTexturesAreSharedByExactName) {
    fixtures::TempResources res;
    // The names differ just in the case of the first letter, so the temporary folder must lie on a
    // file system that tells them apart.
    res.addResource("Level (1) [big].png", fixtures::makePng(30, 20));
    res.addResource("level (1) [big].png", fixtures::makePng(4, 4));
    TextureCache cache;
    Texture* t = cache.addImage("Level (1) [big].png");
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->contentSize(), Size(30, 20));
    EXPECT_EQ(t->fileName(), "Level (1) [big].png");
    EXPECT_TRUE(t->needsUpload);
    EXPECT_EQ(t->gpuName, 0u);
    EXPECT_EQ(pixelAt(*t, 3, 2), fixtures::patternPixel(3, 2));
    EXPECT_EQ(cache.addImage("Level (1) [big].png"), t);
    EXPECT_EQ(cache.textureForKey("Level (1) [big].png"), t);
    Texture* other = cache.addImage("level (1) [big].png");
    EXPECT_NE(other, t);
    EXPECT_EQ(other->contentSize(), Size(4, 4));
    EXPECT_EQ(cache.count(), 2u);
    EXPECT_EQ(cache.textureForKey("never loaded.png"), nullptr);
}

TEST(TextureCache, MissingOrCorruptPicturesGiveEmptyTexturesLoggedOnceByName) {
    fixtures::TempResources res;
    fixtures::Bytes png = fixtures::makePng(8, 8);
    // Forty bytes keep the signature and the header chunk, 8 + 25, but no whole picture data.
    res.addResource("corrupt-3f1.png", fixtures::Bytes(png.begin(), png.begin() + 40));
    TextureCache cache;
    TraceRecorder rec;
    // Six requests must leave two log lines, so the memory of a reported name has to outlast the
    // cache entries. These failed loads still return a texture and not null, so a caller can ask
    // for its size without a check.
    for (int round = 0; round < 3; ++round) {
        for (const char* name : {"missing-3f1.png", "corrupt-3f1.png"}) {
            Texture* t = cache.addImage(name);
            ASSERT_NE(t, nullptr);
            EXPECT_TRUE(t->empty());
            EXPECT_EQ(t->contentSize(), Size(0, 0));
            EXPECT_TRUE(t->pixels().empty());
        }
        cache.removeAllTextures();  // asking again after a purge still logs only once
    }
    EXPECT_EQ(logsMentioning(rec, "missing-3f1.png"), 1u);
    EXPECT_EQ(logsMentioning(rec, "corrupt-3f1.png"), 1u);
}

TEST(TextureCache, RemoveAllKeepsTexturesInUseAlive) {
    fixtures::TempResources res;
    res.addResource("kept.png", fixtures::makePng(3, 3));
    res.addResource("dropped.png", fixtures::makePng(2, 2));
    TextureCache cache;
    Texture* kept = cache.addImage("kept.png");
    cache.addImage("dropped.png");
    kept->retain();  // a sprite showing it
    EXPECT_EQ(kept->referenceCount(), 2);
    cache.removeAllTextures();
    EXPECT_EQ(cache.count(), 0u);
    EXPECT_EQ(kept->referenceCount(), 1);
    EXPECT_EQ(kept->contentSize(), Size(3, 3));
    // The next request reads the file afresh into a texture of its own.
    Texture* again = cache.addImage("kept.png");
    // kept is still alive, so its address cannot have been reused and unequal pointers do prove a
    // second object.
    EXPECT_NE(again, kept);
    EXPECT_EQ(again->contentSize(), Size(3, 3));
    // Gives back the last reference, so kept must not be used after this line.
    kept->release();
}

// Fault: every picture ever loaded stayed in the cache, and a GL loss read them all again.
TEST(TextureCache, RestoreAfterContextLossDropsWhatIsNotInUseAndRereadsOnlyWhatIs) {
    fixtures::TempResources res;
    res.addResource("bg.png", fixtures::makePng(5, 5));
    res.addResource("old-level.png", fixtures::makePng(4, 4));
    TextureCache cache;
    Texture* fromFile = cache.addImage("bg.png");
    // No file has this name, so after a restore the pixels can come only from memory.
    Texture* fromPixels = cache.addImage("embedded key", Image{1, 1, {1, 2, 3, 4}});
    cache.addImage("old-level.png");  // nothing holds it any more
    cache.addImage("unused embedded key", Image{1, 1, {5, 6, 7, 8}});
    for (Texture* t : {fromFile, fromPixels}) {
        t->retain();     // a node showing it
        t->gpuName = 7;  // as if uploaded
        t->needsUpload = false;
    }
    res.addResource("bg.png", fixtures::makePng(9, 6));  // new art, as on a new context
    cache.restoreAfterContextLoss();
    EXPECT_EQ(cache.count(), 2u);
    EXPECT_EQ(cache.textureForKey("old-level.png"), nullptr);
    EXPECT_EQ(cache.textureForKey("unused embedded key"), nullptr);
    // The same Texture object took on the new size, so nodes that hold the pointer need no new
    // one.
    EXPECT_EQ(fromFile->contentSize(), Size(9, 6));
    EXPECT_EQ(pixelAt(*fromFile, 8, 5), fixtures::patternPixel(8, 5));
    EXPECT_EQ(fromPixels->pixels(), (std::vector<uint8_t>{1, 2, 3, 4}));
    for (Texture* t : {fromFile, fromPixels}) {
        EXPECT_TRUE(t->needsUpload);
        // A name from the lost context means nothing in the new one, so it has to be cleared along
        // with marking the upload.
        EXPECT_EQ(t->gpuName, 0u);
        t->release();
    }
    EXPECT_EQ(cache.addImage("old-level.png")->contentSize(), Size(4, 4)) << "a dropped picture loads again when asked";
}

TEST(Texture, MadeFromRawPixelsWhenTheSizeMatches) {
    std::vector<uint8_t> rgba(2 * 3 * 4, 0x80);
    Texture* t = Texture::createWithPixels(2, 3, rgba);
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->contentSize(), Size(2, 3));
    EXPECT_EQ(t->pixels(), rgba);
    EXPECT_TRUE(t->needsUpload);
    EXPECT_TRUE(t->fileName().empty());
    EXPECT_EQ(Texture::createWithPixels(2, 3, std::vector<uint8_t>(5)), nullptr);
    EXPECT_EQ(Texture::createWithPixels(-1, 3, {}), nullptr);
    AutoreleasePool::shared().drain();
}

namespace {
std::vector<uint32_t> releasedNames;
void recordRelease(const Texture& dying) { releasedNames.push_back(dying.gpuName); }
}  // namespace

TEST(Texture, DyingTextureHandsItsGpuNameToTheRenderer) {
    Texture::setGpuReleaseHook(recordRelease);
    releasedNames.clear();
    {
        TextureCache cache;
        cache.addImage("a", Image{1, 1, {0, 0, 0, 0}})->gpuName = 42;
        cache.addImage("b", Image{1, 1, {0, 0, 0, 0}});  // never uploaded
    }
    // Comes after the inner scope, whose end destroys the cache and its textures, and keeps later
    // tests from reaching this hook.
    Texture::setGpuReleaseHook(nullptr);
    // Texture b still has name 0 and is not reported.
    EXPECT_EQ(releasedNames, std::vector<uint32_t>{42});
}

TEST(TextureCache, SpritesTakeTheirPicturesFromTheSharedCacheOnceInstalled) {
    fixtures::TempResources res;
    res.addResource("work_hint.png", fixtures::makePng(40, 24));
    TextureCache::shared().removeAllTextures();
    TextureCache::installAsPictureSource();
    Picture shown = PictureSource::load("work_hint.png");
    Picture missing = PictureSource::load("absent-2b.png");
    PictureSource::install(nullptr);
    EXPECT_EQ(shown.texture, TextureCache::shared().textureForKey("work_hint.png"));
    EXPECT_EQ(shown.size, Size(40, 24));
    // The cache itself answers a missing file with an empty texture; the picture source turns that
    // into no texture and size zero.
    EXPECT_EQ(missing.texture, nullptr);
    EXPECT_EQ(missing.size, Size(0, 0));
    // The picture keeps its texture alive through a purge of the cache.
    TextureCache::shared().removeAllTextures();
    EXPECT_EQ(shown.texture->contentSize(), Size(40, 24));
}

// Fault: the cache kept every picture ever shown. Once the director has freed
// a scene, the pictures only it showed are dropped; those still shown stay.
TEST(TextureCache, FreeingASceneDropsThePicturesOnlyItShowed) {
    fixtures::TempResources res;
    for (const char* name : {"title.png", "shared.png", "level.png", "next.png"})
        res.addResource(name, fixtures::makePng(2, 2));
    Director& director = Director::shared();
    director.reset();
    TextureCache& cache = TextureCache::shared();
    cache.removeAllTextures();
    TextureCache::installAsPictureSource();
    // Creating a sprite loads its picture through the installed source, so the source must be in
    // place before this runs.
    auto sceneShowing = [](std::vector<const char*> pictures) {
        Scene* scene = Scene::create();
        for (const char* picture : pictures) scene->addChild(Sprite::create(picture));
        return scene;
    };
    // Probes by lookup, which loads nothing, and in a fixed order that the expected lists have to
    // follow.
    auto cached = [&cache] {
        std::vector<std::string> names;
        for (const char* name : {"title.png", "shared.png", "level.png", "next.png"})
            if (cache.textureForKey(name)) names.push_back(name);
        return names;
    };
    using Names = std::vector<std::string>;

    director.runWithScene(sceneShowing({"title.png", "shared.png"}));
    director.mainLoop(kTicksPerFrame);
    director.replaceScene(sceneShowing({"level.png", "shared.png"}));
    director.mainLoop(kTicksPerFrame);
    // One main-loop pass per switch is enough: title.png went with the first scene, shared.png
    // stayed because the second shows it too.
    EXPECT_EQ(cached(), (Names{"shared.png", "level.png"}));

    director.replaceScene(TransitionRoundFade::create(1.0f, sceneShowing({"next.png"})));
    director.mainLoop(kTicksPerFrame);
    EXPECT_EQ(cached(), (Names{"shared.png", "level.png", "next.png"})) << "both scenes run through the fade";
    // The fade lasts one second, 60 frames; ten more leave room for the final switch.
    for (int i = 0; i < 70; ++i) director.mainLoop(kTicksPerFrame);
    ASSERT_FALSE(director.isTransitionRunning());
    EXPECT_EQ(cached(), (Names{"next.png"}));

    // The source goes first, then the director lets go of its scenes, and the purge leaves the
    // shared cache empty for the next test.
    PictureSource::install(nullptr);
    director.reset();
    cache.removeAllTextures();
}
