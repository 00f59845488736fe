#include "levels/SingleLevelMarks.h"

#include "engine/actions/Composite.h"
#include "engine/actions/Interval.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Sprite.h"
#include "ui/DesignFactors.h"

using namespace engine;

namespace single_level {
namespace {

constexpr int kMarkZ = 100;

Sprite* addMark(Layer& level, const char* picture, Vec2 at) {
    DesignFactors f = DesignFactors::current();
    Sprite* mark = Sprite::create(picture);
    mark->setPosition(at.x * f.sx, at.y * f.sy);
    mark->setScale(f.sx, f.sy);
    level.addChild(mark, kMarkZ);
    mark->setScale(0);
    return mark;
}

// Stops the mark's flash and runs a new one: at once to the point at full size, then gone.
void flash(Sprite* mark, Vec2 at, float seconds) {
    float mean = DesignFactors::current().mean;
    mark->stopAllActions();
    mark->runAction(Sequence::create({ScaleTo::create(0, 0), MoveTo::create(0, at), ScaleTo::create(0, mean),
                                      DelayTime::create(seconds), ScaleTo::create(0, 0)}));
}

void hide(Sprite* mark) {
    mark->stopAllActions();
    mark->setScale(0);
}

}  // namespace

void LevelMarks::build(Layer& level, Vec2 at) {
    foundMark = addMark(level, "General_right.png", at);
    wrongMark = addMark(level, "General_close.png", at);
}

void LevelMarks::flashFound(Vec2 at, float seconds) { flash(foundMark, at, seconds); }
void LevelMarks::flashWrong(Vec2 at) { flash(wrongMark, at, kWrongSeconds); }
void LevelMarks::hideFound() { hide(foundMark); }
void LevelMarks::hideWrong() { hide(wrongMark); }

}  // namespace single_level
