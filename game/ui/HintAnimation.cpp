/*
 * Shows hints by running actions on four sprites that init makes once and every hint reuses. The
 * markers share one pulse routine, the two blinking operations share another, and the slides build
 * their own sequences. Each show operation stops the sprite's earlier actions before starting its
 * own, since an endless one would otherwise keep changing the same sprite. Hiding stops them too,
 * then parks the sprite until the next show operation places it again.
 */
#include "ui/HintAnimation.h"

#include <algorithm>

#include "app/Globals.h"
#include "engine/actions/Composite.h"
#include "engine/actions/Instant.h"
#include "engine/actions/Interval.h"
#include "engine/scene/Sprite.h"
#include "ui/DesignFactors.h"

using namespace engine;

namespace {
const Vec2 kParked{10000, 100000};
const Vec2 kBuiltAt{1000000, 1000000};
}  // namespace

HintAnimation* HintAnimation::create() { return createWithInit<HintAnimation>(); }

Scene* HintAnimation::scene() {
    Scene* scene = Scene::create();
    if (HintAnimation* layer = create()) scene->addChild(layer);
    return scene;
}

// The globals are checked one by one, and one that already holds another layer is left alone.
HintAnimation::~HintAnimation() {
    // The level scenes keep their hint layer in a global; never leave it dangling.
    if (hint == this) hint = nullptr;
    if (hint13 == this) hint13 = nullptr;
    if (hint3 == this) hint3 = nullptr;
}

bool HintAnimation::init() {
    if (!Layer::init()) return false;
    setTouchEnabled(true);
    float mean = DesignFactors::current().mean;
    auto build = [this, mean](const char* picture) {
        Sprite* sprite = Sprite::create(picture);
        sprite->setScale(mean);
        sprite->setPosition(kBuiltAt);
        addChild(sprite);
        // Visibility rests on opacity as well as on the visible flag, so each show operation has
        // to include a fade in; setVisible alone would reveal nothing.
        sprite->setOpacity(0);
        return sprite;
    };
    hand = build("Indication_Hand.png");
    roundMarker = build("Round_Indication.png");
    roundMarker1 = build("Round_Indication.png");
    roundMarker2 = build("Round_Indication.png");
    return true;
}

void HintAnimation::noteTouch(const TouchSet& touches) {
    if (touches.empty()) return;
    touchPoint = convertTouchToNodeSpace(touches.front());
}

void HintAnimation::ccTouchesBegan(const TouchSet& touches, Event*) { noteTouch(touches); }
void HintAnimation::ccTouchesMoved(const TouchSet& touches, Event*) { noteTouch(touches); }
void HintAnimation::ccTouchesEnded(const TouchSet& touches, Event*) { noteTouch(touches); }

void HintAnimation::hide(Sprite* sprite) {
    // Comes first, because a fade or move still running would undo the two settings below.
    sprite->stopAllActions();
    sprite->setPosition(kParked);
    sprite->setOpacity(0);
}

void HintAnimation::HideRoundHint() { hide(roundMarker); }
void HintAnimation::HideRoundHint2() { hide(roundMarker1); }
void HintAnimation::HideRoundHint1() { hide(roundMarker2); }
void HintAnimation::HideHint() { hide(hand); }

// Two actions run side by side. The first waits out the delay and then makes the marker opaque;
// the second pulses from the start, unseen while the opacity is still 0. With a mean of 1 the
// scale swings between 0.3 and 0.8, one round taking 1.02 s.
void HintAnimation::pulse(Sprite* marker, Vec2 point, float delay) {
    float mean = DesignFactors::current().mean;
    marker->setScale(0);
    marker->stopAllActions();
    marker->setZOrder(100000);
    marker->runAction(Sequence::create({
        DelayTime::create(delay),
        FadeTo::create(0.01f, 255),
        ScaleTo::create(0, 0.8f * mean),
    }));
    marker->setRotation(static_cast<float>(markerRotation));
    marker->setVisible(true);
    marker->setPosition(point);
    marker->runAction(RepeatForever::create(Sequence::create({
        ScaleTo::create(0.5f, 0.3f * mean),
        DelayTime::create(0.01f),
        ScaleTo::create(0.5f, 0.8f * mean),
        DelayTime::create(0.01f),
    })));
}

void HintAnimation::RoundHint(Vec2 point, float delay) { pulse(roundMarker, point, delay); }
void HintAnimation::RoundHint1(Vec2 point, float delay) { pulse(roundMarker1, point, delay); }
void HintAnimation::RoundHint2(Vec2 point, float delay) { pulse(roundMarker2, point, delay); }

// One round takes 1.5 s: 0.5 fading in, 0.5 shown, 0.3 fading out and 0.2 dark. The caller must
// have stopped the older actions, as this routine does not.
void HintAnimation::blink(Vec2 point) {
    hand->setRotation(static_cast<float>(markerRotation));
    hand->setVisible(true);
    hand->setPosition(point);
    hand->runAction(RepeatForever::create(Sequence::create({
        FadeIn::create(0.5f),
        DelayTime::create(0.5f),
        FadeOut::create(0.3f),
        DelayTime::create(0.2f),
    })));
}

void HintAnimation::BlinkHint(Vec2 point) {
    hand->stopAllActions();
    blink(point);
}

void HintAnimation::BlinkHint(Vec2 point, float delay) {
    DesignFactors f = DesignFactors::current();
    // Scale 0 keeps the hand unseen during the delay, although the blink is already running. With
    // a delay of 2 s the hand appears 0.5 s into the second round, just as it is fully faded in.
    hand->setScale(0);
    hand->stopAllActions();
    hand->runAction(Sequence::create({DelayTime::create(delay), ScaleTo::create(0, f.sx, f.sy)}));
    // The blink itself, without a second stop that would cancel the growth just started.
    blink(point);
}

void HintAnimation::OneWayHintAnimation(float delay, float startX, float startY, float endX, float endY, int count,
                                        int duration) {
    // Start and end are both shifted by 50, so a slide from x 200 to 600 moves the hand's centre
    // from 250 to 650.
    const Vec2 start{startX + 50, startY};
    hand->stopAllActions();
    hand->setRotation(static_cast<float>(markerRotation));
    hand->setPosition(start);
    hand->runAction(Sequence::create({DelayTime::create(delay), Show::create()}));
    // The hand is hidden for the jump back, so only the forward move is seen. A pass lasts the
    // duration plus 0.2 s and ends with the hand shown at the start, where it stays after the last
    // pass.
    FiniteTimeAction* pass = Sequence::create({
        MoveTo::create(static_cast<float>(duration), {endX + 50, endY}),
        Hide::create(),
        MoveTo::create(0, start),
        DelayTime::create(0.2f),
        Show::create(),
    });
    // A negative count is raised to 0 first, since casting it to unsigned would give a huge number
    // of passes.
    hand->runAction(Sequence::create({
        DelayTime::create(delay),
        FadeIn::create(0),
        Repeat::create(pass, static_cast<unsigned>(std::max(count, 0))),
    }));
}

void HintAnimation::TwoWayHintAnimation(float delay, float startX, float startY, float endX, float endY, int count,
                                        int duration) {
    const Vec2 start{startX, startY};
    hand->stopAllActions();
    hand->setRotation(static_cast<float>(markerRotation));
    // Needed because a one-way slide stopped between its Hide and Show leaves the hand invisible.
    hand->setVisible(true);
    hand->setPosition(start);
    // The duration applies to each direction: with duration 2 and count 3 the hand moves for 12 s
    // after the delay. No shift of 50 is added here.
    FiniteTimeAction* pass = Sequence::create({
        MoveTo::create(static_cast<float>(duration), {endX, endY}),
        MoveTo::create(static_cast<float>(duration), start),
    });
    hand->runAction(Sequence::create({
        DelayTime::create(delay),
        FadeIn::create(0),
        Repeat::create(pass, static_cast<unsigned>(std::max(count, 0))),
    }));
}
