// Where labels get their text laid out and drawn: a function from the text,
// font and size to the laid-out size and a picture of the text. The font cache
// installs itself here; tests may install their own.
#pragma once

#include <functional>
#include <string>

#include "engine/assets/PictureSource.h"

namespace engine {

class TextSource {
public:
    struct Request {
        std::string text, font;
        float size = 0;
    };
    // The laid-out size, and a picture of the text (white on clear) to draw.
    struct Result {
        Size size;
        Picture picture;
    };
    using Maker = std::function<Result(const Request&)>;
    static void install(Maker maker);
    // The installed maker's result; without one, a size estimate and no picture.
    static Result make(const Request& request);

private:
    // The engine owner's slot for the maker.
    static Maker& installed();
};

}  // namespace engine
