/*
 * Shakes a node by giving it a vertex grid and scattering the vertices on each update.
 * startWithTarget creates the grid and hands it to the target, update rewrites its offsets, and
 * stop takes it off again. The action holds its own reference to the grid from start to stop.
 */
#include "engine/actions/GridActions.h"

#include <algorithm>

#include "engine/core/Random.h"
#include "engine/scene/Grid.h"
#include "engine/scene/Node.h"

namespace engine {
namespace {
// A whole number of -range..range units, from the engine's own random source.
float shakeOffset(int range) {
    // Range 2 gives a span of 5, so the remainder 0..4 becomes -2..2; range 0 always gives 0.
    uint32_t span = static_cast<uint32_t>(range) * 2 + 1;
    return static_cast<float>(static_cast<int>(RandomSource::internal().next() % span) - range);
}
}  // namespace

Shaky3D* Shaky3D::create(float duration, int cols, int rows, int range, bool shakeZ) {
    auto* a = new Shaky3D();
    a->initWithDuration(duration);
    a->cols_ = std::max(cols, 1);
    a->rows_ = std::max(rows, 1);
    a->range_ = std::max(range, 0);
    a->shakeZ_ = shakeZ;
    a->autorelease();
    return a;
}

Shaky3D::~Shaky3D() {
    if (grid_) grid_->release();
}

void Shaky3D::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    // Drops the grid of an earlier run that was started again without a stop.
    if (grid_) grid_->release();
    grid_ = Grid::create(cols_, rows_);
    grid_->retain();
    target->setGrid(grid_);
}

void Shaky3D::update(float) {
    if (!grid_) return;
    // Both bounds are inclusive because vertices outnumber cells by one each way: 10 by 10 cells
    // have 121 vertices.
    for (int j = 0; j <= rows_; ++j)
        for (int i = 0; i <= cols_; ++i) {
            GridOffset o;
            o.x = shakeOffset(range_);
            o.y = shakeOffset(range_);
            if (shakeZ_) o.z = shakeOffset(range_);
            grid_->setOffset(i, j, o);
        }
}

void Shaky3D::stop() {
    // Another grid effect may have replaced ours meanwhile; leave that one alone.
    if (target_ && grid_ && target_->getGrid() == grid_) target_->setGrid(nullptr);
    if (grid_) {
        grid_->release();
        grid_ = nullptr;
    }
    ActionInterval::stop();
}

}  // namespace engine
