// The frame update of a busy screen: 2 000 sprites, each walking back and forth while it plays
// a four-frame animation, forever. Measures one frame (input, updates, actions) without drawing,
// and one frame drawn through the null renderer (adds the visit of the tree). The counter
// "allocs" is the number of heap allocations per frame, which should stay at zero.
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <new>
#include <vector>

#include "engine/actions/Animate.h"
#include "engine/actions/MoveBy.h"
#include "engine/actions/RepeatForever.h"
#include "engine/actions/Sequence.h"
#include "engine/actions/Spawn.h"
#include "engine/assets/Animation.h"
#include "engine/assets/SpriteFrame.h"
#include "engine/assets/Texture.h"
#include "engine/backend/NullRenderer.h"
#include "engine/core/Director.h"
#include "engine/core/Scene.h"
#include "engine/nodes/Sprite.h"

namespace {

std::atomic<long> allocations{0};

}  // namespace

// The replacements pair malloc with free; GCC cannot see that new and delete are both ours.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"

void* operator new(std::size_t size) {
    allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(size == 0 ? 1 : size)) {
        return p;
    }
    throw std::bad_alloc();
}

void operator delete(void* p) noexcept {
    std::free(p);
}

void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}

namespace {

using namespace engine;

constexpr int kNodes = 2000;
constexpr float kFrame = 1.0f / 60.0f;

void buildScene() {
    Director& director = Director::getInstance();
    director.reset();
    std::vector<RefPtr<SpriteFrame>> frames;
    for (int i = 0; i < 4; ++i) {
        frames.push_back(SpriteFrame::create(Texture::create(32, 32)));
    }
    RefPtr<Animation> animation = Animation::create(frames, 0.1f, 1);
    RefPtr<Scene> scene = Scene::create();
    for (int i = 0; i < kNodes; ++i) {
        RefPtr<Sprite> sprite = Sprite::createWithSpriteFrame(frames[0]);
        sprite->setPosition(static_cast<float>(i % 40) * 16.0f, static_cast<float>(i / 40) * 20.0f);
        // Durations differ per node, so the boundaries do not all fall on the same frame.
        const float leg = 0.4f + 0.01f * static_cast<float>(i % 17);
        sprite->runAction(RepeatForever::create(Spawn::create(
            Sequence::create(MoveBy::create(leg, {30, 0}), MoveBy::create(leg, {-30, 0})),
            Sequence::create(Animate::create(animation), Animate::create(animation)))));
        scene->addChild(sprite);
    }
    director.runWithScene(scene);
    // Let every action settle past its first steps.
    for (int i = 0; i < 120; ++i) {
        director.mainLoop(kFrame);
    }
}

void runFrames(benchmark::State& state, Renderer* renderer) {
    buildScene();
    Director& director = Director::getInstance();
    director.setRenderer(renderer);
    director.mainLoop(kFrame);
    const long before = allocations.load();
    long frames = 0;
    for (auto _ : state) {
        director.mainLoop(kFrame);
        ++frames;
    }
    state.counters["allocs"] = static_cast<double>(allocations.load() - before) /
                               static_cast<double>(frames > 0 ? frames : 1);
    director.reset();
}

void BM_UpdateFrame(benchmark::State& state) {
    runFrames(state, nullptr);
}

void BM_UpdateAndVisitFrame(benchmark::State& state) {
    NullRenderer renderer;
    runFrames(state, &renderer);
}

BENCHMARK(BM_UpdateFrame)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);
BENCHMARK(BM_UpdateAndVisitFrame)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

}  // namespace
