// What moves in the pictures of the levels 17-20 scene besides the
// characters: the scenery's looping actions (levels 18 and 19), and level
// 20's clock hands, its two train layers with their turning wheels, and the
// train and horn sounds that loop on the level layer.
#include "engine/actions/Composite.h"
#include "engine/actions/Ease.h"
#include "engine/actions/Instant.h"
#include "engine/actions/Interval.h"
#include "engine/scene/Sprite.h"
#include "levels/Phase_17_18_19_20.h"
#include "ui/DesignFactors.h"
#include "ui/SoundAction.h"

using namespace engine;
using namespace Phase_17_18_19_20_data;

namespace {

Action* forever(std::initializer_list<FiniteTimeAction*> steps) {
    return RepeatForever::create(Sequence::create(steps));
}

// The looping action of a scenery sprite, from its values now.
Action* loopAction(Loop loop, Sprite* sprite) {
    DesignFactors f = DesignFactors::current();
    auto scaled = [&](float seconds, float x, float y) { return ScaleTo::create(seconds, x * f.sx, y * f.sy); };
    Vec2 at = sprite->getPosition();
    switch (loop) {
        case Loop::Sway:
            // The position now holds the balloon's bottom centre, about which it rocks.
            sprite->setAnchorPoint({0.5f, 0});
            return forever(
                {RotateTo::create(1, 5), RotateTo::create(1, 0), RotateTo::create(1, 5), RotateTo::create(1, 0)});
        case Loop::Ripple: return forever({scaled(0.5f, 1, 0.75f), scaled(0.5f, 1, 1)});
        case Loop::Ripple80: return forever({scaled(0.5f, 1, 0.8f), scaled(0.5f, 1, 1)});
        case Loop::Bob:
            return forever({DelayTime::create(2), MoveTo::create(2, {at.x, at.y - 10 * f.sy}),
                            EaseBackOut::create(MoveTo::create(2, {at.x, at.y + 10 * f.sy}))});
        case Loop::Wobble:
            return forever({ScaleTo::create(0.5f, 1.2f * f.mean), scaled(0.5f, 1, 1.2f), scaled(0.5f, 1.2f, 1),
                            scaled(0.5f, 1, 1.2f), scaled(0.5f, 1, 1)});
        case Loop::Breathe: return forever({scaled(2, 0.85f, 0.85f), scaled(2, 1, 1)});
        case Loop::Blink: return RepeatForever::create(Blink::create(1, 1));
        case Loop::Hop: return forever({JumpBy::create(1, {0, 0}, 10, 1), DelayTime::create(1)});
    }
    return nullptr;
}

// Level 20's scenery rows: the train (carried by the train layer), its wheels, the clock.
constexpr int kInvisibleTrain = 9;
constexpr int kFirstTrainRow = 15, kLastTrainRow = 24;
constexpr int kFirstWheel = 17, kLastWheel = 22;
constexpr int kSqueezedPart = 24;
constexpr int kHourHand = 25, kMinuteHand = 26, kClockMiddle = 27;
constexpr int kClockZ = 2;
const Vec2 kTrainStart{50, 1}, kTrainEnd{-500, 1};  // layer positions, not scaled
constexpr int kLeftTrainZ = 5, kRightTrainZ = 1;

// The two sound loops of level 20, run on the level layer.
struct SoundLoop {
    const char* file;
    float wait;  // after the 1 s sound
};
const SoundLoop kTrainLoops[] = {{"train.mp3", 0.1f}, {"train horn.mp3", 5.0f}};
constexpr float kTrainSoundSeconds = 1.0f;
constexpr int kTrainLoopTag = 0x2020;

}  // namespace

void Phase_17_18_19_20::startSceneryLoops(Side side) {
    auto& sprites = side == Side::Left ? leftScenery : rightScenery;
    for (const LoopRow& row : level->sceneryLoops) sprites[row.row]->runAction(loopAction(row.loop, sprites[row.row]));
}

void Phase_17_18_19_20::buildClockAndTrain(Side side) {
    bool left = side == Side::Left;
    auto& sprites = left ? leftScenery : rightScenery;
    DesignFactors f = DesignFactors::current();

    // The scenery loop added every row to the picture; the train's rows go to the train layer.
    for (int k = kFirstTrainRow; k <= kLastTrainRow; ++k) {
        sprites[k]->retain();
        sprites[k]->removeFromParentAndCleanup(false);
    }
    if (!left)
        for (int k : {kHourHand, kMinuteHand, kClockMiddle}) sprites[k]->setZOrder(kClockZ);
    sprites[kInvisibleTrain]->setOpacity(0);
    sprites[kSqueezedPart]->setScaleX(0.8f);
    // The hands turn clockwise about their own ends: the hour hand's top-right corner, the minute hand's foot.
    sprites[kHourHand]->setAnchorPoint({1, 1});
    sprites[kHourHand]->runAction(RepeatForever::create(RotateBy::create(50, 360)));
    sprites[kMinuteHand]->setAnchorPoint({0.5f, 0});
    sprites[kMinuteHand]->runAction(RepeatForever::create(RotateBy::create(10, 360)));
    for (int k = kFirstWheel; k <= kLastWheel; ++k) sprites[k]->setScale(f.mean);

    Layer* train = Layer::create();
    addChild(train, left ? kLeftTrainZ : kRightTrainZ);
    train->setPosition(kTrainStart);
    for (int k = kFirstTrainRow; k <= kLastTrainRow; ++k) {
        train->addChild(sprites[k]);
        sprites[k]->release();
    }
    train->runAction(forever({MoveTo::create(20, kTrainEnd), Place::create(kTrainStart)}));
    train->runAction(forever({ScaleTo::create(0.7f, 1.01f, 1.015f), ScaleTo::create(0.7f, 1, 1)}));
    for (int k = kFirstWheel; k <= kLastWheel; ++k)
        sprites[k]->runAction(RepeatForever::create(RotateBy::create(1.5f, -360)));
    (left ? leftTrainLayer : rightTrainLayer) = train;
}

void Phase_17_18_19_20::startTrainSounds() {
    for (const SoundLoop& loop : kTrainLoops) {
        Action* action = forever({SoundAction::create(loop.file, kTrainSoundSeconds), DelayTime::create(loop.wait)});
        action->setTag(kTrainLoopTag);
        runAction(action);
    }
}

void Phase_17_18_19_20::endTrainSounds() {
    // Taken off without being stopped: no train or horn starts again, and the one still
    // sounding plays to the end of its file, as when the scene is freed.
    while (getActionByTag(kTrainLoopTag)) removeActionByTag(kTrainLoopTag);
}
