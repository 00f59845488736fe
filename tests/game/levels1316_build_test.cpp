// What the levels 13-16 scene's build puts in the layer: the HUD column, the
// divider, the marks, the probe and the hint layer for every level; then each
// level's own stack (backgrounds, characters, ambient systems, the z orders,
// scales and opacities its block gives), the right picture's missing and
// changed objects, and a level with no block.
#include "engine/scene/DrawNode.h"
#include "levels1316_harness.h"
#include "ui/HintAnimation.h"

namespace levels1316 {
namespace {

using engine::Node;
using engine::Sprite;

// The parameter is a level number. A value written out in these test bodies must hold for all the
// levels that builtLevels() gives; whatever differs between levels has to be read from
// run.block().
class Build1316 : public ::testing::TestWithParam<int> {};

TEST_P(Build1316, TheHudColumnDividerMarksProbeAndHintLayer) {
    // Constructing the run builds the level. No frame has been stepped yet, so the checks above
    // run.frames(1) see exactly what the build left.
    LevelRun run(GetParam());
    LevelProbe* level = run.level();
    struct Hud {
        const char* what;
        const Sprite* sprite;
        const char* picture;
        Vec2 at;
        float scale;
        int z;
    };
    // The table holds pointers into this run's level, so it has to be filled after the run exists
    // and can't be a shared constant. The z values also carry the overlaps: the hint badge at 130
    // lies over the button at 100, 27 units right of its centre and 18 above it.
    const Hud kHud[] = {
        {"hint button", level->hud.hintButton, "work_hint.png", {511, 654}, 0.5f, 100},
        {"timer plate", level->hud.timerPlate, "timer_blank.png", {511, 725}, 0.5f, 100},
        {"pause button", level->hud.pauseButton, "pause.png", {511, 583}, 0.5f, 100},
        {"score plate", level->hud.scorePlate, "timer_blank.png", {511, 512}, 0.5f, 25},
        {"hint badge", level->hud.hintBadge, "reddot.png", {538, 672}, 0.55f, 130},
        {"wrong mark", level->wrongMark, "General_close.png", {6456, 5646}, 1, 11},
        {"found mark", level->foundMark, "General_right.png", {6456, 5646}, 1, 11},
        {"touch probe", level->touchProbe, "CloseNormal.png", {768, 384}, 0.2f, 26},
    };
    for (const Hud& h : kHud) {
        SCOPED_TRACE(h.what);
        // An ASSERT, not an EXPECT: the lines below dereference the sprite, so a missing one has
        // to end the test here. The trace names the row that failed.
        ASSERT_NE(h.sprite, nullptr);
        // Z orders rank siblings, so the z column means something only while all these sprites
        // hang directly from the level.
        EXPECT_EQ(h.sprite->getParent(), level);
        EXPECT_EQ(h.sprite->getPictureName(), h.picture);
        EXPECT_EQ(h.sprite->getPosition(), h.at);
        EXPECT_FLOAT_EQ(h.sprite->getScaleX(), h.scale);
        EXPECT_FLOAT_EQ(h.sprite->getScaleY(), h.scale);
        EXPECT_EQ(h.sprite->getZOrder(), h.z);
    }
    EXPECT_FALSE(level->touchProbe->isVisible());
    // The marks are put away by position, not by the visible flag: both stand at (6456, 5646), far
    // outside the two 512-wide pictures. The touch probe is the opposite case, standing inside the
    // scene with its flag off.
    EXPECT_TRUE(level->foundMark->isVisible());
    // The count is asserted first because front() on an empty list is undefined. The sign belongs
    // to the badge, not to the level, so its z of 140 is not on the same scale as the level's own
    // children.
    ASSERT_EQ(level->hud.hintBadge->getChildrenCount(), 1u);
    EXPECT_EQ(level->hud.hintBadge->getChildren().front(), level->hud.infinitySign);
    EXPECT_EQ(level->hud.infinitySign->getPictureName(), "infinity.png");
    EXPECT_FLOAT_EQ(level->hud.infinitySign->getScale(), 2);
    EXPECT_EQ(level->hud.infinitySign->getZOrder(), 140);

    struct Text {
        const engine::Label* label;
        Vec2 at;
        float size, scale;
        int z;
    };
    // Each label has to rank above the plate it is written on: the time at 120 over its plate at
    // 100, in the same place, and the score at 30 over its plate at 25, set 1 unit right and 2
    // down.
    for (const Text& t :
         {Text{level->hud.timeLabel, {511, 725}, 30, 1, 120}, Text{level->hud.scoreLabel, {512, 510}, 20, 0.9f, 30}}) {
        EXPECT_EQ(t.label->getPosition(), t.at);
        EXPECT_EQ(t.label->getFontName(), "Arial Rounded MT Bold");
        EXPECT_FLOAT_EQ(t.label->getFontSize(), t.size);
        EXPECT_FLOAT_EQ(t.label->getScaleY(), t.scale);
        EXPECT_EQ(t.label->getZOrder(), t.z);
    }
    // Both texts have to be read before the first frame is stepped, because that frame replaces
    // the score. Afterwards it shows finds out of the ten pairs, so "0/10" at the start.
    EXPECT_EQ(run.timeText(), "60");
    EXPECT_EQ(run.scoreText(), "40");
    run.frames(1);
    EXPECT_EQ(run.scoreText(), "0/10") << "the first frame rewrites the label's \"40\"";

    // hint13 is reached by its bare name, not through the level, and is expected for all the
    // levels of this suite, not just for 13. Its z of 200 puts it above the HUD sprites, the
    // highest of which is the badge at 130.
    ASSERT_NE(hint13, nullptr);
    EXPECT_EQ(hint13->getParent(), level);
    EXPECT_EQ(hint13->getZOrder(), 200);
    const engine::DrawNode* divider = nullptr;
    // The divider is looked up by type among the level's children. The loop runs to the end, so
    // with several DrawNodes the last one would be the one checked.
    for (Node* c : level->getChildren())
        if (auto* d = dynamic_cast<engine::DrawNode*>(c)) divider = d;
    ASSERT_NE(divider, nullptr);
    EXPECT_EQ(divider->getZOrder(), 10);
    ASSERT_EQ(divider->segments().size(), 1u);
    // The line runs down x = 512, the seam between the two pictures, over the full height of 768.
    // With z 10 it stays under the found and wrong marks at 11.
    EXPECT_EQ(divider->segments()[0].from, Vec2(512, 0));
    EXPECT_EQ(divider->segments()[0].to, Vec2(512, 768));
    EXPECT_FLOAT_EQ(divider->segments()[0].radius, 7);
    EXPECT_TRUE(level->isKeypadEnabled());
    // Right after the build the level takes keys but no touches. The two flags below are not
    // members of the level, so they are state shared with code outside it.
    EXPECT_FALSE(level->isTouchEnabled());
    EXPECT_TRUE(isTimerAllowed);
    EXPECT_FALSE(mang_push_but);

    // The build's calls into the host: the analytics screen, the cross-promotion button hidden.
    std::vector<Json> host = run.buildTrace("host");
    // The size check guards the index: size() is unsigned, so size() - 2 would wrap round to a
    // huge number with fewer than two entries. Counting from the end leaves room for other host
    // calls earlier in the build.
    ASSERT_GE(host.size(), 2u);
    EXPECT_EQ(host[host.size() - 2]["method"], "sendScreen");
    EXPECT_EQ(host[host.size() - 2]["arg"], "Velloquins_Phase_13_14_15_16");
    EXPECT_EQ(host.back()["method"], "hideMore");
}

// The block's own rows are the expected values here, so this test follows edits to the data. Only
// the left position is stored in a row; the right one is derived, as with level 14's bowl at x 34
// and 34 + 512 = 546.
TEST_P(Build1316, EveryTableRowHasATwin512UnitsRight) {
    LevelRun run(GetParam());
    LevelProbe* level = run.level();
    const LevelBlock& b = run.block();
    for (size_t k = 0; k < b.scenery.size(); ++k) {
        SCOPED_TRACE("scenery " + std::to_string(k));
        EXPECT_EQ(level->leftScenery[k]->getPosition(), b.scenery[k].left);
        EXPECT_EQ(level->rightScenery[k]->getPosition(), rightOf(b.scenery[k].left));
        EXPECT_EQ(level->leftScenery[k]->getPictureName(), b.scenery[k].image);
    }
    // The slot after the last scenery row must be null, so the sprite arrays need at least one
    // more slot than the longest scenery table.
    EXPECT_EQ(level->leftScenery[b.scenery.size()], nullptr);
    // A level has exactly ten pairs, the same ten that the score text counts, and a pair's index
    // is the same in the block and in both sprite arrays.
    for (size_t i = 0; i < 10; ++i) {
        SCOPED_TRACE("pair " + std::to_string(i));
        EXPECT_EQ(level->leftDiffSprites[i]->getPosition(), b.diffs[i].left);
        EXPECT_EQ(level->rightDiffSprites[i]->getPosition(), rightOf(b.diffs[i].left));
        // Only the left copy's picture is compared with the row, because the right copy may show a
        // different one: level 14's cupboard is Cup_Board.png on the left and Cup_Board1.png on
        // the right.
        EXPECT_EQ(level->leftDiffSprites[i]->getPictureName(), b.diffs[i].image);
        // A TapAreaOnly pair shows nothing on the left either, like level 13's stand part, which
        // is hidden on both sides. A missing object such as level 13's coin is hidden on the right
        // alone.
        EXPECT_EQ(level->leftDiffSprites[i]->isVisible(), b.diffs[i].right != RightCopy::TapAreaOnly);
    }
}

INSTANTIATE_TEST_SUITE_P(Levels, Build1316, ::testing::ValuesIn(builtLevels()), levelName);

// One node of a level's stack as the level's pictures give it.
struct Stacked {
    const char* what;
    // A function instead of a pointer, because the tables are constants made before any level
    // exists. The test calls it with the level of its own run.
    std::function<const Node*(const LevelProbe*)> node;
    const char* picture;  // a sprite's picture now; null: not a sprite
    Vec2 at;
    int z;
    // The last three fields have defaults, so most rows stop at z. They are filled in order, which
    // is why a row that only hides a node still spells out the scale {1, 1} first.
    Vec2 scale{1, 1};
    bool visible = true;
    int opacity = 255;
};

const Node* leftScenery(const LevelProbe* l, int k) { return l->leftScenery[static_cast<size_t>(k)]; }
const Node* rightScenery(const LevelProbe* l, int k) { return l->rightScenery[static_cast<size_t>(k)]; }
const Node* leftDiff(const LevelProbe* l, int i) { return l->leftDiffSprites[static_cast<size_t>(i)]; }
const Node* rightDiff(const LevelProbe* l, int i) { return l->rightDiffSprites[static_cast<size_t>(i)]; }
// AT and FIELD turn an index or a member name into a lambda without captures that fits
// Stacked::node. FIELD states its return type so that sprites, characters and particle systems all
// come back as a plain Node pointer.
#define AT(fn, k) [](const LevelProbe* l) { return fn(l, k); }
#define FIELD(f) [](const LevelProbe* l) -> const Node* { return l->f; }

// Positions are written out for both sides instead of being derived, since not all copies are 512
// apart: the boys are (180 and 692), but the backgrounds are 513 apart. The characters at z 1
// stand between the scenery at 0 and the table at 2. The right spray starts hidden although its
// left copy shows.
const Stacked kLevel13[] = {
    {"left background", FIELD(leftBackground), "HD_Phase_13_bg.png", {256, 384}, 0},
    {"right background", FIELD(rightBackground), "HD_Phase_13_bg.png", {769, 384}, 0},
    {"left boy", FIELD(mainCharacterLeft), nullptr, {180, 140}, 1, {0.25f, 0.25f}},
    {"left girl", FIELD(secondCharacterLeft), nullptr, {330, 100}, 1, {0.25f, 0.25f}},
    {"right boy", FIELD(mainCharacterRight), nullptr, {692, 140}, 1, {0.25f, 0.25f}},
    {"right girl", FIELD(secondCharacterRight), nullptr, {842, 100}, 1, {0.25f, 0.25f}},
    {"left spray", FIELD(sprayParticleLeft), nullptr, {299, 515}, 10, {0.3f, 0.25f}},
    {"right spray", FIELD(sprayParticleRight), nullptr, {811, 515}, 10, {0.3f, 0.25f}, false},
    {"left table", AT(leftScenery, 6), "HD_Phase_13_Table.png", {280, 185}, 2},
    {"right banana", AT(rightScenery, 8), "HD_Phase_13_Banana.png", {842, 269}, 3},
    {"right glass", AT(rightScenery, 10), "HD_Phase_13_Glass.png", {753, 276}, 2},
    {"left pipe", AT(leftScenery, 14), "HD_Phase_13_Pipe.png", {290, 715}, 0, {0.85f, 0.85f}},
    {"right pipe", AT(rightScenery, 14), "HD_Phase_13_Pipe.png", {802, 715}, 0, {0.85f, 0.85f}},
    {"right stand", AT(rightScenery, 1), "HD_Phase_13_Stand1.png", {802, 400}, 0},
    {"left dish", AT(leftDiff, 3), "HD_Phase_13_Dish.png", {327, 257}, 2},
    {"right cake", AT(rightDiff, 5), "HD_Phase_13_Cake.png", {932, 272}, 2, {1, 1}, false},
    {"left stand part", AT(leftDiff, 4), "Phase_13_Stand_Part.png", {188, 386}, 0, {1, 1}, false},
    {"right stand part", AT(rightDiff, 4), "Phase_13_Stand_Part.png", {700, 386}, 0, {1, 1}, false},
    {"right cup", AT(rightDiff, 0), "Phase13_2.png", {669, 737}, 0},
    {"right fridge", AT(rightDiff, 1), "Phase_13_Friz_Part2.png", {575, 499}, 0},
    {"right oven", AT(rightDiff, 8), "HD_Phase_13_Oven1.png", {699, 498}, 0},
    {"left coin", AT(leftDiff, 9), "HD_Phase_13_coin.png", {340, 675}, 0, {0.87f, 0.87f}},
    {"right coin", AT(rightDiff, 9), "HD_Phase_13_coin.png", {852, 675}, 0, {0.87f, 0.87f}, false},
    {"right tap", AT(rightDiff, 7), "HD_Phase_13_Tap.png", {799, 510}, 0, {1, 1}, false},
};

// The two sides don't share one z scale here. The characters are at 3 on the left and 2 on the
// right, the stand and the cupboard at 2 and 1, yet the bowl is at 3 on both. The sprays differ by
// 511 across and 2 up. The cake has opacity 150 on both sides, even on the hidden right copy.
const Stacked kLevel14[] = {
    {"left background", FIELD(leftBackground), "HD_Phase_14_bg.png", {255, 383}, 0},
    {"right background", FIELD(rightBackground), "HD_Phase_14_bg.png", {771, 384}, 0},
    {"left spray", FIELD(sprayParticleLeft), nullptr, {118, 415}, 10, {0.3f, 0.32f}},
    {"right spray", FIELD(sprayParticleRight), nullptr, {629, 417}, 10, {0.3f, 0.32f}},
    {"left boy", FIELD(mainCharacterLeft), nullptr, {200, 60}, 3, {0.25f, 0.25f}},
    {"left girl", FIELD(secondCharacterLeft), nullptr, {330, 60}, 3, {0.25f, 0.25f}},
    {"right boy", FIELD(mainCharacterRight), nullptr, {712, 60}, 2, {0.25f, 0.25f}},
    {"right girl", FIELD(secondCharacterRight), nullptr, {842, 60}, 2, {0.25f, 0.25f}},
    {"left stand", AT(leftScenery, 2), "HD_Phase_14_Kitchen_Stand.png", {254, 348}, 2},
    {"right stand", AT(rightScenery, 2), "HD_Phase_14_Kitchen_Stand.png", {766, 348}, 1},
    {"left bowl", AT(leftScenery, 5), "HD_Phase_14_Bowl.png", {34, 350}, 3},
    {"right bowl", AT(rightScenery, 5), "HD_Phase_14_Bowl.png", {546, 350}, 3},
    {"left table", AT(leftScenery, 10), "HD_Phase_14_Table.png", {221, 143}, 4},
    {"right spoon", AT(rightScenery, 13), "HD_Phase_14_spoon.png", {710, 187}, 4},
    {"left cupboard", AT(leftDiff, 0), "HD_Phase_14_Cup_Board.png", {395, 602}, 2},
    {"right cupboard", AT(rightDiff, 0), "HD_Phase_14_Cup_Board1.png", {907, 602}, 1},
    {"right bottle", AT(rightDiff, 2), "HD_Phase_14_Bottel1.png", {637, 391}, 1},
    {"right machine", AT(rightDiff, 3), "HD_Phase_14_MAchine1.png", {750, 393}, 1},
    {"right panel", AT(rightDiff, 4), "HD_Phase_14_Part2_Panel2.png", {651, 560}, 1},
    {"right knife", AT(rightDiff, 1), "HD_Phase_14_Knife.png", {533, 320}, 1, {1, 1}, false},
    {"left milk", AT(leftDiff, 6), "HD_Phase_14_MIlk_Bottel.png", {138, 228}, 4},
    {"right milk", AT(rightDiff, 6), "HD_Phase_14_MIlk_Bottel.png", {650, 228}, 4, {1, 1}, false},
    {"left cake", AT(leftDiff, 7), "HD_Phase_14_Cake.png", {430, 266}, 2, {1, 1}, true, 150},
    {"right cake", AT(rightDiff, 7), "HD_Phase_14_Cake.png", {942, 266}, 1, {1, 1}, false, 150},
};

// The still boys are built at z -1 and -3, behind the backgrounds at 0, so the pictures cover them
// while the animated boys at 3 are seen. On the right the blanket at 4 lies over those boys.
const Stacked kLevel15[] = {
    {"left background", FIELD(leftBackground), "Phase15_bg.png", {255, 383}, 0},
    {"right background", FIELD(rightBackground), "Phase15_bg.png", {768, 384}, 0},
    {"left first boy", FIELD(mainCharacterLeft), nullptr, {200, 220}, 3, {0.18f, 0.18f}},
    {"left second boy", FIELD(secondCharacterLeft), nullptr, {320, 220}, 3, {0.18f, 0.18f}},
    {"right first boy", FIELD(mainCharacterRight), nullptr, {712, 220}, 3, {0.18f, 0.18f}},
    {"right second boy", FIELD(secondCharacterRight), nullptr, {832, 220}, 3, {0.18f, 0.18f}},
    {"left bed", AT(leftScenery, 0), "Phase15_Bed.png", {262, 263}, 2},
    {"left still boy", AT(leftScenery, 3), "Phase15_Boy.png", {209, 321}, -1},
    {"right still boy", AT(rightScenery, 4), "Phase15_Boy_2.png", {842, 317}, -3},
    {"right blanket", AT(rightScenery, 14), "Phase15_part2_Blancat.png", {776, 262}, 4},
    {"left strawberry", AT(leftDiff, 9), "Phase15_strawberry.png", {270, 386}, 3},
    {"right strawberry", AT(rightDiff, 9), "Phase15_strawberry.png", {782, 386}, 4, {1, 1}, false},
    {"right wall lamp", AT(rightDiff, 0), "Phase15_Walll_Lamp.png", {916, 610}, 0, {1, 1}, false},
};

// This level lists one character a side, with the left boy at z 3 and the right one at 2. The
// notes at 6 rank above all the other rows here. The right backgrounds and characters don't share
// one offset: 518 for the background, 512 for the boy.
const Stacked kLevel16[] = {
    {"left background", FIELD(leftBackground), "Phase16_bg.png", {255, 383}, 0},
    {"right background", FIELD(rightBackground), "Phase16_bg.png", {773, 384}, 0},
    {"left boy", FIELD(mainCharacterLeft), nullptr, {400, 210}, 3, {0.25f, 0.25f}},
    {"right boy", FIELD(mainCharacterRight), nullptr, {912, 210}, 2, {0.25f, 0.25f}},
    {"left notes", FIELD(notesParticleLeft), nullptr, {325, 628}, 6},
    {"right notes", FIELD(notesParticleRight), nullptr, {837, 628}, 6},
    {"left still boy", AT(leftScenery, 11), "Phase16_Boy_Seating.png", {398, 315}, -1},
    {"right door", AT(rightScenery, 3), "Phase16_Door.png", {559, 363}, 2},
    {"right table", AT(rightScenery, 6), "Phase16_Table.png", {707, 195}, 5},
    {"left camera", AT(leftDiff, 0), "Phase16_Camera.png", {159, 408}, 5},
    {"right camera", AT(rightDiff, 0), "Phase16_Camera.png", {671, 408}, 5, {1, 1}, false},
    {"right frame", AT(rightDiff, 1), "level16_mir_Frame_1.png", {727, 607}, 5},
    {"right lamp", AT(rightDiff, 8), "level16_mir_Lamp_2.png", {579, 667}, 5},
    {"right radio", AT(rightDiff, 9), "level16_mir_Radio_2.png", {842, 632}, 5},
};

struct StackCase {
    int level;
    // A span lets tables of different lengths share one parameter type. It doesn't own the rows,
    // so it must point at arrays that outlive the tests, as the namespace-level tables do.
    std::span<const Stacked> rows;
};
const StackCase kStacks[] = {{13, kLevel13}, {14, kLevel14}, {15, kLevel15}, {16, kLevel16}};

class Stack1316 : public ::testing::TestWithParam<StackCase> {};

TEST_P(Stack1316, EachNodeStandsAtItsPlaceZScaleAndOpacity) {
    LevelRun run(GetParam().level);
    // The rows are a selection, not the full contents of the layer: a node that no row names goes
    // unchecked by this test.
    for (const Stacked& s : GetParam().rows) {
        SCOPED_TRACE(s.what);
        const Node* node = s.node(run.level());
        ASSERT_NE(node, nullptr);
        EXPECT_EQ(node->getParent(), run.level());
        // Characters and particle systems have no picture name, so their rows carry null and skip
        // this check.
        if (s.picture) { EXPECT_EQ(dynamic_cast<const Sprite*>(node)->getPictureName(), s.picture); }
        EXPECT_EQ(node->getPosition(), s.at);
        EXPECT_EQ(node->getZOrder(), s.z);
        // The axes are compared one by one because the sprays are stretched unevenly, for example
        // 0.3 by 0.25 on level 13.
        EXPECT_FLOAT_EQ(node->getScaleX(), s.scale.x);
        EXPECT_FLOAT_EQ(node->getScaleY(), s.scale.y);
        EXPECT_EQ(node->isVisible(), s.visible);
        EXPECT_EQ(node->getOpacity(), s.opacity);
    }
}

INSTANTIATE_TEST_SUITE_P(Levels, Stack1316, ::testing::ValuesIn(kStacks),
                         [](const ::testing::TestParamInfo<StackCase>& p) {
                             // Without this function the cases would be named by their index; with
                             // it a failure reads Level13 and so on. The names must be unique, so
                             // a level can stand in kStacks only once.
                             return "Level" + std::to_string(p.param.level);
                         });

// Within one z order later nodes draw over earlier ones: level 13's characters (z 1) over the
// z 0 scenery and under the table; level 14's left bowl, raised to z 3 after the left characters,
// draws over them.
TEST(Stack1316Order, RaisedNodesDrawOverTheCharacters) {
    {
        // The inner braces end the level 13 run before the level 14 run is built, so the two never
        // exist at the same time.
        LevelRun run(13);
        LevelProbe* l = run.level();
        EXPECT_LT(l->mainCharacterLeft->getZOrder(), l->leftScenery[6]->getZOrder());
        EXPECT_GT(l->mainCharacterLeft->getZOrder(), l->leftScenery[0]->getZOrder());
    }
    LevelRun run(14);
    LevelProbe* l = run.level();
    // Both are at z 3, so z alone can't decide which is in front and the later arrival has to. If
    // the block raised the bowl before adding the left characters, the next check would fail.
    EXPECT_EQ(l->leftScenery[5]->getZOrder(), l->mainCharacterLeft->getZOrder());
    EXPECT_GT(l->leftScenery[5]->getArrivalOrder(), l->mainCharacterLeft->getArrivalOrder());
}

}  // namespace
}  // namespace levels1316

namespace levels1316 {
namespace {

// The change rows a level block may give, on a block of the test's own: a z below 0 (still
// pictures behind the background), a frame animation repeated for ever, a hidden ambient copy
// shown and one moved by a find.
const table_scene::SceneryRow kOneRow[] = {{"Z.png", {100, 100}}, {"Z.png", {200, 100}}};
const char* const kFrames[] = {"HD_Phase_13_Oven.png", "HD_Phase_13_Oven1.png"};
// A change names its node by side and row. The third one sets no z, and the test expects that node
// to stay at 0.
const table_scene::Change kChanges[] = {
    {.target = table_scene::Target::LeftScenery, .row = 0, .z = -1},
    {.target = table_scene::Target::RightScenery, .row = 0, .z = -3},
    {.target = table_scene::Target::LeftScenery, .row = 1, .frames = kFrames, .frameSeconds = 0.5f},
};
// Ten rows are given because the scene works with ten pairs. All y values are -300 or lower, so
// even the right copies, at x 212 or 112 after adding 512, lie below the pictures and can't get in
// the way of the nodes under test.
const table_scene::DiffRow kFar[10] = {
    {"Z.png", {-300, -300}, RightCopy::Missing}, {"Z.png", {-300, -400}, RightCopy::Missing},
    {"Z.png", {-300, -500}, RightCopy::Missing}, {"Z.png", {-300, -600}, RightCopy::Missing},
    {"Z.png", {-300, -700}, RightCopy::Missing}, {"Z.png", {-400, -300}, RightCopy::Missing},
    {"Z.png", {-400, -400}, RightCopy::Missing}, {"Z.png", {-400, -500}, RightCopy::Missing},
    {"Z.png", {-400, -600}, RightCopy::Missing}, {"Z.png", {-400, -700}, RightCopy::Missing},
};
// The changes come last because they act on sprites that the steps before them create.
const table_scene::BuildStep kChangeSteps[] = {
    {.what = table_scene::Build::LeftScenery},
    {.what = table_scene::Build::RightScenery},
    {.what = table_scene::Build::LeftDiffs},
    {.what = table_scene::Build::RightDiffs},
    {.what = table_scene::Build::Changes, .changes = kChanges},
};
const LevelBlock kChangeBlock{
    .instructionVoice = "can you spot the differnce in both the pictures.mp3",
    .background = {},
    .characters = {},
    .ambient = {},
    .scenery = kOneRow,
    .diffs = kFar,
    .steps = kChangeSteps,
};

TEST(Changes1316, ZBelowZeroAndAFrameAnimationRepeatedForEver) {
    // The third argument puts the test's own block in place of the one level 16 would use, while
    // the level number stays 16.
    LevelRun run(16, {}, &kChangeBlock);
    LevelProbe* l = run.level();
    EXPECT_EQ(l->leftScenery[0]->getZOrder(), -1);
    EXPECT_EQ(l->rightScenery[0]->getZOrder(), -3);
    EXPECT_EQ(l->leftScenery[1]->getZOrder(), 0);
    EXPECT_EQ(l->leftScenery[1]->getPictureName(), "Z.png") << "the first frame comes with the first step";
    std::vector<std::string> shown;
    // The samples fall in the middle of each half-second frame, at 0.25, 0.75 and so on up to
    // 2.75, so a small timing error can't pick the neighbouring picture. Six samples over two
    // frames cover three full rounds, which shows that the animation starts again.
    for (double t = 0.25; t < 3; t += 0.5) {
        run.until(t);
        shown.push_back(l->leftScenery[1]->getPictureName());
    }
    EXPECT_EQ(shown,
              (std::vector<std::string>{"HD_Phase_13_Oven.png", "HD_Phase_13_Oven1.png", "HD_Phase_13_Oven.png",
                                        "HD_Phase_13_Oven1.png", "HD_Phase_13_Oven.png", "HD_Phase_13_Oven1.png"}));
    // The right copy of row 1 was built from the same row, but the change targets LeftScenery, so
    // it must keep its picture after 2.75 s of animation.
    EXPECT_EQ(l->rightScenery[1]->getPictureName(), "Z.png") << "a change acts on its one node";
}

}  // namespace
}  // namespace levels1316

namespace levels1316 {
namespace {

TEST(LevelChoice1316, AnyOtherPageNumberPlaysLevel13) {
    // 12 and 17 are the nearest numbers on either side of the valid range; 0 and -5 cover zero and
    // negative pages.
    for (int page : {0, 12, 17, -5}) {
        SCOPED_TRACE(page);
        LevelRun run(page);
        // The fallback shows in the block, not in the number: levelNumber is 0, neither the page
        // asked for nor 13. Code that branches on levelNumber therefore can't take this case for
        // level 13.
        EXPECT_EQ(run.level()->levelNumber, 0);
        EXPECT_EQ(run.level()->block, Phase_13_14_15_16_data::blockOf(13));
        EXPECT_EQ(run.level()->leftBackground->getPictureName(), "HD_Phase_13_bg.png");
    }
}

}  // namespace
}  // namespace levels1316
