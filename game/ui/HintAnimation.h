// The hint layer: an overlay every level scene creates while it is built. It
// holds a pointing hand and three round markers, all built invisible far off
// screen. The level scenes call only its hide operations, when a hint's
// display time ends; the show operations pulse a marker or move the hand.
// Note the crossed names: HideRoundHint2 hides the marker RoundHint1 shows,
// HideRoundHint1 the one RoundHint2 shows. It records where touches go but
// claims none, so the layers below it receive every touch.
//
//   hint = HintAnimation::create();
//   addChild(hint, 200);
//   hint->HideRoundHint(); hint->HideRoundHint2();
#pragma once

#include "engine/scene/Layer.h"

namespace engine {
class Sprite;
}

class HintAnimation : public engine::Layer {
public:
    static HintAnimation* create();
    // A new scene holding a new hint layer.
    static engine::Scene* scene();
    ~HintAnimation() override;
    bool init() override;

    void ccTouchesBegan(const engine::TouchSet& touches, engine::Event* event) override;
    void ccTouchesMoved(const engine::TouchSet& touches, engine::Event* event) override;
    void ccTouchesEnded(const engine::TouchSet& touches, engine::Event* event) override;

    // Each stops its sprite's actions, parks it at (10000, 100000) and makes it transparent.
    void HideRoundHint();   // roundMarker
    void HideRoundHint2();  // roundMarker1
    void HideRoundHint1();  // roundMarker2
    void HideHint();        // hand

    // A marker pulsing at `point`, fading in after `delay` seconds.
    void RoundHint(engine::Vec2 point, float delay);   // roundMarker
    void RoundHint1(engine::Vec2 point, float delay);  // roundMarker1
    void RoundHint2(engine::Vec2 point, float delay);  // roundMarker2
    // The hand blinking at `point`; with a delay it grows to full size first.
    void BlinkHint(engine::Vec2 point);
    void BlinkHint(engine::Vec2 point, float delay);
    // The hand sliding `count` times from start to end (in `duration` seconds),
    // reappearing at the start each time; its tip sits 50 units left of the hand's centre.
    void OneWayHintAnimation(float delay, float startX, float startY, float endX, float endY, int count, int duration);
    // The hand sliding to the end and back, `count` times.
    void TwoWayHintAnimation(float delay, float startX, float startY, float endX, float endY, int count, int duration);

protected:
    void hide(engine::Sprite* sprite);
    void pulse(engine::Sprite* marker, engine::Vec2 point, float delay);
    void blink(engine::Vec2 point);
    void noteTouch(const engine::TouchSet& touches);

    engine::Vec2 touchPoint;  // where the latest touch was seen, in layer coordinates
    engine::Sprite* hand = nullptr;
    engine::Sprite* roundMarker = nullptr;
    engine::Sprite* roundMarker1 = nullptr;
    engine::Sprite* roundMarker2 = nullptr;
    int markerRotation = 0;  // degrees every show operation gives its sprite
};
