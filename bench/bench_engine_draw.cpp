// One frame of the software renderer as the room draws it: a full-screen background, N fan-sized
// sprites with soft alpha edges (upright, scaled, or scaled and turned) and 30 outlined labels. Run
// from the release build:
//   build/release/bench/bench_engine_draw
#include <benchmark/benchmark.h>

#include <cmath>
#include <random>

#include "engine/assets/FontCache.h"
#include "engine/backend/SoftwareRenderer.h"
#include "engine/core/Scene.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Sprite.h"

namespace {

using namespace engine;

RefPtr<Texture> background() {
    RefPtr<Texture> texture = Texture::create(640, 1136);
    for (int y = 0; y < 1136; ++y) {
        for (int x = 0; x < 640; ++x) {
            texture->setPixel(
                x, y,
                {static_cast<std::uint8_t>(x / 3), static_cast<std::uint8_t>(y / 5), 120, 255});
        }
    }
    return texture;
}

// An opaque ellipse with a soft rim, transparent around it: most of a fan picture.
RefPtr<Texture> fanPicture() {
    RefPtr<Texture> texture = Texture::create(100, 150);
    for (int y = 0; y < 150; ++y) {
        for (int x = 0; x < 100; ++x) {
            const float dx = (static_cast<float>(x) - 49.5f) / 50.0f;
            const float dy = (static_cast<float>(y) - 74.5f) / 75.0f;
            const float edge = (1.0f - std::sqrt(dx * dx + dy * dy)) * 12.0f;
            const float alpha = std::clamp(edge, 0.0f, 1.0f);
            texture->setPixel(
                x, y,
                {230, static_cast<std::uint8_t>(y), 90, static_cast<std::uint8_t>(alpha * 255.0f)});
        }
    }
    return texture;
}

enum class Pose { Upright, Scaled, ScaledAndRotated };

RefPtr<Scene> roomScene(int sprites, Pose pose) {
    static const RefPtr<Texture> bg = background();
    static const RefPtr<Texture> fan = fanPicture();
    RefPtr<Scene> scene = Scene::create();
    const RefPtr<Sprite> back = Sprite::createWithTexture(bg.get());
    back->setPosition(320, 568);
    scene->addChild(back.get());
    std::mt19937 random(7);
    std::uniform_real_distribution<float> x(0.0f, 640.0f);
    std::uniform_real_distribution<float> y(0.0f, 1136.0f);
    for (int i = 0; i < sprites; ++i) {
        const RefPtr<Sprite> sprite = Sprite::createWithTexture(fan.get());
        // Fans walk: their positions are rarely whole points.
        sprite->setPosition(x(random) + 0.37f, y(random) + 0.61f);
        if (pose != Pose::Upright) {
            sprite->setScale(0.9f);
        }
        if (pose == Pose::ScaledAndRotated) {
            sprite->setRotation(10.0f);
        }
        scene->addChild(sprite.get());
    }
    const std::string font = FontCache::fallbackFontPath("bold");
    for (int i = 0; i < 30; ++i) {
        const RefPtr<Label> label = Label::createWithTTF("ファン 12,345人", font, 24);
        label->enableOutline({0, 0, 0, 255}, 2);
        label->setPosition(x(random), y(random));
        scene->addChild(label.get());
    }
    return scene;
}

void drawFrames(benchmark::State& state, Pose pose) {
    SoftwareRenderer renderer;
    const RefPtr<Scene> scene = roomScene(static_cast<int>(state.range(0)), pose);
    for (auto _ : state) {
        renderer.beginFrame({0, 0, 0, 255});
        scene->render(renderer, AffineTransform::identity());
        renderer.endFrame();
        benchmark::DoNotOptimize(renderer.getFramebuffer().getData());
    }
    state.counters["sprites"] = static_cast<double>(state.range(0));
}

void BM_RoomFrame(benchmark::State& state) {
    drawFrames(state, Pose::Upright);
}
void BM_RoomFrameScaled(benchmark::State& state) {
    drawFrames(state, Pose::Scaled);
}
void BM_RoomFrameScaledAndRotated(benchmark::State& state) {
    drawFrames(state, Pose::ScaledAndRotated);
}

}  // namespace

BENCHMARK(BM_RoomFrame)
    ->Arg(50)
    ->Arg(150)
    ->Arg(300)
    ->Arg(600)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);
BENCHMARK(BM_RoomFrameScaled)
    ->Arg(150)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);
BENCHMARK(BM_RoomFrameScaledAndRotated)
    ->Arg(150)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);
