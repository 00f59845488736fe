/*
 * Loads a picture by name and draws it over the node's content size, either as one quad or as one
 * quad per grid cell. Loading through initWithFile sets that size, while setTexture leaves it
 * alone. Both drawing paths share the colour, blending and flipped texture coordinates worked out
 * at the start of draw.
 */
#include "engine/scene/Sprite.h"

#include "engine/scene/Grid.h"

namespace engine {

Sprite* Sprite::create(const std::string& fileName) { return createWithInit<Sprite>(&Sprite::initWithFile, fileName); }

Sprite* Sprite::create() { return createWithInit<Sprite>(); }

bool Sprite::init() {
    setAnchorPoint({0.5f, 0.5f});
    return true;
}

bool Sprite::initWithFile(const std::string& fileName) {
    pictureName_ = fileName;
    picture_ = PictureSource::load(fileName);
    setAnchorPoint({0.5f, 0.5f});
    setContentSize(picture_.size);
    return true;
}

void Sprite::setTexture(const std::string& fileName) {
    // Naming the current picture again does no loading.
    if (fileName == pictureName_) return;
    pictureName_ = fileName;
    picture_ = PictureSource::load(fileName);
}

void Sprite::draw(DrawList& list, const AffineTransform& nodeToWorld) {
    if (!picture_.texture || size_.width <= 0 || size_.height <= 0 || opacity_ == 0) return;
    DrawQuad q;
    q.texture = picture_.texture;
    q.color = {color_.r / 255.0f, color_.g / 255.0f, color_.b / 255.0f, opacity_ / 255.0f};
    q.blend = blend_;
    // Flipping swaps the texture edges and leaves the corners in place: with flipX_, u runs from 1
    // to 0.
    float u0 = flipX_ ? 1.0f : 0.0f, u1 = 1.0f - u0;
    // Texture rows run top to bottom; v = 0 is the top of the picture.
    float v0 = flipY_ ? 0.0f : 1.0f, v1 = 1.0f - v0;
    if (!grid_) {
        const Vec2 corners[4] = {{0, 0}, {size_.width, 0}, {0, size_.height}, {size_.width, size_.height}};
        const Vec2 uvs[4] = {{u0, v0}, {u1, v0}, {u0, v1}, {u1, v1}};
        for (int i = 0; i < 4; ++i) q.corners[i] = {nodeToWorld.apply(corners[i]), uvs[i]};
        list.addQuad(q);
        return;
    }
    // Through a grid: one quad per cell, between the displaced vertices.
    const int cols = grid_->cols(), rows = grid_->rows();
    // Takes i from 0 to cols and j from 0 to rows, both ends included. Only the position is
    // displaced, not the texture coordinate, so the picture bends with the grid: with 4 columns
    // and width 200, i = 1 gives x = 50 + o.x and u = 0.25 unflipped.
    auto vertex = [&](int i, int j) {
        float fx = static_cast<float>(i) / static_cast<float>(cols),
              fy = static_cast<float>(j) / static_cast<float>(rows);
        const GridOffset& o = grid_->offset(i, j);
        Vec2 local{fx * size_.width + o.x, fy * size_.height + o.y};
        return QuadVertex{nodeToWorld.apply(local), {u0 + (u1 - u0) * fx, v0 + (v1 - v0) * fy}};
    };
    for (int j = 0; j < rows; ++j)
        for (int i = 0; i < cols; ++i) {
            // Neighbouring cells compute their shared vertices from the same indices, so their
            // edges meet.
            q.corners[0] = vertex(i, j);
            q.corners[1] = vertex(i + 1, j);
            q.corners[2] = vertex(i, j + 1);
            q.corners[3] = vertex(i + 1, j + 1);
            list.addQuad(q);
        }
}

}  // namespace engine
