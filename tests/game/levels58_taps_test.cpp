// What a tap does in levels 5 to 8: the found mark, the found sparkle and
// the find sounds of a find; the wrong mark and sounds of a wrong tap; which
// touch hides the wrong mark; the reach of the tap rectangle (and of the
// special tap areas of levels 6) at its edges; the hint and its points.
#include <gtest/gtest.h>

#include <algorithm>

#include "levels/SingleLevelPairs.h"
#include "levels58_scenario.h"

using namespace engine;
using namespace levels58_test;

namespace {

// The length of one frame at 60 per second. Timed checks look at the frame before a deadline and
// again at the deadline, so an effect that ends a frame early fails as surely as one that ends
// late.
constexpr double kFrame = 1.0 / 60;
const Vec2 kTimerPlate{511, 734}, kHintButton{511, 660};
// A place no pair, HUD button or its tap rectangle reaches in any of the four levels.
const Vec2 kNowhere{300, 30};

// Finds a level's case by its exact name, capitals included: the tables below say "phase5" but
// "Phase6". An unknown name throws, so a misspelt row fails its test with the name in the message.
const LevelCase& level(const std::string& name) {
    for (const LevelCase& c : levelCases())
        if (c.name == name) return c;
    throw std::runtime_error("no level " + name);
}

// A level whose touch is on at once (the tests of tap areas need no timeline).
struct TouchedLevel : LevelScenario {
    // Inside the constructor level() is the scenario's own member, which hides the free function
    // level(name) above. Tests built on this type can tap after a single frame instead of running
    // to the level's touchFrom.
    explicit TouchedLevel(const LevelCase& c) : LevelScenario(c) { level()->setTouchEnabled(true); }
};

// The particle systems of `file` in the level, in creation order.
std::vector<ParticleSystem*> particles(const LevelScenario& s, const std::string& file) {
    // HintTest relies on the creation order: it takes the last two systems as those of the latest
    // press.
    return screens_test::particlesOf(s.level(), file);
}

// ---- finds -----------------------------------------------------------------------------------

struct FindCase {
    std::string name;
    std::string level;
    // The pair's number counted from 1, as tapPair takes it.
    int k;
    bool left;
    // The found mark shows on the tapped side and the sparkle on the other. Both are written out
    // in each row because they need not be 512 apart: for the toy box the mark is at x 185 and the
    // sparkle at x 765.
    Vec2 markAt;
    // 0.25 in the rows that tap the left picture and 0.5 in those that tap the right.
    float markSeconds;
    Vec2 sparkleAt;
    int sparkleZ;
    std::vector<std::string> sounds;  // the find's sounds after its praise voice, in order
};

// GoogleTest finds this by the argument's type, so it has to stay in the namespace of FindCase. A
// failure then shows the row's name rather than a dump of its bytes.
void PrintTo(const FindCase& c, std::ostream* out) { *out << c.name; }

const std::vector<std::string> kParticle{"particle.mp3"};
const std::vector<std::string> kSparkleAndParticle{"object tap sparkle.mp3", "particle.mp3"};

// Each name becomes part of a test's name, so it may hold only letters, digits and underscores and
// must be unique in the table. The two rows for the pot of level 7 differ in the sparkle's z order
// as well: 100 after a left tap, 1000 after a right one.
const std::vector<FindCase> kFinds = {
    {"level5_wall_picture_left", "phase5", 1, true, {70, 680}, 0.25f, {582, 680}, single_level::kTopZ, kParticle},
    {"level5_wall_picture_right", "phase5", 1, false, {582, 680}, 0.5f, {70, 680}, single_level::kTopZ, kParticle},
    {"level5_toy_box_left_fixed_mark",
     "phase5",
     4,
     true,
     {185, 393},
     0.25f,
     {765, 350},
     single_level::kTopZ,
     kParticle},
    {"level5_toy_box_right_fixed_mark",
     "phase5",
     4,
     false,
     {697, 393},
     0.5f,
     {255, 350},
     single_level::kTopZ,
     kParticle},
    {"level5_bird_through_the_right_board",
     "phase5",
     6,
     false,
     {952, 310},
     0.5f,
     {442, 310},
     single_level::kTopZ,
     kParticle},
    {"level5_colours_sparkle_sound",
     "phase5",
     9,
     true,
     {92, 143},
     0.25f,
     {602, 143},
     single_level::kTopZ,
     kSparkleAndParticle},
    {"level5_scissors_sparkle_sound",
     "phase5",
     10,
     false,
     {836, 180},
     0.5f,
     {326, 180},
     single_level::kTopZ,
     kSparkleAndParticle},
    {"level6_screw_left", "Phase6", 5, true, {485, 503}, 0.25f, {997, 503}, single_level::kTopZ, kParticle},
    {"level6_pump_right", "Phase6", 6, false, {672, 372}, 0.5f, {160, 372}, single_level::kTopZ, kParticle},
    {"level6_sponge_right", "Phase6", 8, false, {590, 325}, 0.5f, {78, 325}, single_level::kTopZ, kParticle},
    {"level7_chimney_left", "phase7", 1, true, {457, 704}, 0.25f, {969, 704}, single_level::kTopZ, kParticle},
    {"level7_pot_left_low_sparkle",
     "phase7",
     6,
     true,
     {45.12891f, 324.2461f},
     0.25f,
     {557.12891f, 324.2461f},
     100,
     kParticle},
    {"level7_pot_right_high_sparkle",
     "phase7",
     6,
     false,
     {557.12891f, 324.2461f},
     0.5f,
     {45.12891f, 324.2461f},
     1000,
     kParticle},
    {"level8_ball_right",
     "phase8",
     3,
     false,
     {915.168f, 612.582f},
     0.5f,
     {403.168f, 612.582f},
     single_level::kTopZ,
     kParticle},
    {"level8_span_right", "phase8", 8, false, {552, 190}, 0.5f, {40, 189}, single_level::kTopZ, kParticle},
};

class FindTest : public ::testing::TestWithParam<FindCase> {};

}  // namespace

TEST_P(FindTest, MarkSparkleAndSounds) {
    const FindCase& c = GetParam();
    TouchedLevel s(level(c.level));
    s.frames(1);
    // Drops what the first frame recorded, so that the effects read below come from the tap alone.
    s.trace().clear();
    double tappedAt = s.now();  // the touch comes between this frame and the next
    s.tapPair(c.k, c.left);
    EXPECT_EQ(s.found(), 1);

    std::vector<std::string> effects = s.effects();
    // Compares only the tail, since a praise voice may come before the listed sounds. The min
    // keeps the start iterator inside the vector: with one effect played and two expected, it
    // takes that one, and the comparison fails in the ordinary way.
    std::vector<std::string> last(effects.end() - std::min(effects.size(), c.sounds.size()), effects.end());
    EXPECT_EQ(last, c.sounds);

    std::vector<ParticleSystem*> sparkles = particles(s, "ToolCompleteParticle.plist");
    ASSERT_EQ(sparkles.size(), 1u);
    EXPECT_PRED2(near, sparkles[0]->getPosition(), c.sparkleAt);
    EXPECT_EQ(sparkles[0]->getZOrder(), c.sparkleZ);

    Sprite* mark = s.foundMark();
    EXPECT_PRED2(near, mark->getPosition(), c.markAt);
    EXPECT_FLOAT_EQ(mark->getScaleX(), 1);
    // The mark is shown and hidden by its scale, 1 or 0. For 0.25 s, which is 15 frames, it must
    // still be at 1 after 14 frames and at 0 after the 15th.
    s.until(tappedAt + c.markSeconds - kFrame);
    EXPECT_FLOAT_EQ(mark->getScaleX(), 1) << "still shown";
    s.until(tappedAt + c.markSeconds);
    EXPECT_EQ(mark->getScaleX(), 0) << "gone after " << c.markSeconds << " s";
}

INSTANTIATE_TEST_SUITE_P(Levels58, FindTest, ::testing::ValuesIn(kFinds), [](const auto& p) { return p.param.name; });

// ---- wrong taps ------------------------------------------------------------------------------

namespace {
class WrongTapTest : public ::testing::TestWithParam<LevelCase> {};
}  // namespace

TEST_P(WrongTapTest, AWrongTapSoundsAndMarksTheTouchPointForHalfASecond) {
    TouchedLevel s(GetParam());
    s.frames(1);
    // A find comes first so that its mark is showing when the wrong tap lands. No frame is run in
    // between, so the mark's own time can't be what hides it.
    s.tapPair(1, true);
    Sprite* found = s.foundMark();
    ASSERT_FLOAT_EQ(found->getScaleX(), 1);

    s.trace().clear();
    double tappedAt = s.now();
    s.tap(kNowhere);
    EXPECT_EQ(s.found(), 1);
    EXPECT_TRUE(s.played("wrong tap.mp3"));
    EXPECT_FALSE(s.played("particle.mp3"));
    EXPECT_EQ(found->getScaleX(), 0) << "a wrong tap hides the found mark at once";
    Sprite* wrong = s.wrongMark();
    EXPECT_PRED2(near, wrong->getPosition(), kNowhere);
    EXPECT_FLOAT_EQ(wrong->getScaleX(), 1);
    s.until(tappedAt + 0.5 - kFrame);
    EXPECT_FLOAT_EQ(wrong->getScaleX(), 1);
    s.until(tappedAt + 0.5);
    EXPECT_EQ(wrong->getScaleX(), 0);

    // The place of a pair already found is a wrong tap too.
    s.trace().clear();
    // The count must stay at 1, and the same wrong mark, hidden a moment ago, must show again at
    // the new touch point.
    s.tapPair(1, true);
    EXPECT_EQ(s.found(), 1);
    EXPECT_TRUE(s.played("wrong tap.mp3"));
    EXPECT_PRED2(near, wrong->getPosition(), GetParam().pairs[0].left);
}

TEST_P(WrongTapTest, TheTimerPlateHidesTheWrongMarkExceptInLevel7) {
    const LevelCase& c = GetParam();
    TouchedLevel s(c);
    s.frames(1);
    s.tap(kNowhere);
    ASSERT_FLOAT_EQ(s.wrongMark()->getScaleX(), 1);
    s.trace().clear();
    s.tap(kTimerPlate);
    EXPECT_FALSE(s.played("wrong tap.mp3")) << "the timer plate does nothing else";
    EXPECT_FALSE(s.played("particle.mp3"));
    // No frame is run between the two taps, so the half second can't have hidden the mark. Whether
    // it stays is read from the case's wrongMarkAtPairsOnly, not from the level's name.
    EXPECT_EQ(s.wrongMark()->getScaleX() > 0, c.wrongMarkAtPairsOnly);
}

INSTANTIATE_TEST_SUITE_P(Levels58, WrongTapTest, ::testing::ValuesIn(levelCases()), LevelName());

// ---- the reach of the tap areas ----------------------------------------------------------------

namespace {

// Box is the tap sprite's bounding box, met by the tap rectangle. Point is the same box, but the
// touch point itself must lie in it. OriginRect is a rectangle with its lower left corner at the
// sprite's place.
enum class Area { Box, Point, OriginRect };

// One side of a pair whose tap area is probed at its four edges.
struct AreaCase {
    std::string name;
    std::string level;
    std::string picture;  // the tap sprite
    Vec2 at;
    Area area;
    std::string sizedBy;  // OriginRect: the picture whose content size sizes the rectangle
};

const std::vector<AreaCase> kAreas = {
    {"level5_wall_picture", "phase5", "phase5_Wall_Pic.png", {70, 680}, Area::Box, ""},
    {"level5_right_drawing_board", "phase5", "phase5_part2_Drawing_Board.png", {952, 310}, Area::Box, ""},
    {"level6_bulb", "Phase6", "phase6_Bulb.png", {135, 686}, Area::Box, ""},
    {"level6_hidden_right_screw", "Phase6", "part6_part of screw.png", {997, 503}, Area::Box, ""},
    {"level6_sponge_by_point", "Phase6", "phase6_spounge.png", {78, 325}, Area::Point, ""},
    {"level6_right_pump_rectangle",
     "Phase6",
     "phase6_Air_Pump.png",
     {672, 372},
     Area::OriginRect,
     "phase6_Air_Pump.png"},
    {"level7_chimney", "phase7", "phase7_chimni.png", {457, 704}, Area::Box, ""},
    {"level7_squeezed_right_basket", "phase7", "phase7_empty_basket.png", {955.375f, 130}, Area::Box, ""},
    {"level8_sticker", "phase8", "phase8_part2_sticker.png", {443, 476}, Area::Box, ""},
    {"level8_train", "phase8", "phase8_part2_train.png", {760.2617f, 362.5f}, Area::Box, ""},
};

enum class Edge { Left, Right, Bottom, Top };

struct Probe {
    std::string name;
    AreaCase area;
    Edge edge;
    bool hits;  // on the edge of the reach, or half a unit past it
};

void PrintTo(const Probe& p, std::ostream* out) { *out << p.name; }

// Makes eight probes of each area, one on and one just past each of its four edges: 80 for the ten
// areas. The suffixes keep the test names unique.
std::vector<Probe> probes() {
    const std::pair<const char*, Edge> edges[] = {
        {"left", Edge::Left}, {"right", Edge::Right}, {"bottom", Edge::Bottom}, {"top", Edge::Top}};
    std::vector<Probe> out;
    for (const AreaCase& c : kAreas)
        for (auto [name, edge] : edges) {
            out.push_back({c.name + "_" + name + "_edge", c, edge, true});
            out.push_back({c.name + "_past_" + name, c, edge, false});
        }
    return out;
}

// The rectangle a tap must meet (Box, OriginRect) or its point must lie in (Point).
Rect areaOf(const LevelScenario& s, const AreaCase& c) {
    Sprite* sprite = s.sprite(c.picture, c.at);
    // An empty rectangle stands for a sprite that isn't found; the test asserts against it before
    // it taps.
    if (!sprite) return {};
    if (c.area != Area::OriginRect) return sprite->boundingBox();
    // The size comes from the sprite in the left picture, 512 to the left: for the pump at x 672
    // that is the one at x 160. It is the content size, without the sprite's scale.
    Size size = s.sprite(c.sizedBy, {c.at.x - 512, c.at.y})->getContentSize();
    return Rect(c.at.x, c.at.y, size.width, size.height);
}

// A touch point on the edge of what reaches the area (the tap rectangle reaches 10 units
// right and up from it; a point area nothing), or half a unit past it.
Vec2 probePoint(Rect r, Area area, Edge edge, bool hits) {
    float reach = area == Area::Point ? 0 : 10;
    float past = hits ? 0 : 0.5f;
    // The other coordinate stays in the middle of the area, so that only the probed edge decides
    // the result.
    float midX = r.minX() + r.size.width / 2, midY = r.minY() + r.size.height / 2;
    switch (edge) {
        case Edge::Left: return {r.minX() - reach - past, midY};
        case Edge::Right: return {r.maxX() + past, midY};
        case Edge::Bottom: return {midX, r.minY() - reach - past};
        case Edge::Top: return {midX, r.maxY() + past};
    }
    return {};
}

class TapAreaTest : public ::testing::TestWithParam<Probe> {};

}  // namespace

TEST_P(TapAreaTest, ReachAtTheEdges) {
    const Probe& p = GetParam();
    TouchedLevel s(level(p.area.level));
    s.frames(1);
    Rect area = areaOf(s, p.area);
    ASSERT_FALSE(area.empty());
    s.trace().clear();
    s.tap(probePoint(area, p.area.area, p.edge, p.hits));
    EXPECT_EQ(s.found(), p.hits ? 1 : 0);
    // A probe is either a find or a wrong tap. Checking the sound too catches a touch that was
    // ignored altogether, which the count alone would take for a miss.
    EXPECT_EQ(s.played("wrong tap.mp3"), !p.hits);
}

INSTANTIATE_TEST_SUITE_P(Levels58, TapAreaTest, ::testing::ValuesIn(probes()),
                         [](const auto& p) { return p.param.name; });

// ---- hints -----------------------------------------------------------------------------------

namespace {

struct HintCase {
    std::string name;
    std::string level;
    int k;  // the first pair not found
    // Where the two hint particles go, 512 apart in each row. They need not match the found mark:
    // for the toy box the left hint is at {210, 407} and the mark at {185, 393}.
    Vec2 left, right;
};

void PrintTo(const HintCase& c, std::ostream* out) { *out << c.name; }

const std::vector<HintCase> kHints = {
    {"level5_first_pair", "phase5", 1, {70, 680}, {582, 680}},
    {"level5_toy_box_fixed", "phase5", 4, {210, 407}, {722, 407}},
    {"level5_bird_on_the_drawing_board", "phase5", 6, {442, 310}, {954, 310}},
    {"level5_colours_fixed", "phase5", 9, {74, 157}, {586, 157}},
    {"level6_screw", "Phase6", 5, {485, 503}, {997, 503}},
    {"level6_pump", "Phase6", 6, {160, 372}, {672, 372}},
    {"level7_basket", "phase7", 2, {443.375f, 130}, {955.375f, 130}},
    {"level8_span_512_right_of_the_left", "phase8", 8, {40, 189}, {552, 189}},
    {"level8_toy_fixed", "phase8", 9, {221, 380}, {733, 380}},
    {"level8_white_grass_fixed", "phase8", 10, {453, 150}, {965, 150}},
};

class HintTest : public ::testing::TestWithParam<HintCase> {};

}  // namespace

TEST_P(HintTest, TheHintMarksTheFirstPairNotFound) {
    const HintCase& c = GetParam();
    TouchedLevel s(level(c.level));
    s.frames(1);
    // Finds the pairs before k so that k is the first one left: four taps for k = 5, none for k =
    // 1.
    for (int k = 1; k < c.k; ++k) s.tapPair(k, true);
    ASSERT_EQ(s.found(), c.k - 1);

    // The second press must mark the same pair again, as nothing was found in between. The first
    // press's particles are still there, so the count goes from 2 to 4.
    for (int press = 1; press <= 2; ++press) {
        SCOPED_TRACE("hint " + std::to_string(press));
        s.trace().clear();
        s.tap(kHintButton);
        // The whole list is compared, so any further effect, such as a find or wrong tap sound,
        // fails the test.
        EXPECT_EQ(s.effects(), std::vector<std::string>{"Other button.mp3"});
        std::vector<ParticleSystem*> hints = particles(s, "hint.plist");
        ASSERT_EQ(hints.size(), 2u * static_cast<size_t>(press)) << "each hint adds two";
        // The newest two belong to this press, the left one created first. The size assertion
        // above keeps these indexes in range.
        ParticleSystem* left = hints[hints.size() - 2];
        ParticleSystem* right = hints[hints.size() - 1];
        EXPECT_PRED2(near, left->getPosition(), c.left);
        EXPECT_PRED2(near, right->getPosition(), c.right);
        for (ParticleSystem* p : {left, right}) {
            EXPECT_EQ(p->getZOrder(), 100);
            EXPECT_FLOAT_EQ(p->getScaleX(), 0.5f);
        }
        EXPECT_EQ(s.found(), c.k - 1) << "a hint finds nothing";
    }
}

INSTANTIATE_TEST_SUITE_P(Levels58, HintTest, ::testing::ValuesIn(kHints), [](const auto& p) { return p.param.name; });
