// A vertex grid over a node's content: (cols + 1) x (rows + 1) vertices, each
// with an offset from its place on the flat grid. A sprite that has a grid is
// drawn as one quad per cell between the displaced vertices; the grid effects
// (engine/actions/GridActions.h) lay one over their target and move it.
//
//   Grid* g = Grid::create(10, 10);
//   g->setOffset(3, 4, {1.5f, -2, 0});
//   sprite->setGrid(g);
#pragma once

#include <vector>

#include "engine/core/Ref.h"

namespace engine {

// In the node's content units; z is depth, which the flat 2D view does not show.
struct GridOffset {
    float x = 0, y = 0, z = 0;
};

class Grid : public Ref {
public:
    // Null when either count is below 1.
    static Grid* create(int cols, int rows);
    int cols() const { return cols_; }
    int rows() const { return rows_; }
    // Vertex (i, j), i in 0..cols, j in 0..rows, counted from the bottom-left corner.
    const GridOffset& offset(int i, int j) const { return offsets_[index(i, j)]; }
    void setOffset(int i, int j, GridOffset o) { offsets_[index(i, j)] = o; }
    // Puts every vertex back on the flat grid.
    void flatten();

private:
    size_t index(int i, int j) const {
        return static_cast<size_t>(j) * static_cast<size_t>(cols_ + 1) + static_cast<size_t>(i);
    }

    int cols_ = 0, rows_ = 0;
    std::vector<GridOffset> offsets_;
};

}  // namespace engine
