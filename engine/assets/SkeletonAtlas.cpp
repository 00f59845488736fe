/*
 * Parses a text atlas into pages and regions and works out each region's texture coordinates.
 * Parser goes line by line: a blank line ends a page, the next plain name opens a new one, further
 * plain names open regions, and "key: value" lines apply to whatever was opened last. Coordinates
 * wait until all lines are read, because they need the page size. A line that is not understood or
 * an unusable size is logged and gives an empty atlas, not a partial one.
 */
#include "engine/assets/SkeletonAtlas.h"

#include <cctype>
#include <charconv>
#include <optional>

#include "engine/core/Log.h"

namespace engine {
namespace {

// The casts matter because isspace is undefined for negative char values. Carriage returns count
// as space, so files with Windows line ends read the same.
std::string_view trim(std::string_view s) {
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.front()))) s.remove_prefix(1);
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.back()))) s.remove_suffix(1);
    return s;
}

// Returns at least one part, even for an empty text, which pageKey relies on when it reads
// parts[0]. "a,,b" gives three parts, the middle one empty.
std::vector<std::string_view> splitValues(std::string_view s) {
    std::vector<std::string_view> parts;
    while (true) {
        size_t comma = s.find(',');
        parts.push_back(trim(s.substr(0, comma)));
        if (comma == std::string_view::npos) break;
        s.remove_prefix(comma + 1);
    }
    return parts;
}

// "key: value" where the key is letters only; anything else is a page or region name.
bool splitKey(std::string_view line, std::string_view& key, std::string_view& value) {
    // Only the first colon splits. "xy: 2, 4" gives "xy" and "2, 4", while "arm-1: x" is taken as
    // a name because of the dash and digit. The outputs are written only on success.
    size_t colon = line.find(':');
    if (colon == 0 || colon == std::string_view::npos) return false;
    std::string_view k = trim(line.substr(0, colon));
    if (k.empty()) return false;
    for (char c : k)
        if (!std::isalpha(static_cast<unsigned char>(c))) return false;
    key = k;
    value = trim(line.substr(colon + 1));
    return true;
}

// All or nothing: with a count of 2, "2, 4" gives both numbers, while "2" and "2, 4.5" give
// nullopt.
std::optional<std::vector<int>> ints(std::string_view value, size_t count) {
    auto parts = splitValues(value);
    if (parts.size() != count) return std::nullopt;
    std::vector<int> out;
    for (std::string_view p : parts) {
        int n = 0;
        auto [end, ec] = std::from_chars(p.data(), p.data() + p.size(), n);
        if (ec != std::errc() || end != p.data() + p.size()) return std::nullopt;
        out.push_back(n);
    }
    return out;
}

// Good for one text only, since finish moves the atlas out. The source name is a view and must
// stay alive during parse.
class Parser {
public:
    explicit Parser(std::string_view source) : source_(source) {}

    Atlas parse(std::string_view text) {
        // Starts true so that the first name opens a page even without a blank line before it.
        bool expectPage = true;
        bool inRegion = false;
        size_t lineNo = 0;
        while (!text.empty()) {
            size_t nl = text.find('\n');
            std::string_view raw = text.substr(0, nl);
            // The last line may lack a line break; the rest of the text is then consumed and the
            // loop ends.
            text.remove_prefix(nl == std::string_view::npos ? text.size() : nl + 1);
            ++lineNo;
            std::string_view line = trim(raw);
            if (line.empty()) {
                expectPage = true;
                inRegion = false;
                continue;
            }
            std::string_view key, value;
            if (splitKey(line, key, value)) {
                // A key before the first page is refused, since pageKey takes the last page and
                // there would be none.
                bool ok = inRegion ? regionKey(key, value) : (!atlas_.pages.empty() && pageKey(key, value));
                if (!ok) return fail(lineNo, line);
            } else if (expectPage) {
                atlas_.pages.push_back({std::string(line), 0, 0, {}, {}, {}, {}, false});
                expectPage = false;
                inRegion = false;
            } else {
                AtlasRegion region;
                region.name = std::string(line);
                // At least one page exists here, because expectPage turns false only when a page
                // is added.
                region.page = static_cast<int>(atlas_.pages.size()) - 1;
                atlas_.regions.push_back(std::move(region));
                inRegion = true;
            }
        }
        return finish();
    }

private:
    bool pageKey(std::string_view key, std::string_view value) {
        AtlasPage& page = atlas_.pages.back();
        if (key == "size") {
            auto v = ints(value, 2);
            // Zero must be refused because finish divides by both sizes.
            if (!v || (*v)[0] <= 0 || (*v)[1] <= 0) return false;
            page.width = (*v)[0];
            page.height = (*v)[1];
        } else if (key == "format") {
            page.format = std::string(value);
        } else if (key == "filter") {
            auto parts = splitValues(value);
            page.minFilter = std::string(parts[0]);
            // A single filter name serves for both directions.
            page.magFilter = std::string(parts.size() > 1 ? parts[1] : parts[0]);
        } else if (key == "repeat") {
            page.repeat = std::string(value);
        } else if (key == "pma") {
            page.premultipliedAlpha = value == "true";
        }
        return true;  // other keys (scale, ...) do not matter here
    }

    bool regionKey(std::string_view key, std::string_view value) {
        AtlasRegion& r = atlas_.regions.back();
        // Both helpers write their targets only after every number has parsed.
        auto pair = [&](int& a, int& b) {
            auto v = ints(value, 2);
            if (!v) return false;
            a = (*v)[0];
            b = (*v)[1];
            return true;
        };
        auto quad = [&](int& a, int& b, int& c, int& d) {
            auto v = ints(value, 4);
            if (!v) return false;
            a = (*v)[0];
            b = (*v)[1];
            c = (*v)[2];
            d = (*v)[3];
            return true;
        };
        if (key == "rotate") {
            if (value == "true") {
                r.degrees = 90;
                return true;
            }
            if (value == "false") {
                r.degrees = 0;
                return true;
            }
            auto v = ints(value, 1);
            if (!v || (*v)[0] % 90 != 0) return false;
            // Brings any multiple of 90 into 0 to 270: -90 gives 270 and 450 gives 90. The added
            // 360 is needed because % keeps the sign of a negative number.
            r.degrees = (((*v)[0] % 360) + 360) % 360;
            return true;
        }
        if (key == "xy") return pair(r.x, r.y);
        if (key == "size") return pair(r.width, r.height);
        if (key == "orig") return pair(r.originalWidth, r.originalHeight);
        if (key == "offset") return pair(r.offsetX, r.offsetY);
        if (key == "bounds") return quad(r.x, r.y, r.width, r.height);
        // The offset comes first and the original size second, the same order as position and size
        // in bounds.
        if (key == "offsets") return quad(r.offsetX, r.offsetY, r.originalWidth, r.originalHeight);
        if (key == "index") {
            auto v = ints(value, 1);
            if (!v) return false;
            r.index = (*v)[0];
        }
        return true;  // split, pad and the like: nine-patch data, not used by skeletons
    }

    Atlas finish() {
        for (AtlasRegion& r : atlas_.regions) {
            const AtlasPage& page = atlas_.pages[static_cast<size_t>(r.page)];
            // Pages are checked through their regions, so a page without regions may lack a size.
            if (page.width <= 0 || page.height <= 0) return fail(0, "page \"" + page.file + "\" has no size");
            if (r.width < 0 || r.height < 0 || r.originalWidth < 0 || r.originalHeight < 0)
                return fail(0, "region \"" + r.name + "\" has a negative size");
            // With no original size given, the region counts as untrimmed and takes its packed
            // size.
            if (r.originalWidth == 0 && r.originalHeight == 0) {
                r.originalWidth = r.width;
                r.originalHeight = r.height;
            }
            // A quarter turn swaps the sides on the page. A region 20 wide and 50 high at x 64 on
            // a page 256 wide ends at 114 / 256 when turned, and at 84 / 256 when not.
            bool quarter = r.degrees == 90 || r.degrees == 270;
            // Compute in double: the coordinates are any int the file holds.
            double w = quarter ? r.height : r.width, h = quarter ? r.width : r.height;
            r.u = static_cast<float>(r.x / static_cast<double>(page.width));
            r.v = static_cast<float>(r.y / static_cast<double>(page.height));
            r.u2 = static_cast<float>((r.x + w) / page.width);
            r.v2 = static_cast<float>((r.y + h) / page.height);
        }
        return std::move(atlas_);
    }

    // Line number 0 marks a problem found after reading, which belongs to no single line. Lengths
    // are passed to log because views need not end in a NUL.
    Atlas fail(size_t lineNo, std::string_view what) {
        if (lineNo > 0)
            log("atlas %.*s: line %zu not understood: %.*s", static_cast<int>(source_.size()), source_.data(), lineNo,
                static_cast<int>(what.size()), what.data());
        else
            log("atlas %.*s: %.*s", static_cast<int>(source_.size()), source_.data(), static_cast<int>(what.size()),
                what.data());
        return {};
    }

    std::string_view source_;
    Atlas atlas_;
};

}  // namespace

// The pointer leads into the regions vector and is valid only while that vector is unchanged.
const AtlasRegion* Atlas::findRegion(std::string_view name) const {
    int i = findRegionIndex(name);
    return i < 0 ? nullptr : &regions[static_cast<size_t>(i)];
}

// When names repeat, the first region in file order is found.
int Atlas::findRegionIndex(std::string_view name) const {
    for (size_t i = 0; i < regions.size(); ++i)
        if (regions[i].name == name) return static_cast<int>(i);
    return -1;
}

// sourceName appears only in log messages.
Atlas parseAtlas(std::string_view text, std::string_view sourceName) { return Parser(sourceName).parse(text); }

}  // namespace engine
