// An off-screen target: a node (with its children, placed by its own
// transform) drawn into a framebuffer object instead of the frame, read back
// upright and saved as JPEG in the writable folder. One design unit is one
// pixel of the target, so a target of the design size holds the whole design space.
// It draws with the active renderer in the current context; with none, it
// asks the host's renderer provider (a headless host makes its context then).
//
//   RenderTexture target(design.width, design.height);
//   target.render(*level);
//   bool saved = target.saveJpeg("Image_Save.png");   // JPEG data, the name as given
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "engine/assets/Image.h"
#include "engine/core/Geometry.h"

namespace engine {

class Node;
class Renderer;

// Asked for a renderer, with its context current, when a target is made and
// no renderer is active; may return null. An empty provider removes it.
using RendererProvider = std::function<Renderer*()>;
void setRendererProvider(RendererProvider provider);
// The provider set: the engine owner's slot.
RendererProvider& installedRendererProvider();

class RenderTexture {
public:
    // A target of `width` x `height` pixels; not valid() (logged) when there is no
    // active renderer or GL refuses the framebuffer.
    RenderTexture(int width, int height);
    ~RenderTexture();
    RenderTexture(const RenderTexture&) = delete;
    RenderTexture& operator=(const RenderTexture&) = delete;

    bool valid() const { return framebuffer_ != 0; }
    int width() const { return width_; }
    int height() const { return height_; }
    // Clears the target to clear black and draws the node into it; the framebuffer and
    // viewport bound before are bound again afterwards.
    void render(Node& node);
    // The target's pixels, rows from the top; empty when not valid.
    Image pixels() const;
    // Saves the pixels as JPEG (quality 90) under `fileName` in the writable folder (the
    // "file" trace event); false when the target is not valid or the write fails.
    bool saveJpeg(const std::string& fileName) const;

    static constexpr int kJpegQuality = 90;

private:
    // Binds the target, calls `work`, then binds back what was bound.
    template <typename Work>
    void withTargetBound(Work work) const;

    uint32_t framebuffer_ = 0, colour_ = 0;
    int width_ = 0, height_ = 0;
};

// Draws the node into a fresh target of the `design` size and saves it as JPEG under
// `fileName` in the writable folder; true when the file was written.
bool renderNodeToJpeg(Node& node, Size design, const std::string& fileName);

}  // namespace engine
