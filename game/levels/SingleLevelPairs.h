// The ten difference pairs of a single-level scene and the tap test over
// them. Each pair has a tap sprite on each side (as a rule the pair's own
// left and right sprites), a sprite that the find reveals in the right
// picture, and the few settings where a level departs from the rule: another
// tap area, fixed found-mark or hint points, an extra find sound, the found
// sparkle's z. Pairs are numbered 1..10 in test order.
//
//   if (std::optional<PairHit> hit = pairs.hitAt(touchPoint)) { pairs.setFound(hit->k); ... }
#pragma once

#include <array>
#include <optional>
#include <utility>

#include "engine/core/Geometry.h"

namespace engine {
class Layer;
class Sprite;
}  // namespace engine

namespace single_level {

enum class Side { Left, Right };

// How a side of a pair is hit by a touch.
enum class TapArea {
    Box,         // the tap rectangle meets the tap sprite's box (the rule)
    Point,       // the touch point itself lies in the tap sprite's box
    OriginRect,  // the tap rectangle meets the rectangle from the tap sprite's position
                 // with the other side's tap sprite's content size
    Wide,        // the wide tap rectangle (50 x 50) meets the tap sprite's box
};

// Above everything else in a level layer.
constexpr int kTopZ = 1215752192;

struct DifferencePair {
    engine::Sprite* leftTap = nullptr;
    engine::Sprite* rightTap = nullptr;
    engine::Sprite* reveal = nullptr;     // in the right picture
    const char* revealPicture = nullptr;  // a changed object's left picture; null for a missing one
    bool revealShows = true;              // false: it was never hidden, only at scale 0
    float revealScale = 1;                // times the mean design factor
    TapArea leftArea = TapArea::Box;
    TapArea rightArea = TapArea::Box;
    std::optional<engine::Vec2> markLeft{}, markRight{};  // fixed found-mark points (design units), by tapped side
    std::optional<engine::Vec2> hintLeft{}, hintRight{};  // fixed hint points (design units)
    const char* findSound = nullptr;                      // played before "particle.mp3"
    int sparkleZLeft = kTopZ;                             // the found sparkle's z when the left side is tapped
    int sparkleZRight = kTopZ;                            // ... and the right side

    engine::Sprite* tapSprite(Side side) const { return side == Side::Left ? leftTap : rightTap; }
};

struct PairHit {
    int k;      // 1..10
    Side side;  // the side tapped
};

// The tap rectangle at a touch point: 10 x 10 design units extending right and up.
engine::Rect tapRectangle(engine::Vec2 touchPoint);
// The wide tap rectangle of levels 9-12: 50 x 50 design units extending right and up.
engine::Rect wideTapRectangle(engine::Vec2 touchPoint);

class DifferencePairs {
public:
    static constexpr int kCount = 10;

    DifferencePair& pair(int k) { return pairs_[k - 1]; }
    const DifferencePair& pair(int k) const { return pairs_[k - 1]; }
    bool isFound(int k) const { return foundFlags[k - 1]; }
    void setFound(int k) { foundFlags[k - 1] = true; }
    int foundCount() const;
    bool allFound() const { return foundCount() == kCount; }
    // The first pair in test order not found yet; 0 when all are.
    int firstUnfound() const;

    // The first pair not found whose left, then right, tap area the touch hits.
    std::optional<PairHit> hitAt(engine::Vec2 touchPoint) const;
    bool hits(const DifferencePair& pair, Side side, engine::Vec2 touchPoint) const;

    // The found flags of pairs 1..10.
    std::array<bool, kCount> foundFlags{};

private:
    std::array<DifferencePair, kCount> pairs_{};
};

// What a find shows and plays, after its flag and its praise voice: the find
// sound(s), the found sparkle at the counterpart, the found mark at the tapped
// sprite (0.25 s for a left tap, 0.5 s for a right one) and the reveal.
class LevelMarks;
void celebrateFind(engine::Layer& level, const DifferencePair& pair, Side tapped, LevelMarks& marks);

// The points of a hint on the pair: fixed ones, or the left tap sprite and 512 units to its right.
std::pair<engine::Vec2, engine::Vec2> hintPoints(const DifferencePair& pair);

}  // namespace single_level
