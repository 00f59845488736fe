// Ready-made effects for sprites and menu items: each operation builds one
// action (scale, jump, rotate, show or grid-shake steps) and runs it on the
// target it is given. Scales are relative to the design factors, so the
// effects end at the full-size state of art placed by those factors. No
// instances, no state. d is the step duration in seconds; b, where an
// effect uses it, is a start delay or the duration of a first squash step.
//
//   sprite->stopAllActions();
//   NodeEffects::ShakingJelly_Square(sprite, 0.3f, 0.2f);  // a 1.5 s wobble
#pragma once

namespace engine {
class MenuItemImage;
class Sprite;
}  // namespace engine

class NodeEffects {
public:
    NodeEffects() = delete;

    // Wait b; squash, stretch, one jump in place, settle at (sx, sy).
    static void BouncingJelly(engine::Sprite* sprite, float d, float b);
    // Wait b; squash, stretch, settle at (sx, sy).
    static void BouncingJelly_Square(engine::Sprite* sprite, float d, float b);
    // As BouncingJelly_Square, settling at the mean factor.
    static void BouncingJelly_Circle(engine::Sprite* sprite, float d, float b);
    // Flatten over b, then spring back over d with a back-out ease.
    static void SmartJelly(engine::Sprite* sprite, float d, float b);
    static void SmartJelly_Square(engine::Sprite* sprite, float d, float b);
    // As SmartJelly, springing back to the mean factor.
    static void SmartJelly_Circle(engine::Sprite* sprite, float d, float b);
    // The five wobble steps at unit scale, without design factors.
    static void SimpleJelly(engine::Sprite* sprite, float d, float b);
    // The five wobble steps, ending at the mean factor.
    static void ShakingJelly(engine::Sprite* sprite, float d, float b);
    // Five scale steps of d each, ending at (sx, sy); b is ignored.
    static void ShakingJelly_Square(engine::Sprite* sprite, float d, float b);
    // Stretch over b to (1, 1.4), back over d to (1, 1) with a back-out ease.
    static void ShakingJelly_Square_inner(engine::MenuItemImage* item, float d, float b);
    // Stretch over b to (sx, 1.4 sy), back over d to (sx, sy) with a back-out ease.
    static void ShakingJelly_Square_menu(engine::MenuItemImage* item, float d, float b);
    static void ShakingJelly_Circle(engine::Sprite* sprite, float d, float b);
    static void ShakingJelly_Circle_Inner(engine::MenuItemImage* item, float d, float b);
    // Forever: wait b, hop tilted left, hop tilted right.
    static void Jumping_Circle(engine::Sprite* sprite, float d, float b);
    // Forever: wait b, swell to 1.05 x the factors, shrink back.
    static void Indication_Square(engine::Sprite* sprite, float d, float b);
    // As Indication_Square, swelling to 1.15.
    static void Indication_Square1(engine::Sprite* sprite, float d, float b);
    static void Indication_Circle(engine::Sprite* sprite, float d, float b);
    // Wait b, then show the target.
    static void Visible_Effect(engine::Sprite* sprite, float d, float b);
    // A grid shake of d seconds (10 x 10 cells, range 2, none in depth); b is ignored.
    static void Shaky(engine::Sprite* sprite, float d, float b);
};
