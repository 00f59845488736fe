/*
 * Keeps a picture of the text and draws it as one tinted quad. Any change of text or size goes
 * through relayout, which replaces the picture and the content size together so that they match.
 */
#include "engine/scene/Label.h"

#include <algorithm>

namespace engine {
Label* Label::create(const std::string& text, const std::string& fontName, float fontSize) {
    return createWithInit<Label>(&Label::initWithText, text, fontName, fontSize);
}

bool Label::initWithText(const std::string& text, const std::string& fontName, float fontSize) {
    text_ = text;
    fontName_ = fontName;
    fontSize_ = fontSize;
    setAnchorPoint({0.5f, 0.5f});
    relayout();
    return true;
}

void Label::setString(const std::string& text) {
    // Setting the same text again keeps the present picture and skips the layout.
    if (text == text_) return;
    text_ = text;
    relayout();
}

void Label::setFontSize(float size) {
    if (size == fontSize_) return;
    fontSize_ = size;
    relayout();
}

void Label::relayout() {
    TextSource::Result r = TextSource::make({text_, fontName_, fontSize_});
    picture_ = r.picture;
    setContentSize(r.size);
}

void Label::draw(DrawList& list, const AffineTransform& nodeToWorld) {
    if (!picture_.texture || size_.width <= 0 || opacity_ == 0) return;
    DrawQuad q;
    q.texture = picture_.texture;
    const Vec2 corners[4] = {{0, 0}, {size_.width, 0}, {0, size_.height}, {size_.width, size_.height}};
    // The v axis runs downwards: on a 100 x 20 label the top-right corner (100, 20) takes uv (1,
    // 0).
    const Vec2 uvs[4] = {{0, 1}, {1, 1}, {0, 0}, {1, 0}};
    for (int i = 0; i < 4; ++i) q.corners[i] = {nodeToWorld.apply(corners[i]), uvs[i]};
    // Bytes become fractions of one: an opacity of 51 gives 0.2.
    q.color = {color_.r / 255.0f, color_.g / 255.0f, color_.b / 255.0f, opacity_ / 255.0f};
    list.addQuad(q);
}

}  // namespace engine
