// What a tap does in the levels 1-4 scene: the mood reset, level 3's light
// switches, the HUD buttons, the pair test against the touch probe, finds
// and wrong taps with their voices and marks, hints and completion.
#include "app/Globals.h"
#include "engine/actions/Interval.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/scene/SkeletonNode.h"
#include "engine/scene/Sprite.h"
#include "engine/services/AudioEngine.h"
#include "levels/SingleLevelShell.h"
#include "levels/SingleLevelVoices.h"
#include "levels/TouchProbe.h"
#include "levels/phase_1_2_3_4.h"
#include "ui/DesignFactors.h"
#include "ui/HintAnimation.h"

using namespace engine;
using namespace phase_1_2_3_4_data;
using namespace single_level;

namespace {

const char* const kButtonSound = "Other button.mp3";
const char* const kFindSound = "object tap sparkle.mp3";
const char* const kWrongSound = "wrong tap.mp3";
const char* const kCompleteSound = "particle 1.mp3";
const char* const kIdleAnimation = "front_look_idle";
constexpr float kHintShown = 3.0f;

}  // namespace

// The touch is stored first because each later test reads `touchPoint`. The order of the tests
// decides who gets the tap: level 3's light switches, then the HUD, then the pairs. Whoever takes
// it returns, so a tap on a button never counts as a wrong tap.
void phase_1_2_3_4::ccTouchesBegan(const TouchSet& touches, Event*) {
    storeTouch(touches);
    if (!tables) return;  // no level was built: nothing to test against
    if (levelNumber >= 1 && levelNumber <= 3 && sadFlag == 1) sadFlag = 0;
    if (levelNumber == 3) {
        // Runs on each level 3 tap, wherever it lands. Track 0 is emptied before the idle is
        // queued, so the loop has no earlier animation to wait for.
        for (SkeletonNode* boy : {leftCharacter, rightCharacter}) {
            boy->setToSetupPose();
            boy->clearTrack(0);
            boy->addAnimation(0, kIdleAnimation, true, 0);
        }
        if (toggleGlows()) return;
    }
    switch (hud.buttonAt(touchPoint)) {
        // The plate does nothing but swallows the tap, which would otherwise go on to the pair
        // test.
        case HudButton::TimerPlate: return;
        case HudButton::Pause: openPause(); return;
        case HudButton::Hint:
            AudioEngine::shared().playEffect(kButtonSound);
            partical_work_done();
            return;
        case HudButton::None: break;
    }
    int pair = table_probe::probedPair(touchProbe, touchPoint, leftDiffSprites, rightDiffSprites, foundFlags);
    if (pair >= 0) findPair(pair);
    else wrongTap();
}

// Returns true when a switch used the tap. `Glow` holds a reference to the state, so the change
// lands in the scene's own member. Visibility is not tested, which lets a tap on a hidden glow
// turn it back on.
bool phase_1_2_3_4::toggleGlows() {
    struct Glow {
        Sprite* sprite;
        int& state;
    };
    for (Glow glow : {Glow{rightScenery[11], rightGlowState}, Glow{leftScenery[11], leftGlowState}}) {
        if (!glow.sprite->boundingBox().containsPoint(touchPoint)) continue;
        AudioEngine::shared().playEffect(kButtonSound);
        // State 1 is lit: 1 becomes 2 and hides the sprite, while 2, or any other value, becomes 1
        // and shows it.
        glow.state = glow.state == 1 ? 2 : 1;
        glow.sprite->setVisible(glow.state == 1);
        return true;
    }
    return false;
}

void phase_1_2_3_4::openPause() {
    // One pause panel at a time: a second press before the first panel covers the button
    // would leave a panel behind that the back key cannot take away, with the countdown running.
    if (pausePopup && pausePopup == currentPopup && !isTimerAllowed) return;
    pauseLevel(*this, currentPopup, ButtonSound::AfterPopup);
    // Copied after the call, so it names the panel that was just opened; the guard above compares
    // the two pointers to tell a pause panel from another popup.
    pausePopup = currentPopup;
}

// Expects a pair not found yet, since each call raises `foundCount`, and completion waits for that
// count to equal `kPairs` exactly.
void phase_1_2_3_4::findPair(int pair) {
    AudioEngine::shared().playEffect(kFindSound);
    Appreciation();
    ++foundCount;
    foundFlags[pair] = 2;
    Sprite* right = rightDiffSprites[pair];
    if (tables->diffs[pair].missing()) right->setVisible(true);
    else right->setTexture(diffImages[pair]);

    // Has to come first: it creates the `sparkleParticle` that is positioned below.
    golden_particle();
    Vec2 at = diffPositions[pair];
    // The sparkle appears in the picture that was not tapped. For a pair at x 200, a tap on the
    // left object puts it at 200 + 512 = 712, and a tap on the right one leaves it at 200.
    if (leftDiffSprites[pair]->boundingBox().containsPoint(touchPoint)) at.x += kRightOffset;
    DesignFactors f = DesignFactors::current();
    sparkleParticle->setPosition({at.x * f.sx, at.y * f.sy});

    marks.flashFound(touchPoint, 0);
    if (foundCount == kPairs) completeLevel();
}

void phase_1_2_3_4::wrongTap() {
    AudioEngine::shared().playEffect(kWrongSound);
    wrong_Sound();
    marks.flashWrong(touchPoint);
}

void phase_1_2_3_4::completeLevel() {
    work_done();
    currentPopup = openPopup(*this, PopupPanel::Completed);
    pausePopup = nullptr;
}

void phase_1_2_3_4::Appreciation() { playPraiseVoice(); }

void phase_1_2_3_4::wrong_Sound() { playWrongTapVoice(); }

void phase_1_2_3_4::golden_particle() {
    sparkleParticle = ParticleSystem::create("ToolCompleteParticle.plist");
    sparkleParticle->setScale(DesignFactors::current().mean);
    addChild(sparkleParticle, 10);
}

void phase_1_2_3_4::work_done() {
    AudioEngine::shared().playEffect(kCompleteSound);
    DesignFactors f = DesignFactors::current();
    completeParticle = ParticleSystem::create("PhaseCompleteParticle.plist");
    completeParticle->setScale(f.sx, f.sy);
    completeParticle->setPosition({512 * f.sx, 384 * f.sy});
    addChild(completeParticle, 10);
}

// Hints at the first pair in table order whose flag is still 0, and does nothing once all are
// found. A pair at x 200 gets its particles at 200 and 712, unless a `FixedHint` row replaces both
// points.
void phase_1_2_3_4::partical_work_done() {
    int pair = 0;
    while (pair < kPairs && foundFlags[pair] != 0) ++pair;
    if (pair == kPairs) return;
    // The hint nodes are created before `place` moves them.
    particla_work_in_all_game();
    Vec2 right = diffPositions[pair] + Vec2(kRightOffset, 0);
    Vec2 left = diffPositions[pair];
    for (const FixedHint& fixed : tables->fixedHints)
        if (fixed.pair == pair) {
            right = fixed.right;
            left = fixed.left;
        }
    DesignFactors f = DesignFactors::current();
    hints.place({left.x * f.sx, left.y * f.sy}, {right.x * f.sx, right.y * f.sy});
    scheduleOnce(&phase_1_2_3_4::hint_offf, kHintShown);
}

void phase_1_2_3_4::particla_work_in_all_game() { hints.create(*this); }

void phase_1_2_3_4::hint_offf(float) {
    if (hints.hintParticleLeft) hints.hintParticleLeft->setScale(0);
    if (hint) {
        hint->HideRoundHint();
        hint->HideRoundHint2();
    }
}
