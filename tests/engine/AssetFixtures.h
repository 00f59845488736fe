// Fixtures for the asset tests and benchmarks: a temporary resource root and
// writable folder, PNG pictures made with libpng, gzip and base64 packing of
// the kind particle files embed.
#pragma once

#include <png.h>
#include <zlib.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Paths.h"

namespace fixtures {

using Bytes = std::vector<uint8_t>;

// A fresh folder serving as both resource root and writable folder while it lives.
class TempResources {
public:
    // The old paths are saved before the body changes them. Should a step throw before the paths
    // are set, the destructor does not run and none is needed for them.
    TempResources() : oldRoot_(engine::Paths::resourceRoot()), oldWritable_(engine::Paths::writableFolder()) {
        std::string pattern = (std::filesystem::temp_directory_path() / "vq-assets-XXXXXX").string();
        // mkdtemp creates the folder and writes the chosen name over the X's in place, so it needs
        // the string's own writable buffer.
        if (!mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed");
        dir_ = pattern;
        std::filesystem::create_directories(dir_ / "res");
        std::filesystem::create_directories(dir_ / "data");
        engine::Paths::setResourceRoot((dir_ / "res").string());
        engine::Paths::setWritableFolder((dir_ / "data").string());
    }
    // Puts the paths back before the folder goes, so they never name a deleted one. The error_code
    // form of remove_all reports a failed deletion instead of throwing, which would end the
    // process from a destructor.
    ~TempResources() {
        engine::Paths::setResourceRoot(oldRoot_);
        engine::Paths::setWritableFolder(oldWritable_);
        std::error_code ec;
        std::filesystem::remove_all(dir_, ec);
    }
    // A copy would delete the folder while the other object still uses it, and restore the paths
    // twice.
    TempResources(const TempResources&) = delete;
    TempResources& operator=(const TempResources&) = delete;

    // The name may contain subfolders but must be relative: joining an absolute path would discard
    // dir_.
    std::filesystem::path resource(const std::string& name) const { return dir_ / "res" / name; }
    std::filesystem::path writable(const std::string& name) const { return dir_ / "data" / name; }
    std::filesystem::path root() const { return dir_; }

    void addResource(const std::string& name, const Bytes& bytes) const { write(resource(name), bytes); }
    void addResource(const std::string& name, const std::string& text) const {
        write(resource(name), Bytes(text.begin(), text.end()));
    }

    // Creates missing parent folders and replaces a file that already exists. Binary mode keeps
    // the bytes unchanged on every platform.
    static void write(const std::filesystem::path& path, const Bytes& bytes) {
        std::filesystem::create_directories(path.parent_path());
        std::ofstream out(path, std::ios::binary);
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }

private:
    std::filesystem::path dir_;
    std::string oldRoot_, oldWritable_;
};

// The RGBA of pixel (x, y) in the test pictures: distinct per position.
inline uint32_t patternPixel(int x, int y) {
    // Red is the top byte and alpha the lowest, always 255. Pixel (10, 20) has red 70, green 260 %
    // 256 = 4 and blue 30, so 0x46041EFF. 7 and 13 are odd, so columns and rows repeat only after
    // 256.
    return (static_cast<uint32_t>(x * 7 % 256) << 24) | (static_cast<uint32_t>(y * 13 % 256) << 16) |
           (static_cast<uint32_t>((x + y) % 256) << 8) | 0xFFu;
}

// A PNG of patternPixel colours encoded with libpng; `format` is PNG_FORMAT_RGBA, _RGB or the like.
inline Bytes makePng(int width, int height, uint32_t format = PNG_FORMAT_RGBA) {
    png_image image;
    // libpng's simplified interface wants the structure zeroed, with the version set, before its
    // first use.
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(width);
    image.height = static_cast<png_uint_32>(height);
    image.format = format;
    int channels = PNG_IMAGE_PIXEL_CHANNELS(format);
    // One byte per channel, so the format has to be one with 8-bit components.
    Bytes pixels(static_cast<size_t>(width) * height * channels);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            uint32_t p = patternPixel(x, y);
            uint8_t* out = &pixels[(static_cast<size_t>(y) * width + x) * channels];
            // Channel 0 takes the top byte (shift 24), channel 3 the lowest (shift 0). With three
            // channels the loop ends before alpha.
            for (int c = 0; c < channels; ++c) out[c] = static_cast<uint8_t>(p >> (24 - 8 * c));
        }
    png_alloc_size_t size = 0;
    // Called twice: without a buffer it only reports the size needed, then it writes into a buffer
    // of that size. The row stride of 0 means that the rows are packed without gaps.
    if (!png_image_write_to_memory(&image, nullptr, &size, 0, pixels.data(), 0, nullptr))
        throw std::runtime_error("png size");
    Bytes png(size);
    if (!png_image_write_to_memory(&image, png.data(), &size, 0, pixels.data(), 0, nullptr))
        throw std::runtime_error("png write");
    // The second call sets size to the bytes really written.
    png.resize(size);
    return png;
}

inline Bytes gzip(const Bytes& data) {
    z_stream s;
    std::memset(&s, 0, sizeof s);
    // 15 is the largest window; adding 16 asks zlib for a gzip header and trailer in place of its
    // own.
    if (deflateInit2(&s, Z_BEST_COMPRESSION, Z_DEFLATED, 15 + 16, 8, Z_DEFAULT_STRATEGY) != Z_OK)
        throw std::runtime_error("deflateInit2");
    // deflateBound depends on the settings, so it comes after the initialisation. With this much
    // room a single Z_FINISH call can take all input and end the stream; any other result is an
    // error.
    Bytes out(deflateBound(&s, static_cast<uLong>(data.size())) + 32);
    // The cast only satisfies the field's type; deflate does not write to its input.
    s.next_in = const_cast<Bytef*>(data.data());
    s.avail_in = static_cast<uInt>(data.size());
    s.next_out = out.data();
    s.avail_out = static_cast<uInt>(out.size());
    if (deflate(&s, Z_FINISH) != Z_STREAM_END) throw std::runtime_error("deflate");
    out.resize(s.total_out);
    deflateEnd(&s);
    return out;
}

// Packs three bytes into four characters. lineLength is 0 for a single line, or at least 4,
// because lineLength / 4 is used as a divisor.
inline std::string base64(const Bytes& data, size_t lineLength = 64) {
    static const char* alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string out;
    for (size_t i = 0; i < data.size(); i += 3) {
        // Missing bytes of the last group count as zero bits. The single byte 0x4D gives the
        // indices 19 and 16, then two pads: "TQ==".
        uint32_t n = static_cast<uint32_t>(data[i]) << 16;
        if (i + 1 < data.size()) n |= static_cast<uint32_t>(data[i + 1]) << 8;
        if (i + 2 < data.size()) n |= data[i + 2];
        out += alphabet[(n >> 18) & 63];
        out += alphabet[(n >> 12) & 63];
        out += i + 1 < data.size() ? alphabet[(n >> 6) & 63] : '=';
        out += i + 2 < data.size() ? alphabet[n & 63] : '=';
        // With 64, a line break follows every 16th group, so 48 bytes make one full line, with the
        // break also at the very end.
        if (lineLength && (i / 3 + 1) % (lineLength / 4) == 0) out += '\n';
    }
    return out;
}

// A property list around the given XML of its top value.
inline std::string plist(const std::string& body) {
    // The body goes in unescaped: it has to be XML already, with any & or < in its texts written
    // as entities.
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
           "<!DOCTYPE plist PUBLIC \"-//Apple//DTD PLIST 1.0//EN\" "
           "\"http://www.apple.com/DTDs/PropertyList-1.0.dtd\">\n"
           "<plist version=\"1.0\">\n" +
           body + "\n</plist>\n";
}

}  // namespace fixtures
