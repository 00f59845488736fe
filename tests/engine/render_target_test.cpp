// The off-screen target: a node drawn into 1024 x 768 and saved upright as
// JPEG data in the writable folder under the name given, with the "file"
// trace event; a failed write reports false.
#include <gtest/gtest.h>

#include <GLES2/gl2.h>
#include <jpeglib.h>

#include "AssetFixtures.h"
#include "engine/core/FileUtils.h"
#include "engine/core/Trace.h"
#include "engine/render/RenderTexture.h"
#include "render_fixture.h"

using namespace engine;
using namespace render_fixture;

namespace {

// The JPEG decoded by libjpeg as RGB rows from the top; empty when it is no JPEG.
struct Decoded {
    // Rows follow one another with no padding, three bytes a pixel, so the pixel (100, 718) of a
    // 1024-wide picture starts at byte (718 * 1024 + 100) * 3 = 2205996. The coordinates are not
    // range-checked; the caller asserts the size first.
    int width = 0, height = 0;
    std::vector<uint8_t> rgb;
    Rgba at(int x, int y) const {
        const uint8_t* p = &rgb[(static_cast<size_t>(y) * width + x) * 3];
        return {p[0], p[1], p[2]};
    }
};

Decoded decodeJpeg(const std::vector<uint8_t>& bytes) {
    jpeg_decompress_struct info;
    jpeg_error_mgr error;
    info.err = jpeg_std_error(&error);
    jpeg_create_decompress(&info);
    // libjpeg reads straight from this memory and takes no copy, so `bytes` has to outlive the
    // decompression.
    jpeg_mem_src(&info, bytes.data(), static_cast<unsigned long>(bytes.size()));
    Decoded out;
    if (jpeg_read_header(&info, TRUE) == JPEG_HEADER_OK) {
        // Reading the header sets the default output format, so the choice of RGB has to come
        // after it and before the start, which fixes the output size and format.
        info.out_color_space = JCS_RGB;
        jpeg_start_decompress(&info);
        out.width = static_cast<int>(info.output_width);
        out.height = static_cast<int>(info.output_height);
        out.rgb.resize(static_cast<size_t>(out.width) * out.height * 3);
        // Each read moves output_scanline on, so the row pointer is worked out afresh from it
        // every time round.
        while (info.output_scanline < info.output_height) {
            JSAMPROW row = &out.rgb[static_cast<size_t>(info.output_scanline) * out.width * 3];
            jpeg_read_scanlines(&info, &row, 1);
        }
        jpeg_finish_decompress(&info);
    }
    jpeg_destroy_decompress(&info);
    return out;
}

class RenderTargetTest : public RenderTest {
protected:
    void SetUp() override {
        RenderTest::SetUp();
        // A failed ASSERT in the base set-up only returns from that function; without this check
        // the pictures would be added to a half-made fixture.
        if (HasFatalFailure()) return;
        addPicture("red.png", solid(kRed, 1024, 100));
        addPicture("blue.png", solid(kBlue, 200, 100));
        // Centred on y 718 and 100 high, red spans y 668 to 768, which are rows 0 to 99 of an
        // upright picture. Blue spans y 0 to 100, so it lands in rows 668 to 767, columns 0 to
        // 199.
        sprite("red.png", {512, 718});  // the top 100 rows of the design space
        sprite("blue.png", {100, 50});  // the bottom-left corner
    }
    fixtures::TempResources files_;
};

}  // namespace

TEST_F(RenderTargetTest, NodeIsSavedUprightAsJpegUnderTheGivenName) {
    TraceRecorder trace;
    GLint frameBefore = 0;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &frameBefore);
    ASSERT_TRUE(renderNodeToJpeg(*root(), {1024, 768}, "Image_Save.png"));
    GLint frameAfter = 0;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &frameAfter);
    EXPECT_EQ(frameAfter, frameBefore) << "the frame is bound again";

    std::optional<Bytes> bytes = FileUtils::readWritable("Image_Save.png");
    ASSERT_TRUE(bytes);
    // The size is asserted first because the next lines index three bytes. They are the JPEG start
    // marker and the first byte of the marker after it: the format stays JPEG although the name
    // ends in .png.
    ASSERT_GE(bytes->size(), 3u);
    EXPECT_EQ((*bytes)[0], 0xFF);
    EXPECT_EQ((*bytes)[1], 0xD8);
    EXPECT_EQ((*bytes)[2], 0xFF);
    Decoded picture = decodeJpeg(*bytes);
    ASSERT_EQ(picture.width, 1024);
    ASSERT_EQ(picture.height, 768);
    // The tolerance of 8 allows for JPEG loss. A picture saved upside down would be black at (512,
    // 10) and red at (900, 718), so these samples fix the direction as well as the colours.
    EXPECT_TRUE(near(picture.at(512, 10), kRed, 8)) << picture.at(512, 10);
    EXPECT_TRUE(near(picture.at(900, 90), kRed, 8)) << picture.at(900, 90);
    EXPECT_TRUE(near(picture.at(512, 400), kBlack, 8)) << picture.at(512, 400);
    EXPECT_TRUE(near(picture.at(100, 718), kBlue, 8)) << picture.at(100, 718);
    EXPECT_TRUE(near(picture.at(900, 718), kBlack, 8)) << picture.at(900, 718);

    std::vector<Json> files = trace.ofKind("file");
    ASSERT_EQ(files.size(), 1u);
    EXPECT_EQ(files[0]["name"], "Image_Save.png");
    EXPECT_EQ(files[0]["bytes"], bytes->size());
}

TEST_F(RenderTargetTest, TargetLeavesTheFrameAsItWas) {
    Image before = frame();
    RenderTexture target(1024, 768);
    ASSERT_TRUE(target.valid());
    LayerColor* other = LayerColor::create(colors::green, 255);
    // The layer never gets a parent, so this reference keeps it alive through the test.
    RefPtr<LayerColor> keep(other);
    target.render(*other);
    EXPECT_EQ(pixel(target.pixels(), 10, 10), kGreen);
    EXPECT_EQ(gl_->capture().rgba, before.rgba);
}

TEST_F(RenderTargetTest, FailedSaveReportsFalse) {
    struct Case {
        const char* name;
        std::string fileName;
        bool removeRenderer;
    };
    // The case without a renderer has to stay last: the reset is not undone, and later cases would
    // fail for that reason instead of their own. Its file name is the one that saves well in the
    // first test, so only the lack of a renderer can explain the failure.
    const Case cases[] = {
        {"name climbing out of the writable folder", "../Image_Save.png", false},
        {"folder that does not exist", "missing/Image_Save.png", false},
        {"no renderer", "Image_Save.png", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TraceRecorder trace;
        if (c.removeRenderer) renderer_.reset();
        EXPECT_FALSE(renderNodeToJpeg(*root(), {1024, 768}, c.fileName));
        EXPECT_TRUE(trace.ofKind("file").empty());
    }
    EXPECT_FALSE(FileUtils::readWritable("Image_Save.png"));
}
