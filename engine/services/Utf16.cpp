/*
 * Both directions go through whole code points: one is decoded from the input, then encoded in the
 * other form. Malformed parts turn into U+FFFD and decoding carries on after them, so neither
 * conversion reports an error. Each decoding step consumes at least one byte or unit, which is
 * what ends the loops.
 */
#include "engine/services/Utf16.h"

namespace engine {
namespace {

constexpr char32_t kReplacement = 0xFFFD;

// Multi-byte lead bytes: the bits that tell the length, and the smallest code
// point that length may carry (anything below is an overlong form).
struct LeadByte {
    unsigned char mask;
    unsigned char pattern;
    int length;
    char32_t smallest;
};
constexpr LeadByte kLeadBytes[] = {
    {0xE0, 0xC0, 2, 0x80},
    {0xF0, 0xE0, 3, 0x800},
    {0xF8, 0xF0, 4, 0x10000},
};

// Decodes one code point at `i`, advancing it; malformed bytes give U+FFFD.
char32_t decodeUtf8(std::string_view s, size_t& i) {
    auto byte = [&](size_t k) { return static_cast<unsigned char>(s[k]); };
    unsigned char lead = byte(i);
    if (lead < 0x80) {
        ++i;
        return lead;
    }
    const LeadByte* kind = nullptr;
    for (const LeadByte& candidate : kLeadBytes)
        if ((lead & candidate.mask) == candidate.pattern) kind = &candidate;
    // No pattern fits a stray continuation byte (0x80 to 0xBF) or 0xF8 and above; one byte is
    // skipped.
    if (!kind) {
        ++i;
        return kReplacement;
    }
    // Keeps the payload bits of the lead byte, and each continuation byte adds six more: C3 A9
    // gives 3, then (3 << 6) | 0x29 = 0xE9.
    char32_t cp = lead & static_cast<unsigned char>(~kind->mask);
    size_t k = i + 1;
    for (int n = 1; n < kind->length; ++n, ++k) {
        if (k >= s.size() || (byte(k) & 0xC0) != 0x80) {
            i = k;  // resume at the byte that broke the sequence
            return kReplacement;
        }
        cp = (cp << 6) | (byte(k) & 0x3F);
    }
    i = k;
    // Rejects overlong forms (C0 80 would give 0), values past the Unicode range and surrogates;
    // the whole sequence has been consumed by then.
    if (cp < kind->smallest || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return kReplacement;
    return cp;
}

void appendUtf8(std::string& out, char32_t cp) {
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

}  // namespace

std::u16string utf8ToUtf16(std::string_view utf8) {
    std::u16string out;
    // Enough for any input: a unit uses up at least one byte, and four bytes give at most two
    // units.
    out.reserve(utf8.size());
    for (size_t i = 0; i < utf8.size();) {
        char32_t cp = decodeUtf8(utf8, i);
        if (cp >= 0x10000) {
            // Splits the 20 bits left into a surrogate pair: U+1F600 leaves 0xF600, giving 0xD83D
            // and 0xDE00.
            cp -= 0x10000;
            out += static_cast<char16_t>(0xD800 + (cp >> 10));
            out += static_cast<char16_t>(0xDC00 + (cp & 0x3FF));
        } else {
            out += static_cast<char16_t>(cp);
        }
    }
    return out;
}

std::string utf16ToUtf8(std::u16string_view utf16) {
    std::string out;
    out.reserve(utf16.size());
    for (size_t i = 0; i < utf16.size(); ++i) {
        char32_t unit = utf16[i];
        if (unit >= 0xD800 && unit <= 0xDBFF && i + 1 < utf16.size() && utf16[i + 1] >= 0xDC00 &&
            utf16[i + 1] <= 0xDFFF) {
            appendUtf8(out, 0x10000 + ((unit - 0xD800) << 10) + (utf16[i + 1] - 0xDC00));
            // The low half was used with the high one, so step over it.
            ++i;
        } else if (unit >= 0xD800 && unit <= 0xDFFF) {
            // A surrogate without its partner, including a high one at the very end, has no valid
            // UTF-8 form.
            appendUtf8(out, kReplacement);
        } else {
            appendUtf8(out, unit);
        }
    }
    return out;
}

}  // namespace engine
