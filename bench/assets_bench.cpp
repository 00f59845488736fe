// Asset costs per frame budget: reading a level's worth of pictures into a
// fresh texture cache, and one frame of a 200-particle system.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "engine/assets/TextureCache.h"
#include "engine/core/Ticks.h"
#include "engine/scene/ParticleSimulation.h"
#include "tests/engine/AssetFixtures.h"

namespace {

// Function-local statics build the names and files once, on the first call. `resources` is
// declared before `names` because the lambda writes into it; statics are destroyed in reverse
// order, so it also outlives the list. All sixty names, "picture 0.png" to "picture 59.png", carry
// the same PNG bytes.
const std::vector<std::string>& sixtyPictures() {
    static fixtures::TempResources resources;
    static const std::vector<std::string> names = [] {
        std::vector<std::string> out;
        fixtures::Bytes png = fixtures::makePng(256, 256);
        for (int i = 0; i < 60; ++i) {
            out.push_back("picture " + std::to_string(i) + ".png");
            resources.addResource(out.back(), png);
        }
        return out;
    }();
    return names;
}

void BM_LoadSixtyPictures256(benchmark::State& state) {
    const std::vector<std::string>& names = sixtyPictures();
    for (auto _ : state) {
        // A new cache each pass keeps pictures loaded by an earlier pass from answering for this
        // one. Building and destroying it falls inside the timed loop.
        engine::TextureCache cache;
        for (const std::string& name : names) benchmark::DoNotOptimize(cache.addImage(name));
    }
    // Ten iterations count as 600 items, so the reported rate is pictures per second.
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(names.size()));
}
BENCHMARK(BM_LoadSixtyPictures256)->Unit(benchmark::kMillisecond);

void BM_ParticleFrame200(benchmark::State& state) {
    engine::ParticleConfig c;
    c.maxParticles = 200;
    c.lifespan = 1.0f;
    c.lifespanVariance = 0.2f;
    c.speed = 120;
    c.speedVariance = 40;
    c.angle = 90;
    c.angleVariance = 180;
    c.gravity = {0, -100};
    c.radialAcceleration = 10;
    c.tangentialAccelVariance = 30;
    c.startColor = {1, 0.8f, 0.2f, 1};
    c.startColorVariance = {0.1f, 0.1f, 0.1f, 0};
    c.finishColor = {1, 0, 0, 0};
    c.startSize = 24;
    c.startSizeVariance = 8;
    c.finishSize = 4;
    c.rotationEnd = 180;
    // The seed is fixed before the simulation is built, so this source gives the same numbers on
    // every run.
    engine::RandomSource::internal().seed(1);
    engine::ParticleSimulation sim(c);
    for (int i = 0; i < 120; ++i) sim.update(engine::kTicksPerFrame);  // reach the steady state
    for (auto _ : state) {
        sim.update(engine::kTicksPerFrame);
        benchmark::DoNotOptimize(sim.particles().data());
    }
    // Read once after the loop: the population after the last update, not an average.
    state.counters["particles"] = static_cast<double>(sim.particles().size());
}
BENCHMARK(BM_ParticleFrame200)->Unit(benchmark::kMicrosecond);

}  // namespace
