/*
 * Reshapes the progress of an inner action: each ease runs for the inner action's duration and
 * passes a curved value to its update. The inner action is started and stopped with the ease but
 * moved only through update, so composites inside one turn progress back into ticks. The curves
 * are plain functions, paired so that a reversed ease can use the opposite one.
 */
#include "engine/actions/Ease.h"

#include <cmath>

namespace engine {

namespace ease {
namespace {
constexpr float kPi = 3.14159265358979f;
constexpr float kOvershoot = 1.70158f;
}  // namespace

// Passes the end and comes back: t = 0.5 gives about 1.088. backIn mirrors it and dips to about
// -0.088 there, so inner actions must accept values outside 0 to 1.
float backOut(float t) {
    t -= 1;
    return t * t * ((kOvershoot + 1) * t + kOvershoot) + 1;
}
float backIn(float t) { return t * t * ((kOvershoot + 1) * t - kOvershoot); }
// Four parabolas that meet at 1, with low points of 0.75, 0.9375 and 0.984375 after the first.
// 7.5625 is 2.75 squared, which makes the first reach 1 at t = 1 / 2.75.
float bounceOut(float t) {
    if (t < 1 / 2.75f) return 7.5625f * t * t;
    if (t < 2 / 2.75f) {
        t -= 1.5f / 2.75f;
        return 7.5625f * t * t + 0.75f;
    }
    if (t < 2.5f / 2.75f) {
        t -= 2.25f / 2.75f;
        return 7.5625f * t * t + 0.9375f;
    }
    t -= 2.625f / 2.75f;
    return 7.5625f * t * t + 0.984375f;
}
float bounceIn(float t) { return 1 - bounceOut(1 - t); }
float sineIn(float t) { return 1 - std::cos(t * kPi / 2); }
float sineOut(float t) { return std::sin(t * kPi / 2); }
float sineInOut(float t) { return -0.5f * (std::cos(kPi * t) - 1); }
// Zero is a special case because the formula gives slightly less than 0 there. At t = 1 it gives
// 0.999, and ActionEase::update passes 1 instead.
float exponentialIn(float t) { return t == 0 ? 0 : std::pow(2.0f, 10 * (t - 1)) - 0.001f; }
float exponentialOut(float t) { return t == 1 ? 1 : 1 - std::pow(2.0f, -10 * t); }
float elasticOut(float t, float period) {
    if (t == 0 || t == 1) return t;
    // A quarter period of shift makes the sine -1 at t = 0, so the curve leaves from 0 without a
    // jump.
    float s = period / 4;
    return std::pow(2.0f, -10 * t) * std::sin((t - s) * kPi * 2 / period) + 1;
}
}  // namespace ease

// The inner action must not be null, as its duration is read at once. Without an inverse the curve
// serves both directions, which suits a symmetric one such as sineInOut.
ActionEase* ActionEase::create(FiniteTimeAction* inner, Curve curve, Curve inverse) {
    auto* a = new ActionEase();
    a->duration_ = inner->durationTicks();
    a->inner_ = inner;
    inner->retain();
    a->curve_ = curve;
    a->inverse_ = inverse ? inverse : curve;
    a->autorelease();
    return a;
}

ActionEase::~ActionEase() {
    if (inner_) inner_->release();
}

void ActionEase::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    inner_->startWithTarget(target);
}

// The end is passed as exactly 1, so the inner action lands on its final value whatever the curve
// returns.
void ActionEase::update(float t) { inner_->update(t >= 1.0f ? 1.0f : curve_(t)); }

void ActionEase::stop() {
    inner_->stop();
    ActionInterval::stop();
}

ActionEase* ActionEase::clone() const { return create(inner_->clone(), curve_, inverse_); }
// Swapping the curves along with the inner action means that reversing twice restores the first
// pairing.
ActionEase* ActionEase::reverse() const { return create(inner_->reverse(), inverse_, curve_); }

ActionEase* EaseBackOut::create(FiniteTimeAction* a) { return ActionEase::create(a, ease::backOut, ease::backIn); }
ActionEase* EaseBackIn::create(FiniteTimeAction* a) { return ActionEase::create(a, ease::backIn, ease::backOut); }
ActionEase* EaseBounceOut::create(FiniteTimeAction* a) {
    return ActionEase::create(a, ease::bounceOut, ease::bounceIn);
}
ActionEase* EaseBounceIn::create(FiniteTimeAction* a) { return ActionEase::create(a, ease::bounceIn, ease::bounceOut); }
ActionEase* EaseSineIn::create(FiniteTimeAction* a) { return ActionEase::create(a, ease::sineIn, ease::sineOut); }
ActionEase* EaseSineOut::create(FiniteTimeAction* a) { return ActionEase::create(a, ease::sineOut, ease::sineIn); }
ActionEase* EaseSineInOut::create(FiniteTimeAction* a) { return ActionEase::create(a, ease::sineInOut); }
ActionEase* EaseExponentialIn::create(FiniteTimeAction* a) {
    return ActionEase::create(a, ease::exponentialIn, ease::exponentialOut);
}
ActionEase* EaseExponentialOut::create(FiniteTimeAction* a) {
    return ActionEase::create(a, ease::exponentialOut, ease::exponentialIn);
}
ActionEase* EaseElasticOut::create(FiniteTimeAction* a) {
    return ActionEase::create(a, [](float t) { return ease::elasticOut(t); });
}

EaseRate* EaseRate::create(FiniteTimeAction* inner, float rate, Kind kind) {
    auto* a = new EaseRate();
    a->duration_ = inner->durationTicks();
    a->inner_ = inner;
    inner->retain();
    a->rate_ = rate;
    a->kind_ = kind;
    a->autorelease();
    return a;
}

void EaseRate::update(float t) {
    float v = t;
    switch (kind_) {
        case Kind::In: v = std::pow(t, rate_); break;
        case Kind::Out: v = std::pow(t, 1 / rate_); break;
        case Kind::InOut:
            t *= 2;
            // With rate 2, t = 0.25 gives 0.125 and t = 0.75 gives 0.875: the second half mirrors
            // the first.
            v = t < 1 ? 0.5f * std::pow(t, rate_) : 1.0f - 0.5f * std::pow(2 - t, rate_);
            break;
    }
    // InOut has doubled t, so t >= 1 there means only half way; its formula reaches 1 at the end
    // by itself.
    inner_->update(t >= 1.0f && kind_ != Kind::InOut ? 1.0f : v);
}

EaseRate* EaseRate::clone() const { return create(inner_->clone(), rate_, kind_); }
EaseRate* EaseRate::reverse() const {
    // Powers of rate and 1 / rate undo each other, so In and Out swap with the rate unchanged.
    Kind k = kind_ == Kind::In ? Kind::Out : kind_ == Kind::Out ? Kind::In : Kind::InOut;
    return create(inner_->reverse(), rate_, k);
}

}  // namespace engine
