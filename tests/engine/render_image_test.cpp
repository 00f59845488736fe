// Encoding pictures: PNG keeps every pixel and its alpha; JPEG comes out as
// a JPEG of the same size; empty or malformed pictures give nothing.
#include <gtest/gtest.h>

#include <filesystem>

#include "AssetFixtures.h"
#include "engine/render/ImageEncode.h"

using namespace engine;

namespace {

// Colour changes along both axes and alpha falls from left to right, so a swapped channel, shifted
// row or lost alpha shows up. At 23 x 17 no byte wraps: the last pixel is (198, 80, 38, 233).
Image gradient(int width, int height) {
    Image image{width, height, {}};
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            image.rgba.insert(image.rgba.end(), {static_cast<uint8_t>(x * 9), static_cast<uint8_t>(y * 5),
                                                 static_cast<uint8_t>(x + y), static_cast<uint8_t>(255 - x)});
    return image;
}

}  // namespace

TEST(ImageEncode, PngFileDecodesToTheSamePixels) {
    fixtures::TempResources dir;
    const Image image = gradient(23, 17);
    const std::string path = dir.writable("shot.png").string();
    ASSERT_TRUE(savePng(path, image));
    std::optional<Bytes> bytes = FileUtils::readFile(path);
    ASSERT_TRUE(bytes);
    std::optional<Image> decoded = decodePng(bytes->data(), bytes->size());
    ASSERT_TRUE(decoded);
    // The sizes are compared apart, since equal bytes alone would also fit 17 x 23.
    EXPECT_EQ(decoded->width, 23);
    EXPECT_EQ(decoded->height, 17);
    EXPECT_EQ(decoded->rgba, image.rgba);
}

// JPEG loses detail, so no pixels are compared, only the start marker FF D8 and the end marker FF
// D9, which shows that the stream was finished.
TEST(ImageEncode, JpegHasTheSignatureAndItsEndMarker) {
    std::optional<Bytes> jpeg = encodeJpeg(gradient(23, 17), 90);
    ASSERT_TRUE(jpeg);
    ASSERT_GT(jpeg->size(), 4u);
    EXPECT_EQ((*jpeg)[0], 0xFF);
    EXPECT_EQ((*jpeg)[1], 0xD8);
    EXPECT_EQ((*jpeg)[jpeg->size() - 2], 0xFF);
    EXPECT_EQ((*jpeg)[jpeg->size() - 1], 0xD9);
}

TEST(ImageEncode, NothingComesOfEmptyOrMalformedPicturesOrUnwritablePaths) {
    fixtures::TempResources dir;
    const Image empty;
    // 4 x 4 pixels need 64 bytes; with only 10, an encoder going by the size would read past the
    // end.
    const Image shortPixels{4, 4, std::vector<uint8_t>(10)};
    EXPECT_FALSE(encodePng(empty));
    EXPECT_FALSE(encodePng(shortPixels));
    EXPECT_FALSE(encodeJpeg(empty, 90));
    EXPECT_FALSE(encodeJpeg(shortPixels, 90));
    EXPECT_FALSE(savePng((dir.root() / "no-such-folder" / "shot.png").string(), gradient(2, 2)));
    // The failed save must not create the missing folder either.
    EXPECT_FALSE(std::filesystem::exists(dir.root() / "no-such-folder"));
}
