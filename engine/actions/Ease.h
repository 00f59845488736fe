// Eases: wrap an interval action and reshape its progress t. The curves sit
// in one table-like block below; back-out overshoots a little and settles,
// bounce-out lands with bounces.
#pragma once

#include "engine/timing/Action.h"

namespace engine {

namespace ease {
float backOut(float t);
float backIn(float t);
float bounceOut(float t);
float bounceIn(float t);
float sineIn(float t);
float sineOut(float t);
float sineInOut(float t);
float exponentialIn(float t);
float exponentialOut(float t);
float elasticOut(float t, float period = 0.3f);
}  // namespace ease

// An interval action whose progress runs through a curve.
class ActionEase : public ActionInterval {
public:
    using Curve = float (*)(float);
    static ActionEase* create(FiniteTimeAction* inner, Curve curve, Curve inverse = nullptr);
    ~ActionEase() override;
    void startWithTarget(Node* target) override;
    void update(float t) override;
    void stop() override;
    ActionEase* clone() const override;
    ActionEase* reverse() const override;
    FiniteTimeAction* getInnerAction() const { return inner_; }

protected:
    FiniteTimeAction* inner_ = nullptr;
    Curve curve_ = nullptr;
    Curve inverse_ = nullptr;  // the curve the reversed action uses
};

// The named eases the game builds, as plain factories.
struct EaseBackOut {
    static ActionEase* create(FiniteTimeAction* a);
};
struct EaseBackIn {
    static ActionEase* create(FiniteTimeAction* a);
};
struct EaseBounceOut {
    static ActionEase* create(FiniteTimeAction* a);
};
struct EaseBounceIn {
    static ActionEase* create(FiniteTimeAction* a);
};
struct EaseSineIn {
    static ActionEase* create(FiniteTimeAction* a);
};
struct EaseSineOut {
    static ActionEase* create(FiniteTimeAction* a);
};
struct EaseSineInOut {
    static ActionEase* create(FiniteTimeAction* a);
};
struct EaseExponentialIn {
    static ActionEase* create(FiniteTimeAction* a);
};
struct EaseExponentialOut {
    static ActionEase* create(FiniteTimeAction* a);
};
struct EaseElasticOut {
    static ActionEase* create(FiniteTimeAction* a);
};

// t^rate, and its mirror images.
class EaseRate : public ActionEase {
public:
    enum class Kind { In, Out, InOut };
    static EaseRate* create(FiniteTimeAction* inner, float rate, Kind kind);
    void update(float t) override;
    EaseRate* clone() const override;
    EaseRate* reverse() const override;

private:
    float rate_ = 2;
    Kind kind_ = Kind::In;
};
struct EaseIn {
    static EaseRate* create(FiniteTimeAction* a, float rate) { return EaseRate::create(a, rate, EaseRate::Kind::In); }
};
struct EaseOut {
    static EaseRate* create(FiniteTimeAction* a, float rate) { return EaseRate::create(a, rate, EaseRate::Kind::Out); }
};
struct EaseInOut {
    static EaseRate* create(FiniteTimeAction* a, float rate) {
        return EaseRate::create(a, rate, EaseRate::Kind::InOut);
    }
};

}  // namespace engine
