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
#include "levels/Phase11.h"
#include "levels/Phase12.h"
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
        {"Phase11", 11, &Phase11::scene, "can you spot the differnce in both the pictures.mp3", 3.2, 20, {510, 734},
         0.5, 0.5, 450,
         {{
             {{369, 607}, {886, 607}, "Phase11_towel.png", {886, 607}, "Phase11_towel.png"},
             {{448, 473}, {965, 473}, "Phase11_door-handle.png", {965, 473}, "Phase11_door-handle.png"},
             {{242, 405}, {759, 405}, "Phase11_Cup.png", {759, 405}, "Phase11_Cup.png", true, true, true},
             {{320, 465}, {837, 465}, "Phase11_part2_Lamp.png", {837, 465}, "Phase11_Lamp.png", false},
             {{361, 260}, {878, 260}, "Phase11_star.png", {878, 260}, "Phase11_star.png"},
             {{464, 217}, {981, 217}, "Phase11_Ball.png", {981, 217}, "Phase11_Ball.png"},
             {{45, 221}, {562, 221}, "Phase11_Thread_Ball.png", {562, 221}, "Phase11_Thread_Ball.png"},
             {{419, 130}, {936, 130}, "Phase11_part2_TRain.png", {936, 130}, "Phase11_Train.png", false, false, false,
              {}, {}, Vec2{355, 118}, Vec2{867, 118}},
             {{159, 348}, {676, 348}, "Phase11_part2_Board.png", {676, 348}, "Phase11_Board.png", false, false, false,
              {}, {}, Vec2{167, 368}, Vec2{679, 368}},
             {{363, 429}, {880, 429}, "Phase11_Spikar.png", {880, 429}, "Phase11_Spikar.png"},
         }},
         {210, 375}, 3, 9},  // on the board, with the cup within the wide tap rectangle's reach
        // Pair 8 is tapped on the cupboard parts; its mark, sparkle and reveal are the stickers'.
        {"Phase12", 12, &Phase12::scene, "hey lets find out differnces in both the pictures.mp3", 3.2, 20, {510, 734},
         0.25, 0.5, 444,
         {{
             {{397, 291}, {914, 291}, "Phase12_bed-design.png", {914, 291}, "Phase12_bed-design.png"},
             {{454, 553}, {971, 553}, "Phase12_flower.png", {971, 553}, "Phase12_flower.png"},
             {{473, 355}, {990, 355}, "Phase12_Book.png", {990, 355}, "Phase12_Book.png"},
             {{253, 274}, {765, 274}, "Phase12_bag.png", {765, 274}, "Phase12_bag.png"},
             {{141, 518}, {658, 518}, "Phase12_Switch.png", {658, 518}, "Phase12_Switch.png"},
             {{143, 626}, {660, 626}, "Phase12_Bulb.png", {660, 626}, "Phase12_Bulb.png"},
             {{142, 364}, {659, 364}, "Phase12_part2_Lappy.png", {659, 364}, "Phase12_Lappy.png", false},
             {{334, 445}, {846, 442}, "Phase12_sticker.png", {845, 422}, "Phase12_sticker.png", true, false, false,
              Vec2{327, 422}, Vec2{845, 422}, Vec2{327, 416}, Vec2{839, 416}},
             {{134, 256}, {651, 256}, "Phase12_table-part.png", {651, 256}, "Phase12_table-part_2.png", false},
             {{421, 658}, {938, 658}, "Phase12_Frame.png", {938, 658}, "Phase12_part2_Frame.png", false},
         }},
         {141, 555}, 5, 6},  // where the switch's box and the bulb's meet
    };
    return cases;
}

}  // namespace levels912_test
