// One frame of the software renderer against a bare SDL2 software loop drawing the same frame: a
// full-screen background, N sprites of 100 × 150 and 30 outlined labels. Both draw in the same
// process, in turn (engine then SDL, SDL then engine, …), so a drift of the shared machine's speed
// falls on both alike. Counters: `ratio` is the median of engine / SDL over the pairs, `ratio_p90`
// its 90th percentile, `engine_ms` and `sdl_ms` the medians, `engine_p99_ms` the engine's 99th
// percentile, `mismatch` the share of pixels whose channels differ by more than 5 levels between
// the two frames. The iteration time shown is the engine's.
//
// Pictures: `opaque` (no transparent texel), `alpha` (a fine pattern of transparent, half and
// whole texels, the worst case for any shortcut over runs), `fan` (an opaque body with a soft rim,
// as the room's fans). Poses: upright at fractional positions, scaled 0.9, scaled and turned 10°.
// Run from the release build:
//   build/release/bench/bench_engine_draw
#include <SDL.h>
#include <SDL_ttf.h>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <random>
#include <vector>

#include "engine/assets/FontCache.h"
#include "engine/backend/SoftwareRenderer.h"
#include "engine/core/Scene.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Sprite.h"

namespace {

using namespace engine;

constexpr int kWidth = 640;
constexpr int kHeight = 1136;
constexpr int kLabels = 30;
const char* const kText = "ファン 12,345人";

enum class Picture { Opaque, Alpha, Fan };
enum class Pose { Upright, Scaled, ScaledAndRotated };

// Straight-alpha RGBA texels of one picture, row after row from the top.
struct Pixels {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;
};

Pixels makeBackground() {
    Pixels p{kWidth, kHeight, std::vector<std::uint8_t>(std::size_t{kWidth} * kHeight * 4)};
    for (int y = 0; y < kHeight; ++y) {
        for (int x = 0; x < kWidth; ++x) {
            std::uint8_t* t = &p.rgba[(std::size_t{static_cast<unsigned>(y)} * kWidth + x) * 4];
            t[0] = static_cast<std::uint8_t>(x / 3);
            t[1] = static_cast<std::uint8_t>(y / 5);
            t[2] = 120;
            t[3] = 255;
        }
    }
    return p;
}

Pixels makePicture(Picture kind) {
    Pixels p{100, 150, std::vector<std::uint8_t>(100 * 150 * 4)};
    for (int y = 0; y < 150; ++y) {
        for (int x = 0; x < 100; ++x) {
            std::uint8_t* t = &p.rgba[(static_cast<std::size_t>(y) * 100 + x) * 4];
            t[0] = 230;
            t[1] = static_cast<std::uint8_t>(y);
            t[2] = static_cast<std::uint8_t>(90 + x);
            if (kind == Picture::Opaque) {
                t[3] = 255;
            } else if (kind == Picture::Alpha) {
                // Every texel differs from its neighbours: 0, 96, 255 and 160 in a 2 × 2 cell
                // shifted each row pair, so no run of equal alpha is longer than one texel.
                static constexpr std::uint8_t kCell[4] = {0, 96, 255, 160};
                t[3] = kCell[((x + y / 2) & 1) | ((y & 1) << 1)];
            } else {
                const float dx = (static_cast<float>(x) - 49.5f) / 50.0f;
                const float dy = (static_cast<float>(y) - 74.5f) / 75.0f;
                const float edge = (1.0f - std::sqrt(dx * dx + dy * dy)) * 12.0f;
                t[3] = static_cast<std::uint8_t>(std::clamp(edge, 0.0f, 1.0f) * 255.0f);
            }
        }
    }
    return p;
}

// Where each sprite stands: fans walk, so their positions are rarely whole points.
struct Placement {
    std::vector<Vec2> sprites;
    std::vector<Vec2> labels;
};

Placement makePlacement(int sprites) {
    Placement placement;
    std::mt19937 random(7);
    std::uniform_real_distribution<float> x(0.0f, static_cast<float>(kWidth));
    std::uniform_real_distribution<float> y(0.0f, static_cast<float>(kHeight));
    for (int i = 0; i < sprites; ++i) {
        placement.sprites.push_back({x(random) + 0.37f, y(random) + 0.61f});
    }
    for (int i = 0; i < kLabels; ++i) {
        placement.labels.push_back({std::round(x(random)), std::round(y(random))});
    }
    return placement;
}

float poseScale(Pose pose) {
    return pose == Pose::Upright ? 1.0f : 0.9f;
}

float poseDegrees(Pose pose) {
    return pose == Pose::ScaledAndRotated ? 10.0f : 0.0f;
}

// The frame as the engine draws it.
class EngineFrame {
  public:
    EngineFrame(const Pixels& background, const Pixels& picture, const Placement& placement,
                Pose pose)
        : scene_(Scene::create()) {
        background_ = Texture::createFromStraightRgba(background.width, background.height,
                                                      background.rgba.data());
        picture_ =
            Texture::createFromStraightRgba(picture.width, picture.height, picture.rgba.data());
        const RefPtr<Sprite> back = Sprite::createWithTexture(background_.get());
        back->setPosition(kWidth / 2.0f, kHeight / 2.0f);
        scene_->addChild(back.get());
        for (const Vec2& at : placement.sprites) {
            const RefPtr<Sprite> sprite = Sprite::createWithTexture(picture_.get());
            sprite->setPosition(at.x, at.y);
            sprite->setScale(poseScale(pose));
            sprite->setRotation(poseDegrees(pose));
            scene_->addChild(sprite.get());
        }
        const std::string font = FontCache::fallbackFontPath("bold");
        for (const Vec2& at : placement.labels) {
            const RefPtr<Label> label = Label::createWithTTF(kText, font, 24);
            label->enableOutline({0, 0, 0, 255}, 2);
            label->setPosition(at.x, at.y);
            scene_->addChild(label.get());
        }
    }

    void draw() {
        renderer_.beginFrame({0, 0, 0, 255});
        scene_->render(renderer_, AffineTransform::identity());
        renderer_.endFrame();
    }
    const Texture& frame() const { return renderer_.getFramebuffer(); }

  private:
    SoftwareRenderer renderer_{Size(kWidth, kHeight)};
    RefPtr<Texture> background_;
    RefPtr<Texture> picture_;
    RefPtr<Scene> scene_;
};

// The same frame drawn by SDL2's own software renderer into a surface of its fastest format.
class SdlFrame {
  public:
    SdlFrame(const Pixels& background, const Pixels& picture, const Placement& placement, Pose pose)
        : placement_(placement), pose_(pose) {
        target_ = SDL_CreateRGBSurfaceWithFormat(0, kWidth, kHeight, 32, SDL_PIXELFORMAT_ARGB8888);
        renderer_ = SDL_CreateSoftwareRenderer(target_);
        background_ = textureOf(background, SDL_BLENDMODE_NONE);
        picture_ = textureOf(picture, SDL_BLENDMODE_BLEND);
        if (pose != Pose::Upright) {
            SDL_SetTextureScaleMode(picture_, SDL_ScaleModeLinear);
        }
        label_ = labelTexture();
        SDL_QueryTexture(label_, nullptr, nullptr, &labelWidth_, &labelHeight_);
    }
    ~SdlFrame() {
        SDL_DestroyTexture(label_);
        SDL_DestroyTexture(picture_);
        SDL_DestroyTexture(background_);
        SDL_DestroyRenderer(renderer_);
        SDL_FreeSurface(target_);
    }
    SdlFrame(const SdlFrame&) = delete;
    SdlFrame& operator=(const SdlFrame&) = delete;

    void draw() {
        SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
        SDL_RenderClear(renderer_);
        SDL_RenderCopy(renderer_, background_, nullptr, nullptr);
        const float scale = poseScale(pose_);
        const float w = 100.0f * scale;
        const float h = 150.0f * scale;
        for (const Vec2& at : placement_.sprites) {
            // Design y runs up, the surface's rows down; upright pictures snap to whole pixels
            // as the engine's do.
            SDL_FRect to{at.x - w / 2.0f, static_cast<float>(kHeight) - at.y - h / 2.0f, w, h};
            if (pose_ == Pose::Upright) {
                to.x = std::round(to.x);
                to.y = std::round(to.y);
            }
            SDL_RenderCopyExF(renderer_, picture_, nullptr, &to, poseDegrees(pose_), nullptr,
                              SDL_FLIP_NONE);
        }
        for (const Vec2& at : placement_.labels) {
            const SDL_Rect to{static_cast<int>(at.x) - labelWidth_ / 2,
                              kHeight - static_cast<int>(at.y) - labelHeight_ / 2, labelWidth_,
                              labelHeight_};
            SDL_RenderCopy(renderer_, label_, nullptr, &to);
        }
        SDL_RenderPresent(renderer_);
    }
    const SDL_Surface& frame() const { return *target_; }

  private:
    SDL_Texture* textureOf(const Pixels& pixels, SDL_BlendMode mode) {
        SDL_Surface* straight = SDL_CreateRGBSurfaceWithFormatFrom(
            const_cast<std::uint8_t*>(pixels.rgba.data()), pixels.width, pixels.height, 32,
            pixels.width * 4, SDL_PIXELFORMAT_RGBA32);
        SDL_Surface* converted = SDL_ConvertSurfaceFormat(straight, SDL_PIXELFORMAT_ARGB8888, 0);
        SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer_, converted);
        SDL_SetTextureBlendMode(texture, mode);
        SDL_FreeSurface(converted);
        SDL_FreeSurface(straight);
        return texture;
    }
    // White text with a 2-pixel black outline, rendered once as a bare SDL program would.
    SDL_Texture* labelTexture() {
        TTF_Font* font = TTF_OpenFont(FontCache::fallbackFontPath("bold").c_str(), 24);
        TTF_SetFontOutline(font, 2);
        SDL_Surface* outline = TTF_RenderUTF8_Blended(font, kText, {0, 0, 0, 255});
        TTF_SetFontOutline(font, 0);
        SDL_Surface* inner = TTF_RenderUTF8_Blended(font, kText, {255, 255, 255, 255});
        SDL_Rect at{2, 2, inner->w, inner->h};
        SDL_SetSurfaceBlendMode(inner, SDL_BLENDMODE_BLEND);
        SDL_BlitSurface(inner, nullptr, outline, &at);
        SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer_, outline);
        SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
        SDL_FreeSurface(inner);
        SDL_FreeSurface(outline);
        TTF_CloseFont(font);
        return texture;
    }

    const Placement& placement_;
    Pose pose_;
    SDL_Surface* target_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    SDL_Texture* background_ = nullptr;
    SDL_Texture* picture_ = nullptr;
    SDL_Texture* label_ = nullptr;
    int labelWidth_ = 0;
    int labelHeight_ = 0;
};

// The share of pixels where some colour channel differs by more than 5 levels.
double mismatch(const Texture& engine, const SDL_Surface& sdl) {
    long differing = 0;
    for (int y = 0; y < kHeight; ++y) {
        const auto* row = static_cast<const std::uint8_t*>(sdl.pixels) +
                          static_cast<std::ptrdiff_t>(y) * sdl.pitch;
        for (int x = 0; x < kWidth; ++x) {
            const Color4B e = engine.getPixel(x, y);
            // ARGB8888 in a little-endian word: bytes b, g, r, a.
            const std::uint8_t* s = row + x * 4;
            const int worst =
                std::max({std::abs(e.r - s[2]), std::abs(e.g - s[1]), std::abs(e.b - s[0])});
            differing += worst > 5 ? 1 : 0;
        }
    }
    return static_cast<double>(differing) / (kWidth * kHeight);
}

double seconds(std::chrono::steady_clock::duration d) {
    return std::chrono::duration<double>(d).count();
}

double percentile(std::vector<double> values, double share) {
    std::sort(values.begin(), values.end());
    const auto index = static_cast<std::size_t>(share * static_cast<double>(values.size() - 1));
    return values[index];
}

void drawBoth(benchmark::State& state, Picture picture, Pose pose) {
    if (TTF_WasInit() == 0) {
        TTF_Init();
    }
    static const Pixels background = makeBackground();
    const Pixels pixels = makePicture(picture);
    const Placement placement = makePlacement(static_cast<int>(state.range(0)));
    EngineFrame engine(background, pixels, placement, pose);
    SdlFrame sdl(background, pixels, placement, pose);
    engine.draw();
    sdl.draw();
    std::vector<double> engineTimes;
    std::vector<double> sdlTimes;
    std::vector<double> ratios;
    bool engineFirst = true;
    for (auto _ : state) {
        const auto timeOne = [](auto& frame) {
            const auto start = std::chrono::steady_clock::now();
            frame.draw();
            return seconds(std::chrono::steady_clock::now() - start);
        };
        double engineTime = 0.0;
        double sdlTime = 0.0;
        if (engineFirst) {
            engineTime = timeOne(engine);
            sdlTime = timeOne(sdl);
        } else {
            sdlTime = timeOne(sdl);
            engineTime = timeOne(engine);
        }
        engineFirst = !engineFirst;
        state.SetIterationTime(engineTime);
        engineTimes.push_back(engineTime);
        sdlTimes.push_back(sdlTime);
        ratios.push_back(engineTime / sdlTime);
    }
    state.counters["ratio"] = percentile(ratios, 0.5);
    state.counters["ratio_p90"] = percentile(ratios, 0.9);
    state.counters["engine_ms"] = percentile(engineTimes, 0.5) * 1e3;
    state.counters["engine_p99_ms"] = percentile(engineTimes, 0.99) * 1e3;
    state.counters["sdl_ms"] = percentile(sdlTimes, 0.5) * 1e3;
    state.counters["mismatch"] = mismatch(engine.frame(), sdl.frame());
}

void BM_Opaque(benchmark::State& state) {
    drawBoth(state, Picture::Opaque, Pose::Upright);
}
void BM_Alpha(benchmark::State& state) {
    drawBoth(state, Picture::Alpha, Pose::Upright);
}
void BM_FanScaled(benchmark::State& state) {
    drawBoth(state, Picture::Fan, Pose::Scaled);
}
void BM_FanScaledAndRotated(benchmark::State& state) {
    drawBoth(state, Picture::Fan, Pose::ScaledAndRotated);
}

void sizes(benchmark::internal::Benchmark* b) {
    b->Arg(50)->Arg(150)->Arg(300)->Arg(600)->UseManualTime()->Iterations(60)->Unit(
        benchmark::kMillisecond);
}

}  // namespace

BENCHMARK(BM_Opaque)->Apply(sizes);
BENCHMARK(BM_Alpha)->Apply(sizes);
BENCHMARK(BM_FanScaled)->Apply(sizes);
BENCHMARK(BM_FanScaledAndRotated)->Apply(sizes);
