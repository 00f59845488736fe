// What moves in the pictures of levels 17 to 20 over the first 40 s, in both
// pictures alike: level 18's balloon, water, ball, star fish and floor water,
// level 19's blinking and hopping bin, water and floor water, level 20's clock
// hands and its two trains with their wheels; and the characters that keep
// the loop their level gives them at the build.
#include <cmath>
#include <functional>

#include "levels1720_harness.h"

namespace levels1720 {
namespace {

using engine::Sprite;

// One instant of the animation to sample. The check runs once for the left and once for the right
// picture at the same scene time, so it must only read the nodes; moving one would spoil the later
// moments.
struct Moment {
    const char* what;
    double at;  // scene time
    std::function<void(LevelProbe&, Side)> check;
};
// The moments may be listed grouped by sprite rather than by time, because the test puts them in
// order before it runs.
struct SceneryCase {
    int level;
    std::vector<Moment> moments;
};

// The row goes straight into operator[] with no range check here, so it must exist in the level
// that the case runs.
Sprite* scenery(LevelProbe& l, Side side, int row) {
    return (side == Side::Left ? l.leftScenery : l.rightScenery)[static_cast<size_t>(row)];
}
// Expected x positions are written for the left picture: a sprite at 330 there is expected at 330
// + 512 = 842 in the right one.
float dx(Side side) { return side == Side::Left ? 0.0f : 512.0f; }
void near(float actual, float expected, const char* what) { EXPECT_NEAR(actual, expected, 0.05f) << what; }

// A row number has a meaning only within its level: row 2 is the balloon in level 18 and the water
// in level 19.
const SceneryCase kCases[] = {
    {18,
     {
         {"balloon rocks about its foot", 1.0,
          [](LevelProbe& l, Side s) {
              // Rotation turns a sprite about its anchor, so the bottom middle has to be the
              // anchor for the balloon to rock on its foot.
              EXPECT_EQ(scenery(l, s, 2)->getAnchorPoint(), Vec2(0.5f, 0));
              near(scenery(l, s, 2)->getRotation(), 5, "at 1 s");
          }},
         {"balloon upright", 2.0, [](LevelProbe& l, Side s) { near(scenery(l, s, 2)->getRotation(), 0, "at 2 s"); }},
         {"water squashed", 0.5, [](LevelProbe& l, Side s) { near(scenery(l, s, 3)->getScaleY(), 0.75f, "y"); }},
         {"still water", 0.5, [](LevelProbe& l, Side s) { near(scenery(l, s, 8)->getScaleY(), 1, "y"); }},
         {"ball still for 2 s", 2.0, [](LevelProbe& l, Side s) { near(scenery(l, s, 9)->getPositionY(), 295, "y"); }},
         {"ball down", 4.0, [](LevelProbe& l, Side s) { near(scenery(l, s, 9)->getPositionY(), 285, "y"); }},
         {"ball up", 6.0,
          [](LevelProbe& l, Side s) {
              // The ball swings 10 to either side of its resting 295: 285 at 4 s and 305 here. The
              // x check shows that the movement is purely vertical.
              near(scenery(l, s, 9)->getPositionY(), 305, "y");
              near(scenery(l, s, 9)->getPositionX(), 330 + dx(s), "x");
          }},
         {"ball between below and above", 10.0,
          [](LevelProbe& l, Side s) { near(scenery(l, s, 9)->getPositionY(), 285, "y"); }},
         {"star fish grown", 0.5, [](LevelProbe& l, Side s) { near(scenery(l, s, 10)->getScaleX(), 1.2f, "x"); }},
         {"star fish tall", 1.0,
          [](LevelProbe& l, Side s) {
              // The stretch passes from one axis to the other: x was 1.2 at 0.5 s and must be back
              // at 1 by the time y reaches 1.2.
              near(scenery(l, s, 10)->getScaleX(), 1, "x");
              near(scenery(l, s, 10)->getScaleY(), 1.2f, "y");
          }},
         {"floor water shrunk", 38.0, [](LevelProbe& l, Side s) { near(scenery(l, s, 12)->getScaleX(), 0.85f, "x"); }},
         {"bath ring over the baby", 40.0, [](LevelProbe& l, Side s) { EXPECT_EQ(scenery(l, s, 7)->getZOrder(), 4); }},
     }},
    {19,
     {
         {"second bin hidden", 0.25, [](LevelProbe& l, Side s) { EXPECT_FALSE(scenery(l, s, 6)->isVisible()); }},
         {"second bin shown", 0.75, [](LevelProbe& l, Side s) { EXPECT_TRUE(scenery(l, s, 6)->isVisible()); }},
         {"bins in the air", 0.5,
          [](LevelProbe& l, Side s) {
              // The bound is the resting height of 172 plus a margin wider than the 0.05 that
              // near() allows, so a bin still on the ground fails.
              EXPECT_GT(scenery(l, s, 0)->getPositionY(), 172.5f);
              // An exact comparison, because the two bins must hop as one; any difference would
              // show when the second one blinks.
              EXPECT_EQ(scenery(l, s, 0)->getPositionY(), scenery(l, s, 6)->getPositionY());
          }},
         {"bins down, waiting", 1.5, [](LevelProbe& l, Side s) { near(scenery(l, s, 0)->getPositionY(), 172, "y"); }},
         {"water squashed", 40.5, [](LevelProbe& l, Side s) { near(scenery(l, s, 2)->getScaleY(), 0.8f, "y"); }},
         {"floor water back", 40.0, [](LevelProbe& l, Side s) { near(scenery(l, s, 3)->getScaleX(), 1, "x"); }},
         {"second bin above the children", 40.0,
          [](LevelProbe& l, Side s) { EXPECT_EQ(scenery(l, s, 6)->getZOrder(), 5); }},
     }},
    {20,
     {
         {"trains slide", 10.0,
          [](LevelProbe& l, Side s) {
              // The train is reached through one of its parts. Its parent must be a layer and not
              // the level itself, or the position read below would be the level's.
              engine::Node* train = scenery(l, s, 15)->getParent();
              EXPECT_NE(train, &l);
              // No dx() here: both train layers are expected at the same x, 50 - 275 = -225,
              // halfway through the slide.
              near(train->getPositionX(), 50 - 275, "x");
              near(train->getPositionY(), 1, "y");
              // The clock's order of 2, checked at 40 s, falls between these two values.
              EXPECT_EQ(train->getZOrder(), s == Side::Left ? 5 : 1);
          }},
         {"trains back at the start", 20.02,
          [](LevelProbe& l, Side s) { EXPECT_NEAR(scenery(l, s, 15)->getParent()->getPositionX(), 50, 1.0f); }},
         {"wheels half a turn back", 21.75,
          [](LevelProbe& l, Side s) {
              // fmod keeps the sign of its first argument, so -540 becomes -180 and passes, while
              // a wheel turned the other way gives +180 and fails.
              for (int wheel = 17; wheel <= 22; ++wheel)
                  near(std::fmod(scenery(l, s, wheel)->getRotation(), 360.0f), -180, "wheel");
          }},
         {"train parts ride the train layer", 0.0,
          [](LevelProbe& l, Side s) {
              engine::Node* train = scenery(l, s, 15)->getParent();
              for (int row = 15; row <= 24; ++row) EXPECT_EQ(scenery(l, s, row)->getParent(), train);
              // Rows 15 to 24 are ten sprites, so this count also proves that the layer holds
              // nothing else.
              EXPECT_EQ(train->getChildren().size(), 10u);
              EXPECT_EQ(scenery(l, s, 14)->getParent(), &l);
              near(scenery(l, s, 24)->getScaleX(), 0.8f, "squeezed part");
          }},
         {"hour hand half round", 25.0,
          [](LevelProbe& l, Side s) {
              EXPECT_EQ(scenery(l, s, 25)->getAnchorPoint(), Vec2(1, 1));
              // Compared without fmod, so the hour hand must be within its first turn; the minute
              // hand below may have whole turns behind it.
              near(scenery(l, s, 25)->getRotation(), 180, "hour");
          }},
         {"minute hand half round", 35.0,
          [](LevelProbe& l, Side s) {
              EXPECT_EQ(scenery(l, s, 26)->getAnchorPoint(), Vec2(0.5f, 0));
              near(std::fmod(scenery(l, s, 26)->getRotation(), 360.0f), 180, "minute");
          }},
         {"clock above the right train", 40.0,
          [](LevelProbe& l, Side s) {
              for (int row : {25, 26, 27}) EXPECT_EQ(scenery(l, s, row)->getZOrder(), 2);
              EXPECT_EQ(scenery(l, s, 9)->getOpacity(), 0) << "the train picture is never seen";
          }},
     }},
};

class Levels1720Scenery : public ::testing::TestWithParam<SceneryCase> {};

TEST_P(Levels1720Scenery, LoopsOverFortySecondsInBothPictures) {
    const SceneryCase& c = GetParam();
    std::vector<Moment> moments = c.moments;
    // Level 18 lists 1 s and 2 s before 0.5 s, and a scene that has already run to 2 s can't show
    // 0.5 s any more. The stable sort keeps the listed order among equal times.
    std::stable_sort(moments.begin(), moments.end(), [](const Moment& a, const Moment& b) { return a.at < b.at; });
    // One run serves all the moments of a level, so the late checks also cover drift that builds
    // up over the earlier loops.
    LevelRun run(c.level);
    for (const Moment& m : moments) {
        SCOPED_TRACE(m.what);
        run.until(m.at);
        for (Side side : {Side::Left, Side::Right}) m.check(*run.level(), side);
    }
}

INSTANTIATE_TEST_SUITE_P(Levels, Levels1720Scenery, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<SceneryCase>& p) {
                             // Test names may hold only letters, digits and underscores, and must
                             // differ within the suite; the level number does both.
                             return "Level" + std::to_string(p.param.level);
                         });

// The characters with a loop of their own keep it for the whole level: level 17's standing boy,
// level 19's seated child.
TEST(Levels1720StandingCharacters, KeepTheirLoopOverFortySeconds) {
    for (int level : {17, 19}) {
        SCOPED_TRACE(level);
        LevelRun run(level);
        run.until(40);
        // Slot and loop name are chosen by the same test on the level, so a further level in the
        // list needs its own branch in both.
        int slot = level == 17 ? Phase_17_18_19_20_data::kStandingBoy : Phase_17_18_19_20_data::kFrontChild;
        const char* loop = level == 17 ? "drawing-room_back_idle_stand" : "room-_5_sit_idle";
        for (Side side : {Side::Left, Side::Right}) {
            auto entry = run.character(slot, side)->getAnimationState().current(0);
            // Stops here if track 0 is empty, since the next line dereferences the optional.
            ASSERT_TRUE(entry.has_value());
            EXPECT_EQ(entry->name, loop);
            // An animation waiting in the queue could still replace the loop later, so the right
            // current name alone isn't enough.
            EXPECT_TRUE(run.character(slot, side)->getAnimationState().queued(0).empty());
        }
    }
}

}  // namespace
}  // namespace levels1720
