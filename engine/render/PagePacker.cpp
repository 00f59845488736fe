/*
 * Looks for room in a released place, then on an existing shelf, then on a new shelf at top_, and
 * gives nullopt when all three fail. Shelves are dropped only when the last live place is
 * released, which resets the whole page.
 */
#include "engine/render/PagePacker.h"

namespace engine {
namespace {

// A shelf (or a released place) takes a rectangle when it wastes at most this share again of its height.
bool fitsWell(int room, int needed) { return room >= needed && room * 2 <= needed * 3 + 4; }

}  // namespace

std::optional<PageRect> PagePacker::reuse(int width, int height) {
    for (size_t i = 0; i < released_.size(); ++i) {
        const PageRect place = released_[i];
        // For a height of 34, fitsWell takes places 34 to 53 tall (53 * 2 <= 34 * 3 + 4); extra
        // width is not limited.
        if (place.width >= width && fitsWell(place.height, height)) {
            released_.erase(released_.begin() + static_cast<std::ptrdiff_t>(i));
            return place;
        }
    }
    return std::nullopt;
}

std::optional<PageRect> PagePacker::allocate(int width, int height) {
    if (width <= 0 || height <= 0 || width > side_ || height > side_) return std::nullopt;
    std::optional<PageRect> place = reuse(width, height);
    if (!place) {
        Shelf* best = nullptr;
        for (Shelf& shelf : shelves_)
            if (side_ - shelf.used >= width && fitsWell(shelf.height, height) && (!best || shelf.height < best->height))
                best = &shelf;
        if (!best && top_ + height <= side_) {
            shelves_.push_back({top_, height, 0});
            top_ += height;
            best = &shelves_.back();
        }
        if (!best) return std::nullopt;
        // The place gets the shelf's full height, so once released it can serve a taller rectangle
        // than this one.
        place = PageRect{best->used, best->y, width, best->height};
        best->used += width;
    }
    ++live_;
    return place;
}

void PagePacker::release(const PageRect& place) {
    if (live_ == 0) return;
    if (--live_ == 0) {
        shelves_.clear();
        released_.clear();
        top_ = 0;
        return;
    }
    released_.push_back(place);
}

}  // namespace engine
