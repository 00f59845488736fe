// Interval actions that change a node over time: move, scale, rotate, jump,
// fade, blink, frame animation. Values are written every frame from what was
// captured at the start (start + delta x t), so a move ends exactly on its
// target; a zero-length one acts at once.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Geometry.h"
#include "engine/timing/Action.h"

namespace engine {

// Moves by delta_ from wherever the node stands at the start. clone and reverse pass on only the
// duration and delta_, so a copy made mid-run starts afresh.
class MoveBy : public ActionInterval {
public:
    static MoveBy* create(float duration, Vec2 delta);
    void startWithTarget(Node* target) override;
    void update(float t) override;
    MoveBy* clone() const override { return create(getDuration(), delta_); }
    // A move of {30, -10} reverses to {-30, 10} over the same time.
    MoveBy* reverse() const override { return create(getDuration(), {-delta_.x, -delta_.y}); }

protected:
    Vec2 delta_, start_, final_;
};

// Inherits update from MoveBy, so its startWithTarget has to leave delta_, start_ and final_ as
// that update reads them, for a move ending at end_.
class MoveTo : public MoveBy {
public:
    static MoveTo* create(float duration, Vec2 position);
    void startWithTarget(Node* target) override;
    // Copies end_ rather than delta_, since the distance depends on where a node starts.
    MoveTo* clone() const override { return create(getDuration(), end_); }
    // Absolute, like ScaleTo and RotateTo: the reverse goes to the same place.
    MoveTo* reverse() const override { return clone(); }

private:
    Vec2 end_;
};

class ScaleTo : public ActionInterval {
public:
    static ScaleTo* create(float duration, float scale) { return create(duration, scale, scale); }
    static ScaleTo* create(float duration, float sx, float sy);
    void startWithTarget(Node* target) override;
    void update(float t) override;
    ScaleTo* clone() const override { return create(getDuration(), endX_, endY_); }
    ScaleTo* reverse() const override { return clone(); }

protected:
    // endX_ and endY_ hold what create was given and clone reads them back, so a run must leave
    // them unchanged; ScaleBy keeps its factors in the same pair.
    float startX_ = 1, startY_ = 1, endX_ = 1, endY_ = 1, deltaX_ = 0, deltaY_ = 0, finalX_ = 1, finalY_ = 1;
};

class ScaleBy : public ScaleTo {
public:
    static ScaleBy* create(float duration, float scale) { return create(duration, scale, scale); }
    static ScaleBy* create(float duration, float sx, float sy);
    void startWithTarget(Node* target) override;
    ScaleBy* clone() const override { return create(getDuration(), endX_, endY_); }
    // The opposite of a factor is its inverse: 2 by 4 reverses to 0.5 by 0.25.
    ScaleBy* reverse() const override { return create(getDuration(), 1 / endX_, 1 / endY_); }
};

// Turns the shorter way round to an absolute angle.
class RotateTo : public ActionInterval {
public:
    static RotateTo* create(float duration, float degrees);
    void startWithTarget(Node* target) override;
    void update(float t) override;
    RotateTo* clone() const override { return create(getDuration(), end_); }
    RotateTo* reverse() const override { return clone(); }

private:
    // end_ is the absolute angle asked for, delta_ the turn of this run: from 350 to 10 degrees
    // the shorter way is +20, not -340.
    float end_ = 0, start_ = 0, delta_ = 0;
};

class RotateBy : public ActionInterval {
public:
    static RotateBy* create(float duration, float degrees);
    void startWithTarget(Node* target) override;
    void update(float t) override;
    RotateBy* clone() const override { return create(getDuration(), delta_); }
    // Unlike RotateTo, the turn itself is the setting, so 90 degrees reverses to -90.
    RotateBy* reverse() const override { return create(getDuration(), -delta_); }

private:
    float delta_ = 0, start_ = 0;
};

class JumpBy : public ActionInterval {
public:
    static JumpBy* create(float duration, Vec2 delta, float height, int jumps);
    void startWithTarget(Node* target) override;
    void update(float t) override;
    JumpBy* clone() const override { return create(getDuration(), delta_, height_, jumps_); }
    // Only the travel is negated; the reversed jump keeps height_ and jumps_, so it makes the same
    // hops on the way back.
    JumpBy* reverse() const override { return create(getDuration(), {-delta_.x, -delta_.y}, height_, jumps_); }

protected:
    Vec2 delta_, start_, final_;
    float height_ = 0;
    int jumps_ = 1;
};

// Uses JumpBy's update, so startWithTarget must work out the travel to end_ first.
class JumpTo : public JumpBy {
public:
    static JumpTo* create(float duration, Vec2 position, float height, int jumps);
    void startWithTarget(Node* target) override;
    JumpTo* clone() const override { return create(getDuration(), end_, height_, jumps_); }
    // Absolute, like MoveTo: the reverse jumps to the same place.
    JumpTo* reverse() const override { return clone(); }

private:
    Vec2 end_;
};

class FadeTo : public ActionInterval {
public:
    static FadeTo* create(float duration, uint8_t opacity);
    void startWithTarget(Node* target) override;
    void update(float t) override;
    FadeTo* clone() const override { return create(getDuration(), end_); }
    FadeTo* reverse() const override { return clone(); }

protected:
    uint8_t start_ = 0, end_ = 0;
};

class FadeIn : public FadeTo {
public:
    static FadeIn* create(float duration);
    // Overridden so that the copy stays a FadeIn: a plain FadeTo would reverse to the same opacity
    // instead of fading out.
    FadeIn* clone() const override { return create(getDuration()); }
    // FadeOut is declared further down, so this is defined outside the class and returns the
    // common base.
    FadeTo* reverse() const override;
};

class FadeOut : public FadeTo {
public:
    static FadeOut* create(float duration);
    FadeOut* clone() const override { return create(getDuration()); }
    FadeTo* reverse() const override { return FadeIn::create(getDuration()); }
};

// Toggles visibility `times` times over the duration; restores it at the end.
class Blink : public ActionInterval {
public:
    static Blink* create(float duration, int times);
    void startWithTarget(Node* target) override;
    void update(float t) override;
    void stop() override;
    Blink* clone() const override { return create(getDuration(), times_); }
    Blink* reverse() const override { return clone(); }

private:
    int times_ = 1;
    // The visibility from before the blink, so that a node that was hidden is hidden again
    // afterwards.
    bool originalVisible_ = true;
};

// Shows a sprite's pictures one after the other, `delay` seconds each.
class Animate : public ActionInterval {
public:
    static Animate* create(const std::vector<std::string>& pictures, float delayPerFrame, bool restoreOriginal = false);
    void startWithTarget(Node* target) override;
    void update(float t) override;
    void stop() override;
    // Passes the delay, not the duration: the length follows from the pictures, 8 of them at 0.1 s
    // giving 0.8 s.
    Animate* clone() const override { return create(pictures_, delay_, restore_); }
    Animate* reverse() const override;

private:
    std::vector<std::string> pictures_;
    float delay_ = 0;
    bool restore_ = false;
    std::string original_;
    // Index of the picture on show; -1 matches no index, so the first picture counts as a change.
    int shown_ = -1;
};

}  // namespace engine
