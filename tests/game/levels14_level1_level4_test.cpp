// Levels 1 and 4: what their tables and own content put on screen and how
// it moves: level 1's fish, plants and bubbles, level 4's eye sound, pulses,
// hopping bin, sprays and brushing boy, and the z orders both give.
#include <cstdio>

#include "levels14_harness.h"

namespace levels14 {
namespace {

// Finds a particle system by file and exact position, because several systems share one file: the
// two bubble streams differ only in x, 171 against 683. Returns null when nothing matches.
ParticleSystem* particleAt(const Node* level, const char* file, Vec2 at) {
    for (Node* c : level->getChildren())
        if (auto* p = dynamic_cast<ParticleSystem*>(c); p && p->getFileName() == file && p->getPosition() == at)
            return p;
    return nullptr;
}

TEST_F(LevelTest, Level1FishSwimTurnAndBlink) {
    start(1);
    struct Sample {
        double at;
        int row;
        Vec2 left;  // the right copy stands 512 further
        bool flipped;
        const char* picture;
    };
    // Fish 18 crosses in 12 s at a steady pace. At 5.1 s it has done 5.1 / 12 = 0.425 of the way,
    // so x = 78 + 0.425 * 246 = 182.55 and y = 455 + 0.425 * 32 = 468.6. Fish 19 swims the same
    // line the other way. Both are back at 22 s, after a 10 s return, and fish 18's second trip
    // ends at (329, 500) instead. The times never decrease, since one scene is run forward through
    // them all.
    const Sample kSamples[] = {
        {0.0, 18, {78, 455}, false, "level_1_FIsh_1.png"},
        {0.0, 19, {324, 487}, false, "level_1_Fish_2.png"},
        {5.1, 18, {182.55f, 468.6f}, false, "FIsh_Eyeclose_1.png"},
        {5.1, 19, {219.45f, 473.4f}, false, "FIsh_Eyeclose_2.png"},
        {5.5, 18, {190.75f, 469.67f}, false, "level_1_FIsh_1.png"},
        {12.0, 18, {324, 487}, true, "level_1_FIsh_1.png"},
        {12.0, 19, {78, 455}, true, "level_1_Fish_2.png"},
        {22.0, 18, {78, 455}, false, "level_1_FIsh_1.png"},
        {22.0, 19, {324, 487}, false, "level_1_Fish_2.png"},
        {34.0, 18, {329, 500}, true, "level_1_FIsh_1.png"},
        {44.0, 18, {78, 455}, false, "level_1_FIsh_1.png"},
    };
    for (const Sample& s : kSamples) {
        SCOPED_TRACE(std::to_string(s.at) + " row " + std::to_string(s.row));
        runUntil(s.at);
        for (Sprite* fish : {level->leftScenery[s.row], level->rightScenery[s.row]}) {
            // Both copies are held to the same sample, so they must move, turn and blink together.
            // Only x differs, by 512.
            float dx = fish == level->rightScenery[s.row] ? 512 : 0;
            // The tolerance covers expected values that are rounded, such as 469.67 for 469.666...
            EXPECT_NEAR(fish->getPositionX(), s.left.x + dx, 0.1);
            EXPECT_NEAR(fish->getPositionY(), s.left.y, 0.1);
            EXPECT_EQ(fish->isFlipX(), s.flipped);
            EXPECT_EQ(fish->getPictureName(), s.picture);
            EXPECT_EQ(fish->getZOrder(), 4);
        }
    }
    // The right copy of this fish is partly see-through while the left one is opaque, so the two
    // copies can't be set up with one shared opacity.
    EXPECT_EQ(level->rightScenery[18]->getOpacity(), 190);
    EXPECT_EQ(level->leftScenery[18]->getOpacity(), 255);
}

TEST_F(LevelTest, Level1PlantsSwayFromTheirBaseAndTheBubblesRun) {
    start(1);
    struct Plant {
        int row;
        float lowered;
        int leftZ, rightZ;
    };
    // Rows 14 and 15 have a different z order in each picture, which is why both are listed.
    const Plant kPlants[] = {{11, 70, 3, 3}, {12, 20, 3, 3}, {13, 17, 3, 3}, {14, 30, 4, 3}, {15, 30, 4, 3}};
    const auto& scenery = tablesOf(1).scenery;
    for (const Plant& p : kPlants) {
        SCOPED_TRACE(p.row);
        for (Sprite* plant : {level->leftScenery[p.row], level->rightScenery[p.row]}) {
            // Scaling works around the anchor. With it at the bottom edge a change of scaleY moves
            // the top of the plant and leaves the base where it stands.
            EXPECT_EQ(plant->getAnchorPoint(), Vec2(0.5f, 0));
            // The table gives the place for a centred anchor, so a plant anchored at its base is
            // set lower by its own amount, for instance 70 for row 11.
            EXPECT_FLOAT_EQ(plant->getPositionY(), scenery[p.row].left.y - p.lowered);
        }
        EXPECT_EQ(level->leftScenery[p.row]->getZOrder(), p.leftZ);
        EXPECT_EQ(level->rightScenery[p.row]->getZOrder(), p.rightZ);
    }
    // The sway is in height alone: row 11 is down to 0.95 at 1 s with its width unchanged, and row
    // 15 is back at full height at 2 s.
    runUntil(1.0);
    EXPECT_NEAR(level->leftScenery[11]->getScaleY(), 0.95f, 1e-4);
    EXPECT_FLOAT_EQ(level->leftScenery[11]->getScaleX(), 1);
    runUntil(2.0);
    EXPECT_NEAR(level->rightScenery[15]->getScaleY(), 1.0f, 1e-4);
    for (Sprite* sand : {level->leftScenery[17], level->rightScenery[17]}) EXPECT_EQ(sand->getOpacity(), 100);

    ParticleSystem* left = particleAt(level, "NEW_BUBBLES.plist", {171, 440});
    // The right stream stands at 171 + 512 = 683, but has its own z order and is squeezed to half
    // height.
    ParticleSystem* right = particleAt(level, "NEW_BUBBLES.plist", {683, 440});
    ASSERT_NE(left, nullptr);
    ASSERT_NE(right, nullptr);
    EXPECT_EQ(left->getZOrder(), 3);
    EXPECT_EQ(right->getZOrder(), 4);
    EXPECT_FLOAT_EQ(right->getScaleY(), 0.5f);
    runUntil(30.0);
    // Live particles at 30 s show that the system keeps emitting.
    EXPECT_GT(left->getParticleCount(), 0u) << "the bubbles stopped";
    // The streamed part is evaluated only when the check fails, so front() is never called on an
    // empty list.
    EXPECT_TRUE(missingResources().empty()) << missingResources().front();
}

TEST_F(LevelTest, Level4EyeSoundPulsesAndTheHoppingBin) {
    start(4);
    runUntil(5.0);
    std::vector<std::string> heard;
    // The kind is tested first, so the file is compared only for sound events.
    for (const Json& e : trace.events())
        if ((e["kind"] == "effect" || e["kind"] == "effect_stop") && e["file"] == "EYE DOWN.mp3") {
            char t[16];
            // One decimal is enough to name the moment and hides differences smaller than a frame
            // or so.
            std::snprintf(t, sizeof t, "%.1f", e["t"].get<double>());
            heard.push_back(std::string(t) + " " + e["kind"].get<std::string>());
        }
    EXPECT_EQ(heard, (std::vector<std::string>{"2.5 effect", "4.0 effect_stop"}));

    // The first run has already reached 5.0 s, while the pulse samples begin at 2.0 s, so the
    // director is reset and the level built again. start() also points level at the new layer.
    Director::shared().reset();
    start(4);
    struct Pulse {  // in time order
        double at;
        int row;
        float left, right;  // scale of each copy
    };
    // In row 4 the left copy climbs 0.05 a second from 2.0 s: 0.4 + 0.5 * 0.05 = 0.425 at 2.5 s,
    // 0.5 at 4.0 s, then back down to 0.475 at 4.5 s. The right copy jumps up to 0.5 in half a
    // second and sinks at that same pace: 0.5 - 1.5 * 0.05 = 0.425 at 4.0 s and 0.4 at 4.5 s.
    const Pulse kPulses[] = {
        {2.0, 4, 0.4f, 0.4f},   {2.0, 5, 0.4f, 0.4f}, {2.0, 8, 0.95f, 0.95f}, {2.5, 4, 0.425f, 0.5f},
        {4.0, 4, 0.5f, 0.425f}, {4.0, 8, 1.0f, 1.0f}, {4.5, 4, 0.475f, 0.4f},
    };
    for (const Pulse& p : kPulses) {
        SCOPED_TRACE(std::to_string(p.at) + " row " + std::to_string(p.row));
        runUntil(p.at);
        // The left copy is read in x and the right one in y, so the samples touch both axes.
        EXPECT_NEAR(level->leftScenery[p.row]->getScaleX(), p.left, 1e-3);
        EXPECT_NEAR(level->rightScenery[p.row]->getScaleY(), p.right, 1e-3);
    }
    for (Sprite* bin : {level->leftScenery[1], level->rightScenery[1]}) {
        EXPECT_NEAR(bin->getScaleX(), 0.85f, 1e-4);
        EXPECT_NEAR(bin->getScaleY(), 0.85f, 1e-4);
    }
    runUntil(5.0);  // 0.8 s into the fourth 1.4 s cycle: the second of its two pictures
    EXPECT_EQ(level->leftScenery[1]->getPictureName(), "level_4_main_Bin_1.png");
    // Four cycles of 1.4 s end at 5.6 s, so this is 0.1 s into the fifth, where the first of the
    // two pictures is back.
    runUntil(5.7);
    EXPECT_EQ(level->rightScenery[1]->getPictureName(), "level_4_main_imgBin.png");
    EXPECT_FLOAT_EQ(level->leftScenery[7]->getScale(), 0);
    EXPECT_FLOAT_EQ(level->rightScenery[7]->getScale(), 0);
    EXPECT_TRUE(missingResources().empty()) << missingResources().front();
}

TEST_F(LevelTest, Level4ZOrdersSpraysAndTheBrushingBoy) {
    start(4);
    struct Z {
        const char* what;
        const Node* node;
        int z;
    };
    // The two copies of one object often lie at different depths, such as the towel at 4 on the
    // left and 0 on the right. Neither side can be worked out from the other, so both are spelled
    // out.
    const Z kOrders[] = {
        {"left basin", level->leftScenery[3], 6},        {"right basin", level->rightScenery[3], 7},
        {"left tap", level->leftScenery[6], 7},          {"right tap", level->rightScenery[6], 8},
        {"left water 7", level->leftScenery[7], 6},      {"right water 7", level->rightScenery[7], 0},
        {"left water 8", level->leftScenery[8], 6},      {"right water 8", level->rightScenery[8], 7},
        {"left towel", level->leftScenery[0], 4},        {"right towel", level->rightScenery[0], 0},
        {"left paste", level->leftDiffSprite(6), 10},    {"right paste", level->rightDiffSprite(6), 7},
        {"left tap pair", level->leftDiffSprite(7), 10}, {"right tap pair", level->rightDiffSprite(7), 7},
        {"left bottle", level->leftDiffSprite(0), 4},    {"right bottle", level->rightDiffSprite(0), 0},
        {"left boy", level->leftCharacter(), 4},         {"right boy", level->rightCharacter(), 2},
    };
    for (const Z& z : kOrders) EXPECT_EQ(z.node->getZOrder(), z.z) << z.what;
    // All ten differences of this level are things missing from the right picture, so none of the
    // right sprites may show before it is found.
    for (int i = 0; i < 10; ++i) EXPECT_FALSE(level->rightDiffSprite(i)->isVisible());

    struct Spray {
        Vec2 at;
        float sx, sy;
        int z;
    };
    // The right sprays stand 512 further, but the first pair also differs in height, 246 against
    // 242, so rightOf() would not give the place of its right copy.
    for (Spray s : {Spray{{289, 246}, 1, 0.4f, 6}, Spray{{801, 242}, 1, 0.4f, 7}, Spray{{72, 472}, 0.4f, 0.25f, 50},
                    Spray{{584, 472}, 0.4f, 0.25f, 50}}) {
        ParticleSystem* p = particleAt(level, "GunSparyParticle.plist", s.at);
        ASSERT_NE(p, nullptr) << s.at.x;
        EXPECT_FLOAT_EQ(p->getScaleX(), s.sx);
        EXPECT_FLOAT_EQ(p->getScaleY(), s.sy);
        EXPECT_EQ(p->getZOrder(), s.z);
    }
    for (SkeletonNode* boy : {level->leftCharacter(), level->rightCharacter()}) {
        EXPECT_FLOAT_EQ(boy->getScaleX(), 0.95f);
        EXPECT_FLOAT_EQ(boy->getTimeScale(), 0.7f);
        EXPECT_EQ(boy->getSkeletonFile(), "boy_brush.json");
        // Track 0 holds the brushing animation, which loops and so goes on without being queued
        // again.
        EXPECT_EQ(boy->getAnimationState().current(0)->name, "brush animation");
        EXPECT_TRUE(boy->getAnimationState().current(0)->loop);
    }
    // The skeleton's origin lies below the bottom edge of the design area, and the copies are
    // again 512 apart.
    EXPECT_EQ(level->leftCharacter()->getPosition(), Vec2(260, -100));
    EXPECT_EQ(level->rightCharacter()->getPosition(), Vec2(772, -100));
    // Taps leave the boy alone.
    runUntil(4.0);
    // 4.0 s is past the 3.7 s at which taps are accepted. One tap goes to the boy's part of the
    // left picture, the other to the place of pair 0, and neither may replace the animation.
    tap({256, 20});
    tap(level->diffPosition(0));
    EXPECT_EQ(level->leftCharacter()->getAnimationState().current(0)->name, "brush animation");
}

}  // namespace
}  // namespace levels14
