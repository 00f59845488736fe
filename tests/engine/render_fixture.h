// Fixture of the renderer tests: a surfaceless GL context on llvmpipe with a
// frame of a chosen size, a renderer, pictures made from pixels and served to
// sprites by name, and pixel reads in design coordinates. No GL context is a
// failure, never a skip: the machines that run the tests have Mesa installed.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <map>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "engine/assets/PictureSource.h"
#include "engine/assets/Texture.h"
#include "engine/assets/TextureCache.h"
#include "engine/core/Ref.h"
#include "engine/render/Renderer.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Sprite.h"
#include "host/common/HeadlessGL.h"

namespace render_fixture {

struct Rgba {
    int r = 0, g = 0, b = 0, a = 255;
    bool operator==(const Rgba&) const = default;
};

inline std::ostream& operator<<(std::ostream& out, const Rgba& c) {
    return out << "(" << c.r << ", " << c.g << ", " << c.b << ", " << c.a << ")";
}

inline constexpr Rgba kBlack{0, 0, 0, 255}, kRed{255, 0, 0, 255}, kGreen{0, 255, 0, 255}, kBlue{0, 0, 255, 255},
    kWhite{255, 255, 255, 255}, kYellow{255, 255, 0, 255};

// Colours equal within `tolerance` per channel (blending rounds); alpha is not compared.
inline bool near(Rgba a, Rgba b, int tolerance = 2) {
    return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance && std::abs(a.b - b.b) <= tolerance;
}

// Image pixel (column x, row y from the top).
inline Rgba pixel(const engine::Image& image, int x, int y) {
    const uint8_t* p = &image.rgba[(static_cast<size_t>(y) * image.width + x) * 4];
    return {p[0], p[1], p[2], p[3]};
}

// The pixel of a frame that shows design point (x, y) of the 1024 x 768 design space.
inline Rgba at(const engine::Image& image, float x, float y) {
    int column = static_cast<int>(std::floor(x * image.width / 1024.0f));
    int rowFromBottom = static_cast<int>(std::floor(y * image.height / 768.0f));
    return pixel(image, column, image.height - 1 - rowFromBottom);
}

// `width` x `height` pixels of one colour.
inline engine::Texture* solid(Rgba c, int width = 8, int height = 8) {
    std::vector<uint8_t> rgba;
    for (int i = 0; i < width * height; ++i)
        rgba.insert(rgba.end(), {static_cast<uint8_t>(c.r), static_cast<uint8_t>(c.g), static_cast<uint8_t>(c.b),
                                 static_cast<uint8_t>(c.a)});
    return engine::Texture::createWithPixels(width, height, std::move(rgba));
}

class RenderTest : public ::testing::Test {
protected:
    void SetUp() override {
        useFrame(1024, 768);
        engine::PictureSource::install([this](const std::string& name) {
            auto it = pictures_.find(name);
            if (it == pictures_.end()) {
                engine::Texture* t = engine::TextureCache::shared().addImage(name);
                return engine::Picture{t->empty() ? nullptr : t, t->contentSize(), engine::RefPtr<engine::Ref>(t)};
            }
            engine::Texture* t = it->second.get();
            return engine::Picture{t, t->contentSize(), engine::RefPtr<engine::Ref>(t)};
        });
        root_ = engine::Layer::create();
    }

    void TearDown() override {
        root_ = {};
        pictures_.clear();
        engine::PictureSource::install(nullptr);
        engine::Engine::shared().reset();
        renderer_.reset();
        gl_.reset();
    }

    // A new context and renderer with a frame of this size; fails the test when EGL cannot.
    void useFrame(int width, int height) {
        renderer_.reset();
        gl_.reset();
        gl_ = engine::HeadlessGL::create(width, height);
        ASSERT_NE(gl_, nullptr) << "no surfaceless OpenGL ES context: " << engine::HeadlessGL::lastError();
        renderer_ = std::make_unique<engine::Renderer>();
    }

    // Serves `texture` to sprites under `name`.
    void addPicture(const std::string& name, engine::Texture* texture) { pictures_[name] = texture; }

    // A sprite of the named picture at a design point, added to the root.
    engine::Sprite* sprite(const std::string& name, engine::Vec2 at, int z = 0) {
        engine::Sprite* s = engine::Sprite::create(name);
        s->setPosition(at);
        root_->addChild(s, z);
        return s;
    }

    engine::DrawList listOf(engine::Node& node) {
        engine::DrawList list;
        node.visit(list, engine::AffineTransform::identity());
        return list;
    }

    // The root drawn as one frame, read back upright.
    engine::Image frame() {
        engine::DrawList list = listOf(*root_);
        renderer_->drawFrame(list, {static_cast<float>(gl_->width()), static_cast<float>(gl_->height())}, {1024, 768});
        return gl_->capture();
    }

    engine::Layer* root() { return root_.get(); }

    std::unique_ptr<engine::HeadlessGL> gl_;
    std::unique_ptr<engine::Renderer> renderer_;

private:
    std::map<std::string, engine::RefPtr<engine::Texture>> pictures_;
    engine::RefPtr<engine::Layer> root_;
};

}  // namespace render_fixture
