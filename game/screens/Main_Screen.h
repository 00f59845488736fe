// The title screen: a short intro (the view slides from the ground up to the
// sky, the title drops in and bounces, the title voice speaks, the play and
// sound buttons bounce in, clouds drift), then, 9 s after it starts, touches:
// the title wobbles and speaks, the sound button turns the music on and off,
// the play button leads to the level-selection screen. Each build settles the
// language id again and tells the host the title screen is up.
//
//   engine::Director::shared().replaceScene(Main_Screen::scene());
#pragma once

#include <array>

#include "engine/scene/Layer.h"

namespace engine {
class Sprite;
}

class Main_Screen : public engine::Layer {
public:
    static Main_Screen* create();
    // A new scene holding a new title screen.
    static engine::Scene* scene();
    ~Main_Screen() override;
    bool init() override;

    void ccTouchesBegan(const engine::TouchSet& touches, engine::Event* event) override;
    void ccTouchesMoved(const engine::TouchSet& touches, engine::Event* event) override;
    void ccTouchesEnded(const engine::TouchSet& touches, engine::Event* event) override;
    // Only calls the host's getInstance; the game stays where it is.
    void keyBackClicked() override;

    // One-shot: touch and back key on, the idle jumps (re)started from rest.
    void set_TouchOn(float = 0);
    // One-shot: to a new level-selection screen through a 1.5 s round fade.
    void go_level_screen(float = 0);
    // Every frame: a pending banner-room report shrinks the screen toward its top over 0.5 s.
    void ScaleMyView(float = 0);

protected:
    void buildSky();
    void buildTitleAndButtons();
    engine::Sprite* addPicture(const char* file, engine::Vec2 position);
    // The touch's view location in `node`'s coordinates.
    static engine::Vec2 touchIn(const engine::Node* node, const engine::TouchSet& touches);

    engine::Layer* contentLayer = nullptr;  // carries every picture; slides from the ground to the sky
    engine::Sprite* titleSprite = nullptr;
    engine::Sprite* playButton = nullptr;
    engine::Sprite* soundButton = nullptr;
    std::array<engine::Sprite*, 2> backgrounds{};
    std::array<engine::Sprite*, 7> clouds{};
    engine::Vec2 touchPoint;
};
