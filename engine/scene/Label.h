// A line (or lines) of text in a TrueType font at a size. Its content size
// is the laid-out text's; the font layer installs the measurer and the
// picture maker (see TextSource), and the renderer draws the label's picture.
#pragma once

#include <string>

#include "engine/assets/TextSource.h"
#include "engine/scene/Node.h"

namespace engine {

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
