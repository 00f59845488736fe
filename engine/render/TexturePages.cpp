/*
 * Hands out places on shared square GL textures and fills them with bordered pictures. After
 * configure(), a caller asks takes(), gets a place from allocate(), writes it with upload() and
 * returns it with release(). Pages are only ever appended until destroy() or forget() drops them
 * all, so the page index in a place holds until then.
 */
#include "engine/render/TexturePages.h"

#include <GLES2/gl2.h>

#include <algorithm>
#include <cstring>

#include "engine/assets/Texture.h"
#include "engine/render/GlStateCache.h"

namespace engine {

void TexturePages::configure(int side, int largestSide, int largestArea, int maxPages) {
    side_ = side;
    // The border needs a pixel on both sides, so a 512 pixel page takes pictures of at most 510.
    largestSide_ = std::min(largestSide, side - 2);
    largestArea_ = largestArea;
    maxPages_ = maxPages;
}

bool TexturePages::takes(int width, int height) const {
    return width > 0 && height > 0 && width <= largestSide_ && height <= largestSide_ &&
           static_cast<int64_t>(width) * height <= largestArea_;
}

std::optional<PagePlace> TexturePages::allocate(int width, int height, GlStateCache& state) {
    // Older pages are tried first, and a 100 x 50 picture asks for 102 x 52.
    for (size_t i = 0; i < pages_.size(); ++i)
        if (std::optional<PageRect> rect = pages_[i].packer.allocate(width + 2, height + 2))
            return PagePlace{static_cast<int>(i), *rect};
    // At the limit the caller gets no place and must keep the picture elsewhere, as
    // TextureUploader does with a texture of its own.
    if (static_cast<int>(pages_.size()) >= maxPages_) return std::nullopt;
    GLuint name = 0;
    glGenTextures(1, &name);
    state.bindTexture(name);
    // The default minifying filter expects mipmaps; a page has none and would be incomplete for
    // sampling.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    // This reserves storage with undefined contents; upload() fills a place before it is drawn
    // from.
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, side_, side_, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    pages_.push_back({name, PagePacker(side_)});
    std::optional<PageRect> rect = pages_.back().packer.allocate(width + 2, height + 2);
    if (!rect) return std::nullopt;
    return PagePlace{static_cast<int>(pages_.size()) - 1, *rect};
}

void TexturePages::release(const PagePlace& place) {
    if (place.page < static_cast<int>(pages_.size()))
        pages_[static_cast<size_t>(place.page)].packer.release(place.rect);
}

void TexturePages::upload(const PagePlace& place, const Texture& texture, GlStateCache& state) {
    const int width = texture.pixelsWide(), height = texture.pixelsHigh();
    const int outerWidth = width + 2, outerHeight = height + 2;
    const uint8_t* pixels = texture.pixels().data();
    staging_.resize(static_cast<size_t>(outerWidth) * static_cast<size_t>(outerHeight) * 4);
    for (int y = 0; y < outerHeight; ++y) {
        // For a height of 4, outer rows 0 to 5 read source rows 0, 0, 1, 2, 3, 3. The picture must
        // not be empty, which takes() ensures.
        const int sourceRow = std::clamp(y - 1, 0, height - 1);
        const uint8_t* source = pixels + static_cast<size_t>(sourceRow) * static_cast<size_t>(width) * 4;
        uint8_t* row = staging_.data() + static_cast<size_t>(y) * static_cast<size_t>(outerWidth) * 4;
        // The first and last pixels of the row are doubled outwards; on the top and bottom rows
        // this fills the corners too.
        std::memcpy(row, source, 4);
        std::memcpy(row + 4, source, static_cast<size_t>(width) * 4);
        std::memcpy(row + 4 + static_cast<size_t>(width) * 4, source + static_cast<size_t>(width - 1) * 4, 4);
    }
    state.bindTexture(name(place.page));
    // Under an alignment of 8, a row of 5 pixels (20 bytes) would be read as 24 and the rows would
    // slip.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    // A kept place can be larger than a picture that shrank; only the new outer size is written,
    // from the place's corner.
    glTexSubImage2D(GL_TEXTURE_2D, 0, place.rect.x, place.rect.y, outerWidth, outerHeight, GL_RGBA, GL_UNSIGNED_BYTE,
                    staging_.data());
}

bool TexturePages::holds(uint32_t texture) const {
    return std::any_of(pages_.begin(), pages_.end(), [texture](const Page& page) { return page.name == texture; });
}

void TexturePages::destroy() {
    for (const Page& page : pages_) glDeleteTextures(1, &page.name);
    // Clearing the list keeps a second destroy() from deleting the same names again.
    forget();
}

}  // namespace engine
