// A typeface from a font file, laying out and rasterising UTF-8 text at a
// pixel size for labels. A layout gives the text's box (the union of every
// line's advance box and of every glyph's ink, so nothing drawn falls
// outside it), the line height, and per glyph its 8-bit coverage bitmap and
// where it sits in the box. Coordinates are pixels with y going down from
// the top-left of the box, as in a picture. '\n' starts a new line.
//
//   auto font = Font::open("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf");
//   TextBitmap bitmap = font->render("60", 30);   // the label's texture, alpha only
//   std::vector<uint8_t> rgba = bitmap.toRgba(); // white, coverage as alpha
#pragma once

#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct PlacedGlyph {
    uint32_t codepoint = 0;
    int x = 0, y = 0;               // top-left of the bitmap in the text box
    int width = 0, height = 0;      // of the bitmap
    std::vector<uint8_t> coverage;  // width x height, rows top to bottom
};

struct TextLayout {
    int width = 0, height = 0;  // the box
    float lineHeight = 0;
    int lines = 0;
    std::vector<PlacedGlyph> glyphs;
};

struct TextBitmap {
    int width = 0, height = 0;
    std::vector<uint8_t> alpha;  // width x height, rows top to bottom

    // White pixels with the coverage as alpha, 4 bytes each.
    std::vector<uint8_t> toRgba() const;
};

class Font {
public:
    // Null (logged once) when the file cannot be opened as a font.
    static std::shared_ptr<Font> open(const std::string& path);
    ~Font();
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;

    const std::string& path() const { return path_; }
    // An empty layout for an empty text or a size that is not positive.
    TextLayout layout(std::string_view utf8, float pixelSize) const;
    // The layout's glyphs drawn into one bitmap of the box's size.
    TextBitmap render(std::string_view utf8, float pixelSize) const;

private:
    struct Face;
    Font(std::string path, std::unique_ptr<Face> face);

    std::string path_;
    std::unique_ptr<Face> face_;
    mutable std::mutex mutex_;  // a typeface is not safe to use from two threads at once
};

}  // namespace engine
