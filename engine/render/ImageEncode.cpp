/*
 * Encodes RGBA8 pictures in memory and writes PNG files. Both encoders first check the pixel
 * buffer against the dimensions, because the libraries read through a bare pointer and are given
 * no length. libpng's simplified API reports failure by its return value, while a fatal libjpeg
 * error is turned into a jump back into compressJpeg.
 */
#include "engine/render/ImageEncode.h"

#include <jpeglib.h>
#include <png.h>

#include <csetjmp>
#include <cstdio>
#include <cstring>

#include "engine/core/Log.h"

namespace engine {
namespace {

// Four bytes a pixel and no row padding: a 2 x 3 picture must hold exactly 24 bytes. Widening
// before multiplying keeps large dimensions from overflowing int.
bool wellFormed(const Image& image) {
    return !image.empty() &&
           image.rgba.size() == static_cast<size_t>(image.width) * static_cast<size_t>(image.height) * 4;
}

// libjpeg reports a fatal error by calling error_exit; ours jumps back to the encoder.
struct JpegError {
    // Must stay the first member: jpegErrorExit casts a pointer to it back to the whole JpegError.
    jpeg_error_mgr manager;
    std::jmp_buf jump;
};

// libjpeg requires that error_exit never returns to it, hence the jump.
[[noreturn]] void jpegErrorExit(j_common_ptr info) {
    char text[JMSG_LENGTH_MAX];
    info->err->format_message(info, text);
    log("JPEG encoder: %s", text);
    std::longjmp(reinterpret_cast<JpegError*>(info->err)->jump, 1);
}

// The JPEG encoding proper; kept free of C++ objects because libjpeg may longjmp out of it.
bool compressJpeg(const Image& image, int quality, const uint8_t* rgbRows, unsigned char** out,
                  unsigned long* outSize) {
    jpeg_compress_struct info;
    JpegError error;
    info.err = jpeg_std_error(&error.manager);
    error.manager.error_exit = jpegErrorExit;
    // setjmp gives 0 when first called and 1 when jpegErrorExit jumps here, so the cleanup runs
    // only after an error.
    if (setjmp(error.jump)) {
        jpeg_destroy_compress(&info);
        return false;
    }
    jpeg_create_compress(&info);
    jpeg_mem_dest(&info, out, outSize);
    info.image_width = static_cast<JDIMENSION>(image.width);
    info.image_height = static_cast<JDIMENSION>(image.height);
    info.input_components = 3;
    info.in_color_space = JCS_RGB;
    jpeg_set_defaults(&info);
    // TRUE limits the quantization values to 255, which baseline JPEG needs at low qualities.
    jpeg_set_quality(&info, quality, TRUE);
    jpeg_start_compress(&info, TRUE);
    const size_t stride = static_cast<size_t>(image.width) * 3;
    // jpeg_write_scanlines advances next_scanline, and that ends the loop.
    while (info.next_scanline < info.image_height) {
        JSAMPROW row = const_cast<JSAMPROW>(rgbRows + info.next_scanline * stride);
        jpeg_write_scanlines(&info, &row, 1);
    }
    jpeg_finish_compress(&info);
    jpeg_destroy_compress(&info);
    return true;
}

}  // namespace

std::optional<Bytes> encodePng(const Image& image) {
    if (!wellFormed(image)) return std::nullopt;
    png_image png;
    std::memset(&png, 0, sizeof png);
    png.version = PNG_IMAGE_VERSION;
    png.width = static_cast<png_uint_32>(image.width);
    png.height = static_cast<png_uint_32>(image.height);
    png.format = PNG_FORMAT_RGBA;
    png_alloc_size_t size = 0;
    // With no buffer given, libpng only reports the size needed; the second call writes the data.
    if (!png_image_write_to_memory(&png, nullptr, &size, 0, image.rgba.data(), 0, nullptr)) {
        log("PNG encoder: %s", png.message);
        return std::nullopt;
    }
    Bytes bytes(size);
    if (!png_image_write_to_memory(&png, bytes.data(), &size, 0, image.rgba.data(), 0, nullptr)) {
        log("PNG encoder: %s", png.message);
        return std::nullopt;
    }
    bytes.resize(size);
    return bytes;
}

std::optional<Bytes> encodeJpeg(const Image& image, int quality) {
    if (!wellFormed(image)) return std::nullopt;
    const size_t pixels = static_cast<size_t>(image.width) * static_cast<size_t>(image.height);
    Bytes rgb(pixels * 3);
    // Keeps the first three of every four bytes: pixel 2 moves from bytes 8-10 to bytes 6-8.
    for (size_t i = 0; i < pixels; ++i) std::memcpy(&rgb[i * 3], &image.rgba[i * 4], 3);
    unsigned char* out = nullptr;
    unsigned long outSize = 0;
    bool ok = compressJpeg(image, quality, rgb.data(), &out, &outSize);
    std::optional<Bytes> bytes;
    if (ok && out) bytes.emplace(out, out + outSize);
    // jpeg_mem_dest allocates with malloc and leaves the buffer to the caller; the result holds a
    // copy.
    std::free(out);
    return bytes;
}

bool savePng(const std::string& path, const Image& image) {
    std::optional<Bytes> bytes = encodePng(image);
    if (!bytes) return false;
    std::string error;
    if (!FileUtils::writeFileAtomically(path, bytes->data(), bytes->size(), error)) {
        log("Cannot write \"%s\"", path.c_str());
        return false;
    }
    return true;
}

}  // namespace engine
