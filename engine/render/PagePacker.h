// Places rectangles in a square page of `side` pixels for the renderer's
// texture pages: on shelves (rows as tall as the first rectangle on them,
// filled left to right, a rectangle going on the lowest shelf that takes it),
// reusing the place of a released rectangle that fits well, and starting
// empty again once every rectangle is released. No GL here.
//
//   PagePacker packer(2048);
//   std::optional<PageRect> place = packer.allocate(66, 34);
//   ... packer.release(*place);
#pragma once

#include <optional>
#include <vector>

namespace engine {

struct PageRect {
    int x = 0, y = 0, width = 0, height = 0;
    bool operator==(const PageRect&) const = default;
};

class PagePacker {
public:
    explicit PagePacker(int side) : side_(side) {}

    // A place of at least `width` x `height` (possibly larger: a reused one), or none.
    std::optional<PageRect> allocate(int width, int height);
    // Gives back a place `allocate` returned.
    void release(const PageRect& place);
    bool empty() const { return live_ == 0; }
    int side() const { return side_; }

private:
    struct Shelf {
        int y, height, used;
    };
    std::optional<PageRect> reuse(int width, int height);

    int side_;
    std::vector<Shelf> shelves_;
    std::vector<PageRect> released_;
    int top_ = 0;   // the height the shelves take
    int live_ = 0;  // places given out and not released
};

}  // namespace engine
