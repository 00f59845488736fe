/*
 * Builds the level that Which_Page names and runs the parts of its frame that the four levels
 * share. init puts up the common nodes, then buildLevel runs one level block; in that block
 * beginLevel has to come before the scenery and difference loops, which read the tables and arrays
 * it sets. The countdown, the voice and the touches start on delays, while the score and the
 * banner room are refreshed every frame.
 */
#include "levels/phase_1_2_3_4.h"

#include "app/Globals.h"
#include "engine/core/Log.h"
#include "engine/runtime/Director.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/scene/SkeletonNode.h"
#include "engine/scene/Sprite.h"
#include "engine/services/AudioEngine.h"
#include "levels/SingleLevelBannerRoom.h"
#include "levels/SingleLevelShell.h"
#include "ui/DesignFactors.h"
#include "ui/HintAnimation.h"

using namespace engine;
using namespace phase_1_2_3_4_data;
using namespace single_level;

namespace {

// The HUD column on the divider: its own places and z above the pictures' objects; the pause
// button is tested before the hint button.
const single_level::HudLayout kHudLayout{
    .hintButton = {{511, 654}, 0.5f, 110},
    .timerPlate = {{511, 725}, 0.5f, 110},
    .pauseButton = {{511, 583}, 0.5f, 110},
    .scorePlate = {{511, 512}, 0.5f, 120},
    .hintBadge = {{538, 676}, 0.55f, 130},
    .timeLabel = {{511, 725}, 1, 120, true},
    .scoreLabel = {{512, 510}, 0.9f, 150},
    .pauseBeforeHint = true,
};

// The marks wait off the screen at full size; a flash puts one at the touch and fades it out in 1 s.
const single_level::MarkStyle kMarkStyle{{6456, 5646}, 120, true, false, 1.0f};

const char* const kHudFont = "Arial Rounded MT Bold";
const Vec2 kProbeAt{768, 384};
const Vec2 kLeftBackgroundAt{255, 383};
const Vec2 kRightBackgroundAt{768, 384};

// Counted from init, the voice starts at 0.7 s and touches open at 0.7 + 3.0 = 3.7 s. The
// countdown is armed at 3.0 s and first ticks a second later, at about 4.0 s.
constexpr float kTimerStartDelay = 3.0f;
constexpr float kInstructionDelay = 0.7f;
constexpr float kTouchOnDelay = 3.0f;

// Turns a design position into a screen position, each axis by its own factor: with sx 1.5 and sy
// 2, {768, 384} becomes {1152, 768}.
Vec2 placed(Vec2 design) {
    DesignFactors f = DesignFactors::current();
    return {design.x * f.sx, design.y * f.sy};
}

}  // namespace

namespace phase_1_2_3_4_data {
// Gives null for a number outside 1 to 4, so a caller has to check before it reads the tables.
const LevelTables* tablesOf(int level) {
    switch (level) {
        case 1: return &level1Tables;
        case 2: return &level2Tables;
        case 3: return &level3Tables;
        case 4: return &level4Tables;
        default: return nullptr;
    }
}
}  // namespace phase_1_2_3_4_data

Scene* phase_1_2_3_4::scene() {
    Scene* scene = Scene::create();
    if (phase_1_2_3_4* layer = create()) scene->addChild(layer);
    return scene;
}

phase_1_2_3_4* phase_1_2_3_4::create() { return createWithInit<phase_1_2_3_4>(); }

phase_1_2_3_4::phase_1_2_3_4() : LevelScene(kHudLayout, kMarkStyle) {}

phase_1_2_3_4::~phase_1_2_3_4() = default;

bool phase_1_2_3_4::init() {
    if (!Layer::init()) return false;
    reportScreen("Velloquins_phase_1_2_3_4");
    mang_push_but = false;
    foundCount = 0;
    isTimerAllowed = true;
    rightGlowState = leftGlowState = 1;
    hideMoreButton();
    setKeypadEnabled(true);
    setTouchEnabled(false);

    DesignFactors f = DesignFactors::current();
    hud.buildTimeLabel(*this, kHudFont);
    addDivider(*this, 10, 7 * f.sx);

    isTimerAllowed = true;
    scheduleOnce(&phase_1_2_3_4::timer_start, kTimerStartDelay);
    foundFlags.fill(0);

    hint = HintAnimation::create();
    addChild(hint, 20);

    marks.build(*this);

    // Invisible, but its box is the tap area of the pair test.
    touchProbe = Sprite::create("close.png");
    touchProbe->setPosition(placed(kProbeAt));
    // The scale sets how near a tap must be, because the probe's box is what the pair test uses.
    touchProbe->setScale(0.2f * f.sx, 0.2f * f.sy);
    touchProbe->setVisible(false);
    addChild(touchProbe, 26);

    hud.buildHintButton(*this);
    hud.buildTimerPlate(*this);
    hud.buildPauseButton(*this);

    buildLevel();

    hud.buildScore(*this, "40");
    schedule(&phase_1_2_3_4::score_call);
    hud.buildHintBadge(*this);

    schedule(&phase_1_2_3_4::ScaleMyView);
    return true;
}

// Keeps its own copy of Which_Page, so a later change of the global leaves levelNumber alone. With
// a number outside 1 to 4 no block runs: tables stays null, and neither the voice nor touchOn is
// scheduled.
void phase_1_2_3_4::buildLevel() {
    levelNumber = Which_Page;
    switch (levelNumber) {
        case 1: buildLevel1(); break;
        case 2: buildLevel2(); break;
        case 3: buildLevel3(); break;
        case 4: buildLevel4(); break;
        default: break;
    }
}

// Stores the left positions; the right loops derive theirs by adding kRightOffset. The two
// backgrounds have fixed places of their own instead.
void phase_1_2_3_4::beginLevel(const LevelTables& level) {
    tables = &level;
    scheduleOnce(&phase_1_2_3_4::instructionSound, kInstructionDelay);
    DesignFactors f = DesignFactors::current();
    leftBackground = Sprite::create(level.background);
    leftBackground->setPosition(placed(kLeftBackgroundAt));
    leftBackground->setScale(f.sx, f.sy);
    addChild(leftBackground, level.leftBackgroundZ);
    rightBackground = Sprite::create(level.background);
    rightBackground->setPosition(placed(kRightBackgroundAt));
    rightBackground->setScale(f.sx, f.sy);
    addChild(rightBackground, level.rightBackgroundZ);

    // The table may hold at most kMaxScenery (20) rows, the size of the arrays filled below.
    sceneryCount = static_cast<int>(level.scenery.size());
    for (int k = 0; k < sceneryCount; ++k) {
        sceneryImages[k] = level.scenery[k].image;
        sceneryPositions[k] = level.scenery[k].left;
    }
    for (int i = 0; i < kPairs; ++i) {
        diffImages[i] = level.diffs[i].image;
        diffPositions[i] = level.diffs[i].left;
    }
}

namespace {
Sprite* loopSprite(Node* parent, const std::string& image, Vec2 design, int z) {
    DesignFactors f = DesignFactors::current();
    Sprite* sprite = Sprite::create(image);
    sprite->setPosition(placed(design));
    sprite->setScale(f.sx, f.sy);
    parent->addChild(sprite, z);
    return sprite;
}
}  // namespace

void phase_1_2_3_4::leftSceneryLoop() {
    for (int k = 0; k < sceneryCount; ++k) {
        if (tables->logsSceneryRows) log("safas/.......%d", k);
        leftScenery[k] = loopSprite(this, sceneryImages[k], sceneryPositions[k], tables->leftSceneryZ);
    }
}

void phase_1_2_3_4::leftDifferenceLoop() {
    for (int i = 0; i < kPairs; ++i)
        leftDiffSprites[i] = loopSprite(this, diffImages[i], diffPositions[i], tables->leftDiffZ);
}

// The offset is added in design units, before placed scales it, so the gap between the pictures
// grows with the screen.
void phase_1_2_3_4::rightSceneryLoop() {
    for (int k = 0; k < sceneryCount; ++k) {
        Vec2 at = sceneryPositions[k] + Vec2(kRightOffset, 0);
        rightScenery[k] = loopSprite(this, sceneryImages[k], at, tables->rightSceneryZ);
    }
}

void phase_1_2_3_4::rightDifferenceLoop() {
    DesignFactors f = DesignFactors::current();
    for (int i = 0; i < kPairs; ++i) {
        Sprite* sprite = Sprite::create(diffImages[i]);
        sprite->setPosition(placed(diffPositions[i] + Vec2(kRightOffset, 0)));
        sprite->setScale(f.sx, f.sy);
        // A missing object's sprite keeps its box while hidden, so a tap on its empty place finds it.
        if (tables->diffs[i].missing()) sprite->setVisible(false);
        addChild(sprite, tables->rightDiffZ);
        rightDiffSprites[i] = sprite;
    }
    // Missing rows skip this pass and keep the object's own image on their hidden sprite; the
    // others started with the left picture's image and change it here.
    for (int i = 0; i < kPairs; ++i)
        if (!tables->diffs[i].missing()) rightDiffSprites[i]->setTexture(tables->diffs[i].changedImage);
}

void phase_1_2_3_4::applyChanges(std::span<Sprite* const> sprites, std::span<const RowChange> changes) {
    DesignFactors f = DesignFactors::current();
    for (const RowChange& c : changes) {
        Sprite* sprite = sprites[c.row];
        if (c.hide) sprite->setVisible(false);
        if (c.z != kKeep) sprite->setZOrder(c.z);
        if (c.opacity != kKeep) sprite->setOpacity(static_cast<uint8_t>(c.opacity));
        if (c.scale != kKeep) sprite->setScale(c.scale * f.sx, c.scale * f.sy);
    }
}

ParticleSystem* phase_1_2_3_4::addParticle(const ParticleRow& row) {
    DesignFactors f = DesignFactors::current();
    ParticleSystem* system = ParticleSystem::create(row.file);
    // A mean-scaled system keeps its proportions and ignores row.scale; the others stretch with
    // each axis.
    if (row.meanScale) system->setScale(f.mean);
    else system->setScale(row.scale.x * f.sx, row.scale.y * f.sy);
    system->setPosition(placed(row.at));
    addChild(system, row.z);
    return system;
}

// The two copies differ in place and z and share the rest. With a null firstAnimation they stay in
// the setup pose until another step animates them.
void phase_1_2_3_4::addCharacters(const CharacterPair& pair) {
    DesignFactors f = DesignFactors::current();
    auto make = [&](const CharacterRow& copy) {
        SkeletonNode* character = SkeletonNode::create(pair.skeleton, pair.atlas, 1.0f);
        character->setSlotsToSetupPose();
        character->setScale(pair.scale * f.sx, pair.scale * f.sy);
        character->setTimeScale(pair.timeScale);
        character->setPosition(placed(copy.at));
        addChild(character, copy.z);
        if (pair.firstAnimation) character->setAnimation(0, pair.firstAnimation, true);
        return character;
    };
    leftCharacter = make(pair.left);
    rightCharacter = make(pair.right);
}

void phase_1_2_3_4::instructionSound(float) {
    if (tables) AudioEngine::shared().playEffect(tables->instructionVoice);
    scheduleOnce(&phase_1_2_3_4::touchOn, kTouchOnDelay);
}

void phase_1_2_3_4::touchOn(float) { setTouchEnabled(true); }

void phase_1_2_3_4::timer_start(float) {
    Countdown::openGate(currentPopup);
    schedule(&phase_1_2_3_4::timer_fun, 1.0f);
}

// tick is told whether all ten pairs are found; once it returns true, the level is lost.
void phase_1_2_3_4::timer_fun(float) {
    if (!countdown.tick(hud, foundCount >= kPairs)) return;
    // Unscheduled before failLevel, so that the level fails once.
    unschedule(&phase_1_2_3_4::timer_fun);
    failLevel(*this, currentPopup);
    pausePopup = nullptr;
}

// Counts the flags that are not 0, so the values 1, 0, 2 give two finds; foundCount is not used
// here.
void phase_1_2_3_4::score_call(float) {
    int found = 0;
    for (int flag : foundFlags) found += flag != 0;
    hud.showScore(found);
}

void phase_1_2_3_4::ScaleMyView(float) { applyBannerRoom(*this); }

// An empty set keeps the last point. Otherwise the first touch counts, converted to the layer's
// own space, where the sprites are placed.
void phase_1_2_3_4::storeTouch(const TouchSet& touches) {
    if (touches.empty()) return;
    touchPoint = convertTouchToNodeSpace(touches.front());
}

void phase_1_2_3_4::ccTouchesMoved(const TouchSet& touches, Event*) { storeTouch(touches); }

void phase_1_2_3_4::ccTouchesEnded(const TouchSet& touches, Event*) {
    storeTouch(touches);
    if (sadFlag == 1) sadFlag = 0;
    log("ccp(POSX*%2.0f,POSY*%2.0f)", touchPoint.x, touchPoint.y);
}

// When no popup is current after the back key, pausePopup is cleared too, so that it does not
// point at a popup that is gone.
void phase_1_2_3_4::keyBackClicked() {
    backKey(*this, currentPopup);
    if (!currentPopup) pausePopup = nullptr;
}

// The id is set to 0 after the stop, so a second call does nothing.
void phase_1_2_3_4::stopLevelSounds() {
    if (snoreEffectId) AudioEngine::shared().stopEffect(snoreEffectId);
    snoreEffectId = 0;
}
