/*
 * Inflates a gzip or zlib stream through a fixed 16 KiB buffer, appending each chunk to the result
 * until the stream ends, fails or passes the limit.
 */
#include "engine/assets/Inflate.h"

#include <cstring>

#include <zlib.h>

namespace engine {

std::optional<std::vector<uint8_t>> inflateGzip(const void* data, size_t size, size_t limit) {
    z_stream stream;
    std::memset(&stream, 0, sizeof stream);
    // 15 window bits + 32: accept both gzip and zlib headers.
    if (inflateInit2(&stream, 15 + 32) != Z_OK) return std::nullopt;
    stream.next_in = static_cast<Bytef*>(const_cast<void*>(data));
    stream.avail_in = static_cast<uInt>(size);
    std::vector<uint8_t> out;
    uint8_t chunk[16384];
    int status = Z_OK;
    while (status == Z_OK) {
        stream.next_out = chunk;
        stream.avail_out = sizeof chunk;
        status = inflate(&stream, Z_NO_FLUSH);
        if (status != Z_OK && status != Z_STREAM_END) break;
        size_t produced = sizeof chunk - stream.avail_out;
        // Tested before the append, so the output never grows past the limit.
        if (out.size() + produced > limit) {
            status = Z_MEM_ERROR;
            break;
        }
        out.insert(out.end(), chunk, chunk + produced);
        if (status == Z_OK && produced == 0 && stream.avail_in == 0) status = Z_BUF_ERROR;  // cut short
    }
    inflateEnd(&stream);
    // Output gathered before an error is dropped. Input after the end of the stream is ignored.
    if (status != Z_STREAM_END) return std::nullopt;
    return out;
}

}  // namespace engine
