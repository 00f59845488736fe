/*
 * Animates node properties by interpolating from a captured start. The factories store only the
 * request; startWithTarget reads the node's current state and works out the difference, and update
 * writes the value for progress t. It must therefore run before update, and an action started
 * again begins from wherever the node then is. An ease may pass a t outside 0..1, and most values
 * then simply overshoot.
 */
#include "engine/actions/Interval.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/Node.h"
#include "engine/scene/Sprite.h"

namespace engine {
namespace {
// Sets the length and autoreleases; each factory fills in its own fields afterwards.
template <class T>
T* make(float duration) {
    auto* a = new T();
    a->initWithDuration(duration);
    a->autorelease();
    return a;
}
}  // namespace

MoveBy* MoveBy::create(float duration, Vec2 delta) {
    auto* a = make<MoveBy>(duration);
    a->delta_ = delta;
    return a;
}
void MoveBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    start_ = target->getPosition();
    final_ = start_ + delta_;
}
void MoveBy::update(float t) {
    // Exactly on the target at the end, whatever rounding the delta carries.
    if (t == 1.0f) target_->setPosition(final_);
    else target_->setPosition(start_.x + delta_.x * t, start_.y + delta_.y * t);
}

MoveTo* MoveTo::create(float duration, Vec2 position) {
    auto* a = make<MoveTo>(duration);
    a->end_ = position;
    return a;
}
// The base call captures start_, but computes final_ from an old delta_, so both are replaced
// after it. From x = 10 to x = 50 the delta is 40.
void MoveTo::startWithTarget(Node* target) {
    MoveBy::startWithTarget(target);
    delta_ = end_ - start_;
    final_ = end_;
}

ScaleTo* ScaleTo::create(float duration, float sx, float sy) {
    auto* a = make<ScaleTo>(duration);
    a->endX_ = sx;
    a->endY_ = sy;
    return a;
}
void ScaleTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    startX_ = target->getScaleX();
    startY_ = target->getScaleY();
    deltaX_ = endX_ - startX_;
    deltaY_ = endY_ - startY_;
    finalX_ = endX_;
    finalY_ = endY_;
}
void ScaleTo::update(float t) {
    // Writes the stored final scale, as start plus delta may be off by rounding.
    if (t == 1.0f) target_->setScale(finalX_, finalY_);
    else target_->setScale(startX_ + deltaX_ * t, startY_ + deltaY_ * t);
}

ScaleBy* ScaleBy::create(float duration, float sx, float sy) {
    auto* a = make<ScaleBy>(duration);
    a->endX_ = sx;
    a->endY_ = sy;
    return a;
}
// Here endX_ and endY_ are factors: a start of 2 with factor 1.5 gives a delta of 1 and a final
// scale of 3. The inherited update does the rest.
void ScaleBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    startX_ = target->getScaleX();
    startY_ = target->getScaleY();
    deltaX_ = startX_ * endX_ - startX_;
    deltaY_ = startY_ * endY_ - startY_;
    finalX_ = startX_ * endX_;
    finalY_ = startY_ * endY_;
}

RotateTo* RotateTo::create(float duration, float degrees) {
    auto* a = make<RotateTo>(duration);
    a->end_ = degrees;
    return a;
}
void RotateTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    // fmod keeps the sign and leaves a value between -360 and 360, so one correction brings it
    // into -180..180: 350 becomes -10.
    start_ = std::fmod(target->getRotation(), 360.0f);
    if (start_ > 180) start_ -= 360;
    if (start_ < -180) start_ += 360;
    delta_ = end_ - start_;
    // Wrapping the difference picks the shorter way: from 0 to 270 it turns by -90, and update
    // then writes 270 at the end. A difference of exactly 180 keeps its sign.
    delta_ = std::fmod(delta_, 360.0f);
    if (delta_ > 180) delta_ -= 360;
    if (delta_ < -180) delta_ += 360;
}
void RotateTo::update(float t) {
    // Ends on the angle asked for (the short way round may have passed through its equivalent).
    if (t == 1.0f) target_->setRotation(end_);
    else target_->setRotation(start_ + delta_ * t);
}

RotateBy* RotateBy::create(float duration, float degrees) {
    auto* a = make<RotateBy>(duration);
    a->delta_ = degrees;
    return a;
}
void RotateBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    // Not wrapped, so a delta of 720 makes two full turns.
    start_ = target->getRotation();
}
void RotateBy::update(float t) { target_->setRotation(start_ + delta_ * t); }

JumpBy* JumpBy::create(float duration, Vec2 delta, float height, int jumps) {
    auto* a = make<JumpBy>(duration);
    a->delta_ = delta;
    a->height_ = height;
    a->jumps_ = jumps;
    return a;
}
void JumpBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    start_ = target->getPosition();
    final_ = start_ + delta_;
}
void JumpBy::update(float t) {
    if (t == 1.0f) {
        target_->setPosition(final_);
        return;
    }
    // frac is the progress within the current hop, and 4 * frac * (1 - frac) is a parabola from 0
    // up to 1 and back. With 2 jumps, t = 0.25 gives frac 0.5 and the full height; t = 0.5 is back
    // on the ground.
    float frac = std::fmod(t * static_cast<float>(jumps_), 1.0f);
    float y = height_ * 4 * frac * (1 - frac);
    target_->setPosition(start_.x + delta_.x * t, start_.y + delta_.y * t + y);
}

JumpTo* JumpTo::create(float duration, Vec2 position, float height, int jumps) {
    auto* a = make<JumpTo>(duration);
    a->end_ = position;
    a->height_ = height;
    a->jumps_ = jumps;
    return a;
}
// As in MoveTo, the base call must come first, because it captures start_ and sets a final_ that
// is replaced here.
void JumpTo::startWithTarget(Node* target) {
    JumpBy::startWithTarget(target);
    delta_ = end_ - start_;
    final_ = end_;
}

FadeTo* FadeTo::create(float duration, uint8_t opacity) {
    auto* a = make<FadeTo>(duration);
    a->end_ = opacity;
    return a;
}
void FadeTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    start_ = target->getOpacity();
}
void FadeTo::update(float t) {
    float v = static_cast<float>(start_) + (static_cast<float>(end_) - static_cast<float>(start_)) * t;
    // The clamp matters when an ease overshoots: a value above 255 or below 0 cannot be converted
    // to uint8_t. Fractions are cut off, so half way from 0 to 255 gives 127.
    target_->setOpacity(static_cast<uint8_t>(std::clamp(v, 0.0f, 255.0f)));
}

// Fades from the node's current opacity, so a node that should appear from nothing has to be
// transparent beforehand.
FadeIn* FadeIn::create(float duration) {
    auto* a = make<FadeIn>(duration);
    a->end_ = 255;
    return a;
}
FadeTo* FadeIn::reverse() const { return FadeOut::create(getDuration()); }

FadeOut* FadeOut::create(float duration) {
    auto* a = make<FadeOut>(duration);
    a->end_ = 0;
    return a;
}

Blink* Blink::create(float duration, int times) {
    auto* a = make<Blink>(duration);
    // At least one blink, as update divides by times_.
    a->times_ = std::max(1, times);
    return a;
}
void Blink::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    originalVisible_ = target->isVisible();
}
void Blink::update(float t) {
    if (t >= 1.0f) {
        target_->setVisible(originalVisible_);
        return;
    }
    // Each slice starts hidden and ends visible. With 2 blinks a slice is 0.5, so the node is
    // hidden up to t = 0.25 and visible from there until 0.5.
    float slice = 1.0f / static_cast<float>(times_);
    target_->setVisible(std::fmod(t, slice) > slice / 2);
}
void Blink::stop() {
    // Covers a blink cut short in its hidden half; it has to read target_ before the base stop.
    if (target_) target_->setVisible(originalVisible_);
    ActionInterval::stop();
}

Animate* Animate::create(const std::vector<std::string>& pictures, float delayPerFrame, bool restoreOriginal) {
    // The length follows from the list: 3 pictures at 0.1 seconds last 0.3, and an empty list has
    // no length.
    auto* a = make<Animate>(delayPerFrame * static_cast<float>(pictures.size()));
    a->pictures_ = pictures;
    a->delay_ = delayPerFrame;
    a->restore_ = restoreOriginal;
    return a;
}
void Animate::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    // No index equals -1, so the first update sets a picture even on a repeated run.
    shown_ = -1;
    if (auto* s = dynamic_cast<Sprite*>(target)) original_ = s->getPictureName();
}
void Animate::update(float t) {
    auto* s = dynamic_cast<Sprite*>(target_);
    if (!s || pictures_.empty()) return;
    int n = static_cast<int>(pictures_.size());
    // With 4 pictures, t = 0.5 gives index 2. At t = 1 the product is 4, which the min brings back
    // to the last index, 3.
    int index = std::min(n - 1, static_cast<int>(t * static_cast<float>(n)));
    // Sets the texture only on a change, not on each frame.
    if (index != shown_) {
        shown_ = index;
        s->setTexture(pictures_[static_cast<size_t>(index)]);
    }
}
// Puts back the picture captured at the start, also when stopped early. Without restore_ the last
// one shown stays.
void Animate::stop() {
    if (restore_)
        if (auto* s = dynamic_cast<Sprite*>(target_)) s->setTexture(original_);
    ActionInterval::stop();
}
Animate* Animate::reverse() const {
    std::vector<std::string> reversed(pictures_.rbegin(), pictures_.rend());
    return create(reversed, delay_, restore_);
}

}  // namespace engine
