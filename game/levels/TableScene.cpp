/*
 * Builds a level from its tables and runs its clock, score and back key. init resets the shared
 * flags, makes the marks, probe and HUD, then asks the scene class for a block and runs that
 * block's build steps in table order. Table positions are in design units and are turned into
 * window units once, by placed. After the build, scheduled methods drive the level: timer_start
 * starts time_fun, which counts down and opens the failed panel, while score_call shows the finds
 * recorded in foundFlags.
 */
#include "levels/TableScene.h"

#include "app/Globals.h"
#include "engine/actions/Composite.h"
#include "engine/actions/Interval.h"
#include "engine/core/Log.h"
#include "engine/scene/Label.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/scene/SkeletonNode.h"
#include "engine/scene/Sprite.h"
#include "engine/services/AudioEngine.h"
#include "levels/SingleLevelBannerRoom.h"
#include "levels/SingleLevelShell.h"
#include "ui/DesignFactors.h"
#include "ui/HintAnimation.h"
#include "ui/SoundAction.h"

using namespace engine;
using namespace table_scene;

namespace {

const char* const kHudFont = "Arial Rounded MT Bold";
// In design units, far beyond the other points used here, so both marks are out of sight until
// they are moved.
const Vec2 kMarksParkedAt{6456, 5646};
const Vec2 kProbeAt{768, 384};
constexpr int kMarkZ = 11, kProbeZ = 26, kTimeLabelZ = 120, kScoreLabelZ = 30, kDividerZ = 10;
constexpr float kProbeScale = 0.2f;
constexpr int kLevelSoundTag = 0x5150;
constexpr float kTimerStartDelay = 3.0f, kInstructionDelay = 0.7f, kTickSeconds = 1.0f, kSadAfter = 35.0f;

// Design point to window point: with sx = sy = 0.5, {768, 384} becomes {384, 192}.
Vec2 placed(Vec2 design) {
    DesignFactors f = DesignFactors::current();
    return {design.x * f.sx, design.y * f.sy};
}

// The position must already be in window units, while the scale is still a plain factor and is
// multiplied by the design factors here. Passing a design point would misplace the sprite, and
// calling placed on a window point would scale it twice.
Sprite* addSprite(Node* parent, const std::string& picture, Vec2 windowAt, Vec2 scale, int z) {
    DesignFactors f = DesignFactors::current();
    Sprite* sprite = Sprite::create(picture);
    sprite->setPosition(windowAt);
    sprite->setScale(scale.x * f.sx, scale.y * f.sy);
    parent->addChild(sprite, z);
    return sprite;
}

Sprite* addHudSprite(Node* parent, const HudRow& row) {
    return addSprite(parent, row.picture, placed(row.at), row.scale, row.z);
}

}  // namespace

TableScene::~TableScene() = default;

bool TableScene::init() {
    if (!Layer::init()) return false;
    single_level::reportScreen(values.screenName);
    foundCount = 0;
    isTimerAllowed = true;
    // A pause flag left set by an earlier scene would make the first back key merely clear it
    // instead of leaving the level.
    mang_push_but = false;
    *values.popup = nullptr;  // an earlier scene's popup is not this scene's to remove
    setKeypadEnabled(true);
    // Touch stays off until the countdown begins: it comes on at 3.0 s if touchOnAtTimerStart is
    // set, otherwise at the first tick, about 1 s later.
    setTouchEnabled(false);
    single_level::hideMoreButton();
    foundFlags.fill(0);

    *values.hintLayer = HintAnimation::create();
    addChild(*values.hintLayer, values.hintLayerZ);
    buildMarksAndProbe();
    countdown.secondsLeft = single_level::Countdown::kStart;
    buildTimeLabel();
    scheduleOnce(&TableScene::timer_start, kTimerStartDelay);
    buildHudButtons();
    scheduleOnce(&TableScene::instructionSound, kInstructionDelay);

    // With no block the HUD and countdown still run, and instructionSound stays silent.
    block = chooseLevel();
    if (block) buildBlock(*block);

    single_level::addDivider(*this, kDividerZ, 7 * DesignFactors::current().sx);
    scheduleUpdate();
    scheduleCharacters();
    // This repeats every 35 s until it is unscheduled, so sadFlag is set again if something has
    // cleared it.
    schedule(&TableScene::set_ToSad, kSadAfter);
    buildScore();
    schedule(&TableScene::score_call);
    hud.buildHintBadge(*this);
    finishBuild();
    schedule(&TableScene::ScaleMyView);
    return true;
}

void TableScene::buildMarksAndProbe() {
    // Looping over the addresses of the two members lets one body create both sprites and fill
    // both pointers.
    for (Sprite** mark : {&wrongMark, &foundMark}) {
        const char* picture = mark == &wrongMark ? "General_close.png" : "General_right.png";
        *mark = addSprite(this, picture, placed(kMarksParkedAt), {1, 1}, kMarkZ);
    }
    // Invisible, but its box is the tap area of the pair test.
    touchProbe = Sprite::create(values.probePicture);
    touchProbe->setPosition(placed(kProbeAt));
    DesignFactors f = DesignFactors::current();
    touchProbe->setScale(kProbeScale * f.sx, kProbeScale * f.sy);
    touchProbe->setVisible(false);
    addChild(touchProbe, kProbeZ);
}

void TableScene::buildTimeLabel() {
    DesignFactors f = DesignFactors::current();
    hud.timeLabel = Label::create("60", kHudFont, 30);
    hud.timeLabel->setPosition(placed(values.timeLabelAt));
    hud.timeLabel->setScale(values.timeLabelScale.x * f.sx, values.timeLabelScale.y * f.sy);
    addChild(hud.timeLabel, kTimeLabelZ);
}

void TableScene::buildHudButtons() {
    hud.hintButton = addHudSprite(this, values.hintButton);
    hud.timerPlate = addHudSprite(this, values.timerPlate);
    hud.pauseButton = addHudSprite(this, values.pauseButton);
}

void TableScene::buildScore() {
    hud.scorePlate = addHudSprite(this, values.scorePlate);
    hud.scoreLabel = Label::create("40", kHudFont, 20);
    hud.scoreLabel->setPosition(placed(values.scoreLabelAt));
    // The mean factor scales both axes alike, so the digits keep their proportions when sx and sy
    // differ.
    hud.scoreLabel->setScale(0.9f * DesignFactors::current().mean);
    addChild(hud.scoreLabel, kScoreLabelZ);
}

// Copies the tables into the member arrays, then runs the steps, which read those arrays; the
// copying has to come first. Scenery is cut at kMaxScenery: a table of 40 rows gives a
// sceneryCount of 32, and its last 8 rows are not built.
void TableScene::buildBlock(const LevelBlock& level) {
    sceneryCount = static_cast<int>(std::min<size_t>(level.scenery.size(), kMaxScenery));
    for (int k = 0; k < sceneryCount; ++k) {
        sceneryImages[k] = level.scenery[k].image;
        sceneryPositions[k] = placed(level.scenery[k].left);
    }
    for (int i = 0; i < kPairs; ++i) {
        diffImages[i] = level.diffs[i].image;
        diffPositions[i] = placed(level.diffs[i].left);
    }
    for (const BuildStep& step : level.steps) runStep(step);
}

// The table's order matters. Sprites added at equal z are drawn in the order they were added, and
// later steps work on sprites that earlier ones made.
void TableScene::runStep(const BuildStep& step) {
    switch (step.what) {
        case Build::Backgrounds: addBackgrounds(); break;
        case Build::Characters: addCharacters(); break;
        case Build::Ambient: addAmbient(); break;
        case Build::LeftScenery: sceneryLoop(Side::Left, step.z); break;
        case Build::LeftDiffs: differenceLoop(Side::Left, step.z); break;
        case Build::RightScenery: sceneryLoop(Side::Right, step.z); break;
        case Build::RightDiffs: differenceLoop(Side::Right, step.z); break;
        // RightDiffs must come earlier in the table, because the right sprites are used here
        // without a null test.
        case Build::ChangedImages:
            for (int i = 0; i < kPairs; ++i)
                if (block->diffs[i].right == RightCopy::Changed)
                    rightDiffSprites[i]->setTexture(block->diffs[i].changedImage);
            break;
        // Changes run in row order, so a later one can override an earlier one on the same node.
        case Build::Changes:
            for (const Change& change : step.changes) applyChange(change);
            break;
        case Build::Hook: levelHook(step.hook); break;
    }
}

void TableScene::addBackgrounds() {
    const BackgroundPair& pair = block->background;
    leftBackground = addSprite(this, pair.image, placed(pair.left), {1, 1}, pair.leftZ);
    rightBackground = addSprite(this, pair.image, placed(pair.right), {1, 1}, pair.rightZ);
}

void TableScene::addCharacters() {
    DesignFactors f = DesignFactors::current();
    for (const CharacterRow& row : block->characters) {
        SkeletonNode* character = SkeletonNode::create(row.skeleton, row.atlas, 1.0f);
        character->setAnimation(0, row.animation, true);
        character->setTimeScale(row.timeScale);
        character->setScale(row.scale * f.sx, row.scale * f.sy);
        character->setPosition(placed(row.at));
        addChild(character, row.z);
        // characterSlot returns a reference, so this assignment fills the scene class's own
        // pointer.
        characterSlot(row.slot, row.side) = character;
    }
}

void TableScene::addAmbient() {
    DesignFactors f = DesignFactors::current();
    size_t k = 0;
    for (const AmbientRow& row : block->ambient) {
        ParticleSystem* system = ParticleSystem::create(row.file);
        system->setScale(row.scale.x * f.sx, row.scale.y * f.sy);
        system->setPosition(placed(row.at));
        addChild(system, row.z);
        if (row.hidden) system->setVisible(false);
        ambientSlot(row.slot, row.side) = system;
        // Each system is kept twice: under its named slot, and by row number for Target::Ambient
        // changes. Rows beyond the first kMaxAmbient are still shown and fill their slot, but a
        // change cannot reach them.
        if (k < ambient.size()) ambient[k++] = system;
    }
}

void TableScene::sceneryLoop(Side side, int z) {
    // The stored positions are already in window units, so the shift needs scaling as well: with
    // sx = 0.5 the right copy stands half of kRightOffset further along.
    float dx = side == Side::Right ? kRightOffset * DesignFactors::current().sx : 0;
    auto& sprites = side == Side::Left ? leftScenery : rightScenery;
    for (int k = 0; k < sceneryCount; ++k)
        sprites[k] = addSprite(this, sceneryImages[k], sceneryPositions[k] + Vec2(dx, 0), {1, 1}, z);
}

void TableScene::differenceLoop(Side side, int z) {
    bool right = side == Side::Right;
    float dx = right ? kRightOffset * DesignFactors::current().sx : 0;
    auto& sprites = right ? rightDiffSprites : leftDiffSprites;
    DesignFactors f = DesignFactors::current();
    for (int i = 0; i < kPairs; ++i) {
        // TapAreaOnly hides both copies, Missing only the right one. A Changed pair starts with
        // the same picture on both sides and gets its other picture in the ChangedImages step.
        RightCopy copy = block->diffs[i].right;
        Sprite* sprite = Sprite::create(diffImages[i]);
        sprite->setPosition(diffPositions[i] + Vec2(dx, 0));
        sprite->setScale(f.sx, f.sy);
        // A hidden sprite keeps its box, so a tap on the empty place still meets the pair.
        if (copy == RightCopy::TapAreaOnly || (right && copy == RightCopy::Missing)) sprite->setVisible(false);
        addChild(sprite, z);
        sprites[i] = sprite;
    }
}

// change.row must lie within the chosen array. A row whose sprite has not been built gives null,
// and applyChange then skips the change.
Node* TableScene::changeTarget(const Change& change) const {
    switch (change.target) {
        case Target::LeftScenery: return leftScenery[change.row];
        case Target::LeftDiff: return leftDiffSprites[change.row];
        case Target::RightScenery: return rightScenery[change.row];
        case Target::RightDiff: return rightDiffSprites[change.row];
        case Target::Ambient: return ambient[change.row];
    }
    return nullptr;
}

// Applies only what the row sets: kKeep, a null texture or an empty frame list leaves that
// property alone. If a row sets both hide and show, show wins because it runs second.
void TableScene::applyChange(const Change& change) {
    Node* node = changeTarget(change);
    if (!node) return;
    DesignFactors f = DesignFactors::current();
    if (change.hide) node->setVisible(false);
    if (change.show) node->setVisible(true);
    if (change.z != kKeep) node->setZOrder(change.z);
    if (change.opacity != kKeep) node->setOpacity(static_cast<uint8_t>(change.opacity));
    // The new scale replaces the old one: 0.5 with sx = 2 gives a horizontal scale of 1, whatever
    // it was before.
    if (change.scale != static_cast<float>(kKeep)) node->setScale(change.scale * f.sx, change.scale * f.sy);
    if (change.move) node->setPosition(placed(change.to));
    // Textures and frames apply to sprites only; for any other node the cast gives null and both
    // are skipped.
    auto* sprite = dynamic_cast<Sprite*>(node);
    if (sprite && change.texture) sprite->setTexture(change.texture);
    if (sprite && !change.frames.empty()) {
        std::vector<std::string> frames(change.frames.begin(), change.frames.end());
        sprite->runAction(RepeatForever::create(Animate::create(frames, change.frameSeconds)));
    }
}

void TableScene::instructionSound(float) {
    if (block) AudioEngine::shared().playEffect(block->instructionVoice);
}

void TableScene::timer_start(float) {
    isTimerAllowed = true;
    if (values.touchOnAtTimerStart) setTouchEnabled(true);
    schedule(&TableScene::time_fun, kTickSeconds);
}

void TableScene::time_fun(float) {
    setTouchEnabled(true);
    // A completed level never runs out of time, whatever opens the gate after it.
    if (!isTimerAllowed || foundCount >= kPairs) return;
    // At zero there is nothing left to count, so step is not called again.
    if (countdown.secondsLeft <= 0) return;
    if (!countdown.step(hud)) return;
    // step returned true, meaning the time has run out. The tick is removed before the panel
    // opens, so the failure is shown once.
    unschedule(&TableScene::time_fun);
    showPopup(Panel::Failed);
}

// Counts the nonzero flags afresh on each call instead of reading foundCount, so a flag holding
// any nonzero value counts as one find.
void TableScene::score_call(float) {
    int found = 0;
    for (int flag : foundFlags) found += flag != 0;
    hud.showScore(found);
}

void TableScene::ScaleMyView(float) { single_level::applyBannerRoom(*this); }

void TableScene::update(float) {
    if (values.logsEveryFrame) log("SOund %d ", 0);
}

void TableScene::set_ToSad(float) { sadFlag = 1; }

void TableScene::keyBackClicked() {
    // The flag has to be read before backKey, which clears it.
    if (mang_push_but && values.backKeyStopsEffects) AudioEngine::shared().stopAllEffects();
    single_level::backKey(*this, *values.popup);
    // pausePopup refers to the same popup as the shared pointer, so once backKey has removed that
    // popup it must not keep the old address.
    if (!*values.popup) pausePopup = nullptr;
}

// The id is kept because stopLevelSounds needs it to stop this one effect without touching others.
void TableScene::playLevelSound(const char* file) { levelSoundIds.push_back(AudioEngine::shared().playEffect(file)); }

void TableScene::runLevelSoundAction(const char* file, float seconds, float delay) {
    Action* sound = SoundAction::create(file, seconds);
    if (delay > 0) sound = Sequence::create({DelayTime::create(delay), static_cast<FiniteTimeAction*>(sound)});
    // The tag goes on the outermost action, the one the layer runs. With a delay that is the whole
    // sequence, so a sound still waiting to start can be cancelled too.
    sound->setTag(kLevelSoundTag);
    runAction(sound);
}

// Can be called repeatedly: the id list is emptied, and the loop ends at once when no tagged
// action is left. The loop is needed because several sound actions may share the tag.
void TableScene::stopLevelSounds() {
    for (EffectId id : levelSoundIds) AudioEngine::shared().stopEffect(id);
    levelSoundIds.clear();
    // Stopping a sound action stops its effect; one taken away with the scene would play on.
    while (getActionByTag(kLevelSoundTag)) stopActionByTag(kLevelSoundTag);
}

void TableScene::onExit() {
    // This comes before Layer::onExit so that the sound actions are stopped while the layer still
    // holds them.
    stopLevelSounds();
    Layer::onExit();
}
