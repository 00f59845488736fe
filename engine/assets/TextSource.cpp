#include "engine/assets/TextSource.h"

namespace engine {

void TextSource::install(Maker m) { installed() = std::move(m); }

TextSource::Result TextSource::make(const Request& request) {
    if (const Maker& maker = installed()) return maker(request);
    // Without fonts: a width of 0.6 em a character, one line.
    return {Size(0.6f * request.size * static_cast<float>(request.text.size()), request.size), {}};
}

}  // namespace engine
