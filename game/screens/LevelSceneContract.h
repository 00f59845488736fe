// What a level scene offers the in-level popup that is its child: a way to
// stop its long-running level sounds before the popup leaves for the
// level-selection screen, and its four HUD sprites, which the share button
// reshapes for the picture it saves. Every level class implements it.
#pragma once

namespace engine {
class Sprite;
}

struct LevelHudSprites {
    engine::Sprite* hintButton = nullptr;
    engine::Sprite* timerPlate = nullptr;
    engine::Sprite* pauseButton = nullptr;
    engine::Sprite* scorePlate = nullptr;
};

class LevelSceneContract {
public:
    virtual ~LevelSceneContract() = default;
    virtual void stopLevelSounds() = 0;
    virtual LevelHudSprites hudSprites() const = 0;
};
