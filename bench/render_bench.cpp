// One frame of 500 sprites from 20 textures (64 x 64, straight alpha, each
// sprite with its own size, tint and opacity) drawn two ways on the same
// software GL (Mesa's llvmpipe, OpenGL ES 2, no display): with our renderer
// into the headless frame, and with SDL2's own 2D renderer (its "opengles2"
// driver, batching on) in a window of the "offscreen" video driver. Both draw
// into 1024 x 768 RGBA, clear first, and end each frame by reading one pixel
// back, so the GPU work of the frame is inside the time. Run twice: sprites
// grouped by texture (20 runs of 25) and interleaved (texture i % 20).
//
// Then the real scenes (ours only): the title screen, the level selection and
// every level the level-scene table has a class for, each built by the game on
// the placeholder pack (its build tree's resources), run 4 s of game time and
// drawn frame after frame as it then stands. Each reports its draw calls and
// texture binds per frame.
//
//   build-rel/bench/render_bench --benchmark_filter=RealScene
//   build-rel/bench/render_bench --benchmark_filter='Our|Sdl2' --benchmark_enable_random_interleaving=true
//
// (the second interleaves the repetitions of the synthetic mixes, so a machine whose
// load drifts weighs on both renderers alike).
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <GLES2/gl2.h>

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/Texture.h"
#include "engine/core/Ref.h"
#include "engine/render/Renderer.h"
#include "engine/scene/DrawList.h"
#include "host/common/HeadlessGL.h"
#include "real_scenes.h"

namespace {

constexpr int kWidth = 1024, kHeight = 768, kTextures = 20, kSprites = 500, kSide = 64;

struct BenchSprite {
    int texture;
    float x, y, w, h;  // design units, origin bottom-left
    uint8_t r, g, b, a;
};

// A picture of one hue with a soft round edge (alpha falls off towards the corners).
std::vector<uint8_t> picture(int index) {
    std::vector<uint8_t> rgba;
    for (int y = 0; y < kSide; ++y)
        for (int x = 0; x < kSide; ++x) {
            int dx = x - kSide / 2, dy = y - kSide / 2;
            int alpha = 255 - (dx * dx + dy * dy) * 255 / (2 * (kSide / 2) * (kSide / 2));
            rgba.insert(rgba.end(), {static_cast<uint8_t>(index * 12), static_cast<uint8_t>(255 - index * 12),
                                     static_cast<uint8_t>((index * 77) % 256), static_cast<uint8_t>(alpha)});
        }
    return rgba;
}

// The same 500 sprites every run (a fixed linear congruential sequence).
std::vector<BenchSprite> sprites(bool grouped) {
    uint32_t seed = 12345;
    auto next = [&seed](int range) {
        seed = seed * 1664525u + 1013904223u;
        return static_cast<int>((seed >> 8) % static_cast<uint32_t>(range));
    };
    std::vector<BenchSprite> out;
    for (int i = 0; i < kSprites; ++i) {
        float size = static_cast<float>(32 + next(96));
        out.push_back({grouped ? i / (kSprites / kTextures) : i % kTextures, static_cast<float>(next(kWidth - 64)),
                       static_cast<float>(next(kHeight - 64)), size, size * 0.75f,
                       static_cast<uint8_t>(128 + next(128)), static_cast<uint8_t>(128 + next(128)),
                       static_cast<uint8_t>(128 + next(128)), static_cast<uint8_t>(160 + next(96))});
    }
    return out;
}

// Draws `list` with a new renderer on `gl` until the state is done: the frame, then one
// pixel read back. The first frame (its uploads) is drawn before the timing starts.
void drawFrames(benchmark::State& state, const engine::DrawList& list) {
    engine::Renderer renderer;
    uint8_t probe[4];
    renderer.drawFrame(list, {kWidth, kHeight}, {kWidth, kHeight});
    glReadPixels(kWidth / 2, kHeight / 2, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, probe);
    for (auto _ : state) {
        renderer.drawFrame(list, {kWidth, kHeight}, {kWidth, kHeight});
        glReadPixels(kWidth / 2, kHeight / 2, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, probe);
        benchmark::DoNotOptimize(probe);
    }
    state.counters["draw_calls"] = renderer.drawCallCount();
    state.counters["texture_binds"] = renderer.textureBindCount();
    state.counters["draw_commands"] = static_cast<double>(list.commands().size());
}

void BM_OurRenderer(benchmark::State& state) {
    std::unique_ptr<engine::HeadlessGL> gl = engine::HeadlessGL::create(kWidth, kHeight);
    if (!gl) {
        state.SkipWithError(engine::HeadlessGL::lastError().c_str());
        return;
    }
    std::vector<engine::RefPtr<engine::Texture>> textures;
    for (int i = 0; i < kTextures; ++i)
        textures.emplace_back(engine::Texture::createWithPixels(kSide, kSide, picture(i)));
    engine::AutoreleasePool::shared().drain();
    engine::DrawList list;
    for (const BenchSprite& s : sprites(state.range(0) != 0)) {
        engine::DrawQuad q;
        q.texture = textures[static_cast<size_t>(s.texture)].get();
        const engine::Vec2 corners[4] = {{s.x, s.y}, {s.x + s.w, s.y}, {s.x, s.y + s.h}, {s.x + s.w, s.y + s.h}};
        const engine::Vec2 uvs[4] = {{0, 1}, {1, 1}, {0, 0}, {1, 0}};
        for (int i = 0; i < 4; ++i) q.corners[i] = {corners[i], uvs[i]};
        q.color = {s.r / 255.0f, s.g / 255.0f, s.b / 255.0f, s.a / 255.0f};
        list.addQuad(q);
    }
    drawFrames(state, list);
    textures.clear();
}

void BM_Sdl2Renderer(benchmark::State& state) {
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, "opengles2");
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        state.SkipWithError(SDL_GetError());
        return;
    }
    SDL_Window* window = SDL_CreateWindow("bench", 0, 0, kWidth, kHeight, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
    SDL_Renderer* renderer = window ? SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED) : nullptr;
    SDL_RendererInfo info{};
    if (!renderer || SDL_GetRendererInfo(renderer, &info) != 0 || std::string_view(info.name) != "opengles2") {
        state.SkipWithError(renderer ? "SDL chose another render driver" : SDL_GetError());
        if (renderer) SDL_DestroyRenderer(renderer);
        if (window) SDL_DestroyWindow(window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return;
    }
    std::vector<SDL_Texture*> textures;
    for (int i = 0; i < kTextures; ++i) {
        // RGBA bytes in memory, as ours upload them.
        SDL_Texture* t = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ABGR8888, SDL_TEXTUREACCESS_STATIC, kSide, kSide);
        std::vector<uint8_t> pixels = picture(i);
        SDL_UpdateTexture(t, nullptr, pixels.data(), kSide * 4);
        SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
        textures.push_back(t);
    }
    const std::vector<BenchSprite> list = sprites(state.range(0) != 0);
    uint8_t probe[4];
    const SDL_Rect probeRect{kWidth / 2, kHeight / 2, 1, 1};
    for (auto _ : state) {
        SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
        SDL_RenderClear(renderer);
        for (const BenchSprite& s : list) {
            SDL_Texture* t = textures[static_cast<size_t>(s.texture)];
            SDL_SetTextureColorMod(t, s.r, s.g, s.b);
            SDL_SetTextureAlphaMod(t, s.a);
            // SDL's y runs down from the top.
            const SDL_FRect dst{s.x, static_cast<float>(kHeight) - s.y - s.h, s.w, s.h};
            SDL_RenderCopyF(renderer, t, nullptr, &dst);
        }
        SDL_RenderReadPixels(renderer, &probeRect, SDL_PIXELFORMAT_ABGR8888, probe, 4);
        benchmark::DoNotOptimize(probe);
    }
    for (SDL_Texture* t : textures) SDL_DestroyTexture(t);
    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

// One real scene's frame (see real_scenes.h), drawn over and over.
void BM_RealScene(benchmark::State& state, const real_scenes::SceneEntry& entry) {
    std::unique_ptr<engine::HeadlessGL> gl = engine::HeadlessGL::create(kWidth, kHeight);
    if (!gl) {
        state.SkipWithError(engine::HeadlessGL::lastError().c_str());
        return;
    }
    engine::DrawList list;
    std::string error;
    if (!real_scenes::frameOf(entry, list, error)) {
        state.SkipWithError(error.c_str());
        return;
    }
    drawFrames(state, list);
}

// Registered before main runs: one benchmark per scene the game can build now.
const bool realScenesRegistered = [] {
    for (const real_scenes::SceneEntry& entry : real_scenes::entries())
        benchmark::RegisterBenchmark(("BM_RealScene/" + entry.name).c_str(), BM_RealScene, entry)
            ->UseRealTime()
            ->Unit(benchmark::kMillisecond)
            ->Repetitions(10)
            ->ReportAggregatesOnly(true);
    return true;
}();

// Argument: 1 = sprites grouped by texture, 0 = interleaved. Wall time (llvmpipe
// rasterises on threads of its own); the medians of ten repetitions are the figures.
BENCHMARK(BM_OurRenderer)
    ->ArgName("grouped")
    ->Arg(1)
    ->Arg(0)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(10)
    ->ReportAggregatesOnly(true);
BENCHMARK(BM_Sdl2Renderer)
    ->ArgName("grouped")
    ->Arg(1)
    ->Arg(0)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(10)
    ->ReportAggregatesOnly(true);

}  // namespace
