/*
 * Stores one loader function in a shared slot and forwards picture requests to it.
 */
#include "engine/assets/PictureSource.h"

namespace engine {

void PictureSource::install(Loader l) { installed() = std::move(l); }

Picture PictureSource::load(const std::string& fileName) {
    if (const Loader& loader = installed()) return loader(fileName);
    return {};
}

}  // namespace engine
