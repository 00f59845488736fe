// The engine's per-frame cost on a busy scene: 2,000 nodes (Nodes and
// Sprites, five levels deep) with 500 running actions and 200 schedules.
// Measures one frame's update (Director::mainLoop, no frame sink) and one
// traversal into a draw list (Director::drawScene).
//
//   build-rel/bench/engine_bench --benchmark_repetitions=5 --benchmark_report_aggregates_only
#include <benchmark/benchmark.h>

#include <string>

#include "engine/actions/Composite.h"
#include "engine/actions/Instant.h"
#include "engine/actions/Interval.h"
#include "engine/assets/PictureSource.h"
#include "engine/runtime/Director.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Sprite.h"
#include "engine/timing/ActionManager.h"

using namespace engine;

namespace {

constexpr int kNodes = 2000;
constexpr int kActions = 500;
constexpr int kSchedules = 200;
constexpr float kLong = 1e5f;  // seconds: the long moves never end during a run

// A sprite with two timer callbacks.
class Ticking : public Sprite {
public:
    // Returned autoreleased, so it needs an owner before the pool drains; buildScene adds it to a
    // parent straight away.
    static Ticking* create(const std::string& picture) {
        auto* t = new Ticking();
        t->initWithFile(picture);
        t->autorelease();
        return t;
    }
    void everyFrame(float dt) { total += dt; }
    void now(float) { ++count; }
    float total = 0;
    int count = 0;
};

// Kinds 0 and 1 last kLong and stay in mid-run. Kinds 2 and 3 are short sequences of 1 s and 0.6 s
// a pass, which buildScene wraps in RepeatForever, so the measured frames also include children
// ending and restarting. 500 actions make 125 of each kind.
FiniteTimeAction* actionFor(int i) {
    switch (i % 4) {
        case 0: return MoveBy::create(kLong, {100, 50});
        case 1: return ScaleTo::create(kLong, 2.0f);
        case 2: {
            MoveBy* move = MoveBy::create(0.5f, {20, 0});
            return Sequence::create({move, move->reverse()});
        }
        default:
            return Sequence::create({ScaleTo::create(0.25f, 1.2f), DelayTime::create(0.1f),
                                     ScaleTo::create(0.25f, 1.0f), CallFunc::create([] {})});
    }
}

// Builds the scene once, as an 8-ary tree in breadth-first order under one layer.
void buildScene() {
    // Google Benchmark may call a benchmark function several times while it settles the iteration
    // count, and all the benchmarks here share this scene; without the guard each call would build
    // and run another.
    static bool built = false;
    if (built) return;
    built = true;
    // Static because the installed source hands out its address after this function has returned.
    // It only gives pictures a non-null texture pointer; there is no Texture object behind it.
    static char texture;
    PictureSource::install([](const std::string&) {
        Picture p;
        p.size = {32, 32};
        p.texture = reinterpret_cast<const Texture*>(&texture);
        return p;
    });
    Scene* scene = Scene::create();
    std::vector<Node*> nodes;
    Layer* layer = Layer::create();
    scene->addChild(layer);
    nodes.push_back(layer);
    int actions = 0, schedules = 0;
    for (int i = 1; i < kNodes; ++i) {
        // nodes[0] is the layer, so nodes 1 to 8 hang under it, 9 to 16 under node 1, and 1999
        // under 249. A parent's index is lower than its child's, so the lookup stays in range.
        Node* parent = nodes[static_cast<size_t>((i - 1) / 8)];
        Node* n = nullptr;
        if (i % 3 == 0) {
            n = Node::create();
        } else if (schedules < kSchedules && i % 5 == 1) {
            // Leaving out multiples of 3 gives two such nodes in every 15 (1, 11, 16, 26), so the
            // 200th schedule falls on node 1496, before the tree ends.
            Ticking* t = Ticking::create("pic.png");
            if (schedules % 2 == 0) t->schedule(&Ticking::everyFrame);
            else t->schedule(&Ticking::now, 0.1f * static_cast<float>(1 + schedules % 10));
            ++schedules;
            n = t;
        } else {
            n = Sprite::create("pic.png");
        }
        n->setPosition(static_cast<float>(i % 97) * 10, static_cast<float>(i % 61) * 12);
        n->setRotation(static_cast<float>(i % 7) * 5);
        parent->addChild(n, i % 5 - 2);
        nodes.push_back(n);
        // Three nodes in four get one action each until 500 are given out, the last on node 666.
        if (actions < kActions && i % 4 != 0) {
            FiniteTimeAction* a = actionFor(actions);
            // The test must match actionFor's short kinds: unwrapped, they would end within a
            // second and the load would shrink. The cast gives both arms one type.
            n->runAction(actions % 4 >= 2 ? static_cast<Action*>(RepeatForever::create(a)) : a);
            ++actions;
        }
    }
    Director::shared().setFrameSink(nullptr);
    Director::shared().runWithScene(scene);
    Director::shared().mainLoop(kTicksPerFrame);  // the zero-delta first frame: the scene enters
    for (int i = 0; i < 60; ++i) Director::shared().mainLoop(kTicksPerFrame);
}

void BM_FrameUpdate(benchmark::State& state) {
    buildScene();
    for (auto _ : state) Director::shared().mainLoop(kTicksPerFrame);
    state.counters["nodes"] = static_cast<double>(Node::liveCount());
    state.counters["actions"] = static_cast<double>(ActionManager::shared().runningCount());
    state.counters["schedules"] = static_cast<double>(Scheduler::shared().scheduledCount());
}
BENCHMARK(BM_FrameUpdate)->Unit(benchmark::kMicrosecond);

// No mainLoop runs between passes, so each one walks the scene in the same state.
void BM_Traversal(benchmark::State& state) {
    buildScene();
    DrawList list;
    size_t commands = 0;
    for (auto _ : state) {
        list.clear();
        Director::shared().drawScene(list);
        commands = list.commands().size();
        benchmark::DoNotOptimize(list.commands().data());
    }
    state.counters["quads"] = static_cast<double>(commands);
}
BENCHMARK(BM_Traversal)->Unit(benchmark::kMicrosecond);

void BM_FrameUpdateAndTraversal(benchmark::State& state) {
    buildScene();
    DrawList list;
    for (auto _ : state) {
        Director::shared().mainLoop(kTicksPerFrame);
        list.clear();
        Director::shared().drawScene(list);
        benchmark::DoNotOptimize(list.commands().data());
    }
}
BENCHMARK(BM_FrameUpdateAndTraversal)->Unit(benchmark::kMicrosecond);

}  // namespace
