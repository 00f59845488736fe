/*
 * Builds a two-picture scene from a value row and a data table, then turns each touch into a find
 * or a wrong tap. init makes the pictures before the pairs, because setUpPairs looks up sprites
 * that place has built. A find is recorded in pairs when the finger goes down and read again when
 * it lifts, which is where the level can complete. The level class is called back through placed
 * during the build, and through resetMoods and scheduleSadTimers around each touch.
 */
#include "levels/Levels912Form.h"

#include "app/Globals.h"
#include "engine/actions/Composite.h"
#include "engine/actions/Instant.h"
#include "engine/actions/Interval.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/scene/SkeletonNode.h"
#include "engine/scene/Sprite.h"
#include "engine/services/AudioEngine.h"
#include "levels/SingleLevelShell.h"
#include "screens/poping.h"
#include "ui/DesignFactors.h"
#include "ui/HintAnimation.h"

using namespace engine;

namespace single_level {
namespace {

// The hint layer's 100 puts it above the divider and the HUD orders below, which end at 30.
constexpr int kDividerZ = 10, kHintLayerZ = 100;
constexpr float kTouchAfterVoice = 3.0f;
// The marks wait two units right of the levels 5-8 ones.
constexpr MarkStyle kMarks{{903, 197}, 100, false, true};
const Vec2 kBurstAt{256, 384};  // the centre of the left picture
// The HUD's z orders: hint button, timer plate and pause button, score plate, time label, score label.
constexpr int kButtonZ = 15, kScorePlateZ = 25, kTimeLabelZ = 20, kScoreLabelZ = 30;
const char* const kTimeFont = "Arial Rounded MT Bold";

// The single-level column with this form's z orders and the class's time label place.
HudLayout hudLayoutOf(const Levels912Values& values) {
    // Works on a copy, so the shared constant stays as it is and fields not assigned here keep its
    // values.
    HudLayout layout = kSingleLevelHudLayout;
    layout.hintButton.z = layout.timerPlate.z = layout.pauseButton.z = kButtonZ;
    layout.scorePlate.z = kScorePlateZ;
    layout.timeLabel.at = values.timeLabelAt;
    layout.timeLabel.z = kTimeLabelZ;
    layout.scoreLabel.z = kScoreLabelZ;
    return layout;
}

// Each axis has its own factor: with sx 2 and sy 1.5, {256, 384} becomes {512, 576}.
Vec2 designPoint(Vec2 p) {
    DesignFactors f = DesignFactors::current();
    return {p.x * f.sx, p.y * f.sy};
}

Side otherSide(Side side) { return side == Side::Left ? Side::Right : Side::Left; }

// The row that makes one copy of an object.
Placement copyRow(const SceneObject& object, Side side) {
    if (side == Side::Left) return object.left;
    // The right row starts as the whole left row, so anything not overwritten below, such as a
    // character's first animation, is the same in both pictures. A null rightFile keeps the left
    // picture's file.
    Placement row = object.left;
    row.side = Side::Right;
    row.at = object.rightAt;
    row.z = object.rightZ;
    row.start = object.rightStart;
    if (object.rightFile) row.file = object.rightFile;
    return row;
}

}  // namespace

// Only references to values and data are kept, so both must outlive the scene. The base is
// constructed before those members are bound, which is why its arguments read the parameters.
Levels912Form::Levels912Form(const Levels912Values& values, const Levels912Data& data)
    : PairScene(data.objectCount, hudLayoutOf(values), kMarks, SoundStops::WithScene), values_(values), data_(data) {}

Levels912Form::~Levels912Form() = default;

bool Levels912Form::init() {
    if (!openLevel(values_.screenName)) return false;
    scheduleOnce(&Levels912Form::instructionSound, 0.7f);

    addDivider(*this, kDividerZ, 7 * DesignFactors::current().sx);
    buildPictures();
    setUpPairs();
    marks.build(*this);
    buildHud();
    return true;
}

void Levels912Form::buildPictures() {
    // A given order replaces the default one entirely: a copy it doesn't list is not built.
    if (!data_.creationOrder.empty()) {
        for (const Copy& copy : data_.creationOrder) place(copy);
        return;
    }
    // The side is the outer loop, so the left picture is finished before the right one starts; 19
    // objects make 38 copies.
    for (Side side : {Side::Left, Side::Right})
        for (const SceneObject& object : data_.objects) place({object.left.object, side});
}

// Finds the row by object number, not by index, so the scene table may be in any order. The first
// match is used, and a number without a row builds nothing.
void Levels912Form::place(const Copy& copy) {
    for (const SceneObject& object : data_.objects) {
        if (object.left.object != copy.object) continue;
        const Placement row = copyRow(object, copy.side);
        objects.build(*this, std::span(&row, 1));
        if (SkeletonNode* character = objects.skeleton(copy.object, copy.side)) {
            character->setTimeScale(1.0f);
            character->setAnchorPoint({0.5f, 0});
        }
        // Called last, so an override finds the copy in place and its own settings win over those
        // above.
        placed(copy.object, copy.side);
        return;
    }
}

// Stores either side but returns true for the left alone. In the default order the right copy is
// not stored yet at that moment, so callbacks scheduled on true must not use it before the build
// is over.
bool Levels912Form::keepCopy(CharacterPair& pair, int object, Side side) const {
    (side == Side::Left ? pair.left : pair.right) = objects.skeleton(object, side);
    return side == Side::Left;
}

void Levels912Form::setUpPairs() {
    for (int k = 1; k <= DifferencePairs::kCount; ++k) {
        // Pairs are numbered from 1 and rows from 0, so pair 1 reads row 0.
        const LevelPair& row = data_.pairs[static_cast<size_t>(k - 1)];
        DifferencePair& pair = pairs.pair(k);
        pair.leftTap = objects.sprite(row.tap, Side::Left);
        pair.rightTap = objects.sprite(row.tap, Side::Right);
        // The reveal is taken from the right picture whichever side is tapped, since a find
        // changes only that picture.
        pair.reveal = objects.sprite(row.reveal, Side::Right);
        pair.revealPicture = row.revealPicture;
        pair.leftArea = row.leftArea;
        pair.rightArea = row.rightArea;
        pair.markLeft = row.markLeft;
        pair.markRight = row.markRight;
        pair.hintLeft = row.hintLeft;
        pair.hintRight = row.hintRight;
    }
}

void Levels912Form::buildHud() {
    hud.buildHintButton(*this);
    hud.buildTimerPlate(*this);
    if (values_.pauseBeforeTimeLabel) hud.buildPauseButton(*this);
    hud.buildTimeLabel(*this, kTimeFont);
    countdown.secondsLeft = Countdown::kStart;
    countdown.redAt = values_.redAt;
    scheduleOnce(&Levels912Form::timer_call, values_.countdownStart);
    if (!values_.pauseBeforeTimeLabel) hud.buildPauseButton(*this);

    hintLayer = HintAnimation::create();
    addChild(hintLayer, kHintLayerZ);

    hud.buildScore(*this, "40");
    schedule(&Levels912Form::score_call);
    hud.buildHintBadge(*this);
    schedule(&Levels912Form::ScaleMyView);
}

void Levels912Form::instructionSound(float) {
    AudioEngine::shared().playEffect(values_.instructionVoice);
    // Touch comes on 0.7 + 3.0 = 3.7 s after the build. The countdown has its own start, so with
    // 2.2 s it is already scheduled by then.
    scheduleOnce(&Levels912Form::touchOn, kTouchAfterVoice);
}

void Levels912Form::timer_call(float) {
    isTimerAllowed = true;
    schedule(&Levels912Form::timerFun, 1.0f);
}

void Levels912Form::ccTouchesBegan(const TouchSet& touches, Event*) {
    if (touches.empty()) return;
    touchPoint = convertTouchToNodeSpace(touches.front());
    // Comes before the HUD test, so pressing a button also resets the moods and hides the wrong
    // mark.
    resetMoods();
    marks.hideWrong();
    // A touch the HUD takes ends here and is not counted as a wrong tap.
    if (takeHudTouch([this] { partical_work_done(); })) return;
    if (std::optional<PairHit> hit = pairs.hitAt(touchPoint)) findPair(*hit);
    else wrongTap();
}

void Levels912Form::touchEnded() {
    scheduleSadTimers();
    if (pairs.allFound()) completeLevel();
}

Vec2 Levels912Form::markPoint(int k, Side side) const {
    const DifferencePair& pair = pairs.pair(k);
    const std::optional<Vec2>& fixed = side == Side::Left ? pair.markLeft : pair.markRight;
    // A fixed point is in design units and needs scaling; a sprite's position is used as it
    // stands. Without a fixed point the pair must have a tap sprite on that side.
    return fixed ? designPoint(*fixed) : pair.tapSprite(side)->getPosition();
}

void Levels912Form::findPair(PairHit hit) {
    DesignFactors f = DesignFactors::current();
    pairs.setFound(hit.k);
    Appreciation();
    AudioEngine::shared().playEffect("object tap sparkle.mp3");

    ParticleSystem* sparkle = ParticleSystem::create("ToolCompleteParticle.plist");
    sparkle->setScale(f.sx, f.sy);
    // The sparkle goes to the picture that was not tapped, the found mark to the tapped one. A tap
    // on Phase10's left racket at {259, 395} sparkles at {771, 395}, in design units.
    sparkle->setPosition(markPoint(hit.k, otherSide(hit.side)));
    addChild(sparkle, kTopZ);

    marks.flashFound(markPoint(hit.k, hit.side),
                     hit.side == Side::Left ? values_.foundMarkLeft : values_.foundMarkRight);

    const DifferencePair& pair = pairs.pair(hit.k);
    // A changed object shows its own picture until found, then takes the left one's; this comes
    // first so that the action below shows the new texture.
    if (pair.revealPicture) pair.reveal->setTexture(pair.revealPicture);
    // Pair numbers start at 1, so the default 0 matches no pair.
    if (hit.k == values_.visibleOnlyPair) {
        pair.reveal->setVisible(true);
        return;
    }
    // The steps take no time: the sprite is shrunk, shown, then set to the scale (sx, sy),
    // whatever scale it had before.
    pair.reveal->runAction(Sequence::create({ScaleTo::create(0, 0), Show::create(), ScaleTo::create(0, f.sx, f.sy)}));
}

void Levels912Form::wrongTap() {
    // Clears the found mark first so the two marks are not on screen together. touchPoint is
    // already in this node's space and needs no scaling.
    marks.hideFound();
    wrong_Sound();
    AudioEngine::shared().playEffect("wrong tap.mp3");
    marks.flashWrong(touchPoint);
}

void Levels912Form::completeLevel() {
    DesignFactors f = DesignFactors::current();
    currentPopup = openPopup(*this, PopupPanel::Completed);
    AudioEngine::shared().playEffect("aha you found out all objects.mp3");
    // With the pairs all found, another touch end would complete the level again; turning touch
    // off keeps new touches from getting that far.
    setTouchEnabled(false);
    AudioEngine::shared().playEffect("particle.mp3");
    ParticleSystem* burst = ParticleSystem::create("PhaseCompleteParticle.plist");
    burst->setScale(f.sx, f.sy);
    burst->setPosition(designPoint(kBurstAt));
    addChild(burst, values_.completionBurstZ);
}

}  // namespace single_level
