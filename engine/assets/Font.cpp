/*
 * Turns UTF-8 text into placed glyph bitmaps and flat alpha pictures with FreeType. layout decodes
 * the text, walks a pen along each line, renders the glyphs and then shifts them into a box that
 * starts at 0, 0; render draws that layout into one bitmap, and toRgba widens it to four bytes per
 * pixel. Two locks are at work: the library's mutex guards opening and closing faces, the font's
 * own guards the face during a layout. Each face holds the library, so it is shut down only after
 * the last face is closed.
 */
#include "engine/assets/Font.h"

#include <algorithm>
#include <cmath>

#include <ft2build.h>
#include FT_FREETYPE_H

#include "engine/core/Log.h"

namespace engine {
namespace {

// The process's FreeType library, kept alive by every face made from it.
struct Library {
    FT_Library handle = nullptr;
    std::mutex mutex;  // opening and closing faces
    Library() {
        if (FT_Init_FreeType(&handle) != 0) handle = nullptr;
    }
    ~Library() {
        if (handle) FT_Done_FreeType(handle);
    }
};

std::shared_ptr<Library> library() {
    static std::shared_ptr<Library> lib = std::make_shared<Library>();
    return lib;
}

constexpr float kMaxPixelSize = 10000;
constexpr uint32_t kReplacement = 0xFFFD;

// Code points of UTF-8 text; a malformed sequence gives one U+FFFD per bad byte.
std::vector<uint32_t> decodeUtf8(std::string_view s) {
    std::vector<uint32_t> out;
    size_t i = 0;
    while (i < s.size()) {
        auto byte = [&](size_t k) { return static_cast<uint8_t>(s[k]); };
        uint8_t b = byte(i);
        // The top bits of the first byte give the length: 0xC3 is 110xxxxx, one more byte, so C3
        // A9 becomes (3 << 6) | 0x29 = 0xE9.
        int extra = b < 0x80 ? 0 : (b >> 5) == 0x6 ? 1 : (b >> 4) == 0xE ? 2 : (b >> 3) == 0x1E ? 3 : -1;
        uint32_t cp = extra == 0 ? b : extra == 1 ? (b & 0x1Fu) : extra == 2 ? (b & 0x0Fu) : (b & 0x07u);
        bool ok = extra >= 0;
        for (int k = 1; ok && k <= extra; ++k) {
            if (i + static_cast<size_t>(k) >= s.size() || (byte(i + static_cast<size_t>(k)) & 0xC0) != 0x80) {
                ok = false;
                break;
            }
            cp = (cp << 6) | (byte(i + static_cast<size_t>(k)) & 0x3Fu);
        }
        static const uint32_t kMin[4] = {0, 0x80, 0x800, 0x10000};
        // Refuses overlong forms, surrogates and values past Unicode's end: C0 80 decodes to 0,
        // below the minimum of 0x80 for two bytes.
        if (ok && (cp < kMin[extra] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF))) ok = false;
        if (!ok) {
            out.push_back(kReplacement);
            // Moves on by one byte only, so a valid character after a broken sequence is still
            // found.
            ++i;
            continue;
        }
        out.push_back(cp);
        i += static_cast<size_t>(extra) + 1;
    }
    return out;
}

// The rendered glyph's coverage, one byte per pixel, rows top to bottom.
std::vector<uint8_t> coverageOf(const FT_Bitmap& bm) {
    std::vector<uint8_t> out(static_cast<size_t>(bm.width) * bm.rows);
    int pitch = std::abs(bm.pitch);
    for (unsigned row = 0; row < bm.rows; ++row) {
        const unsigned char* src = bm.pitch >= 0 ? bm.buffer + static_cast<size_t>(row) * pitch
                                                 : bm.buffer + static_cast<size_t>(bm.rows - 1 - row) * pitch;
        uint8_t* dst = out.data() + static_cast<size_t>(row) * bm.width;
        for (unsigned col = 0; col < bm.width; ++col) {
            // Mono rows pack eight pixels per byte, highest bit first: column 10 tests bit 0x20 of
            // byte 1. Modes other than mono and gray leave the pixel at 0.
            if (bm.pixel_mode == FT_PIXEL_MODE_MONO) dst[col] = (src[col / 8] & (0x80 >> (col % 8))) ? 255 : 0;
            else if (bm.pixel_mode == FT_PIXEL_MODE_GRAY) dst[col] = src[col];
        }
    }
    return out;
}

}  // namespace

struct Font::Face {
    std::shared_ptr<Library> lib;
    FT_Face face = nullptr;
    ~Face() {
        // Needs lib to be set, which open does right after making the Face. The lock ends with
        // this body, before the lib member lets go of the library and its mutex.
        std::lock_guard lock(lib->mutex);
        if (face) FT_Done_Face(face);
    }
};

Font::Font(std::string path, std::unique_ptr<Face> face) : path_(std::move(path)), face_(std::move(face)) {}
Font::~Font() = default;

std::shared_ptr<Font> Font::open(const std::string& path) {
    auto face = std::make_unique<Face>();
    face->lib = library();
    {
        // The inner block frees the mutex before a failed open destroys face, whose destructor
        // locks the same mutex.
        std::lock_guard lock(face->lib->mutex);
        if (!face->lib->handle || FT_New_Face(face->lib->handle, path.c_str(), 0, &face->face) != 0) {
            face->face = nullptr;
            logOnce("font file not readable: " + path);
            return nullptr;
        }
    }
    return std::shared_ptr<Font>(new Font(path, std::move(face)));
}

TextLayout Font::layout(std::string_view utf8, float pixelSize) const {
    TextLayout out;
    if (utf8.empty()) return out;
    // Written as a negation so that NaN is refused too.
    if (!(pixelSize > 0) || pixelSize > kMaxPixelSize) {
        log("font %s: size %g not drawn", path_.c_str(), static_cast<double>(pixelSize));
        return out;
    }
    std::lock_guard lock(mutex_);
    FT_Face face = face_->face;
    // FreeType takes sizes in 1/64 points, and at 72 dpi a point is a pixel: 30 becomes 1920.
    if (FT_Set_Char_Size(face, 0, static_cast<FT_F26Dot6>(std::lround(pixelSize * 64)), 72, 72) != 0) {
        log("font %s: size %g not available", path_.c_str(), static_cast<double>(pixelSize));
        return out;
    }
    const float lineHeight = static_cast<float>(face->size->metrics.height) / 64.0f;
    const float ascender = static_cast<float>(face->size->metrics.ascender) / 64.0f;
    const bool kerning = FT_HAS_KERNING(face);

    int line = 0;
    FT_Pos pen = 0;  // 26.6
    FT_UInt previous = 0;
    int advanceWidth = 0;
    for (uint32_t cp : decodeUtf8(utf8)) {
        if (cp == '\n') {
            // Rounds the pen up to whole pixels: 641 gives 11.
            advanceWidth = std::max(advanceWidth, static_cast<int>((pen + 63) / 64));
            ++line;
            pen = 0;
            previous = 0;
            continue;
        }
        FT_UInt index = FT_Get_Char_Index(face, cp);
        if (kerning && previous && index) {
            FT_Vector delta{};
            if (FT_Get_Kerning(face, previous, index, FT_KERNING_DEFAULT, &delta) == 0) pen += delta.x;
        }
        previous = index;
        // A glyph that fails to load is left out and does not move the pen.
        if (FT_Load_Glyph(face, index, FT_LOAD_RENDER) != 0) continue;
        FT_GlyphSlot slot = face->glyph;
        int baseline = static_cast<int>(std::lround(line * lineHeight + ascender));
        PlacedGlyph g;
        g.codepoint = cp;
        g.x = static_cast<int>((pen + 32) / 64) + slot->bitmap_left;
        g.y = baseline - slot->bitmap_top;
        g.width = static_cast<int>(slot->bitmap.width);
        g.height = static_cast<int>(slot->bitmap.rows);
        // The slot is reused by the next load, so the pixels are copied now.
        g.coverage = coverageOf(slot->bitmap);
        out.glyphs.push_back(std::move(g));
        pen += slot->advance.x;
    }
    advanceWidth = std::max(advanceWidth, static_cast<int>((pen + 63) / 64));
    out.lines = line + 1;
    out.lineHeight = lineHeight;

    // The box: every line's advance box and all the ink.
    int minX = 0, minY = 0, maxX = advanceWidth;
    int maxY = static_cast<int>(std::ceil(static_cast<float>(out.lines) * lineHeight));
    for (const PlacedGlyph& g : out.glyphs) {
        if (g.width == 0 || g.height == 0) continue;
        minX = std::min(minX, g.x);
        minY = std::min(minY, g.y);
        maxX = std::max(maxX, g.x + g.width);
        maxY = std::max(maxY, g.y + g.height);
    }
    for (PlacedGlyph& g : out.glyphs) {
        g.x -= minX;
        g.y -= minY;
    }
    out.width = maxX - minX;
    out.height = maxY - minY;
    return out;
}

TextBitmap Font::render(std::string_view utf8, float pixelSize) const {
    // layout takes mutex_, which is not recursive, so render must not hold it here.
    TextLayout layout = this->layout(utf8, pixelSize);
    TextBitmap out;
    out.width = layout.width;
    out.height = layout.height;
    out.alpha.assign(static_cast<size_t>(out.width) * static_cast<size_t>(out.height), 0);
    for (const PlacedGlyph& g : layout.glyphs)
        for (int row = 0; row < g.height; ++row)
            for (int col = 0; col < g.width; ++col) {
                uint8_t& dst = out.alpha[static_cast<size_t>(g.y + row) * out.width + static_cast<size_t>(g.x + col)];
                // Where glyphs overlap the stronger coverage wins: 100 over 60 stays 100, with no
                // sum to overflow a byte.
                dst = std::max(dst, g.coverage[static_cast<size_t>(row) * g.width + static_cast<size_t>(col)]);
            }
    return out;
}

std::vector<uint8_t> TextBitmap::toRgba() const {
    std::vector<uint8_t> out(alpha.size() * 4, 255);
    for (size_t i = 0; i < alpha.size(); ++i) out[i * 4 + 3] = alpha[i];
    return out;
}

}  // namespace engine
