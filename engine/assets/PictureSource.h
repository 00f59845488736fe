// Where sprites get their pictures: a function from a file name to the
// texture and its size. The texture cache installs itself here; tests may
// install a table of sizes instead.
#pragma once

#include <functional>
#include <string>

#include "engine/core/Geometry.h"
#include "engine/core/Ref.h"

namespace engine {

class Texture;

struct Picture {
    const Texture* texture = nullptr;  // what the renderer draws; null draws nothing
    Size size;                         // the picture's size in pixels
    RefPtr<Ref> owner;                 // keeps the texture alive while a sprite shows it
};

class PictureSource {
public:
    using Loader = std::function<Picture(const std::string& fileName)>;
    static void install(Loader loader);
    // The installed loader's picture; without one, an empty picture (size 0).
    static Picture load(const std::string& fileName);

private:
    // The engine owner's slot for the loader.
    static Loader& installed();
};

}  // namespace engine
