// The in-level popup: one layer holding three panels (pause, level failed,
// level completed), all built hidden at scale 0. A level scene creates a new
// one whenever it pauses, times out or is completed, adds it as its child at
// z 500 and calls one show operation. Creating it closes the countdown gate.
// Its buttons replay the level, resume it, leave for the level-selection
// screen, switch the music, or share a picture of the finished level. It
// reaches its parent level through LevelSceneContract; it never takes the
// back key (the level's own back key removes it).
//
//   poping* popup = poping::create();
//   addChild(popup, 500);
//   popup->Pausescreen();
#pragma once

#include "engine/scene/Layer.h"

namespace engine {
class Label;
class Menu;
class MenuItemImage;
class Sprite;
}  // namespace engine
class LevelSceneContract;

class poping : public engine::Layer {
public:
    // Button tags, the one thing MenuAction tells the items apart by.
    enum Tag { kDimmerTag = 0, kReplayTag = 1, kResumeTag = 2, kMenuTag = 3, kMusicTag = 4, kShareTag = 10 };
    static constexpr const char* kSharePicture = "Image_Save.png";

    static poping* create();
    ~poping() override;
    bool init() override;

    void ccTouchesBegan(const engine::TouchSet& touches, engine::Event* event) override;
    void ccTouchesMoved(const engine::TouchSet& touches, engine::Event* event) override;
    void ccTouchesEnded(const engine::TouchSet& touches, engine::Event* event) override;
    void keyBackClicked() override {}

    // The callback of every item of the popup; dispatches on the item's tag.
    virtual void MenuAction(engine::Node* item);

    // Grow one panel in (the completed one after a 1.0 s delay).
    void Pausescreen();
    void FailScreen();
    void levelCompleted();
    // One-shot: the share button works again.
    void Share_Button_Enable(float = 0);

protected:
    // One item alone in its menu, the menu at the button's place inside `panel`.
    engine::MenuItemImage* addButton(engine::Layer* panel, const char* picture, engine::Vec2 place, int z, int tag,
                                     engine::Menu*& menu);
    // The panel's full-screen dimmer, built at scale 0.
    engine::MenuItemImage* addDimmer(engine::Layer* panel, engine::Menu*& menu);
    engine::Layer* addPanel();
    engine::Sprite* addBoard(engine::Layer* panel);
    engine::Label* addTitle(engine::Layer* panel, const char* text, engine::Vec2 place);
    void growPanel(engine::Node* dimmer, engine::Layer* panel, float delay);
    void replay();
    void resume();
    void toMenu();
    void toggleMusic();
    void share();
    // The level that created the popup, or null (logged) when the parent is no level scene.
    LevelSceneContract* parentLevel() const;
    void noteTouch(const engine::TouchSet& touches);

    engine::Sprite* failedBackground = nullptr;
    engine::Sprite* completedBackground = nullptr;
    engine::Sprite* pauseBackground = nullptr;
    engine::Vec2 touchPoint;
    engine::MenuItemImage* pauseDimmer = nullptr;
    engine::MenuItemImage* pauseReplayButton = nullptr;
    engine::MenuItemImage* resumeButton = nullptr;
    engine::MenuItemImage* pauseMenuButton = nullptr;
    engine::MenuItemImage* musicButton = nullptr;
    engine::MenuItemImage* failedReplayButton = nullptr;
    engine::MenuItemImage* failedMenuButton = nullptr;
    engine::MenuItemImage* completedReplayButton = nullptr;
    engine::MenuItemImage* shareButton = nullptr;
    engine::MenuItemImage* completedMenuButton = nullptr;
    engine::Menu* pauseDimmerMenu = nullptr;
    engine::Menu* pauseReplayMenu = nullptr;
    engine::Menu* resumeMenu = nullptr;
    engine::Menu* pauseMenuMenu = nullptr;
    engine::Menu* musicMenu = nullptr;
    engine::Menu* failedReplayMenu = nullptr;
    engine::Menu* failedMenuMenu = nullptr;
    engine::Menu* completedReplayMenu = nullptr;
    engine::Menu* shareMenu = nullptr;
    engine::Menu* completedMenuMenu = nullptr;
    engine::Layer* pausePanel = nullptr;
    engine::Layer* failedPanel = nullptr;
    engine::Layer* completedPanel = nullptr;
    engine::Label* pauseTitle = nullptr;
    engine::Label* failedTitle = nullptr;
    engine::Label* completedTitle = nullptr;
    engine::MenuItemImage* failedDimmer = nullptr;
    engine::MenuItemImage* completedDimmer = nullptr;
    engine::Menu* failedDimmerMenu = nullptr;
    engine::Menu* completedDimmerMenu = nullptr;
};
