// What every level's build puts in the layer: the HUD column, the divider,
// the marks and the touch probe, the two backgrounds, and one sprite per
// table row and picture from the four creation loops.
#include "engine/scene/DrawNode.h"
#include "levels14_harness.h"

namespace levels14 {
namespace {

// The parameter is the level number passed to start(). Each test therefore builds a whole level in
// its own fixture, and TearDown then checks that no node of it is left alive.
class Build : public LevelTest, public ::testing::WithParamInterface<int> {};
// Turns parameter 3 into "Level3". GoogleTest accepts only letters, digits and underscores here,
// and the names must differ within the suite.
std::string levelName(const ::testing::TestParamInfo<int>& info) { return "Level" + std::to_string(info.param); }

TEST_P(Build, TheHudColumnDividerMarksAndProbe) {
    start(GetParam());
    struct Hud {
        const char* what;
        const Node* node;
        const char* picture;
        Vec2 at;
        float scale;
        int z;
    };
    // The table is filled after start() because its node pointers are read from the built level at
    // that moment. The two marks share one far-off place, outside the 1024 x 768 design area, so
    // they are out of sight until something moves them.
    const Hud kHud[] = {
        {"timer plate", level->timerPlate(), "timer_blank.png", {511, 725}, 0.5f, 110},
        {"hint button", level->hintButton(), "work_hint.png", {511, 654}, 0.5f, 110},
        {"pause button", level->pauseButton(), "pause.png", {511, 583}, 0.5f, 110},
        {"score plate", level->scorePlate(), "timer_blank.png", {511, 512}, 0.5f, 120},
        {"wrong mark", level->wrongMark(), "General_close.png", {6456, 5646}, 1, 120},
        {"found mark", level->foundMark(), "General_right.png", {6456, 5646}, 1, 120},
        {"touch probe", level->touchProbe(), "close.png", {768, 384}, 0.2f, 26},
    };
    for (const Hud& h : kHud) {
        SCOPED_TRACE(h.what);
        auto* sprite = dynamic_cast<const Sprite*>(h.node);
        // A finder that returns null also gives null from dynamic_cast, so a missing node stops
        // the test here, with its name in the trace, before any getter is called on it.
        ASSERT_NE(sprite, nullptr);
        // The four HUD sprites come from hudSprites(), not from a search of the tree, so their
        // being direct children of the layer has to be checked separately.
        EXPECT_TRUE(hasChild(level, sprite));
        EXPECT_EQ(sprite->getPictureName(), h.picture);
        EXPECT_EQ(sprite->getPosition(), h.at);
        EXPECT_FLOAT_EQ(sprite->getScaleX(), h.scale);
        EXPECT_FLOAT_EQ(sprite->getScaleY(), h.scale);
        EXPECT_EQ(sprite->getZOrder(), h.z);
    }
    EXPECT_FALSE(level->touchProbe()->isVisible());
    // The harness finds both labels by exact font size, 30 for the time and 20 for the score. A
    // change of either size has to be made in those finders as well as here.
    EXPECT_EQ(level->timeLabel()->getPosition(), Vec2(511, 725));
    EXPECT_EQ(level->timeLabel()->getFontName(), "Arial Rounded MT Bold");
    EXPECT_FLOAT_EQ(level->timeLabel()->getFontSize(), 30);
    EXPECT_EQ(level->timeLabel()->getZOrder(), 120);
    EXPECT_EQ(level->scoreLabel()->getPosition(), Vec2(512, 510));
    EXPECT_FLOAT_EQ(level->scoreLabel()->getFontSize(), 20);
    EXPECT_FLOAT_EQ(level->scoreLabel()->getScale(), 0.9f);
    EXPECT_EQ(level->scoreLabel()->getZOrder(), 150);

    const Sprite* badge = nullptr;
    const DrawNode* divider = nullptr;
    for (Node* c : level->getChildren()) {
        // The badge and the divider have no finder, so one pass over the layer's direct children
        // picks them out by picture and by type. If several matched, the last would be kept.
        if (auto* s = dynamic_cast<Sprite*>(c); s && s->getPictureName() == "reddot.png") badge = s;
        if (auto* d = dynamic_cast<DrawNode*>(c)) divider = d;
    }
    ASSERT_NE(badge, nullptr);
    EXPECT_EQ(badge->getPosition(), Vec2(538, 676));
    EXPECT_FLOAT_EQ(badge->getScale(), 0.55f);
    EXPECT_EQ(badge->getZOrder(), 130);
    ASSERT_EQ(badge->getChildrenCount(), 1u);
    auto* infinity = dynamic_cast<const Sprite*>(badge->getChildren().front());
    ASSERT_NE(infinity, nullptr);
    EXPECT_EQ(infinity->getPictureName(), "infinity.png");
    // The position is in the badge's own coordinates, so half its content size is its centre.
    // Scales multiply down the tree: 2 inside a badge of 0.55 shows as 1.1 in the layer.
    EXPECT_EQ(infinity->getPosition(), Vec2(badge->getContentSize().width / 2, badge->getContentSize().height / 2));
    EXPECT_FLOAT_EQ(infinity->getScale(), 2);
    EXPECT_EQ(infinity->getZOrder(), 140);

    ASSERT_NE(divider, nullptr);
    EXPECT_EQ(divider->getZOrder(), 10);
    // The count is asserted first because front() on an empty list is undefined.
    ASSERT_EQ(divider->segments().size(), 1u);
    const DrawSegment& s = divider->segments().front();
    // The line runs the full design height at x = 512, the same offset rightOf() adds to get from
    // the left picture to the right one.
    EXPECT_EQ(s.from, Vec2(512, 0));
    EXPECT_EQ(s.to, Vec2(512, 768));
    EXPECT_FLOAT_EQ(s.radius, 7);
    EXPECT_EQ(s.color, (Color4F{1, 0, 0, 1}));
    EXPECT_TRUE(level->isKeypadEnabled());
    // Right after the build the back key works but touches are still off. Tests that tap first run
    // the clock to 3.7 s through startPlaying().
    EXPECT_FALSE(level->isTouchEnabled());
}

TEST_P(Build, OneSpritePerTableRowAndPicture) {
    const int n = GetParam();
    const LevelTables& t = tablesOf(n);
    start(n);
    int backgrounds = 0;
    for (Node* c : level->getChildren())
        if (auto* s = dynamic_cast<Sprite*>(c); s && s->getPictureName() == t.background) {
            // Both backgrounds show the same picture, so the place tells which copy this is, and
            // with it which of the two table z orders applies.
            bool left = s->getPosition() == Vec2(255, 383);
            EXPECT_TRUE(left || s->getPosition() == Vec2(768, 384));
            EXPECT_EQ(s->getZOrder(), left ? t.leftBackgroundZ : t.rightBackgroundZ);
            ++backgrounds;
        }
    EXPECT_EQ(backgrounds, 2);
    // Row k of the table and slot k of both scenery arrays describe the same object, so the order
    // of the rows matters to code that addresses scenery by number.
    for (size_t k = 0; k < t.scenery.size(); ++k) {
        SCOPED_TRACE("scenery row " + std::to_string(k));
        Sprite* left = level->leftScenery[k];
        Sprite* right = level->rightScenery[k];
        ASSERT_NE(left, nullptr);
        ASSERT_NE(right, nullptr);
        EXPECT_EQ(left->getPictureName(), t.scenery[k].image);
        EXPECT_EQ(right->getPictureName(), t.scenery[k].image);
        // Rows with another anchor skip the place check, since their position no longer equals the
        // table's. Level 1's own test checks them with the lowering included.
        if (left->getAnchorPoint() == Vec2(0.5f, 0.5f)) {  // level 1's plants are anchored at their base
            EXPECT_EQ(left->getPosition(), t.scenery[k].left);
            EXPECT_EQ(right->getPosition(), rightOf(t.scenery[k].left));
        }
    }
    // Slots beyond the level's last row must stay null.
    for (size_t k = t.scenery.size(); k < level->leftScenery.size(); ++k) EXPECT_EQ(level->leftScenery[k], nullptr);
    for (int i = 0; i < 10; ++i) {
        SCOPED_TRACE("pair " + std::to_string(i));
        const auto& row = t.diffs[i];
        // The pair finders look for a sprite at the table's place showing the table's picture, and
        // return null when there is none.
        EXPECT_EQ(level->leftDiffSprite(i)->getPictureName(), row.image);
        EXPECT_EQ(level->leftDiffSprite(i)->getPosition(), row.left);
        EXPECT_TRUE(level->leftDiffSprite(i)->isVisible());
        EXPECT_EQ(level->rightDiffSprite(i)->getPosition(), rightOf(row.left));
        // A row marked missing has its right sprite built but hidden, and still carrying the left
        // picture. Any other row shows its changed picture there from the start.
        EXPECT_EQ(level->rightDiffSprite(i)->isVisible(), !row.missing());
        EXPECT_EQ(level->rightDiffSprite(i)->getPictureName(), row.missing() ? row.image : row.changedImage);
        EXPECT_FLOAT_EQ(level->rightDiffSprite(i)->getScaleX(), 1);
        // Level 4 gives pairs 6 and 7 their own z orders, 10 on the left and 7 on the right, in
        // place of the table-wide values.
        EXPECT_EQ(level->leftDiffSprite(i)->getZOrder(), (n == 4 && (i == 6 || i == 7)) ? 10 : t.leftDiffZ);
        EXPECT_EQ(level->rightDiffSprite(i)->getZOrder(), (n == 4 && (i == 6 || i == 7)) ? 7 : t.rightDiffZ);
    }
}

// Runs both tests for four levels, eight cases in all. A new level needs its number here and its
// tables behind tablesOf().
INSTANTIATE_TEST_SUITE_P(Levels, Build, ::testing::Values(1, 2, 3, 4), levelName);

}  // namespace
}  // namespace levels14
