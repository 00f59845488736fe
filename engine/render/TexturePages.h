// Shared GL textures ("pages") that hold many small pictures each, so sprites
// of different pictures on one page draw in one call. Each picture sits in its
// place with a border of its own edge pixels copied outwards: filtering at its
// edges then reads what a picture of its own, clamped to its edges, would.
// Pages are made when needed, up to a limit; a full set of pages takes no more.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/render/PagePacker.h"

namespace engine {

class GlStateCache;
class Texture;

struct PagePlace {
    int page = 0;
    PageRect rect;  // the picture and its border of one pixel all round
};

class TexturePages {
public:
    // Pages of `side` pixels; pictures up to `largestSide` pixels a side and `largestArea`
    // pixels go on them.
    void configure(int side, int largestSide, int largestArea, int maxPages);
    bool takes(int width, int height) const;
    // A place for a picture of this size; a new page is made (and left bound) when needed.
    std::optional<PagePlace> allocate(int width, int height, GlStateCache& state);
    void release(const PagePlace& place);
    // Writes the texture's pixels and border into its place (the page is left bound).
    void upload(const PagePlace& place, const Texture& texture, GlStateCache& state);
    uint32_t name(int page) const { return pages_[static_cast<size_t>(page)].name; }
    // Whether `name` is one of the pages.
    bool holds(uint32_t name) const;
    int side() const { return side_; }

    // Deletes the pages in the current context.
    void destroy();
    // Forgets the pages without deleting them (their context is gone).
    void forget() { pages_.clear(); }

private:
    struct Page {
        uint32_t name;
        PagePacker packer;
    };
    int side_ = 0, largestSide_ = 0, largestArea_ = 0, maxPages_ = 0;
    std::vector<Page> pages_;
    std::vector<uint8_t> staging_;
};

}  // namespace engine
