// Level 4 of the levels 1-4 scene: a bathroom with a boy brushing his teeth
// at the washbasin. All ten differences are missing objects. The boy (a
// character pair) loops one animation for the whole level; a waste bin hops,
// water drops pulse and four sprays run. No sad mood, no idle cycle.
#include "engine/actions/Composite.h"
#include "engine/actions/Interval.h"
#include "engine/scene/Sprite.h"
#include "levels/phase_1_2_3_4.h"
#include "ui/DesignFactors.h"
#include "ui/SoundAction.h"

using namespace engine;
using namespace phase_1_2_3_4_data;

namespace {

const SceneryRow kScenery[] = {
    {"level_4_main_imgBig_Towel.png", {470, 610}},
    {"level_4_main_imgBin.png", {138, 353}},
    {"level_4_main_imgTable.png", {440, 383}},
    {"imgWashbasing.png", {255, 140}},
    {"level_19_water.png", {57, 435}},
    {"level_19_water.png", {71, 441}},
    {"Tap.png", {322, 191}},
    {"water.png", {263, 177}},  // at scale 0: never visible
    {"water.png", {268, 201}},
};

const DiffRow kDiffs[10] = {
    {"level_4_main_imgBottel.png", {395, 445}},
    {"level_4_main_imgDust_Span.png", {439, 283}},
    {"stand.png", {244, 654}},
    {"level_4_main_imgSoap_Bar.png", {89, 504}},
    {"level_4_main_imgLamp.png", {245, 734}},
    {"level_4_main_imgTowel.png", {105, 626}},
    {"level_4_main_imgPast.png", {75, 129}},
    {"level_4_main_TAp.png", {300, 151}},
    {"level_4_main_imgTissue.png", {30, 316}},
    {"level_4_main_imgWantilation.png", {478, 744}},
};

const RowChange kLeftSceneryChanges[] = {
    {.row = 3, .z = 6},        {.row = 7, .z = 6},        {.row = 6, .z = 7},     {.row = 8, .z = 6},
    {.row = 4, .scale = 0.5f}, {.row = 5, .scale = 0.5f}, {.row = 7, .scale = 0},
};
const RowChange kRightSceneryChanges[] = {
    {.row = 3, .z = 7}, {.row = 6, .z = 8},        {.row = 7, .scale = 0},
    {.row = 8, .z = 7}, {.row = 4, .scale = 0.5f}, {.row = 5, .scale = 0.5f},
};
// The paste and the tap of the differences stand above the basin.
const RowChange kLeftDiffChanges[] = {{.row = 7, .z = 10}, {.row = 6, .z = 10}};
const RowChange kRightDiffChanges[] = {{.row = 7, .z = 7}, {.row = 6, .z = 7}};

// A pulse: forever, a scale to `low` in `down` seconds and back to `high` in `up` seconds
// (times the design factors); the right copy of row 4 comes back faster.
struct Pulse {
    int row;
    float low, high;
    float down, leftUp, rightUp;
};
const Pulse kPulses[] = {
    {4, 0.4f, 0.5f, 2.0f, 2.0f, 0.5f},
    {5, 0.4f, 0.5f, 2.0f, 2.0f, 2.0f},
    {8, 0.95f, 1.0f, 2.0f, 2.0f, 2.0f},
};

// The bin hops in place while it swaps pictures; one cycle lasts the 1.4 s of its pictures.
constexpr int kBinRow = 1;
const char* const kBinPictures[] = {"level_4_main_imgBin.png", "level_4_main_Bin_1.png"};
constexpr float kBinFrame = 0.7f, kBinJump = 0.3f, kBinJumpHeight = 5;
constexpr int kBinJumps = 2;

const ParticleRow kBasinSprays[] = {
    {"GunSparyParticle.plist", {289, 246}, {1.0f, 0.4f}, false, 6},
    {"GunSparyParticle.plist", {801, 242}, {1.0f, 0.4f}, false, 7},
};
const ParticleRow kUpperSprays[] = {
    {"GunSparyParticle.plist", {72, 472}, {0.4f, 0.25f}, false, 50},
    {"GunSparyParticle.plist", {584, 472}, {0.4f, 0.25f}, false, 50},
};

const CharacterPair kBoy{
    .skeleton = "boy_brush.json",
    .atlas = "boy_brush.atlas",
    .scale = 0.95f,
    .timeScale = 0.7f,
    .firstAnimation = "brush animation",
    .left = {{260, -100}, 4},
    .right = {{772, -100}, 2},
};

// Once, on the layer: the eye sound 2.5 s after the build, cut off after 1.5 s.
const char* const kEyeSound = "EYE DOWN.mp3";
constexpr float kEyeSoundWait = 2.5f, kEyeSoundSeconds = 1.5f, kEyeSoundAfter = 2.8f;

void hop(Sprite* bin) {
    DesignFactors f = DesignFactors::current();
    bin->runAction(RepeatForever::create(Spawn::create({
        JumpBy::create(kBinJump, {0, 0}, kBinJumpHeight * f.sy, kBinJumps),
        Animate::create({kBinPictures[0], kBinPictures[1]}, kBinFrame),
        ScaleTo::create(kBinJump, 0.7f * f.sx, 0.85f * f.sy),
        ScaleTo::create(kBinJump, 0.85f * f.sx, 0.85f * f.sy),
    })));
}

void pulse(Sprite* sprite, const Pulse& p, float up) {
    DesignFactors f = DesignFactors::current();
    sprite->runAction(RepeatForever::create(Sequence::create({
        ScaleTo::create(p.down, p.low * f.sx, p.low * f.sy),
        ScaleTo::create(up, p.high * f.sx, p.high * f.sy),
    })));
}

}  // namespace

const LevelTables phase_1_2_3_4_data::level4Tables{
    .background = "level_4_bg.png",
    .leftBackgroundZ = 4,
    .rightBackgroundZ = 0,
    .leftSceneryZ = 4,
    .leftDiffZ = 4,
    .rightSceneryZ = 0,
    .rightDiffZ = 0,
    .instructionVoice = "can you spot the differnce in both the pictures.mp3",
    .scenery = kScenery,
    .diffs = kDiffs,
    .fixedHints = {},
};

void phase_1_2_3_4::buildLevel4() {
    beginLevel(level4Tables);
    leftSceneryLoop();
    applyChanges(leftScenery, std::span(kLeftSceneryChanges).first(4));
    hop(leftScenery[kBinRow]);
    applyChanges(leftScenery, std::span(kLeftSceneryChanges).subspan(4));
    for (const Pulse& p : kPulses) pulse(leftScenery[p.row], p, p.leftUp);
    basinSprayLeft = addParticle(kBasinSprays[0]);
    leftDifferenceLoop();
    applyChanges(leftDiffSprites, kLeftDiffChanges);

    rightSceneryLoop();
    applyChanges(rightScenery, std::span(kRightSceneryChanges).first(4));
    hop(rightScenery[kBinRow]);
    applyChanges(rightScenery, std::span(kRightSceneryChanges).subspan(4));
    for (const Pulse& p : kPulses) pulse(rightScenery[p.row], p, p.rightUp);
    basinSprayRight = addParticle(kBasinSprays[1]);
    rightDifferenceLoop();
    applyChanges(rightDiffSprites, kRightDiffChanges);

    addCharacters(kBoy);
    upperSprayLeft = addParticle(kUpperSprays[0]);
    upperSprayRight = addParticle(kUpperSprays[1]);
    runAction(Sequence::create({
        DelayTime::create(kEyeSoundWait),
        SoundAction::create(kEyeSound, kEyeSoundSeconds),
        DelayTime::create(kEyeSoundAfter),
    }));
}
