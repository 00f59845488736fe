// A line (or lines) of text in a TrueType font at a size. Its content size
// is the laid-out text's; the font layer installs the measurer and the
// picture maker (see TextSource), and the renderer draws the label's picture.
#pragma once

#include <functional>
#include <string>

#include "engine/scene/Node.h"
#include "engine/scene/PictureSource.h"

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
};

class Label : public Node {
public:
    static Label* create(const std::string& text, const std::string& fontName, float fontSize);
    bool initWithText(const std::string& text, const std::string& fontName, float fontSize);

    void setString(const std::string& text);
    const std::string& getString() const { return text_; }
    void setFontSize(float size);
    float getFontSize() const { return fontSize_; }
    const std::string& getFontName() const { return fontName_; }

    void draw(DrawList& list, const AffineTransform& nodeToWorld) override;
    const char* typeName() const override { return "Label"; }

private:
    void relayout();
    std::string text_, fontName_;
    float fontSize_ = 12;
    Picture picture_;
};

}  // namespace engine
