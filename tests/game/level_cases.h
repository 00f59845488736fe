// The level scenes of levels 1 to 12 as test cases: what each level's class is
// called and built by, its timeline values, where its HUD stands, a place no
// tap finds anything at, and its ten difference pairs as a player sees them
// (where to tap on each side, which right-hand sprite the find reveals and
// how). The positions are the levels' design positions; the sizes come from
// the resource pack. The shared behaviours run over every row; the rows of
// levels 9 to 12 also hold what only those levels have (tap rectangles,
// fixed marks and hints, mark times).
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "engine/core/Geometry.h"
#include "engine/scene/Layer.h"
#include "levels/Phase10.h"
#include "levels/Phase11.h"
#include "levels/Phase12.h"
#include "levels/Phase6.h"
#include "levels/Phase9.h"
#include "levels/phase5.h"
#include "levels/phase7.h"
#include "levels/phase8.h"
#include "levels/phase_1_2_3_4.h"

namespace level_test {

using engine::Vec2;

struct PairCase {
    Vec2 left, right;          // the tap points of the two sides (the pair's tap sprites' places)
    std::string revealBefore;  // the right-hand sprite the find reveals, by its picture before the find
    Vec2 revealAt;
    std::string revealAfter;  // its picture after the find
    float revealScale = 1;
    bool hiddenBefore = true;  // false: visible all along (a changed object, or one waiting at scale 0)
    // Levels 9-12: the sides tested with the 50 x 50 tap rectangle, where the found mark shows (null:
    // at the tap point) and where the hint particles go (null: the left place and 512 to its right).
    bool wideLeft = false, wideRight = false;
    std::optional<Vec2> markLeft{}, markRight{};
    std::optional<Vec2> hintLeft{}, hintRight{};
};

// Where a level's HUD column stands (design units), and the z of its four sprites.
struct HudPlaces {
    Vec2 hintButton, timerPlate, pauseButton, scorePlate, timeLabel, scoreLabel;
    std::array<int, 4> z;  // hint button, timer plate, pause button, score plate
};
const HudPlaces kTableHud{{511, 654}, {511, 725}, {511, 583}, {511, 512}, {511, 725}, {512, 510}, {110, 110, 110, 120}};
const HudPlaces kSingleHud{{511, 660}, {511, 734}, {511, 585}, {511, 512}, {512, 734}, {512, 510}, {25, 25, 25, 25}};

struct LevelCase {
    std::string name;  // the class, or "Level<n>" for the levels of the table-driven scene
    int level;
    engine::Scene* (*scene)();
    std::string voice;
    double touchFrom;       // seconds after the build
    std::string scoreText;  // the score label before the first frame
    bool wrongMarkAtPairsOnly;
    std::function<void(engine::Layer*)> idleStep, sadStep;  // levels 5-8
    std::array<PairCase, 10> pairs;
    double countdownFrom = 3.2;  // the countdown's start: "59" one second later
    HudPlaces hud = kSingleHud;
    Vec2 nowhere{300, 30};     // no pair, no button
    std::string className{};   // the level layer's class; empty: `name`
    bool tableDriven = false;  // levels 1-4
    std::string completionSound = "aha you found out all objects.mp3";
    std::vector<Vec2> switches{};  // other places a tap does something at (level 3's light switches)
    int redAt = 20;                // the seconds left at which the time label turns red
    uint32_t seed = 58;            // the game's random source at the start
    // Levels 9-12: seconds the found mark shows after a left / right tap, the completion burst's z, and a
    // point in the tap areas of two pairs not yet found with those pairs in the order taps there find them.
    double markLeft = 0.5, markRight = 0.5;
    int burstZ = 0;
    Vec2 overTwo{};
    int firstOfTwo = 0, secondOfTwo = 0;

    const std::string& layerClass() const { return className.empty() ? name : className; }
};

// Test messages name a level case by its class.
inline void PrintTo(const LevelCase& c, std::ostream* out) { *out << c.name; }

inline Vec2 plus512(Vec2 p) { return {p.x + 512, p.y}; }

// A level of the table-driven scene, its pairs from its tables.
inline LevelCase tableLevel(int level, const char* voice) {
    LevelCase c{"Level" + std::to_string(level), level, &phase_1_2_3_4::scene, voice, 3.7, "40", false, {}, {}, {}};
    const phase_1_2_3_4_data::LevelTables& tables = *phase_1_2_3_4_data::tablesOf(level);
    for (size_t i = 0; i < c.pairs.size(); ++i) {
        const phase_1_2_3_4_data::DiffRow& row = tables.diffs[i];
        c.pairs[i] = {row.left,          plus512(row.left), row.missing() ? row.image : row.changedImage,
                      plus512(row.left), row.image,         1,
                      row.missing()};
    }
    c.countdownFrom = 3.0;
    c.hud = kTableHud;
    c.nowhere = {256, 20};
    c.className = "phase_1_2_3_4";
    c.tableDriven = true;
    c.completionSound = "particle 1.mp3";
    // The light switches: level 3's own, but a tap there must do nothing in the other levels.
    c.switches = {{251, 708}, {763, 708}};
    return c;
}

// A row of the levels 9-12 form: the values in which its classes differ and its pairs.
struct FormRow {
    std::string name;
    int level;
    engine::Scene* (*scene)();
    std::string voice;
    double countdownFrom;
    int redAt;
    Vec2 timeLabelAt;
    double markLeft, markRight;
    int burstZ;
    std::array<PairCase, 10> pairs;
    Vec2 overTwo;
    int firstOfTwo, secondOfTwo;
};

inline LevelCase formLevel(const FormRow& r) {
    LevelCase c{r.name, r.level, r.scene, r.voice, 3.7, "40", false, {}, {}, r.pairs};
    c.countdownFrom = r.countdownFrom;
    c.redAt = r.redAt;
    c.hud.timeLabel = r.timeLabelAt;
    c.hud.z = {15, 15, 15, 25};
    c.seed = 912;
    c.markLeft = r.markLeft;
    c.markRight = r.markRight;
    c.burstZ = r.burstZ;
    c.overTwo = r.overTwo;
    c.firstOfTwo = r.firstOfTwo;
    c.secondOfTwo = r.secondOfTwo;
    return c;
}

// Every level, 1 to 12.
inline const std::vector<LevelCase>& allLevelCases() {
    static const std::vector<LevelCase> cases = {
        tableLevel(1, "can you see some  differnces in both the pictures.mp3"),
        tableLevel(2, "can you spot the differnce in both the pictures.mp3"),
        tableLevel(3, "hey lets find out differnces in both the pictures.mp3"),
        tableLevel(4, "can you spot the differnce in both the pictures.mp3"),
        {"phase5",
         5,
         &phase5::scene,
         "lets play a wonderful game.mp3",
         2.7,
         "0",
         false,
         [](engine::Layer* l) { static_cast<single_level::SingleLevelForm*>(l)->idleStep(); },
         [](engine::Layer* l) { static_cast<single_level::SingleLevelForm*>(l)->sadStep(); },
         {{
             {{70, 680}, {582, 680}, "phase5_Wall_Pic.png", {582, 680}, "phase5_Wall_Pic.png"},
             {{217, 650}, {727, 650}, "phase5_Butterfly.png", {727, 650}, "phase5_Butterfly.png"},
             {{409, 513}, {919, 513}, "phase5_part2_Frame.png", {919, 513}, "phase5_Frame.png", 1, false},
             {{255, 350}, {765, 350}, "phase5_part2_Toy_Box.png", {765, 350}, "phase5_Toy_Box.png", 1, false},
             {{367, 272}, {877, 272}, "phase5_Cap.png", {877, 272}, "phase5_Cap.png"},
             {{442, 310}, {952, 310}, "bird.png", {946, 330}, "bird.png", 1, false},
             {{102, 282}, {612, 282}, "phase5_SWitch.png", {612, 282}, "phase5_SWitch.png"},
             {{133, 207}, {643, 207}, "phase5_Paper_Craft.png", {643, 207}, "phase5_Paper_Craft.png"},
             {{92, 143},
              {602, 143},
              "phase5_part2_Colors_ON_Floor.png",
              {602, 143},
              "phase5_Colors_On_Floor.png",
              1,
              false},
             {{326, 180}, {836, 180}, "phase5_Seassor.png", {836, 180}, "phase5_Seassor.png"},
         }}},
        {"Phase6",
         6,
         &Phase6::scene,
         "can you spot the differnce in both the pictures.mp3",
         3.7,
         "40",
         false,
         [](engine::Layer* l) { static_cast<single_level::SingleLevelForm*>(l)->idleStep(); },
         [](engine::Layer* l) { static_cast<single_level::SingleLevelForm*>(l)->sadStep(); },
         {{
             {{135, 686}, {647, 686}, "phase6_part2_Bulb.png", {647, 686}, "phase6_Bulb.png", 1, false},
             {{230, 750}, {742, 750}, "phase6_Damage_Wall.png", {742, 750}, "phase6_Damage_Wall.png"},
             {{300, 710}, {812, 710}, "phase6_Chain.png", {812, 710}, "phase6_Chain.png"},
             {{209, 591}, {721, 591}, "phase6_part2_Frame.png", {721, 591}, "phase6_Frame.png", 1, false},
             {{485, 503}, {997, 503}, "phase6_scroo-driver.png", {1001, 507}, "phase6_scroo-driver.png"},
             {{160, 372}, {672, 372}, "phase6_Air_Pump.png", {672, 372}, "phase6_Air_Pump.png", 1, false},
             {{373, 389}, {885, 389}, "phase6_Toarch.png", {885, 389}, "phase6_Toarch.png"},
             {{78, 325}, {590, 325}, "phase6_spounge.png", {590, 325}, "phase6_spounge.png"},
             {{484, 173}, {996, 173}, "phase6_Boalt_Machine.png", {996, 173}, "phase6_Boalt_Machine.png"},
             {{415, 112}, {927, 112}, "phase6_Small_Table.png", {927, 112}, "phase6_Small_Table.png"},
         }}},
        {"phase7",
         7,
         &phase7::scene,
         "hey lets find out differnces in both the pictures.mp3",
         3.7,
         "40",
         true,
         [](engine::Layer* l) { static_cast<single_level::SingleLevelForm*>(l)->idleStep(); },
         [](engine::Layer* l) { static_cast<single_level::SingleLevelForm*>(l)->sadStep(); },
         {{
             {{457, 704}, plus512({457, 704}), "phase7_chimni.png", plus512({457, 704}), "phase7_chimni.png"},
             {{443.375f, 130},
              plus512({443.375f, 130}),
              "phase7_empty_basket.png",
              plus512({443.375f, 130}),
              "phase7_BAsket.png",
              1,
              false},
             {{315.418f, 178.9453f},
              plus512({315.418f, 178.9453f}),
              "phase7_Doll.png",
              plus512({315.418f, 178.9453f}),
              "phase7_Doll.png"},
             {{472.2656f, 537.8125f},
              plus512({472.2656f, 537.8125f}),
              "phase7_blue_Flower.png",
              plus512({472.2656f, 537.8125f}),
              "phase7_blue_Flower.png"},
             {{87.40625f, 600.3477f},
              plus512({87.40625f, 600.3477f}),
              "phase7_Lamp.png",
              plus512({87.40625f, 600.3477f}),
              "phase7_Lamp.png"},
             {{45.12891f, 324.2461f},
              plus512({45.12891f, 324.2461f}),
              "phase7_Flower_Pot.png",
              plus512({45.12891f, 324.2461f}),
              "phase7_part2_Flowe_Pot.png",
              1,
              false},
             {{122.6094f, 344.0586f},
              plus512({122.6094f, 344.0586f}),
              "phase7_leaf.png",
              plus512({122.6094f, 344.0586f}),
              "phase7_leaf.png"},
             {{64.78125f, 487.582f},
              plus512({64.78125f, 487.582f}),
              "phase7_Roses.png",
              plus512({64.78125f, 487.582f}),
              "phase7_Roses.png"},
             {{27.26562f, 451.7344f},
              plus512({27.26562f, 451.7344f}),
              "phase7_part2_Toy.png",
              plus512({27.26562f, 451.7344f}),
              "phase7_Toy.png",
              1,
              false},
             {{254.207f, 323.625f},
              plus512({254.207f, 323.625f}),
              "phase7_Flower_On_Grpond.png",
              plus512({254.207f, 323.625f}),
              "phase7_Flower_On_Grpond.png"},
         }}},
        {"phase8",
         8,
         &phase8::scene,
         "can you see some  differnces in both the pictures.mp3",
         3.7,
         "0",
         false,
         [](engine::Layer* l) { static_cast<single_level::SingleLevelForm*>(l)->idleStep(); },
         [](engine::Layer* l) { static_cast<single_level::SingleLevelForm*>(l)->sadStep(); },
         {{
             {{443, 476}, {955, 476}, "phase8_part2_sticker.png", {955, 476}, "phase8_part2_sticker.png"},
             {{170, 126}, {682, 126}, "phase8_yellow-ring.png", {682, 126}, "phase8_yellow-ring.png"},
             {{403.168f, 612.582f},
              {915.168f, 612.582f},
              "phase8_Ball.png",
              {915.168f, 612.582f},
              "phase8_Ball.png",
              1.25f},
             {{354.8086f, 372.2266f},
              {866.8086f, 372.2266f},
              "phase8_CAndy.png",
              {866.8086f, 372.2266f},
              "phase8_CAndy.png"},
             {{30.25f, 366.2773f},
              {542.25f, 366.2773f},
              "phase8_Flower_1.png",
              {542.25f, 366.2773f},
              "phase8_Flower_1.png"},
             {{173.043f, 415.6289f},
              {685.043f, 415.6289f},
              "phase8_Flower.png",
              {685.043f, 415.6289f},
              "phase8_Flower.png"},
             {{72.00391f, 419.2344f},
              {584.0039f, 419.2344f},
              "phase8_Port.png",
              {584.0039f, 419.2344f},
              "phase8_Port.png"},
             {{40, 189}, {552, 190}, "phase8_span.png", {552, 190}, "phase8_span.png"},
             {{248.2617f, 362.5f},
              {760.2617f, 362.5f},
              "phase8_part2_train.png",
              {760.2617f, 362.5f},
              "phase8_Toy.png",
              1,
              false},
             {{419.9844f, 152.3906f},
              {931.9844f, 152.3906f},
              "phase8_WhiteIGrass.png",
              {931.9844f, 152.3906f},
              "phase8_WhiteIGrass.png"},
         }}},
        formLevel(
            {"Phase10",
             9,
             &Phase10::scene,
             "hey lets find out differnces in both the pictures.mp3",
             2.2,
             20,
             {510, 734},
             0.5,
             0.5,
             400,
             {{
                 {{259, 395}, {771, 395}, "Phase10_Racket.png", {771, 395}, "Phase10_Racket.png"},
                 {{298, 467}, {810, 467}, "Phase10_Lamp.png", {810, 467}, "Phase10_Lamp.png"},
                 {{258, 657}, {770, 657}, "Phase10_Window.png", {770, 657}, "Phase10_Window.png", 1, true, true, true},
                 {{339, 332}, {851, 332}, "Phase10_White_Stone.png", {851, 332}, "Phase10_White_Stone.png"},
                 {{70, 136}, {582, 136}, "Phase10_Water_JAr.png", {582, 136}, "Phase10_Water_JAr.png"},
                 {{461, 185}, {973, 185}, "Phase10_Basket.png", {973, 185}, "Phase10_Basket.png"},
                 {{477, 435}, {989, 435}, "Phase10_Stone.png", {989, 435}, "Phase10_Stone.png"},
                 {{362, 748}, {874, 748}, "Phase10_Antena.png", {874, 748}, "Phase10_Antena.png"},
                 {{64, 395}, {581, 395}, "Phase10_slop_2.png", {581, 395}, "Phase10_slop_1.png", 1, false, true},
                 {{139, 428},
                  {651, 428},
                  "Phase10_part2_basket_2.png",
                  {651, 428},
                  "Phase10_BASKET_2.png",
                  1,
                  false,
                  true},
             }},
             {281, 433.5f},
             1,
             2}),  // the corner where the racket's and the lamp's boxes meet
        formLevel(
            {"Phase9",
             10,
             &Phase9::scene,
             "can you see some  differnces in both the pictures.mp3",
             3.2,
             10,
             {512, 734},
             0.5,
             0.5,
             400,
             {{
                 {{250, 656}, {762, 656}, "Phase9_Curtain.png", {762, 656}, "Phase9_Curtain.png"},
                 {{392, 655}, {904, 655}, "Phase9_Window.png", {904, 655}, "Phase9_Window.png"},
                 {{202, 470}, {714, 470}, "Phase9_Parsh.png", {714, 470}, "Phase9_Parsh.png", 1, true, true, true},
                 {{317, 371}, {829, 371}, "Phase9_Grass.png", {829, 371}, "Phase9_Grass.png"},
                 {{50, 383}, {562, 383}, "Phase9_Cutter.png", {562, 383}, "Phase9_Cutter.png"},
                 {{159, 402}, {671, 402}, "Phase9_Thred.png", {671, 402}, "Phase9_Thred.png"},
                 {{466, 486}, {978, 486}, "Phase9_part2_Trolie.png", {978, 486}, "Phase9_Trolie.png", 1, false},
                 {{140, 158}, {652, 158}, "Phase9_Doll.png", {652, 158}, "Phase9_Doll.png"},
                 {{386, 610}, {898, 610}, "Phase9_Flower_Pot.png", {898, 610}, "Phase9_Flower_Pot.png"},
                 {{389, 536}, {901, 536}, "Phase9_water-pipe.png", {901, 536}, "Phase9_water-pipe.png"},
             }},
             {170, 410},
             3,
             6}),  // on the thread, with the Parsh within the wide tap rectangle's reach
        formLevel({"Phase11",
                   11,
                   &Phase11::scene,
                   "can you spot the differnce in both the pictures.mp3",
                   3.2,
                   20,
                   {510, 734},
                   0.5,
                   0.5,
                   450,
                   {{
                       {{369, 607}, {886, 607}, "Phase11_towel.png", {886, 607}, "Phase11_towel.png"},
                       {{448, 473}, {965, 473}, "Phase11_door-handle.png", {965, 473}, "Phase11_door-handle.png"},
                       {{242, 405}, {759, 405}, "Phase11_Cup.png", {759, 405}, "Phase11_Cup.png", 1, true, true, true},
                       {{320, 465}, {837, 465}, "Phase11_part2_Lamp.png", {837, 465}, "Phase11_Lamp.png", 1, false},
                       {{361, 260}, {878, 260}, "Phase11_star.png", {878, 260}, "Phase11_star.png"},
                       {{464, 217}, {981, 217}, "Phase11_Ball.png", {981, 217}, "Phase11_Ball.png"},
                       {{45, 221}, {562, 221}, "Phase11_Thread_Ball.png", {562, 221}, "Phase11_Thread_Ball.png"},
                       {{419, 130},
                        {936, 130},
                        "Phase11_part2_TRain.png",
                        {936, 130},
                        "Phase11_Train.png",
                        1,
                        false,
                        false,
                        false,
                        {},
                        {},
                        Vec2{355, 118},
                        Vec2{867, 118}},
                       {{159, 348},
                        {676, 348},
                        "Phase11_part2_Board.png",
                        {676, 348},
                        "Phase11_Board.png",
                        1,
                        false,
                        false,
                        false,
                        {},
                        {},
                        Vec2{167, 368},
                        Vec2{679, 368}},
                       {{363, 429}, {880, 429}, "Phase11_Spikar.png", {880, 429}, "Phase11_Spikar.png"},
                   }},
                   {210, 375},
                   3,
                   9}),  // on the board, with the cup within the wide tap rectangle's reach
        // Pair 8 is tapped on the cupboard parts; its mark, sparkle and reveal are the stickers'.
        formLevel(
            {"Phase12",
             12,
             &Phase12::scene,
             "hey lets find out differnces in both the pictures.mp3",
             3.2,
             20,
             {510, 734},
             0.25,
             0.5,
             444,
             {{
                 {{397, 291}, {914, 291}, "Phase12_bed-design.png", {914, 291}, "Phase12_bed-design.png"},
                 {{454, 553}, {971, 553}, "Phase12_flower.png", {971, 553}, "Phase12_flower.png"},
                 {{473, 355}, {990, 355}, "Phase12_Book.png", {990, 355}, "Phase12_Book.png"},
                 {{253, 274}, {765, 274}, "Phase12_bag.png", {765, 274}, "Phase12_bag.png"},
                 {{141, 518}, {658, 518}, "Phase12_Switch.png", {658, 518}, "Phase12_Switch.png"},
                 {{143, 626}, {660, 626}, "Phase12_Bulb.png", {660, 626}, "Phase12_Bulb.png"},
                 {{142, 364}, {659, 364}, "Phase12_part2_Lappy.png", {659, 364}, "Phase12_Lappy.png", 1, false},
                 {{334, 445},
                  {846, 442},
                  "Phase12_sticker.png",
                  {845, 422},
                  "Phase12_sticker.png",
                  1,
                  true,
                  false,
                  false,
                  Vec2{327, 422},
                  Vec2{845, 422},
                  Vec2{327, 416},
                  Vec2{839, 416}},
                 {{134, 256}, {651, 256}, "Phase12_table-part.png", {651, 256}, "Phase12_table-part_2.png", 1, false},
                 {{421, 658}, {938, 658}, "Phase12_Frame.png", {938, 658}, "Phase12_part2_Frame.png", 1, false},
             }},
             {141, 555},
             5,
             6}),  // where the switch's box and the bulb's meet
    };
    return cases;
}

// The rows of the levels 9-12 form.
inline const std::vector<LevelCase>& formLevelCases() {
    static const std::vector<LevelCase> cases(allLevelCases().begin() + 8, allLevelCases().end());
    return cases;
}

}  // namespace level_test
