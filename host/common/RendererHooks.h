// Ties a host's renderer to the engine's GL context steps: when the library
// sets its GL state up again after the context was lost (nativeInit on a
// new surface), the renderer forgets its GL objects and makes new ones on its
// next draw. Installed while the object lives.
//
//   engine::Renderer renderer;
//   hosts::RendererHooks hooks(renderer);
#pragma once

namespace engine {
class Renderer;
}

namespace hosts {

class RendererHooks {
public:
    explicit RendererHooks(engine::Renderer& renderer);
    ~RendererHooks();
    RendererHooks(const RendererHooks&) = delete;
    RendererHooks& operator=(const RendererHooks&) = delete;
};

}  // namespace hosts
