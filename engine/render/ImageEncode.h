// Pictures to bytes: PNG through libpng (the headless host's screenshots) and
// JPEG through libjpeg-turbo (the share picture). Both take straight RGBA8
// pixels, rows from the top, as Image holds them.
//
//   std::optional<Bytes> jpeg = encodeJpeg(image, 90);
//   savePng("shot.png", image);
#pragma once

#include <optional>
#include <string>

#include "engine/assets/Image.h"
#include "engine/core/FileUtils.h"

namespace engine {

// The picture as PNG (with its alpha); nullopt when it is empty or libpng fails.
std::optional<Bytes> encodePng(const Image& image);
// The picture as baseline JPEG at `quality` (1..100); alpha is dropped. Nullopt when
// it is empty or the encoder fails.
std::optional<Bytes> encodeJpeg(const Image& image, int quality);
// Writes the picture as a PNG file at a full path; false (logged) on failure.
bool savePng(const std::string& path, const Image& image);

}  // namespace engine
