// UTF-8 <-> UTF-16 for strings crossing into Java: Java strings are built
// from UTF-16 so that any UTF-8 text (also outside the BMP) arrives intact.
// Malformed input becomes U+FFFD rather than failing.
#pragma once

#include <string>
#include <string_view>

namespace engine {

std::u16string utf8ToUtf16(std::string_view utf8);
std::string utf16ToUtf8(std::u16string_view utf16);

}  // namespace engine
