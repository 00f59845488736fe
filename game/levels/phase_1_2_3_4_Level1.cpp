// Level 1 of the levels 1-4 scene: a room with a fish tank. No character
// pair; two fish swim back and forth and blink, five water plants sway and
// two bubble emitters run, from the build until the scene ends.
#include <vector>

#include "engine/actions/Composite.h"
#include "engine/actions/Instant.h"
#include "engine/actions/Interval.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/scene/Sprite.h"
#include "levels/phase_1_2_3_4.h"
#include "ui/DesignFactors.h"

using namespace engine;
using namespace phase_1_2_3_4_data;

namespace {

// Rows 11 to 15 are the water plants, rows 18 and 19 the fish.
const SceneryRow kScenery[] = {
    {"level_1_cupboard.png", {208, 324}},
    {"Aquaream.png", {205, 517}},
    {"level_1_Table.png", {460, 346}},
    {"level_1_bed.png", {418, 214}},
    {"level_1_Chare.png", {254, 241}},
    {"level_1_Panel.png", {204, 664}},
    {"level_1_Teddy.png", {245, 695}},
    {"level_1_box.png", {181, 696}},
    {"level_1_Toy.png", {275, 274}},
    {"levle_1_Aquarem_inside_7.png", {336, 521}},
    {"level_1_Aquarem_inside_6.png", {77, 513}},
    {"level_1_Aquarem_inside_5.png", {206, 466}},
    {"level_1_Aquarem_inside_4.png", {91, 459}},
    {"level_1_Aquarem_inside_3.png", {256, 437}},
    {"level_1_Aquarem_inside_1.png", {315, 442}},
    {"level_1_Aquarem_inside_1.png", {315, 442}},
    {"level_1_Squreqube_Toy.png", {289, 127}},
    {"level_1_Sand.png", {206, 520}},
    {"level_1_FIsh_1.png", {78, 455}},
    {"level_1_Fish_2.png", {324, 487}},
};

const DiffRow kDiffs[10] = {
    {"levle_1_Drawing_Board.png", {71, 242}, "level_1_Drawing_Board.png"},
    {"level_1_Shoes.png", {412, 124}},
    {"Tool_Box.png", {424, 711}, "tol_box.png"},
    {"level_1_Aquarem_inside_2.png", {184, 475}},
    {"level_1_Towel.png", {169, 335}},
    {"level_1_sticker.png", {444, 284}},
    {"level_1_Gift_Box.png", {454, 442}},
    {"level_1_Stars.png", {252, 594}},
    {"level_1Mirar.png", {457, 569}, "level_mir_Mirar.png"},
    {"Sport_Shoes.png", {466, 379}},
};

const FixedHint kFixedHints[] = {
    {2, {455, 729}, {967, 729}},
};

const RowChange kLeftChanges[] = {
    {.row = 17, .opacity = 100},
    {.row = 18, .z = 4},
    {.row = 19, .z = 4},
};
const RowChange kRightChanges[] = {
    {.row = 18, .opacity = 190},
    {.row = 17, .opacity = 100},
    {.row = 18, .z = 4},
    {.row = 19, .z = 4},
};

// The plants stretch from their base: anchored at the bottom centre, lowered by `lower` x sy.
struct Plant {
    int row;
    float lower;
    int leftZ;  // z of the left copy once all five sway
};
const Plant kPlants[] = {
    {11, 70, kKeep}, {12, 20, kKeep}, {13, 17, kKeep}, {14, 30, 4}, {15, 30, 4},
};
constexpr float kSwaySeconds = 1.0f;
constexpr float kSwayLow = 0.95f;

// A swim step: a move in `seconds` to `to` (left picture), then a turn (flip) or a turn back.
struct SwimStep {
    float seconds;
    Vec2 to;
    bool flipAfter;
};
struct Fish {
    int row;
    std::vector<SwimStep> swim;
    const char* eyesClosed;
    const char* eyesOpen;
};
const Fish kFish[] = {
    {18,
     {{12, {324, 487}, true}, {10, {78, 455}, false}, {12, {329, 500}, true}, {10, {78, 455}, false}},
     "FIsh_Eyeclose_1.png",
     "level_1_FIsh_1.png"},
    {19, {{12, {78, 455}, true}, {10, {324, 487}, false}}, "FIsh_Eyeclose_2.png", "level_1_Fish_2.png"},
};
constexpr float kBlinkEvery = 5.0f;
constexpr float kBlinkFrame = 0.2f;

const ParticleRow kBubbles[] = {
    {"NEW_BUBBLES.plist", {171, 440}, {0.5f, 0.5f}, false, 3},
    {"NEW_BUBBLES.plist", {683, 440}, {0.5f, 0.5f}, false, 4},
};

void swim(Sprite* fish, const Fish& row, float dx) {
    DesignFactors f = DesignFactors::current();
    std::vector<FiniteTimeAction*> steps;
    for (const SwimStep& step : row.swim) {
        steps.push_back(MoveTo::create(step.seconds, {(step.to.x + dx) * f.sx, step.to.y * f.sy}));
        steps.push_back(FlipX::create(step.flipAfter));
    }
    fish->runAction(RepeatForever::create(Sequence::create(steps)));
}

void sway(Sprite* plant, const Plant& row) {
    DesignFactors f = DesignFactors::current();
    plant->runAction(RepeatForever::create(Sequence::create({
        ScaleTo::create(kSwaySeconds, f.sx, kSwayLow * f.sy),
        ScaleTo::create(kSwaySeconds, f.sx, f.sy),
    })));
    plant->setAnchorPoint({0.5f, 0});
    plant->setPositionY(plant->getPositionY() - row.lower * f.sy);
}

}  // namespace

const LevelTables phase_1_2_3_4_data::level1Tables{
    .background = "level_1 Background_i_pad.png",
    .leftBackgroundZ = 0,
    .rightBackgroundZ = 0,
    .leftSceneryZ = 3,
    .leftDiffZ = 3,
    .rightSceneryZ = 3,
    .rightDiffZ = 3,
    .instructionVoice = "can you see some  differnces in both the pictures.mp3",
    .scenery = kScenery,
    .diffs = kDiffs,
    .fixedHints = kFixedHints,
};

void phase_1_2_3_4::buildLevel1() {
    beginLevel(level1Tables);
    leftSceneryLoop();
    leftDifferenceLoop();
    applyChanges(leftScenery, kLeftChanges);
    schedule(&phase_1_2_3_4::fishanimtion, kBlinkEvery);
    for (const Fish& fish : kFish) swim(leftScenery[fish.row], fish, 0);
    for (const Plant& plant : kPlants) sway(leftScenery[plant.row], plant);
    for (const Plant& plant : kPlants)
        if (plant.leftZ != kKeep) leftScenery[plant.row]->setZOrder(plant.leftZ);
    bubblesLeft = addParticle(kBubbles[0]);
    bubblesRight = addParticle(kBubbles[1]);

    rightSceneryLoop();
    // Scheduled again as the left picture did: the schedule already there stays, so one blink every 5 s.
    schedule(&phase_1_2_3_4::fishanimtion, kBlinkEvery);
    for (const Fish& fish : kFish) swim(rightScenery[fish.row], fish, kRightOffset);
    applyChanges(rightScenery, kRightChanges);
    rightDifferenceLoop();
    for (const Plant& plant : kPlants) sway(rightScenery[plant.row], plant);
}

void phase_1_2_3_4::fishanimtion(float) {
    for (const Fish& fish : kFish)
        for (Sprite* copy : {leftScenery[fish.row], rightScenery[fish.row]})
            copy->runAction(Animate::create({fish.eyesClosed, fish.eyesOpen}, kBlinkFrame));
}
