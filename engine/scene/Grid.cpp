/*
 * Creates and resets the vertex offsets: a 10 x 10 grid holds 11 x 11 = 121, all zero at first.
 */
#include "engine/scene/Grid.h"

namespace engine {

Grid* Grid::create(int cols, int rows) {
    if (cols < 1 || rows < 1) return nullptr;
    auto* g = new Grid();
    g->cols_ = cols;
    g->rows_ = rows;
    g->offsets_.assign(static_cast<size_t>(cols + 1) * static_cast<size_t>(rows + 1), GridOffset{});
    g->autorelease();
    return g;
}

void Grid::flatten() { offsets_.assign(offsets_.size(), GridOffset{}); }

}  // namespace engine
