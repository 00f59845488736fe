/*
 * Makes the two marks once and reuses them for each flash. The style picks how a mark shows: it
 * pops up at the point and drops back to scale 0, or it appears there opaque and fades out. build
 * must run before a flash or a hide, as these use its sprites.
 */
#include "levels/SingleLevelMarks.h"

#include "engine/actions/Composite.h"
#include "engine/actions/Interval.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Sprite.h"
#include "ui/DesignFactors.h"

using namespace engine;

namespace single_level {
namespace {

Sprite* addMark(Layer& level, const char* picture, const MarkStyle& style) {
    DesignFactors f = DesignFactors::current();
    Sprite* mark = Sprite::create(picture);
    mark->setPosition(style.waitAt.x * f.sx, style.waitAt.y * f.sy);
    mark->setScale(f.sx, f.sy);
    level.addChild(mark, style.z);
    if (style.waitAtScaleZero) mark->setScale(0);
    return mark;
}

void hide(Sprite* mark) {
    // A flash sequence still running could scale the mark up again after it was hidden, so it is
    // stopped first.
    mark->stopAllActions();
    mark->setScale(0);
}

}  // namespace

void LevelMarks::build(Layer& level) {
    // Both marks share one z, so the one added later is drawn on top where they overlap.
    if (style_->wrongFirst) wrongMark = addMark(level, "General_close.png", *style_);
    foundMark = addMark(level, "General_right.png", *style_);
    if (!style_->wrongFirst) wrongMark = addMark(level, "General_close.png", *style_);
}

// Stops the mark's flash and runs a new one: at once to the point at full size, then gone; or at
// the point at full opacity, fading out.
void LevelMarks::flash(Sprite* mark, Vec2 at, float seconds) const {
    mark->stopAllActions();
    if (style_->fadeSeconds > 0) {
        mark->setOpacity(255);
        mark->runAction(FadeOut::create(style_->fadeSeconds));
        mark->setPosition(at);
        return;
    }
    float mean = DesignFactors::current().mean;
    // The mark is at scale 0 while it moves, so it is not seen jumping from its previous point.
    mark->runAction(Sequence::create({ScaleTo::create(0, 0), MoveTo::create(0, at), ScaleTo::create(0, mean),
                                      DelayTime::create(seconds), ScaleTo::create(0, 0)}));
}

void LevelMarks::flashFound(Vec2 at, float seconds) { flash(foundMark, at, seconds); }
void LevelMarks::flashWrong(Vec2 at) { flash(wrongMark, at, kWrongSeconds); }
void LevelMarks::hideFound() { hide(foundMark); }
void LevelMarks::hideWrong() { hide(wrongMark); }

}  // namespace single_level
