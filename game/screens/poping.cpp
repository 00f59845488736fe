/*
 * Builds the three panels hidden during init, then shows one by scaling it and its dimmer up
 * together. Buttons and dimmers share a single callback, which chooses the operation from the
 * item's tag. The operations meet the rest of the game through globals (the music switch, the
 * countdown gate and the current page) and through the parent node, which has to be a level scene
 * before a picture can be shared. The show operations use panels and dimmers that exist only once
 * init has succeeded.
 */
#include "screens/poping.h"

#include <array>

#include "app/Globals.h"
#include "app/GoogleAnalytics.h"
#include "app/QimMultiLanguageString.h"
#include "app/demoClass.h"
#include "engine/actions/Composite.h"
#include "engine/actions/Interval.h"
#include "engine/assets/TextureCache.h"
#include "engine/core/Log.h"
#include "engine/runtime/Director.h"
#include "engine/runtime/TransitionRoundFade.h"
#include "engine/scene/Label.h"
#include "engine/scene/Menu.h"
#include "engine/scene/Sprite.h"
#include "engine/services/AudioEngine.h"
#include "screens/LevelSceneContract.h"
#include "screens/LevelSceneTable.h"
#include "screens/Level_Selection.h"
#include "screens/SharePicture.h"
#include "ui/DesignFactors.h"

using namespace engine;

namespace {

constexpr float kDimmerScale = 10;  // times the mean factor: the dimmer covers the window
const char* const kButtonSound = "Other button.mp3";
const Color3B kTitleColor{244, 228, 117};

// Reads the global at the moment of the call, so music has to be changed before the picture is
// asked for.
const char* musicPicture() { return music == 1 ? "sound-on.png" : "sound-off.png"; }

void playButtonSound() { AudioEngine::shared().playEffect(kButtonSound); }

}  // namespace

poping* poping::create() { return createWithInit<poping>(); }

// A global is cleared only while it still points at this popup, so a newer popup stored there
// survives the end of an older one.
poping::~poping() {
    // The levels 13-20 scenes keep their latest popup in a global; never leave it dangling.
    if (Popup1 == this) Popup1 = nullptr;
    if (poping4 == this) poping4 = nullptr;
}

bool poping::init() {
    if (!Layer::init()) return false;
    GoogleAnalytics::sendScreen("Velloquins_poping");
    log("popup pause Open");
    // Pausescreen relies on this line, as it does not close the gate itself; the other two show
    // operations close it again.
    isTimerAllowed = false;
    setKeypadEnabled(false);
    setTouchEnabled(true);

    pausePanel = addPanel();
    // Dimmer, board and most buttons share z 0, so the order of adding them decides what lies on
    // top: dimmer first, then board, then buttons.
    pauseDimmer = addDimmer(pausePanel, pauseDimmerMenu);
    pauseBackground = addBoard(pausePanel);
    pauseTitle = addTitle(pausePanel, "Pause", {518, 560});
    pauseReplayButton = addButton(pausePanel, "rply.png", {730, 350}, 0, kReplayTag, pauseReplayMenu);
    resumeButton = addButton(pausePanel, "resume.png", {520, 452}, 10, kResumeTag, resumeMenu);
    pauseMenuButton = addButton(pausePanel, "menu.png", {310, 350}, 0, kMenuTag, pauseMenuMenu);
    musicButton = addButton(pausePanel, musicPicture(), {520, 236}, 0, kMusicTag, musicMenu);

    failedPanel = addPanel();
    failedDimmer = addDimmer(failedPanel, failedDimmerMenu);
    failedBackground = addBoard(failedPanel);
    failedTitle = addTitle(failedPanel, "Level Failed", {518, 550});
    failedReplayButton = addButton(failedPanel, "rply.png", {366, 371}, 0, kReplayTag, failedReplayMenu);
    failedMenuButton = addButton(failedPanel, "menu.png", {655, 371}, 0, kMenuTag, failedMenuMenu);

    completedPanel = addPanel();
    completedDimmer = addDimmer(completedPanel, completedDimmerMenu);
    completedBackground = addBoard(completedPanel);
    completedTitle = addTitle(completedPanel, "Level Completed", {518, 550});
    completedReplayButton = addButton(completedPanel, "rply.png", {313, 371}, 0, kReplayTag, completedReplayMenu);
    shareButton = addButton(completedPanel, "share.png", {513, 371}, 0, kShareTag, shareMenu);
    completedMenuButton = addButton(completedPanel, "menu.png", {713, 371}, 0, kMenuTag, completedMenuMenu);

    completedTitle->setString(QimMultiLanguageString("Level Completed"));
    pauseTitle->setString(QimMultiLanguageString("Pause"));
    failedTitle->setString(QimMultiLanguageString("Level Failed"));

    return true;
}

Layer* poping::addPanel() {
    Layer* panel = Layer::create();
    panel->setScale(0);
    addChild(panel, 1);
    return panel;
}

// The menu carries the position and the item carries the tag and the scale. The menu goes back
// through the reference so that its touches can be switched off separately later. The callback
// captures this popup, which works because the item lives in the popup's own node tree.
MenuItemImage* poping::addButton(Layer* panel, const char* picture, Vec2 place, int z, int tag, Menu*& menu) {
    DesignFactors f = DesignFactors::current();
    MenuItemImage* item = MenuItemImage::create(picture, picture, [this](Node* sender) { MenuAction(sender); });
    item->setTag(tag);
    item->setScale(f.mean);
    menu = Menu::create({item});
    menu->setPosition(place.x * f.sx, place.y * f.sy);
    panel->addChild(menu, z);
    return item;
}

// Built as a button to reuse the placing at the design centre, then set to scale 0 in place of the
// mean. A tap on it reaches MenuAction with the dimmer tag and does nothing.
MenuItemImage* poping::addDimmer(Layer* panel, Menu*& menu) {
    MenuItemImage* dimmer = addButton(panel, "black-images.png", {512, 384}, 0, kDimmerTag, menu);
    dimmer->setScale(0);
    return dimmer;
}

// The board is stretched by each axis's own factor, while buttons and titles take the mean and so
// keep their proportions.
Sprite* poping::addBoard(Layer* panel) {
    DesignFactors f = DesignFactors::current();
    Sprite* board = Sprite::create("popup.png");
    board->setPosition(512 * f.sx, 384 * f.sy);
    board->setScale(f.sx, f.sy);
    panel->addChild(board, 0);
    return board;
}

Label* poping::addTitle(Layer* panel, const char* text, Vec2 place) {
    DesignFactors f = DesignFactors::current();
    Label* title = Label::create(text, "GROBOLD", 30);
    // Replaces the size 30 the label was created with.
    title->setFontSize(50);
    title->setColor(kTitleColor);
    title->setPosition(place.x * f.sx, place.y * f.sy);
    title->setScale(f.mean);
    panel->addChild(title, 20);
    return title;
}

// The dimmer sits inside the panel, so its size on screen is the product of both scales. With a
// mean of 1 and no delay, after 0.5 s the dimmer has reached 10 and the panel 0.5, which shows as
// 5; at 1 s it shows as 10. A positive delay precedes both growths, which keeps them in step.
void poping::growPanel(Node* dimmer, Layer* panel, float delay) {
    float full = kDimmerScale * DesignFactors::current().mean;
    if (delay > 0) {
        dimmer->runAction(Sequence::create({DelayTime::create(delay), ScaleTo::create(0.5f, full)}));
        panel->runAction(Sequence::create({DelayTime::create(delay), ScaleTo::create(1.0f, 1)}));
    } else {
        dimmer->runAction(ScaleTo::create(0.5f, full));
        panel->runAction(ScaleTo::create(1.0f, 1));
    }
}

void poping::Pausescreen() { growPanel(pauseDimmer, pausePanel, 0); }

void poping::FailScreen() {
    growPanel(failedDimmer, failedPanel, 0);
    isTimerAllowed = false;
}

void poping::levelCompleted() {
    // The gate closes at once, not after the panel's delay, so the countdown gets no extra second.
    isTimerAllowed = false;
    growPanel(completedDimmer, completedPanel, 1.0f);
}

void poping::Share_Button_Enable(float) { shareButton->setEnabled(true); }

// The panels reuse the same tags for their replay and menu buttons, so no operation is told which
// panel was tapped.
void poping::MenuAction(Node* item) {
    if (!item) return;
    log("%d", item->getTag());
    switch (item->getTag()) {
        case kReplayTag: replay(); break;
        case kResumeTag: resume(); break;
        case kMenuTag: toMenu(); break;
        case kMusicTag: toggleMusic(); break;
        case kShareTag: share(); break;
        default: break;  // a dimmer, or a tag of no button
    }
}

void poping::replay() {
    // Reopened before the new level is built, so a value the level sets while it is being built is
    // the one that stays.
    isTimerAllowed = true;
    for (Menu* menu : {pauseDimmerMenu, pauseReplayMenu, resumeMenu, musicMenu}) menu->setTouchEnabled(false);
    playButtonSound();
    // When no scene comes back for the page, the running one stays in place.
    if (Scene* level = newLevelScene(Which_Page)) Director::shared().replaceScene(level);
    demoClass::QIMPromotion_HideMoreButton();
}

void poping::resume() {
    playButtonSound();
    // A growth still running would bring the panel back.
    pausePanel->stopAllActions();
    // Hiding the panel also hides the dimmer inside it, whatever the dimmer's own scale. The popup
    // itself remains a child of the level.
    pausePanel->setScale(0);
    isTimerAllowed = true;
}

void poping::toMenu() {
    // Stopped before the button sound starts, so that sound is not cut off with the level's.
    // Without a level parent this step is skipped and the screen still changes.
    if (LevelSceneContract* level = parentLevel()) level->stopLevelSounds();
    playButtonSound();
    Director::shared().replaceScene(TransitionRoundFade::create(1.5f, Level_Selection::scene()));
}

// Only the volume changes; the track is neither stopped nor started here. The flag is flipped
// before the picture is set because musicPicture reads it.
void poping::toggleMusic() {
    AudioEngine& audio = AudioEngine::shared();
    if (music == 1) {
        music = 0;
        playButtonSound();
        musicButton->setNormalImage(musicPicture());
        audio.setBackgroundMusicVolume(0);
    } else {
        music = 1;
        playButtonSound();
        musicButton->setNormalImage(musicPicture());
        audio.setBackgroundMusicVolume(1.0f);
        audio.playEffect("object tap sparkle.mp3");
    }
}

// The level as it stands, without the completed panel, saved and handed to the host.
void poping::share() {
    playButtonSound();
    TextureCache::shared().removeAllTextures();
    // Disabling and the timed re-enabling come before the early returns, so the button works again
    // after 1.5 s even when no picture could be taken.
    shareButton->setEnabled(false);
    scheduleOnce(&poping::Share_Button_Enable, 1.5f);

    LevelSceneContract* level = parentLevel();
    Node* levelNode = getParent();
    if (!level || !levelNode) return;

    DesignFactors f = DesignFactors::current();
    LevelHudSprites hud = level->hudSprites();
    const std::array<Sprite*, 4> hudSprites{hud.hintButton, hud.timerPlate, hud.pauseButton, hud.scorePlate};
    std::array<Vec2, 4> hudScales{};
    // Each scale is remembered before the squash; with all factors at 1 a sprite becomes 0.5 wide
    // and 0.4 high. A level may leave entries null, and both loops skip those.
    for (size_t i = 0; i < hudSprites.size(); ++i) {
        if (!hudSprites[i]) continue;
        hudScales[i] = {hudSprites[i]->getScaleX(), hudSprites[i]->getScaleY()};
        hudSprites[i]->setScale(0.5f * f.sx, 0.4f * f.sy * Scaling_Y);
    }
    // Set directly instead of through actions, because the picture is drawn within this same call,
    // before an action could advance.
    completedDimmer->setScale(0);
    completedPanel->setScale(0);

    bool saved = saveLevelPicture(*levelNode, kSharePicture);

    // These are the end values of growPanel. They are put back before the result is checked, so
    // success and failure leave the same screen.
    completedDimmer->setScale(kDimmerScale * f.mean);
    completedPanel->setScale(1);
    // The squash is for the picture only: the level keeps its own HUD look.
    for (size_t i = 0; i < hudSprites.size(); ++i)
        if (hudSprites[i]) hudSprites[i]->setScale(hudScales[i].x, hudScales[i].y);

    if (!saved) {
        log("Share: \"%s\" could not be written; nothing to share", kSharePicture);
        return;
    }
    demoClass::Open_Share_Sheet();
}

// The cast yields null both for a parent of another type and for no parent at all, so callers must
// check the result.
LevelSceneContract* poping::parentLevel() const {
    auto* level = dynamic_cast<LevelSceneContract*>(getParent());
    if (!level) log("poping: the parent is not a level scene");
    return level;
}

void poping::noteTouch(const TouchSet& touches) {
    // An empty set keeps the previous point, and front() must not be called on it.
    if (touches.empty()) return;
    touchPoint = convertTouchToNodeSpace(touches.front());
}

void poping::ccTouchesBegan(const TouchSet& touches, Event*) { noteTouch(touches); }

void poping::ccTouchesMoved(const TouchSet& touches, Event*) { noteTouch(touches); }

void poping::ccTouchesEnded(const TouchSet& touches, Event*) {
    noteTouch(touches);
    log("ccp(POSX*%2.0f,POSY*%2.0f)", touchPoint.x, touchPoint.y);
}
