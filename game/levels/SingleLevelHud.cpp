/*
 * Builds the column's sprites and labels from the layout table, converting design units to layer
 * units with the current factors, and answers which button holds a point. The build methods fill
 * the public pointers that the other methods use: showTime and turnTimeRed need the time label and
 * showScore the score label, so those pieces must be built first.
 */
#include "levels/SingleLevelHud.h"

#include <cstdio>

#include "engine/scene/DrawNode.h"
#include "engine/scene/Label.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Sprite.h"
#include "ui/DesignFactors.h"

using namespace engine;

namespace single_level {
namespace {

const char* const kScoreFont = "Arial Rounded MT Bold";
constexpr int kInfinityZ = 140;

Sprite* addButton(Layer& level, const char* picture, const HudPiece& piece) {
    DesignFactors f = DesignFactors::current();
    Sprite* sprite = Sprite::create(picture);
    sprite->setPosition(piece.at.x * f.sx, piece.at.y * f.sy);
    sprite->setScale(piece.scale * f.mean);
    level.addChild(sprite, piece.z);
    return sprite;
}

Label* addLabel(Layer& level, const char* text, const char* font, float size, const HudText& piece) {
    DesignFactors f = DesignFactors::current();
    Label* label = Label::create(text, font, size);
    label->setPosition(piece.at.x * f.sx, piece.at.y * f.sy);
    // Scaling by the axes ignores the table's scale and stretches the text when the two factors
    // differ; the other branch keeps its proportions.
    if (piece.byAxes) label->setScale(f.sx, f.sy);
    else label->setScale(piece.scale * f.mean);
    level.addChild(label, piece.z);
    return label;
}

}  // namespace

// The badge stands 27 units right of the hint button and 12 above it, and its z of 130 against 25
// draws it over the button.
const HudLayout kSingleLevelHudLayout{
    .hintButton = {{511, 660}, 0.5f, 25},
    .timerPlate = {{511, 734}, 0.5f, 25},
    .pauseButton = {{511, 585}, 0.5f, 25},
    .scorePlate = {{511, 512}, 0.5f, 25},
    .hintBadge = {{538, 672}, 0.55f, 130},
    .timeLabel = {{512, 734}, 0.9f, 30},
    .scoreLabel = {{512, 510}, 0.9f, 30},
};

void LevelHud::buildTimer(Layer& level, const char* timeFont) {
    buildHintButton(level);
    buildTimerPlate(level);
    buildTimeLabel(level, timeFont);
}

void LevelHud::buildHintButton(Layer& level) { hintButton = addButton(level, "work_hint.png", layout_->hintButton); }
void LevelHud::buildTimerPlate(Layer& level) { timerPlate = addButton(level, "timer_blank.png", layout_->timerPlate); }
void LevelHud::buildTimeLabel(Layer& level, const char* timeFont) {
    timeLabel = addLabel(level, "60", timeFont, 30, layout_->timeLabel);
}

void LevelHud::buildPauseButton(Layer& level) { pauseButton = addButton(level, "pause.png", layout_->pauseButton); }

void LevelHud::buildScore(Layer& level, const char* initialText) {
    scorePlate = addButton(level, "timer_blank.png", layout_->scorePlate);
    scoreLabel = addLabel(level, initialText, kScoreFont, 20, layout_->scoreLabel);
}

void LevelHud::buildHintBadge(Layer& level) {
    hintBadge = addButton(level, "reddot.png", layout_->hintBadge);
    infinitySign = Sprite::create("infinity.png");
    Size badge = hintBadge->getContentSize();
    // A child's position is in its parent's own unscaled units, so half the content size centres
    // the sign whatever the badge's scale is.
    infinitySign->setPosition(badge.width / 2, badge.height / 2);
    infinitySign->setScale(2);
    hintBadge->addChild(infinitySign, kInfinityZ);
}

HudButton LevelHud::buttonAt(Vec2 point) const {
    // A button that is not built yet is null and holds no point, so a touch can be tested while
    // the column is incomplete.
    auto holds = [point](const Sprite* button) { return button && button->boundingBox().containsPoint(point); };
    if (holds(timerPlate)) return HudButton::TimerPlate;
    // Order matters only where boxes overlap: the timer plate wins first, then pause if the layout
    // says so, otherwise hint.
    if (layout_->pauseBeforeHint && holds(pauseButton)) return HudButton::Pause;
    if (holds(hintButton)) return HudButton::Hint;
    if (holds(pauseButton)) return HudButton::Pause;
    return HudButton::None;
}

void LevelHud::showTime(int seconds) {
    char text[16];
    std::snprintf(text, sizeof text, "%d", seconds);
    timeLabel->setString(text);
}

void LevelHud::turnTimeRed() { timeLabel->setColor({255, 0, 0}); }

void LevelHud::showScore(int found) {
    // The longest 32-bit value still fits: eleven characters, three for "/10" and the terminator
    // make 15 of the 16 bytes.
    char text[16];
    std::snprintf(text, sizeof text, "%d/10", found);
    scoreLabel->setString(text);
}

void addDivider(Layer& level, int z, float radius) {
    DesignFactors f = DesignFactors::current();
    DrawNode* divider = DrawNode::create();
    // Both end points are scaled but the radius is used as given, so a caller that wants it to
    // follow the screen passes it already scaled.
    divider->drawSegment({512 * f.sx, 0}, {512 * f.sx, 768 * f.sy}, radius, {1, 0, 0, 1});
    level.addChild(divider, z);
}

}  // namespace single_level
