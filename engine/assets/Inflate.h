// Decompression of gzip or zlib streams (embedded particle pictures) through zlib.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

namespace engine {

// The decompressed bytes of a gzip or zlib stream; nullopt when the stream is corrupt,
// cut short, or would grow past `limit` bytes.
std::optional<std::vector<uint8_t>> inflateGzip(const void* data, size_t size, size_t limit = 64u << 20);

}  // namespace engine
