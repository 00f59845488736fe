#include "engine/assets/PictureSource.h"

namespace engine {
namespace {
PictureSource::Loader& loader() {
    static PictureSource::Loader l;
    return l;
}
}  // namespace

void PictureSource::install(Loader l) { loader() = std::move(l); }

Picture PictureSource::load(const std::string& fileName) {
    if (loader()) return loader()(fileName);
    return {};
}

}  // namespace engine
