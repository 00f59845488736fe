/*
 * Builds scale, jump, rotation and grid actions and starts them on the sprite or menu item passed
 * in. Effects of the same shape share a builder (wobble, bounce, squashAndSpring, indication) that
 * returns an action not yet running; the public methods choose the scales and run it. Design
 * factors are read when an effect starts, so a running action keeps the numbers it was built with.
 * Nothing here stops actions already on the target, so a caller replacing an effect has to stop
 * the old one first.
 */
#include "ui/NodeEffects.h"

#include "engine/actions/Composite.h"
#include "engine/actions/Ease.h"
#include "engine/actions/GridActions.h"
#include "engine/actions/Instant.h"
#include "engine/actions/Interval.h"
#include "engine/scene/Menu.h"
#include "engine/scene/Sprite.h"
#include "ui/DesignFactors.h"

using namespace engine;

namespace {

// The five wobble steps shared by the shaking jellies; the last one settles at (endX, endY).
Sequence* wobble(float d, const DesignFactors& f, float endX, float endY) {
    // ScaleTo goes to absolute scales, so the target's scale at the start shapes just the first
    // step. The whole takes 5 * d.
    return Sequence::create({
        ScaleTo::create(d, 1.2f * f.mean),
        ScaleTo::create(d, f.sx, 1.2f * f.sy),
        ScaleTo::create(d, 1.2f * f.sx, f.sy),
        ScaleTo::create(d, f.sx, 1.2f * f.sy),
        ScaleTo::create(d, endX, endY),
    });
}

// Waits b, then takes three steps of d: b = 0.5 and d = 0.2 end after 1.1 s. endX and endY matter
// to the last step alone.
Sequence* bounce(float d, float b, const DesignFactors& f, float endX, float endY) {
    return Sequence::create({
        DelayTime::create(b),
        ScaleTo::create(d, 1.2f * f.sx, 0.9f * f.sy),
        ScaleTo::create(d, 0.85f * f.sx, f.sy),
        ScaleTo::create(d, endX, endY),
    });
}

// Here b is the length of the squash, not a wait, so movement begins at once. The back-out ease
// carries the scale past endX and endY before it settles there.
Sequence* squashAndSpring(float d, float b, float squashX, float squashY, float endX, float endY) {
    return Sequence::create({
        ScaleTo::create(b, squashX, squashY),
        EaseBackOut::create(ScaleTo::create(d, endX, endY)),
    });
}

// The wait is inside the repeated sequence, so it precedes each swell and one round lasts b + 2 *
// d. The action has no end of its own and runs until it is stopped.
RepeatForever* indication(float d, float b, const DesignFactors& f, float swell) {
    return RepeatForever::create(Sequence::create({
        DelayTime::create(b),
        ScaleTo::create(d, swell * f.sx, swell * f.sy),
        ScaleTo::create(d, f.sx, f.sy),
    }));
}

}  // namespace

// The zero offset of JumpBy lands the sprite where it stood. That jump takes 2 * d, so the steps
// after the wait last 5 * d.
void NodeEffects::BouncingJelly(Sprite* sprite, float d, float b) {
    DesignFactors f = DesignFactors::current();
    sprite->runAction(Sequence::create({
        DelayTime::create(b),
        ScaleTo::create(d, 1.2f * f.sx, 0.9f * f.sy),
        ScaleTo::create(d, 0.85f * f.sx, f.sy),
        JumpBy::create(2 * d, {0, 0}, 25 * f.sy, 1),
        ScaleTo::create(d, f.sx, f.sy),
    }));
}

void NodeEffects::BouncingJelly_Square(Sprite* sprite, float d, float b) {
    DesignFactors f = DesignFactors::current();
    sprite->runAction(bounce(d, b, f, f.sx, f.sy));
}

void NodeEffects::BouncingJelly_Circle(Sprite* sprite, float d, float b) {
    DesignFactors f = DesignFactors::current();
    sprite->runAction(bounce(d, b, f, f.mean, f.mean));
}

void NodeEffects::SmartJelly(Sprite* sprite, float d, float b) {
    DesignFactors f = DesignFactors::current();
    sprite->runAction(squashAndSpring(d, b, f.sx, 0.4f * f.sy, f.sx, f.sy));
}

void NodeEffects::SmartJelly_Square(Sprite* sprite, float d, float b) { SmartJelly(sprite, d, b); }

// The squash is still built from sx and sy; just the spring back aims at the mean on both axes.
void NodeEffects::SmartJelly_Circle(Sprite* sprite, float d, float b) {
    DesignFactors f = DesignFactors::current();
    sprite->runAction(squashAndSpring(d, b, f.sx, 0.4f * f.sy, f.mean, f.mean));
}

void NodeEffects::SimpleJelly(Sprite* sprite, float d, float) { sprite->runAction(wobble(d, DesignFactors{}, 1, 1)); }

void NodeEffects::ShakingJelly(Sprite* sprite, float d, float) {
    DesignFactors f = DesignFactors::current();
    sprite->runAction(wobble(d, f, f.mean, f.mean));
}

void NodeEffects::ShakingJelly_Square(Sprite* sprite, float d, float) {
    DesignFactors f = DesignFactors::current();
    sprite->runAction(wobble(d, f, f.sx, f.sy));
}

void NodeEffects::ShakingJelly_Square_inner(MenuItemImage* item, float d, float b) {
    item->runAction(squashAndSpring(d, b, 1, 1.4f, 1, 1));
}

void NodeEffects::ShakingJelly_Square_menu(MenuItemImage* item, float d, float b) {
    DesignFactors f = DesignFactors::current();
    item->runAction(squashAndSpring(d, b, f.sx, 1.4f * f.sy, f.sx, f.sy));
}

void NodeEffects::ShakingJelly_Circle(Sprite* sprite, float d, float b) { ShakingJelly(sprite, d, b); }

void NodeEffects::ShakingJelly_Circle_Inner(MenuItemImage* item, float d, float) {
    DesignFactors f = DesignFactors::current();
    item->runAction(wobble(d, f, f.mean, f.mean));
}

// The actions in a Spawn share d, so hop, tilt and stretch finish together. The second hop's pose,
// tilt 5 and width 1.1 * sx, holds through the next wait b.
void NodeEffects::Jumping_Circle(Sprite* sprite, float d, float b) {
    DesignFactors f = DesignFactors::current();
    sprite->runAction(RepeatForever::create(Sequence::create({
        DelayTime::create(b),
        Spawn::create({
            JumpBy::create(d, {0, 0}, 10 * f.sy, 1),
            RotateTo::create(d, -5),
            ScaleTo::create(d, f.sx, 1.1f * f.sy),
        }),
        Spawn::create({
            JumpBy::create(d, {0, 0}, 10 * f.sy, 1),
            RotateTo::create(d, 5),
            ScaleTo::create(d, 1.1f * f.sx, f.sy),
        }),
    })));
}

void NodeEffects::Indication_Square(Sprite* sprite, float d, float b) {
    sprite->runAction(indication(d, b, DesignFactors::current(), 1.05f));
}

void NodeEffects::Indication_Square1(Sprite* sprite, float d, float b) {
    sprite->runAction(indication(d, b, DesignFactors::current(), 1.15f));
}

void NodeEffects::Indication_Circle(Sprite* sprite, float d, float b) { Indication_Square(sprite, d, b); }

// The delay changes nothing on the sprite, so it must be hidden beforehand for the effect to be
// seen.
void NodeEffects::Visible_Effect(Sprite* sprite, float, float b) {
    sprite->runAction(Sequence::create({DelayTime::create(b), Show::create()}));
}

void NodeEffects::Shaky(Sprite* sprite, float d, float) { sprite->runAction(Shaky3D::create(d, 10, 10, 2, false)); }
