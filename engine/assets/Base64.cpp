/*
 * Turns Base64 text into bytes by shifting six bits per character into an accumulator and emitting
 * three bytes each time four characters are in. What is left over at the end is checked against
 * the padding and then flushed. A failure returns nullopt, so the caller never gets part of the
 * bytes; empty or blank text gives an empty vector.
 */
#include "engine/assets/Base64.h"

namespace engine {
namespace {

int sextet(char c) {
    if (c >= 'A' && c <= 'Z') return c - 'A';
    if (c >= 'a' && c <= 'z') return c - 'a' + 26;
    if (c >= '0' && c <= '9') return c - '0' + 52;
    if (c == '+') return 62;
    if (c == '/') return 63;
    return -1;
}

bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

}  // namespace

std::optional<std::vector<uint8_t>> decodeBase64(std::string_view text) {
    std::vector<uint8_t> out;
    out.reserve(text.size() / 4 * 3);
    uint32_t bits = 0;
    int count = 0;    // sextets in the current group of four
    int padding = 0;  // '=' seen
    for (char c : text) {
        if (isBlank(c)) continue;
        if (c == '=') {
            ++padding;
            continue;
        }
        int v = sextet(c);
        // Once a '=' is seen, only blanks and more '=' may follow.
        if (v < 0 || padding > 0) return std::nullopt;
        bits = (bits << 6) | static_cast<uint32_t>(v);
        if (++count == 4) {
            out.push_back(static_cast<uint8_t>(bits >> 16));
            out.push_back(static_cast<uint8_t>(bits >> 8));
            out.push_back(static_cast<uint8_t>(bits));
            bits = 0;
            count = 0;
        }
    }
    // A last group of 2 or 3 sextets carries 1 or 2 bytes; padding, when present, completes it.
    if (count == 1) return std::nullopt;
    if (padding > 0 && (count < 2 || count + padding != 4)) return std::nullopt;
    if (count == 2) {
        // "QQ==" leaves the sextets 16 and 16, so bits is 1040, and 1040 >> 4 is 65, the letter A.
        out.push_back(static_cast<uint8_t>(bits >> 4));
    } else if (count == 3) {
        out.push_back(static_cast<uint8_t>(bits >> 10));
        out.push_back(static_cast<uint8_t>(bits >> 2));
    }
    return out;
}

}  // namespace engine
