// The texture atlas of a skeleton: the text file that names the page
// pictures and, for each region, where its pixels lie on a page. Both the
// older layout (xy, size, orig, offset, rotate true/false) and the newer one
// (bounds, offsets, rotate in degrees) are read.
//
//   Atlas atlas = parseAtlas(text, "boy.atlas");
//   if (const AtlasRegion* r = atlas.findRegion("head")) { ... r->u, r->v ... }
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct AtlasPage {
    std::string file;  // the page picture, relative to the atlas file's folder
    int width = 0, height = 0;
    std::string format, minFilter, magFilter, repeat;
    bool premultipliedAlpha = false;
};

struct AtlasRegion {
    std::string name;
    int page = 0;                               // index into Atlas::pages
    int x = 0, y = 0;                           // top-left of the region on the page, in pixels
    int width = 0, height = 0;                  // the packed picture, unrotated
    int originalWidth = 0, originalHeight = 0;  // before blank borders were stripped
    int offsetX = 0, offsetY = 0;               // of the packed picture inside the original, from bottom-left
    int degrees = 0;                            // counter-clockwise turn on the page: 0, 90, 180 or 270
    int index = -1;
    // Page coordinates of the footprint, 0..1, v from the top of the page.
    float u = 0, v = 0, u2 = 0, v2 = 0;
};

struct Atlas {
    std::vector<AtlasPage> pages;
    std::vector<AtlasRegion> regions;

    // The first region of that name, or null.
    const AtlasRegion* findRegion(std::string_view name) const;
    // Index of the first region of that name, or -1.
    int findRegionIndex(std::string_view name) const;
    bool empty() const { return pages.empty(); }
};

// Parses atlas text. A malformed atlas is logged (with `sourceName` and the
// line) and gives an empty atlas.
Atlas parseAtlas(std::string_view text, std::string_view sourceName = "atlas");

}  // namespace engine
