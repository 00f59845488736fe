// A node that shows a picture. Its content size is the picture's size; a
// later change of picture keeps the content size (and so the bounding box),
// and the new picture is drawn stretched over it. With a grid (Node::setGrid)
// it is drawn cell by cell between the grid's displaced vertices.
#pragma once

#include <string>

#include "engine/assets/PictureSource.h"
#include "engine/scene/Node.h"

namespace engine {

class Sprite : public Node {
public:
    static Sprite* create(const std::string& fileName);
    // A sprite with no picture (size 0).
    static Sprite* create();
    bool initWithFile(const std::string& fileName);
    bool init() override;

    // Shows another picture, keeping the content size.
    void setTexture(const std::string& fileName);
    const std::string& getPictureName() const { return pictureName_; }
    const Texture* getTexture() const { return picture_.texture; }

    void setFlipX(bool f) { flipX_ = f; }
    void setFlipY(bool f) { flipY_ = f; }
    bool isFlipX() const { return flipX_; }
    bool isFlipY() const { return flipY_; }
    void setBlendFunc(BlendFunc b) { blend_ = b; }
    BlendFunc getBlendFunc() const { return blend_; }

    void draw(DrawList& list, const AffineTransform& nodeToWorld) override;
    const char* typeName() const override { return "Sprite"; }

private:
    std::string pictureName_;
    Picture picture_;
    bool flipX_ = false, flipY_ = false;
    BlendFunc blend_;
};

}  // namespace engine
