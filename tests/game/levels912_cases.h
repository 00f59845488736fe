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
#include "levels/Phase9.h"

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
    // A point in the tap areas of two pairs not yet found, and those pairs in the order taps there find them.
    Vec2 overTwo;
    int firstOfTwo, secondOfTwo;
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
         }},
         {281, 433.5f}, 1, 2},  // the corner where the racket's and the lamp's boxes meet
        {"Phase9", 10, &Phase9::scene, "can you see some  differnces in both the pictures.mp3", 3.2, 10, {512, 734},
         0.5, 0.5, 400,
         {{
             {{250, 656}, {762, 656}, "Phase9_Curtain.png", {762, 656}, "Phase9_Curtain.png"},
             {{392, 655}, {904, 655}, "Phase9_Window.png", {904, 655}, "Phase9_Window.png"},
             {{202, 470}, {714, 470}, "Phase9_Parsh.png", {714, 470}, "Phase9_Parsh.png", true, true, true},
             {{317, 371}, {829, 371}, "Phase9_Grass.png", {829, 371}, "Phase9_Grass.png"},
             {{50, 383}, {562, 383}, "Phase9_Cutter.png", {562, 383}, "Phase9_Cutter.png"},
             {{159, 402}, {671, 402}, "Phase9_Thred.png", {671, 402}, "Phase9_Thred.png"},
             {{466, 486}, {978, 486}, "Phase9_part2_Trolie.png", {978, 486}, "Phase9_Trolie.png", false},
             {{140, 158}, {652, 158}, "Phase9_Doll.png", {652, 158}, "Phase9_Doll.png"},
             {{386, 610}, {898, 610}, "Phase9_Flower_Pot.png", {898, 610}, "Phase9_Flower_Pot.png"},
             {{389, 536}, {901, 536}, "Phase9_water-pipe.png", {901, 536}, "Phase9_water-pipe.png"},
         }},
         {170, 410}, 3, 6},  // on the thread, with the Parsh within the wide tap rectangle's reach
    };
    return cases;
}

}  // namespace levels912_test
