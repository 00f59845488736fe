// The level scenes of levels 1 to 12 as test cases: what each level's class is
// called and built by, its timeline values, where its HUD stands, a place no
// tap finds anything at, and its ten difference pairs as a player sees them
// (where to tap on each side, which right-hand sprite the find reveals and
// how). The positions are the levels' design positions; the sizes come from
// the resource pack. The shared behaviours run over every row; the rows of
// levels 9 to 12 come from their own table (levels912_cases.h), which also
// holds what only those levels have (tap rectangles, fixed marks and hints).
#pragma once

#include <array>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "engine/core/Geometry.h"
#include "engine/scene/Layer.h"
#include "levels/Phase6.h"
#include "levels/phase5.h"
#include "levels/phase7.h"
#include "levels/phase8.h"
#include "levels/phase_1_2_3_4.h"
#include "levels912_cases.h"

namespace level_test {

using engine::Vec2;

struct PairCase {
    Vec2 left, right;         // the tap points of the two sides (the pair's tap sprites' places)
    std::string revealBefore; // the right-hand sprite the find reveals, by its picture before the find
    Vec2 revealAt;
    std::string revealAfter;  // its picture after the find
    float revealScale = 1;
    bool hiddenBefore = true; // false: visible all along (a changed object, or one waiting at scale 0)
};

// Where a level's HUD column stands (design units), and the z of its four sprites.
struct HudPlaces {
    Vec2 hintButton, timerPlate, pauseButton, scorePlate, timeLabel, scoreLabel;
    std::array<int, 4> z;  // hint button, timer plate, pause button, score plate
};
const HudPlaces kTableHud{{511, 654}, {511, 725}, {511, 583}, {511, 512}, {511, 725}, {512, 510}, {110, 110, 110, 120}};
const HudPlaces kSingleHud{{511, 660}, {511, 734}, {511, 585}, {511, 512}, {512, 734}, {512, 510}, {25, 25, 25, 25}};

struct LevelCase {
    std::string name;        // the class, or "Level<n>" for the levels of the table-driven scene
    int level;
    engine::Scene* (*scene)();
    std::string voice;
    double touchFrom;        // seconds after the build
    std::string scoreText;   // the score label before the first frame
    bool wrongMarkAtPairsOnly;
    std::function<void(engine::Layer*)> idleStep, sadStep;  // levels 5-8
    std::array<PairCase, 10> pairs;
    double countdownFrom = 3.2;  // the countdown's start: "59" one second later
    int redAt = 20;              // the seconds left at which the time label turns red
    HudPlaces hud = kSingleHud;
    Vec2 nowhere{300, 30};       // no pair, no button
    std::string className{};     // the level layer's class; empty: `name`
    bool tableDriven = false;    // levels 1-4
    std::string completionSound = "aha you found out all objects.mp3";
    std::vector<Vec2> switches{};  // other places a tap does something at (level 3's light switches)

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
        c.pairs[i] = {row.left, plus512(row.left), row.missing() ? row.image : row.changedImage, plus512(row.left),
                      row.image, 1, row.missing()};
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

// A level of the levels 9-12 form, from its row in that form's table.
inline LevelCase formLevel(const levels912_test::ClassCase& c) {
    LevelCase out{c.name, c.level, c.scene, c.voice, 3.7, "40", false, {}, {}, {}};
    for (size_t i = 0; i < out.pairs.size(); ++i) {
        const levels912_test::PairCase& p = c.pairs[i];
        out.pairs[i] = {p.left, p.right, p.revealBefore, p.revealAt, p.revealAfter, 1, p.hiddenBefore};
    }
    out.countdownFrom = c.countdownStart;
    out.redAt = c.redAt;
    out.hud = kSingleHud;
    out.hud.timeLabel = c.timeLabelAt;
    out.hud.z = {15, 15, 15, 25};
    return out;
}

// Every level, 1 to 12.
inline const std::vector<LevelCase>& allLevelCases() {
    static const std::vector<LevelCase> cases = {
        tableLevel(1, "can you see some  differnces in both the pictures.mp3"),
        tableLevel(2, "can you spot the differnce in both the pictures.mp3"),
        tableLevel(3, "hey lets find out differnces in both the pictures.mp3"),
        tableLevel(4, "can you spot the differnce in both the pictures.mp3"),
        {"phase5", 5, &phase5::scene, "lets play a wonderful game.mp3", 2.7, "0", false,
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
             {{92, 143}, {602, 143}, "phase5_part2_Colors_ON_Floor.png", {602, 143}, "phase5_Colors_On_Floor.png", 1,
              false},
             {{326, 180}, {836, 180}, "phase5_Seassor.png", {836, 180}, "phase5_Seassor.png"},
         }}},
        {"Phase6", 6, &Phase6::scene, "can you spot the differnce in both the pictures.mp3", 3.7, "40", false,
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
        {"phase7", 7, &phase7::scene, "hey lets find out differnces in both the pictures.mp3", 3.7, "40", true,
         [](engine::Layer* l) { static_cast<single_level::SingleLevelForm*>(l)->idleStep(); },
         [](engine::Layer* l) { static_cast<single_level::SingleLevelForm*>(l)->sadStep(); },
         {{
             {{457, 704}, plus512({457, 704}), "phase7_chimni.png", plus512({457, 704}), "phase7_chimni.png"},
             {{443.375f, 130}, plus512({443.375f, 130}), "phase7_empty_basket.png", plus512({443.375f, 130}),
              "phase7_BAsket.png", 1, false},
             {{315.418f, 178.9453f}, plus512({315.418f, 178.9453f}), "phase7_Doll.png",
              plus512({315.418f, 178.9453f}), "phase7_Doll.png"},
             {{472.2656f, 537.8125f}, plus512({472.2656f, 537.8125f}), "phase7_blue_Flower.png",
              plus512({472.2656f, 537.8125f}), "phase7_blue_Flower.png"},
             {{87.40625f, 600.3477f}, plus512({87.40625f, 600.3477f}), "phase7_Lamp.png",
              plus512({87.40625f, 600.3477f}), "phase7_Lamp.png"},
             {{45.12891f, 324.2461f}, plus512({45.12891f, 324.2461f}), "phase7_Flower_Pot.png",
              plus512({45.12891f, 324.2461f}), "phase7_part2_Flowe_Pot.png", 1, false},
             {{122.6094f, 344.0586f}, plus512({122.6094f, 344.0586f}), "phase7_leaf.png",
              plus512({122.6094f, 344.0586f}), "phase7_leaf.png"},
             {{64.78125f, 487.582f}, plus512({64.78125f, 487.582f}), "phase7_Roses.png",
              plus512({64.78125f, 487.582f}), "phase7_Roses.png"},
             {{27.26562f, 451.7344f}, plus512({27.26562f, 451.7344f}), "phase7_part2_Toy.png",
              plus512({27.26562f, 451.7344f}), "phase7_Toy.png", 1, false},
             {{254.207f, 323.625f}, plus512({254.207f, 323.625f}), "phase7_Flower_On_Grpond.png",
              plus512({254.207f, 323.625f}), "phase7_Flower_On_Grpond.png"},
         }}},
        {"phase8", 8, &phase8::scene, "can you see some  differnces in both the pictures.mp3", 3.7, "0", false,
         [](engine::Layer* l) { static_cast<single_level::SingleLevelForm*>(l)->idleStep(); },
         [](engine::Layer* l) { static_cast<single_level::SingleLevelForm*>(l)->sadStep(); },
         {{
             {{443, 476}, {955, 476}, "phase8_part2_sticker.png", {955, 476}, "phase8_part2_sticker.png"},
             {{170, 126}, {682, 126}, "phase8_yellow-ring.png", {682, 126}, "phase8_yellow-ring.png"},
             {{403.168f, 612.582f}, {915.168f, 612.582f}, "phase8_Ball.png", {915.168f, 612.582f}, "phase8_Ball.png",
              1.25f},
             {{354.8086f, 372.2266f}, {866.8086f, 372.2266f}, "phase8_CAndy.png", {866.8086f, 372.2266f},
              "phase8_CAndy.png"},
             {{30.25f, 366.2773f}, {542.25f, 366.2773f}, "phase8_Flower_1.png", {542.25f, 366.2773f},
              "phase8_Flower_1.png"},
             {{173.043f, 415.6289f}, {685.043f, 415.6289f}, "phase8_Flower.png", {685.043f, 415.6289f},
              "phase8_Flower.png"},
             {{72.00391f, 419.2344f}, {584.0039f, 419.2344f}, "phase8_Port.png", {584.0039f, 419.2344f},
              "phase8_Port.png"},
             {{40, 189}, {552, 190}, "phase8_span.png", {552, 190}, "phase8_span.png"},
             {{248.2617f, 362.5f}, {760.2617f, 362.5f}, "phase8_part2_train.png", {760.2617f, 362.5f},
              "phase8_Toy.png", 1, false},
             {{419.9844f, 152.3906f}, {931.9844f, 152.3906f}, "phase8_WhiteIGrass.png", {931.9844f, 152.3906f},
              "phase8_WhiteIGrass.png"},
         }}},
        formLevel(levels912_test::classCases()[0]),
        formLevel(levels912_test::classCases()[1]),
        formLevel(levels912_test::classCases()[2]),
        formLevel(levels912_test::classCases()[3]),
    };
    return cases;
}

}  // namespace level_test
