// The single-level scenes of levels 9 to 12 as test cases, one row per class:
// its values (the ones in which the classes differ) and its ten pairs as a
// player sees them: where to tap on each side, which right-hand sprite the
// find reveals, where the found mark and the hint particles go. Positions are
// design positions; sizes come from the resource pack.
#pragma once

#include <array>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "engine/core/Geometry.h"
#include "engine/scene/Layer.h"
#include "levels/Phase10.h"

namespace levels912_test {

using engine::Vec2;

struct PairCase {
    Vec2 left, right;          // the tap points of the two sides: the tap sprites' places
    std::string revealBefore;  // the right sprite the find reveals, by its picture before the find
    Vec2 revealAt;
    std::string revealAfter;   // its picture after the find
    bool hiddenBefore = true;  // false: a changed object, shown all along
    bool wideLeft = false, wideRight = false;  // tested with the 50 x 50 tap rectangle
    std::optional<Vec2> markLeft{}, markRight{};  // where the found mark shows (null: at the tap point)
    std::optional<Vec2> hintLeft{}, hintRight{};  // the hint particles (null: left place, 512 to its right)
};

struct ClassCase {
    std::string name;  // the class
    int level;
    engine::Scene* (*scene)();
    std::string voice;
    double countdownStart;
    int redAt;
    Vec2 timeLabelAt;
    double markLeft, markRight;  // seconds the found mark shows after a left / right tap
    int burstZ;
    std::array<PairCase, 10> pairs;
};

inline void PrintTo(const ClassCase& c, std::ostream* out) { *out << c.name; }

inline Vec2 plus512(Vec2 p) { return {p.x + 512, p.y}; }

inline const std::vector<ClassCase>& classCases() {
    static const std::vector<ClassCase> cases = {
        {"Phase10", 9, &Phase10::scene, "hey lets find out differnces in both the pictures.mp3", 2.2, 20, {510, 734},
         0.5, 0.5, 400,
         {{
             {{259, 395}, {771, 395}, "Phase10_Racket.png", {771, 395}, "Phase10_Racket.png"},
             {{298, 467}, {810, 467}, "Phase10_Lamp.png", {810, 467}, "Phase10_Lamp.png"},
             {{258, 657}, {770, 657}, "Phase10_Window.png", {770, 657}, "Phase10_Window.png", true, true, true},
             {{339, 332}, {851, 332}, "Phase10_White_Stone.png", {851, 332}, "Phase10_White_Stone.png"},
             {{70, 136}, {582, 136}, "Phase10_Water_JAr.png", {582, 136}, "Phase10_Water_JAr.png"},
             {{461, 185}, {973, 185}, "Phase10_Basket.png", {973, 185}, "Phase10_Basket.png"},
             {{477, 435}, {989, 435}, "Phase10_Stone.png", {989, 435}, "Phase10_Stone.png"},
             {{362, 748}, {874, 748}, "Phase10_Antena.png", {874, 748}, "Phase10_Antena.png"},
             {{64, 395}, {581, 395}, "Phase10_slop_2.png", {581, 395}, "Phase10_slop_1.png", false, true},
             {{139, 428}, {651, 428}, "Phase10_part2_basket_2.png", {651, 428}, "Phase10_BASKET_2.png", false, true},
         }}},
    };
    return cases;
}

}  // namespace levels912_test
