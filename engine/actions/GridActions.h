// Grid effects: interval actions that lay a vertex grid over their target
// (engine/scene/Grid.h) and move its vertices every frame. The target is
// drawn flat again when the effect ends or is stopped.
//
//   sprite->runAction(Shaky3D::create(0.5f, 10, 10, 2, false));
#pragma once

#include "engine/timing/Action.h"

namespace engine {

class Grid;

// Every frame each vertex jumps to a random whole offset of -range..range
// units on x and y, and in depth too when shakeZ is set.
class Shaky3D : public ActionInterval {
public:
    static Shaky3D* create(float duration, int cols, int rows, int range, bool shakeZ);
    ~Shaky3D() override;
    void startWithTarget(Node* target) override;
    void update(float t) override;
    void stop() override;
    Shaky3D* clone() const override { return create(getDuration(), cols_, rows_, range_, shakeZ_); }
    Shaky3D* reverse() const override { return clone(); }

private:
    int cols_ = 1, rows_ = 1, range_ = 0;
    bool shakeZ_ = false;
    Grid* grid_ = nullptr;  // retained while the effect runs
};

}  // namespace engine
