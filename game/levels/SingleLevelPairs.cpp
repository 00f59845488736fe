/*
 * Tests touches against the pairs, counts the finds and plays what a find shows. hitAt only
 * reports a pair and a side; the caller sets the found flag, which makes later touches skip that
 * pair, and calls celebrateFind. Touch points and sprite positions are in layer units, while the
 * fixed points of a pair are in design units and go through designPoint.
 */
#include "levels/SingleLevelPairs.h"

#include "engine/actions/Composite.h"
#include "engine/actions/Instant.h"
#include "engine/actions/Interval.h"
#include "engine/scene/Layer.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/scene/Sprite.h"
#include "engine/services/AudioEngine.h"
#include "levels/SingleLevelMarks.h"
#include "ui/DesignFactors.h"

using namespace engine;

namespace single_level {
namespace {

constexpr float kTapSize = 10, kWideTapSize = 50;

Vec2 designPoint(Vec2 p) {
    DesignFactors f = DesignFactors::current();
    return {p.x * f.sx, p.y * f.sy};
}

}  // namespace

Rect tapRectangle(Vec2 touchPoint) {
    DesignFactors f = DesignFactors::current();
    // The touch is a corner of the rectangle, not its centre: with factors of 1, a touch at (100,
    // 200) covers x 100 to 110 and y 200 to 210.
    return Rect(touchPoint.x, touchPoint.y, kTapSize * f.sx, kTapSize * f.sy);
}

Rect wideTapRectangle(Vec2 touchPoint) {
    DesignFactors f = DesignFactors::current();
    return Rect(touchPoint.x, touchPoint.y, kWideTapSize * f.sx, kWideTapSize * f.sy);
}

int DifferencePairs::foundCount() const {
    int n = 0;
    for (bool found : foundFlags) n += found ? 1 : 0;
    return n;
}

int DifferencePairs::firstUnfound() const {
    for (int k = 1; k <= kCount; ++k)
        if (!isFound(k)) return k;
    // Pair numbers start at 1, which leaves 0 free to mean that none is left.
    return 0;
}

bool DifferencePairs::hits(const DifferencePair& pair, Side side, Vec2 touchPoint) const {
    const Sprite* tap = pair.tapSprite(side);
    const Sprite* other = pair.tapSprite(side == Side::Left ? Side::Right : Side::Left);
    switch (side == Side::Left ? pair.leftArea : pair.rightArea) {
        case TapArea::Box: return tapRectangle(touchPoint).intersectsRect(tap->boundingBox());
        case TapArea::Point: return tap->boundingBox().containsPoint(touchPoint);
        case TapArea::Wide: return wideTapRectangle(touchPoint).intersectsRect(tap->boundingBox());
        case TapArea::OriginRect: {
            // The content size leaves out the sprite's scale, so this area can differ in size from
            // the picture on screen.
            Size size = other->getContentSize();
            Rect area(tap->getPositionX(), tap->getPositionY(), size.width, size.height);
            return tapRectangle(touchPoint).intersectsRect(area);
        }
    }
    return false;
}

std::optional<PairHit> DifferencePairs::hitAt(Vec2 touchPoint) const {
    // Where the areas of several pairs overlap, the lowest unfound number wins; once it is found,
    // the same touch can reach the next one.
    for (int k = 1; k <= kCount; ++k) {
        if (isFound(k)) continue;
        if (hits(pair(k), Side::Left, touchPoint)) return PairHit{k, Side::Left};
        if (hits(pair(k), Side::Right, touchPoint)) return PairHit{k, Side::Right};
    }
    return std::nullopt;
}

void celebrateFind(Layer& level, const DifferencePair& pair, Side tapped, LevelMarks& marks) {
    DesignFactors f = DesignFactors::current();
    bool left = tapped == Side::Left;
    Sprite* tappedSprite = pair.tapSprite(tapped);
    Sprite* counterpart = pair.tapSprite(left ? Side::Right : Side::Left);

    if (pair.findSound) AudioEngine::shared().playEffect(pair.findSound);
    AudioEngine::shared().playEffect("particle.mp3");

    ParticleSystem* sparkle = ParticleSystem::create("ToolCompleteParticle.plist");
    sparkle->setScale(f.sx, f.sy);
    sparkle->setPosition(counterpart->getPosition());
    level.addChild(sparkle, left ? pair.sparkleZLeft : pair.sparkleZRight);

    const std::optional<Vec2>& fixedMark = left ? pair.markLeft : pair.markRight;
    marks.flashFound(fixedMark ? designPoint(*fixedMark) : tappedSprite->getPosition(), left ? 0.25f : 0.5f);

    if (pair.revealPicture) pair.reveal->setTexture(pair.revealPicture);
    float scale = pair.revealScale * f.mean;
    pair.reveal->runAction(Sequence::create(
        {ScaleTo::create(0, 0), pair.revealShows ? Show::create() : nullptr, ScaleTo::create(0, scale)}));
}

std::pair<Vec2, Vec2> hintPoints(const DifferencePair& pair) {
    // Both fixed points must be set; with just one, the pair falls back to its left tap sprite.
    // The distance is scaled too: with sx 0.5, a sprite at x 100 gives a right point at x 356.
    if (pair.hintLeft && pair.hintRight) return {designPoint(*pair.hintLeft), designPoint(*pair.hintRight)};
    Vec2 left = pair.leftTap->getPosition();
    return {left, {left.x + 512 * DesignFactors::current().sx, left.y}};
}

}  // namespace single_level
