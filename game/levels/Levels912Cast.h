// The character pairs of a levels 9-12 scene as a table, one row per
// skeleton object: the level's pair that keeps its two copies and the
// repeating schedules the build makes right after the left copy (the first
// animation is the scene table's).
//
//   const CastRow<Phase11> kCast[] = {
//       {kGranny, &Phase11::granny, {{{&Phase11::granny_Expression, 6, 3}, {&Phase11::granny_sad, 35}}}}};
//   void Phase11::placed(int object, Side side) { placeCast(*this, kCast, objects.skeleton(object, side), object, side); }
#pragma once

#include <array>
#include <span>
#include <type_traits>

#include "engine/scene/SkeletonNode.h"
#include "levels/Levels912Characters.h"
#include "levels/SingleLevelPairs.h"

namespace single_level {

// A repeating schedule: every `every` seconds, the first time `first` seconds after the build
// (0: after one interval).
template <class Level>
struct CastTimer {
    void (Level::*callback)(float) = nullptr;
    float every = 0;
    float first = 0;
};

template <class Level>
struct CastRow {
    int object;
    CharacterPair Level::*pair;
    std::array<CastTimer<Level>, 2> timers{};
};

// Keeps a copy just placed in its pair and, after the left copy, makes its schedules.
// True when the object is one of the cast.
template <class Level>
bool placeCast(Level& level, std::type_identity_t<std::span<const CastRow<Level>>> cast, engine::SkeletonNode* copy,
               int object, Side side) {
    for (const CastRow<Level>& row : cast) {
        if (row.object != object) continue;
        (side == Side::Left ? (level.*row.pair).left : (level.*row.pair).right) = copy;
        if (side == Side::Left)
            for (const CastTimer<Level>& timer : row.timers)
                if (timer.callback)
                    level.schedule(timer.callback, timer.every, engine::Scheduler::kRepeatForever, timer.first);
        return true;
    }
    return false;
}

}  // namespace single_level
