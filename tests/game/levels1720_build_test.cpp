// What the levels 17-20 scene's build puts in the layer: the analytics
// screen, the HUD column after its shift, the marks, the probe "close.png"
// and the hint layer at z 400 for every level; then each level's stack in
// drawing order (what the tree dump shows a player), with the z orders and
// creation orders its Part gives.
#include "host/headless/TreeDump.h"
#include "levels1720_harness.h"
#include "ui/HintAnimation.h"

namespace levels1720 {
namespace {

using engine::Sprite;

// The parameter is the level number, so the test below builds its own run for each entry of
// kLevels.
class Levels1720Build : public ::testing::TestWithParam<int> {};

TEST_P(Levels1720Build, TheHudColumnMarksProbeAndHintLayer) {
    LevelRun run(GetParam());
    LevelProbe* level = run.level();
    // Screens are kept in the order they were sent. Only the last one is compared further down, so
    // a screen sent earlier in the build does not fail the test.
    std::vector<std::string> screens;
    for (const Json& e : run.buildTrace("host"))
        if (e["method"] == "sendScreen") screens.push_back(e["arg"]);
    // Calling back() on an empty vector is undefined, so a build that sent no screen has to end
    // the test here.
    ASSERT_FALSE(screens.empty());
    EXPECT_EQ(screens.back(), "Velloquins_Phase_17_18_19_20");
    // One expected sprite: `what` only labels a failure, and the other fields are compared with
    // the built node.
    struct Hud {
        const char* what;
        const Sprite* sprite;
        const char* picture;
        Vec2 at;
        float scale;
        int z;
    };
    // The rows hold pointers taken from this run's level, so the table is filled after the build
    // and is local to the test. Both marks are expected at the same point, far outside the
    // coordinates of the other rows.
    const Hud kHud[] = {
        {"hint button", level->hud.hintButton, "work_hint.png", {511, 654}, 0.5f, 100},
        {"timer plate", level->hud.timerPlate, "timer_blank.png", {511, 725}, 0.5f, 100},
        {"pause button", level->hud.pauseButton, "pause.png", {511, 583}, 0.5f, 100},
        {"score plate", level->hud.scorePlate, "timer_blank.png", {511, 512}, 0.5f, 25},
        {"hint badge", level->hud.hintBadge, "reddot.png", {538, 672}, 0.55f, 130},
        {"wrong mark", level->wrongMark, "General_close.png", {6456, 5646}, 1, 11},
        {"found mark", level->foundMark, "General_right.png", {6456, 5646}, 1, 11},
        {"touch probe", level->touchProbe, "close.png", {768, 384}, 0.2f, 26},
    };
    for (const Hud& h : kHud) {
        SCOPED_TRACE(h.what);
        // A missing sprite ends the whole test, because the lines below dereference it.
        ASSERT_NE(h.sprite, nullptr);
        EXPECT_EQ(h.sprite->getPictureName(), h.picture);
        EXPECT_EQ(h.sprite->getPosition(), h.at);
        // Only the horizontal scale is compared; a wrong vertical scale would pass.
        EXPECT_FLOAT_EQ(h.sprite->getScaleX(), h.scale);
        EXPECT_EQ(h.sprite->getZOrder(), h.z);
    }
    // The loop above checks where the probe stands and how it is stacked; it must also be hidden.
    EXPECT_FALSE(level->touchProbe->isVisible());
    // The time label shares its plate's point (511, 725), while the score label stands one unit
    // right of and two below its plate at (511, 512). Both are compared exactly, without a
    // tolerance.
    EXPECT_EQ(level->hud.timeLabel->getPosition(), Vec2(511, 725));
    EXPECT_EQ(level->hud.scoreLabel->getPosition(), Vec2(512, 510));
    // hint3 is not reached through the level, so its parent is checked as well, which ties it to
    // the level built here. Its z of 400 is above every z in the table, where the hint badge is
    // highest at 130.
    ASSERT_NE(hint3, nullptr);
    EXPECT_EQ(hint3->getParent(), level);
    EXPECT_EQ(hint3->getZOrder(), 400);
    EXPECT_FALSE(mang_push_but);
    EXPECT_TRUE(isTimerAllowed);
}

INSTANTIATE_TEST_SUITE_P(Levels, Levels1720Build, ::testing::ValuesIn(kLevels), levelName);

// The drawing order of a level's pictures: each row names two nodes by what they show and where
// (design x, y; train parts in their layer's units), the first drawn below the second (of two
// alike, the first drawn below the last).
struct Node {
    // Matched against the dump's "picture" entry, which for characters and particles is their
    // .json or .plist file name.
    const char* picture;
    // Matched to within 0.5 on each axis. For a picture used on both sides, x tells the copies
    // apart: Phase_17_mirror_door_1.png is looked up at 442 on the left and at 954 on the right.
    Vec2 at;
};
struct Below {
    const char* why;
    Node lower, upper;
};
struct StackCase {
    int level;
    std::vector<Below> rows;
};

// A row may name the same node twice, as the left door difference and its scenery twin do. It then
// holds only if at least two such nodes are in the tree.
const StackCase kStacks[] = {
    {17,
     {
         {"left background below the standing boy",
          {"phase17_bg.png", {255, 383}},
          {"front_main_character.json", {190, 364}}},
         {"the standing boy below the pencil set to z 3",
          {"front_main_character.json", {190, 364}},
          {"Phase_20_pencile.png", {155, 270}}},
         {"right copy too", {"front_main_character.json", {705, 364}}, {"Phase_20_pencile.png", {667, 270}}},
         {"the bag above the seated boy", {"front_main_character.json", {775, 35}}, {"Phase_17_Beg.png", {918, 137}}},
         {"the left door difference over its scenery twin",
          {"Phase_17_mirror_door_1.png", {442, 610}},
          {"Phase_17_mirror_door_1.png", {442, 610}}},
         {"the colours below the door (z 5)",
          {"Phase_17_mirror_Color.png", {138, 180}},
          {"Phase_17_mirror_door_1.png", {442, 610}}},
         {"the right door's other image over the scenery copy",
          {"Phase_17_mirror_door_1.png", {954, 610}},
          {"Phase_17_door_1.png", {954, 610}}},
         {"the right picture below the left (z 0 against 2)",
          {"Phase_17_Board.png", {962, 310}},
          {"phase17_bg.png", {255, 383}}},
     }},
    {18,
     {
         {"the baby below the bath ring", {"Baby.json", {230, 185}}, {"level_18_mir_imgBath_Ring.png", {227, 282}}},
         {"the bath toy's front over the baby",
          {"Baby.json", {740, 185}},
          {"level_18_main_imgBath_Toy_Front.png", {734, 207}}},
         {"the waterfall (z 4) below the fountain (z 10)",
          {"spot_waterfall_from_tub_particle.plist", {230, 240}},
          {"Fountain_particle.plist", {248, 660}}},
         {"the differences in the picture at z 0",
          {"level_18_swiming-pool--bg.png", {255, 383}},
          {"level_18_Ball.png", {90, 115}}},
     }},
    {19,
     {
         {"scenery 0-3 below the left differences",
          {"level_19_floor_water.png", {177, 110}},
          {"level_19_main_imgStuff.png", {165, 223}}},
         {"the left differences (z 3) below the second bin (z 5)",
          {"level_19_main_imgStuff.png", {165, 223}},
          {"level_19_main_img_Bin_1.png", {57, 172}}},
         {"the right differences (z 2) above the right water",
          {"level_19_water.png", {664, 335}},
          {"level_19_main_imgCup.png", {590, 343}}},
         {"the right differences below the large child (z 5)",
          {"level_19_main_imgCup.png", {590, 343}},
          {"side_main_character.json", {805, 130}}},
         {"the right differences below the spray (z 5)",
          {"level_19_main_imgCup.png", {590, 343}},
          {"GunSparyParticle.plist", {651, 378}}},
     }},
    {20,
     {
         {"the boy (z 5) below the left train (z 5, added later)",
          {"front_main_character.json", {330, 200}},
          {"Phase_20_emgine.png", {270, 165}}},
         {"the right differences (z 0) below the right train (z 1)",
          {"Phase_20_Camera].png", {973, 382}},
          {"Phase_20_emgine.png", {782, 165}}},
         {"the right train below the right clock (z 2)",
          {"Phase_20_emgine.png", {782, 165}},
          {"Phase_20_small_dial.png", {812, 645}}},
         {"the right train below the left picture",
          {"Phase_20_emgine.png", {782, 165}},
          {"Phase_20_tpy-bg.png", {255, 383}}},
         {"the hands over the clock face", {"Phase_20_Clock.png", {300, 645}}, {"Phase_20_big_dial.png", {300, 643}}},
     }},
};

class Levels1720Stack : public ::testing::TestWithParam<StackCase> {};

TEST_P(Levels1720Stack, PicturesDrawInTheLevelsOrder) {
    LevelRun run(GetParam().level);
    // The dump is taken once, straight after the build and before any scene time is run, so the
    // table's points are build positions. A node's index in this list serves as its place in the
    // drawing order.
    Json nodes = headless::dumpNodes(run.level());
    // The first node (or the last) that shows `n.picture` at `n.at`, in its parent's units.
    auto drawn = [&](const Node& n, bool last) {
        // Stays -1 when nothing matches, which the caller must rule out before comparing.
        int found = -1;
        for (size_t i = 0; i < nodes.size(); ++i) {
            const Json& e = nodes[i];
            if (e["picture"] != n.picture) continue;
            double x = e["x"].get<double>(), y = e["y"].get<double>();
            if (std::fabs(x - n.at.x) < 0.5 && std::fabs(y - n.at.y) < 0.5) {
                found = static_cast<int>(i);
                // Without the break each later match overwrites the index, so the search ends with
                // the last one.
                if (!last) break;
            }
        }
        return found;
    };
    for (const Below& row : GetParam().rows) {
        SCOPED_TRACE(row.why);
        // The two searches run from opposite ends. Twins at indexes 4 and 9 give 4 < 9 and pass,
        // while a single node at 4 gives 4 < 4 and fails.
        int lower = drawn(row.lower, false), upper = drawn(row.upper, true);
        // A missing lower node would otherwise pass unnoticed, since -1 is less than any found
        // index. This assertion also skips the level's remaining rows, whereas a wrong order below
        // lets them run.
        ASSERT_GE(lower, 0) << row.lower.picture;
        ASSERT_GE(upper, 0) << row.upper.picture;
        EXPECT_LT(lower, upper);
    }
}

INSTANTIATE_TEST_SUITE_P(Levels, Levels1720Stack, ::testing::ValuesIn(kStacks),
                         [](const ::testing::TestParamInfo<StackCase>& p) {
                             // Test names must be unique within the suite, so kStacks can hold one
                             // entry per level; new rows belong in that level's list.
                             return "Level" + std::to_string(p.param.level);
                         });

}  // namespace
}  // namespace levels1720
