// Label fonts: text boxes that follow length, lines and size; the fallback
// font for names missing from the resources; rendered coverage that stays in
// the reported box.
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/assets/FontCache.h"
#include "engine/core/Paths.h"
#include "engine/core/Trace.h"
#include "engine/scene/Label.h"
#include "temp_dir.h"

using namespace engine;

namespace {

// The static keeps one opened font for the tests that call this. A failed open would be kept too,
// as null.
std::shared_ptr<Font> dejavu() {
    static std::shared_ptr<Font> font = Font::open(FontCache::kFallback);
    return font;
}

// The comparison adds 0 or 1, so an entry that holds the part twice still counts once.
int countLogs(const TraceRecorder& trace, const std::string& part) {
    int n = 0;
    for (const auto& e : trace.ofKind("log")) n += e["text"].get<std::string>().find(part) != std::string::npos;
    return n;
}

long long sum(const std::vector<uint8_t>& v) {
    long long s = 0;
    for (uint8_t b : v) s += b;
    return s;
}

}  // namespace

TEST(Font, TextBoxGrowsWithLengthLinesAndSize) {
    auto font = dejavu();
    ASSERT_NE(font, nullptr);
    // Each text adds one digit at the same size, so the width must grow strictly while the height
    // stays put.
    TextLayout one = font->layout("6", 30), two = font->layout("60", 30), three = font->layout("600", 30);
    EXPECT_GT(one.width, 0);
    EXPECT_LT(one.width, two.width);
    EXPECT_LT(two.width, three.width);
    EXPECT_EQ(one.height, two.height);
    EXPECT_EQ(one.lines, 1);

    TextLayout small = font->layout("60", 20);
    EXPECT_LT(small.width, two.width);
    EXPECT_LT(small.height, two.height);
    EXPECT_LT(small.lineHeight, two.lineHeight);
    // The cast drops the fraction of the line height: with 34.9 the box needs to be at least 34
    // high.
    EXPECT_GE(two.height, static_cast<int>(two.lineHeight));

    TextLayout lines = font->layout("600\n6", 30);
    EXPECT_EQ(lines.lines, 2);
    EXPECT_EQ(lines.width, three.width);  // the longer line
    EXPECT_GE(lines.height, static_cast<int>(2 * lines.lineHeight));
    EXPECT_GT(lines.height, three.height);
    // The second line's glyph sits one line lower than the first line's.
    ASSERT_EQ(lines.glyphs.size(), 4u);
    // The newline yields no glyph, so index 3 is the "6" of the second line and index 0 the "6" of
    // the first. As both are the same character, their offsets within the line cancel out. The
    // tolerance of 1 leaves room for positions rounded to whole pixels.
    EXPECT_NEAR(lines.glyphs[3].y - lines.glyphs[0].y, lines.lineHeight, 1.0);
    // Equal x for equal glyphs means that both lines start at the same left edge, although the
    // second is shorter.
    EXPECT_EQ(lines.glyphs[3].x, lines.glyphs[0].x);
}

TEST(Font, EmptyAndOddInput) {
    auto font = dejavu();
    const struct {
        const char* name;
        std::string text;
        float size;
        bool empty;
    } cases[] = {
        {"empty text", "", 30, true},
        {"zero size", "60", 0, true},
        {"negative size", "60", -5, true},
        {"malformed UTF-8", "6\xff\xc3", 30, false},
        {"accents", "\xc3\x89t\xc3\xa9", 30, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TextLayout l = font->layout(c.text, c.size);
        // Empty means that both sides are zero; a box with only one zero side would count as not
        // empty here.
        EXPECT_EQ(l.width == 0 && l.height == 0, c.empty);
        TextBitmap b = font->render(c.text, c.size);
        // This must hold for the empty cases as well, where a picture of 0 by 0 has no alpha
        // bytes.
        EXPECT_EQ(b.alpha.size(), static_cast<size_t>(b.width) * b.height);
    }
    // The byte ff can never occur in UTF-8, and c3 opens a pair that the end of the text cuts
    // short. With the "6" that makes three glyphs.
    EXPECT_EQ(font->layout("6\xff\xc3", 30).glyphs.size(), 3u);  // one replacement per bad byte
}

TEST(Font, RenderedCoverageStaysInsideTheBox) {
    auto font = dejavu();
    for (const char* text : {"60", "Level 20\njog", "Wj"}) {
        SCOPED_TRACE(text);
        TextLayout layout = font->layout(text, 30);
        TextBitmap bitmap = font->render(text, 30);
        // The sizes must match before going on, because the glyph boxes are checked against the
        // layout while the ink is read from the bitmap.
        ASSERT_EQ(bitmap.width, layout.width);
        ASSERT_EQ(bitmap.height, layout.height);
        long long glyphInk = 0;
        for (const PlacedGlyph& g : layout.glyphs) {
            EXPECT_GE(g.x, 0);
            EXPECT_GE(g.y, 0);
            EXPECT_LE(g.x + g.width, layout.width);
            EXPECT_LE(g.y + g.height, layout.height);
            glyphInk += sum(g.coverage);
        }
        long long ink = sum(bitmap.alpha);
        EXPECT_GT(ink, 0);
        // Glyphs do not overlap in these texts: every glyph's coverage is in the picture.
        EXPECT_EQ(ink, glyphInk);
        // The box is no bigger than the text: ink in its first and last columns' neighbourhood.
        auto columnInk = [&](int from, int to) {
            // The range is half open: columns start at from and stop before to, over all rows.
            // Both must lie within 0 and the width, since the index is not checked.
            long long s = 0;
            for (int y = 0; y < bitmap.height; ++y)
                for (int x = from; x < to; ++x) s += bitmap.alpha[static_cast<size_t>(y) * bitmap.width + x];
            return s;
        };
        // A glyph need not touch the edge of its box, so a few columns are searched on each side,
        // four on the left and six on the right.
        EXPECT_GT(columnInk(0, 4), 0);
        EXPECT_GT(columnInk(bitmap.width - 6, bitmap.width), 0);
        auto rgba = bitmap.toRgba();
        ASSERT_EQ(rgba.size(), bitmap.alpha.size() * 4);
        // Coverage goes into the fourth byte of a pixel, while the red byte of the same pixel is
        // 255 whatever the coverage is.
        EXPECT_EQ(rgba[3], bitmap.alpha[0]);
        EXPECT_EQ(rgba[0], 255);
    }
    // A space has an advance but no ink.
    TextBitmap blank = font->render("   ", 30);
    EXPECT_GT(blank.width, 0);
    EXPECT_EQ(sum(blank.alpha), 0);
}

TEST(FontCache, ResourceFontFirstThenTheSystemFallbackLoggedOnce) {
    test_files::TempDir dir("fonts");
    // The copy has a path of its own, so path() tells below whether the resource or a system
    // fallback was opened.
    std::filesystem::copy_file(FontCache::kFallbackBold, dir.path() + "/Round Test Face.ttf");
    Paths::setResourceRoot(dir.path());
    // The cache is shared by the process, so it is emptied after the root changes; otherwise a
    // font looked up under the old root could answer.
    FontCache::shared().clear();
    TraceRecorder trace;

    auto own = FontCache::shared().font("Round Test Face");
    ASSERT_NE(own, nullptr);
    EXPECT_EQ(own->path(), dir.path() + "/Round Test Face.ttf");
    EXPECT_EQ(FontCache::shared().font("Round Test Face"), own);  // opened once
    // Only the paths are compared, so the name with its extension may have a cache entry of its
    // own.
    EXPECT_EQ(FontCache::shared().font("Round Test Face.ttf")->path(), own->path());

    // Names made new for each run: the fallback is logged only once per process.
    const std::string id = test_files::uniqueSuffix();
    // The last name shows that "bold" is found in any case and without a space before it.
    const struct {
        std::string name;
        const char* file;
    } fallbacks[] = {
        {"Missing Face Regular " + id, FontCache::kFallback},
        {"Missing Face Bold " + id, FontCache::kFallbackBold},
        {"MISSINGBOLD" + id, FontCache::kFallbackBold},
    };
    for (const auto& f : fallbacks) {
        SCOPED_TRACE(f.name);
        auto font = FontCache::shared().font(f.name);
        ASSERT_NE(font, nullptr);
        EXPECT_EQ(font->path(), f.file);
        EXPECT_GT(font->layout("60", 30).width, 0);
        // Clearing drops the fonts but must not drop the record of names already logged, or the
        // second lookup would log again.
        FontCache::shared().clear();  // asked again after a clear: still logged only once
        FontCache::shared().font(f.name);
        EXPECT_EQ(countLogs(trace, "\"" + f.name + "\""), 1);
    }
    // A font found in the resources is no fallback and leaves no log line.
    EXPECT_EQ(countLogs(trace, "Round Test Face"), 0);
    FontCache::shared().clear();
    Paths::setResourceRoot("resources");
}

TEST(Font, UnreadableFileGivesNull) {
    test_files::TempDir dir("badfont");
    dir.write("junk.ttf", "not a font");
    TraceRecorder trace;
    EXPECT_EQ(Font::open(dir.path() + "/junk.ttf"), nullptr);
    // Opening reports the failure itself, so a caller that gets null need not log it again.
    EXPECT_EQ(countLogs(trace, "junk.ttf"), 1);
    // In the resources, an unreadable font falls back.
    Paths::setResourceRoot(dir.path());
    // The cache is emptied once the root points at the bad file, so the lookup has to try junk.ttf
    // before it falls back.
    FontCache::shared().clear();
    auto font = FontCache::shared().font("junk");
    ASSERT_NE(font, nullptr);
    EXPECT_EQ(font->path(), FontCache::kFallback);
    FontCache::shared().clear();
    Paths::setResourceRoot("resources");
}

TEST(FontTextSource, LabelsTakeTheirSizeAndPictureFromTheFont) {
    // The source goes in before the labels are created, since their size is expected to come from
    // the font.
    engine::FontCache::installAsTextSource();
    engine::Label* short_ = engine::Label::create("60", "Arial Rounded MT Bold", 30);
    engine::Label* long_ = engine::Label::create("Level Completed", "Arial Rounded MT Bold", 30);
    EXPECT_GT(short_->getContentSize().width, 0);
    // The long text has 15 characters against 2, so a factor of three holds for measured widths
    // but not for one fixed box per label.
    EXPECT_GT(long_->getContentSize().width, 3 * short_->getContentSize().width);
    engine::DrawList list;
    long_->draw(list, engine::AffineTransform::identity());
    // The whole text is drawn as one textured quad, not one quad per glyph.
    ASSERT_EQ(list.commands().size(), 1u);
    EXPECT_NE(list.commands()[0].quad.texture, nullptr);
    // The text source is global, so it is taken out again for later tests. The labels are not
    // deleted by hand; draining the pool lets them go, and neither pointer may be used afterwards.
    engine::TextSource::install(nullptr);
    engine::AutoreleasePool::shared().drain();
}
