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
constexpr int kBadgeZ = 130, kInfinityZ = 140;

// A HUD sprite at a design point, 0.5 x the mean design factor.
Sprite* addButton(Layer& level, const char* picture, Vec2 at, int z) {
    DesignFactors f = DesignFactors::current();
    Sprite* sprite = Sprite::create(picture);
    sprite->setPosition(at.x * f.sx, at.y * f.sy);
    sprite->setScale(0.5f * f.mean);
    level.addChild(sprite, z);
    return sprite;
}

Label* addLabel(Layer& level, const char* text, const char* font, float size, Vec2 at, int z) {
    DesignFactors f = DesignFactors::current();
    Label* label = Label::create(text, font, size);
    label->setPosition(at.x * f.sx, at.y * f.sy);
    label->setScale(0.9f * f.mean);
    level.addChild(label, z);
    return label;
}

}  // namespace

void LevelHud::buildTimer(Layer& level, const char* timeFont) {
    buildHintButton(level);
    buildTimerPlate(level);
    buildTimeLabel(level, timeFont);
}

void LevelHud::buildHintButton(Layer& level) {
    hintButton = addButton(level, "work_hint.png", {511, 660}, layout.buttonZ);
}

void LevelHud::buildTimerPlate(Layer& level) {
    timerPlate = addButton(level, "timer_blank.png", {511, 734}, layout.buttonZ);
}

void LevelHud::buildTimeLabel(Layer& level, const char* timeFont) {
    timeLabel = addLabel(level, "60", timeFont, 30, layout.timeLabelAt, layout.timeLabelZ);
}

void LevelHud::buildPauseButton(Layer& level) {
    pauseButton = addButton(level, "pause.png", {511, 585}, layout.buttonZ);
}

void LevelHud::buildScore(Layer& level, const char* initialText) {
    scorePlate = addButton(level, "timer_blank.png", {511, 512}, layout.scorePlateZ);
    scoreLabel = addLabel(level, initialText, kScoreFont, 20, {512, 510}, layout.scoreLabelZ);
}

void LevelHud::buildHintBadge(Layer& level) {
    DesignFactors f = DesignFactors::current();
    hintBadge = Sprite::create("reddot.png");
    hintBadge->setPosition(538 * f.sx, 672 * f.sy);
    hintBadge->setScale(0.55f * f.mean);
    level.addChild(hintBadge, kBadgeZ);
    infinitySign = Sprite::create("infinity.png");
    Size badge = hintBadge->getContentSize();
    infinitySign->setPosition(badge.width / 2, badge.height / 2);
    infinitySign->setScale(2);
    hintBadge->addChild(infinitySign, kInfinityZ);
}

HudButton LevelHud::buttonAt(Vec2 point) const {
    if (timerPlate && timerPlate->boundingBox().containsPoint(point)) return HudButton::TimerPlate;
    if (hintButton && hintButton->boundingBox().containsPoint(point)) return HudButton::Hint;
    if (pauseButton && pauseButton->boundingBox().containsPoint(point)) return HudButton::Pause;
    return HudButton::None;
}

void LevelHud::showTime(int seconds) {
    char text[16];
    std::snprintf(text, sizeof text, "%d", seconds);
    timeLabel->setString(text);
}

void LevelHud::turnTimeRed() { timeLabel->setColor({255, 0, 0}); }

void LevelHud::showScore(int found) {
    char text[16];
    std::snprintf(text, sizeof text, "%d/10", found);
    scoreLabel->setString(text);
}

void addDivider(Layer& level, int z, float radius) {
    DesignFactors f = DesignFactors::current();
    DrawNode* divider = DrawNode::create();
    divider->drawSegment({512 * f.sx, 0}, {512 * f.sx, 768 * f.sy}, radius, {1, 0, 0, 1});
    level.addChild(divider, z);
}

}  // namespace single_level
