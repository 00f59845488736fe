// Base64 decoding of property-list data and embedded particle pictures.
// Blanks and line breaks between the characters are skipped.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace engine {

// The bytes, or nullopt when the text holds a character outside the alphabet or
// stray padding.
std::optional<std::vector<uint8_t>> decodeBase64(std::string_view text);

}  // namespace engine
