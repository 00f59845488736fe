/*
 * Plays a timed intro and then waits for a tap on the title, the play button or the sound button.
 * `init` queues the whole intro as delayed actions with touch off, and `set_TouchOn` ends it by
 * starting the idle jumps and opening touch. The pictures sit in `contentLayer`, which slides down
 * during the intro, so taps are tested in that layer's coordinates. Play leads to a new
 * `Level_Selection` scene after a short delay, while a title tap shuts touch until `set_TouchOn`
 * runs again. The `music` flag, kept outside the class, selects both the sound button's picture
 * and the background volume.
 */
#include "screens/Main_Screen.h"

#include "app/BannerRoom.h"
#include "app/BuildSettings.h"
#include "app/Globals.h"
#include "app/GoogleAnalytics.h"
#include "app/LanguageID.h"
#include "app/demoClass.h"
#include "engine/actions/Composite.h"
#include "engine/actions/Ease.h"
#include "engine/actions/Instant.h"
#include "engine/actions/Interval.h"
#include "engine/core/Log.h"
#include "engine/runtime/Director.h"
#include "engine/runtime/TransitionRoundFade.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/scene/Sprite.h"
#include "engine/services/AudioEngine.h"
#include "engine/services/HostBridge.h"
#include "screens/Level_Selection.h"
#include "ui/DesignFactors.h"
#include "ui/NodeEffects.h"
#include "ui/SoundAction.h"

using namespace engine;

namespace {

// Where the intro leaves the title and the buttons, in contentLayer's coordinates:
// the idle jumps always start from here.
const Vec2 kTitleRest{512, 1248};
const Vec2 kPlayRest{572, 943};
const Vec2 kSoundRest{202, 958};

// The idle jumps: wait, then one jump in place, forever.
struct IdleJump {
    // `wait` and `time` are in seconds; `height` is how far the jump rises.
    float wait, time, height;
};
const IdleJump kTitleJump{1, 1, 15};
const IdleJump kPlayJump{3, 0.5f, 20};
const IdleJump kSoundJump{6, 0.5f, 20};

// The slide turns layer heights into screen heights: the title's rest at 1248 shows at 1248 - 750
// = 498, and the play button's 943 at 193.
constexpr float kSlideDown = -750;

// Used both when the button is built and after each toggle, so picture and flag agree. Any value
// other than 1 counts as off.
const char* soundButtonPicture() { return music == 1 ? "Main_Screen_sound-on.png" : "Main_Screen_sound-off.png"; }

Action* forever(std::initializer_list<FiniteTimeAction*> steps) {
    return RepeatForever::create(Sequence::create(steps));
}

}  // namespace

Main_Screen* Main_Screen::create() { return createWithInit<Main_Screen>(); }

Scene* Main_Screen::scene() {
    Scene* scene = Scene::create();
    if (Main_Screen* layer = create()) scene->addChild(layer);
    return scene;
}

Main_Screen::~Main_Screen() = default;

bool Main_Screen::init() {
    if (!Layer::init()) return false;
    GoogleAnalytics::sendScreen("Velloquins_Main_Screen");
    setKeypadEnabled(true);
    setTouchEnabled(false);
    demoClass::QIMPromotion_ShowMoreButton();
    demoClass::QIMPromotion_ShowHomeScreenPopup(true);

    // Has to exist before the build steps below, because `addPicture` puts every sprite into it.
    contentLayer = Layer::create();
    addChild(contentLayer, 5);
    // The title voice starts at 5 s and is cut at 8.2 s if it still plays.
    runAction(Sequence::create({DelayTime::create(5), SoundAction::create("VELLOQUINS.mp3", 3.2f)}));

    buildSky();
    settleLanguageID();
    buildTitleAndButtons();

    contentLayer->runAction(MoveTo::create(3, {0, kSlideDown}));
    // By 9.0 s the intro is over: the title has settled at 5.8 s, the sound button at 7.5 s, and
    // the voice has been cut at 8.2 s. Opening touch earlier would let `set_TouchOn` stop
    // entrances that are still running.
    scheduleOnce(&Main_Screen::set_TouchOn, 9.0f);
    schedule(&Main_Screen::ScaleMyView);
    return true;
}

// All pictures share z 0, so the order of the calls decides which is drawn in front.
Sprite* Main_Screen::addPicture(const char* file, Vec2 position) {
    DesignFactors f = DesignFactors::current();
    Sprite* sprite = Sprite::create(file);
    sprite->setPosition(position);
    sprite->setScale(f.sx, f.sy);
    contentLayer->addChild(sprite, 0);
    return sprite;
}

// The ground, the sky and the clouds that drift across it for ever.
void Main_Screen::buildSky() {
    DesignFactors f = DesignFactors::current();
    backgrounds[0] = addPicture("Main_Screen_bg.png", {512, 384});
    backgrounds[1] = addPicture("Main_Screen_bg2.png", {512, 1148});

    clouds[0] = addPicture("Main_Screen_cloud.png", {1000, 1400});
    // This cloud turns round at each end and needs no `Place`. Its first leg is 1500 units long
    // and the later ones 2000, all in 20 s.
    clouds[0]->runAction(forever({MoveTo::create(20, {-500, 1400}), MoveTo::create(20, {1500, 1400})}));

    clouds[1] = addPicture("Main_Screen_cloud.png", {1000, 1500});
    clouds[1]->setFlipY(true);
    clouds[1]->runAction(forever({MoveTo::create(15, {-500, 1500}), MoveTo::create(15, {1500, 1500})}));

    clouds[2] = addPicture("Main_Screen_cloud.png", {-500, 1500});
    // The negative y scale turns the picture upside down, as `setFlipY` does for the cloud before
    // it.
    clouds[2]->setScale(f.sx, -f.sy);
    clouds[2]->runAction(forever({MoveTo::create(13, {1500, 1500}), MoveTo::create(13, {-500, 1500})}));

    clouds[3] = addPicture("Main_Screen_cloud2.png", {212, 1152});
    clouds[3]->runAction(
        forever({MoveTo::create(15, {512, 898}), MoveTo::create(15, {1200, 1568}), Place::create({-300, 1152})}));

    clouds[4] = addPicture("Main_Screen_cloud2.png", {100, 898});
    clouds[4]->runAction(
        forever({MoveTo::create(16, {500, 1398}), MoveTo::create(16, {1200, 1168}), Place::create({-200, 898})}));

    clouds[5] = addPicture("Main_Screen_cloud2.png", {1000, 968});
    clouds[5]->runAction(
        forever({MoveTo::create(14, {500, 1198}), MoveTo::create(14, {-500, 1468}), Place::create({1500, 968})}));
}

// The title drops in at 4.5 s, the play button bounces in at 5 s, the sound button at 7 s.
void Main_Screen::buildTitleAndButtons() {
    DesignFactors f = DesignFactors::current();
    // Even after the slide, y 2218 is at 1468, far above the 768-high design area, so the title
    // stays out of sight until it drops.
    titleSprite = addPicture("English.png", {512, 2218});
    titleSprite->setScale(0.1f * f.sx, 0.1f * f.sy);
    titleSprite->runAction(Sequence::create({DelayTime::create(4.5f), MoveTo::create(0.5f, kTitleRest),
                                             EaseBounceOut::create(ScaleTo::create(0.8f, f.sx, f.sy))}));

    // Added after the title and so drawn in front of it as it drifts past.
    clouds[6] = addPicture("Main_Screen_cloud.png", {50, 1200});
    clouds[6]->runAction(forever({MoveTo::create(22, {1500, 1200}), MoveTo::create(18, {-200, 1200})}));

    playButton = addPicture("Main_Screen_play.png", {-350, 943});
    playButton->setScale(f.mean);
    playButton->runAction(
        Sequence::create({DelayTime::create(5), EaseBounceOut::create(MoveTo::create(1, kPlayRest))}));

    soundButton = addPicture(soundButtonPicture(), {-350, 958});
    soundButton->setScale(f.mean);
    soundButton->runAction(
        Sequence::create({DelayTime::create(7), EaseBounceOut::create(MoveTo::create(0.5f, kSoundRest))}));
}

// Runs at the end of the intro and again 2.7 s after each title tap. It restarts all three
// sprites, not only the one that was tapped.
void Main_Screen::set_TouchOn(float) {
    setTouchEnabled(true);
    setKeypadEnabled(true);
    struct Jumper {
        Sprite* sprite;
        Vec2 rest;
        IdleJump jump;
    };
    for (const Jumper& j : {Jumper{titleSprite, kTitleRest, kTitleJump}, Jumper{playButton, kPlayRest, kPlayJump},
                            Jumper{soundButton, kSoundRest, kSoundJump}}) {
        // Without this, a second call would leave two jump loops running on the same sprite.
        j.sprite->stopAllActions();
        // A jump stopped half-way leaves the sprite in the air; start the new one from rest.
        j.sprite->setPosition(j.rest);
        // With a zero offset each jump lands where it began, so the loop never drifts from the
        // rest point.
        j.sprite->runAction(
            forever({DelayTime::create(j.jump.wait), JumpBy::create(j.jump.time, {0, 0}, j.jump.height, 1)}));
    }
}

void Main_Screen::go_level_screen(float) {
    Director::shared().replaceScene(TransitionRoundFade::create(1.5f, Level_Selection::scene()));
}

void Main_Screen::ScaleMyView(float) {
    // Goes on only when a new report came; otherwise a new half-second scaling would start on
    // every frame.
    if (!takeBannerRoomFlag()) return;
    setAnchorPoint({0.5f, 1});
    runAction(ScaleTo::create(0.5f, 1, bannerRoomTargetScale()));
}

// `front` needs at least one touch, so callers return on an empty set first.
Vec2 Main_Screen::touchIn(const Node* node, const TouchSet& touches) {
    return node->convertTouchToNodeSpace(touches.front());
}

void Main_Screen::ccTouchesBegan(const TouchSet& touches, Event*) {
    if (touches.empty()) return;
    // Converted into `contentLayer` because the sprites' boxes are in its coordinates; the
    // screen's own would be 750 off after the slide.
    touchPoint = touchIn(contentLayer, touches);
    AudioEngine& audio = AudioEngine::shared();
    if (titleSprite->boundingBox().containsPoint(touchPoint)) {
        // Touch stays off until the scheduled `set_TouchOn`, so the shake cannot be started twice.
        // The idle jump is stopped before the shake begins.
        setTouchEnabled(false);
        titleSprite->stopAllActions();
        NodeEffects::ShakingJelly_Square(titleSprite, 0.3f, 0.2f);
        audio.playEffect("VELLOQUINS.mp3");
        audio.playEffect("Other button.mp3");
        scheduleOnce(&Main_Screen::set_TouchOn, 2.7f);
    } else if (playButton->boundingBox().containsPoint(touchPoint)) {
        // Touch and, below, the back key go off for the second before the scene change, so play
        // cannot be pressed twice.
        setTouchEnabled(false);
        audio.playEffect("play button.mp3");
        DesignFactors f = DesignFactors::current();
        ParticleSystem* sparkle = ParticleSystem::create("ToolCompleteParticle.plist");
        sparkle->setScale(f.sx, f.sy);
        sparkle->setPosition(playButton->getPosition());
        contentLayer->addChild(sparkle, 15);
        setKeypadEnabled(false);
        scheduleOnce(&Main_Screen::go_level_screen, 1.0f);
    } else if (soundButton->boundingBox().containsPoint(touchPoint)) {
        audio.playEffect("Other button.mp3");
        // Touch stays on here, so the next tap can switch back at once. Muting sets the background
        // volume to 0 and does not stop the track.
        music = music == 1 ? 0 : 1;
        audio.setBackgroundMusicVolume(music == 1 ? 1.0f : 0.0f);
        soundButton->setTexture(soundButtonPicture());
    }
}

void Main_Screen::ccTouchesMoved(const TouchSet& touches, Event*) {
    // In the screen's own coordinates, unlike the point taken when the touch began, so it must not
    // be tested against the sprites' boxes.
    if (!touches.empty()) touchPoint = touchIn(this, touches);
}

void Main_Screen::ccTouchesEnded(const TouchSet& touches, Event*) {
    if (touches.empty()) return;
    touchPoint = touchIn(this, touches);
    log("ccp(POSX*%2.0f,POSY*%2.0f)", touchPoint.x, touchPoint.y);
}

void Main_Screen::keyBackClicked() {
    log("Open Web View......");
    HostBridge::current().callStatic(hostClassPath("GameActivity"), "getInstance",
                                     hostInstanceSignature("GameActivity"));
    log("Back Key Click");
}
