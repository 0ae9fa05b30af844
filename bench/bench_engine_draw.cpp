// Frames of the software renderer against two anchors drawing the same frames: SDL2's own software
// renderer and pixman (the compositor of X servers and cairo: premultiplied pixels, OVER, bilinear
// through a transform where a picture is scaled or turned). A frame is a full-screen background,
// N sprites of 100 × 150 and 30 outlined labels; every sprite walks a fraction of a pixel each
// frame, as fans do, so no frame is the one before drawn again. The three draw in the same
// process, in turn and in a rotating order (engine, SDL, pixman; SDL, pixman, engine; …), so a
// drift of the shared machine's speed falls on all alike.
// Counters: `sdl_ratio` and `pixman_ratio` are the medians of engine / anchor over the frames,
// `*_p90` their 90th percentiles, `engine_ms`, `sdl_ms` and `pixman_ms` the medians,
// `engine_p99_ms` the engine's 99th percentile, `sdl_mismatch` and `pixman_mismatch` the share of
// pixels whose channels differ by more than 5 levels between the engine's last frame and the
// anchor's. The iteration time shown is the engine's.
//
// Pictures: `opaque` (no transparent texel), `alpha` (a fine pattern of transparent, half and
// whole texels, the worst case for any shortcut over runs), `fan` (an opaque body with a soft rim,
// as the room's fans). Poses: upright at fractional positions, scaled 0.9, scaled and turned 10°.
// Arguments: the number of sprites and the target's width (640: the design size; 1080: a
// 1080 × 1920 screen, where every draw is stretched). Run from the release build:
//   build/release/bench/bench_engine_draw
#include <SDL.h>
#include <SDL_ttf.h>
#include <benchmark/benchmark.h>
#include <pixman.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <numbers>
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
constexpr int kPictureWidth = 100;
constexpr int kPictureHeight = 150;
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
    Pixels p{kPictureWidth, kPictureHeight,
             std::vector<std::uint8_t>(std::size_t{kPictureWidth} * kPictureHeight * 4)};
    for (int y = 0; y < kPictureHeight; ++y) {
        for (int x = 0; x < kPictureWidth; ++x) {
            std::uint8_t* t = &p.rgba[(static_cast<std::size_t>(y) * kPictureWidth + x) * 4];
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

// Where each sprite stands in design space (y up) and how far it walks each frame: fans walk, so
// their positions are rarely whole points and never the same two frames running.
struct Placement {
    std::vector<Vec2> starts;
    std::vector<Vec2> steps;
    std::vector<Vec2> sprites;
    std::vector<Vec2> labels;

    // The positions of frame `frame`, wrapped around the screen.
    void walkTo(int frame) {
        for (std::size_t i = 0; i < starts.size(); ++i) {
            const float x = starts[i].x + steps[i].x * static_cast<float>(frame);
            const float y = starts[i].y + steps[i].y * static_cast<float>(frame);
            sprites[i] = {std::fmod(x, static_cast<float>(kWidth)),
                          std::fmod(y, static_cast<float>(kHeight))};
        }
    }
};

Placement makePlacement(int sprites) {
    Placement placement;
    std::mt19937 random(7);
    std::uniform_real_distribution<float> x(0.0f, static_cast<float>(kWidth));
    std::uniform_real_distribution<float> y(0.0f, static_cast<float>(kHeight));
    std::uniform_real_distribution<float> step(0.05f, 0.6f);
    for (int i = 0; i < sprites; ++i) {
        placement.starts.push_back({x(random) + 0.37f, y(random) + 0.61f});
        placement.steps.push_back({step(random), step(random)});
    }
    placement.sprites = placement.starts;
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

// The target: its pixels and the stretch from design units to them.
struct Target {
    int width = kWidth;
    int height = kHeight;
    float scaleX() const { return static_cast<float>(width) / kWidth; }
    float scaleY() const { return static_cast<float>(height) / kHeight; }
    bool isStretched() const { return width != kWidth || height != kHeight; }
};

Target targetOfWidth(int width) {
    return width == kWidth ? Target{} : Target{width, width * 16 / 9};
}

// White text with a 2-pixel black outline as straight ARGB8888, rendered as a bare SDL program
// would.
SDL_Surface* makeLabelSurface() {
    TTF_Font* font = TTF_OpenFont(FontCache::fallbackFontPath("bold").c_str(), 24);
    TTF_SetFontOutline(font, 2);
    SDL_Surface* outline = TTF_RenderUTF8_Blended(font, kText, {0, 0, 0, 255});
    TTF_SetFontOutline(font, 0);
    SDL_Surface* inner = TTF_RenderUTF8_Blended(font, kText, {255, 255, 255, 255});
    SDL_Rect at{2, 2, inner->w, inner->h};
    SDL_SetSurfaceBlendMode(inner, SDL_BLENDMODE_BLEND);
    SDL_BlitSurface(inner, nullptr, outline, &at);
    SDL_Surface* converted = SDL_ConvertSurfaceFormat(outline, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(inner);
    SDL_FreeSurface(outline);
    TTF_CloseFont(font);
    return converted;
}

// The frame as the engine draws it.
class EngineFrame {
  public:
    EngineFrame(const Pixels& background, const Pixels& picture, const Placement& placement,
                Pose pose, Target target)
        : renderer_(target.width, target.height, Size(kWidth, kHeight)),
          placement_(placement),
          scene_(Scene::create()) {
        background_ = Texture::createFromStraightRgba(background.width, background.height,
                                                      background.rgba.data());
        picture_ =
            Texture::createFromStraightRgba(picture.width, picture.height, picture.rgba.data());
        const RefPtr<Sprite> back = Sprite::createWithTexture(background_.get());
        back->setPosition(kWidth / 2.0f, kHeight / 2.0f);
        scene_->addChild(back.get());
        for (std::size_t i = 0; i < placement.sprites.size(); ++i) {
            const RefPtr<Sprite> sprite = Sprite::createWithTexture(picture_.get());
            sprite->setScale(poseScale(pose));
            sprite->setRotation(poseDegrees(pose));
            scene_->addChild(sprite.get());
            sprites_.push_back(sprite);
        }
        const std::string font = FontCache::fallbackFontPath("bold");
        for (const Vec2& at : placement.labels) {
            const RefPtr<Label> label = Label::createWithTTF(kText, font, 24);
            label->enableOutline({0, 0, 0, 255}, 2);
            label->setPosition(at.x, at.y);
            scene_->addChild(label.get());
        }
    }

    // Moves the sprites to the placement's positions, as a scene's update would.
    void update() {
        for (std::size_t i = 0; i < sprites_.size(); ++i) {
            sprites_[i]->setPosition(placement_.sprites[i].x, placement_.sprites[i].y);
        }
    }
    void draw() {
        renderer_.beginFrame({0, 0, 0, 255});
        scene_->render(renderer_, AffineTransform::identity());
        renderer_.endFrame();
    }
    const Texture& frame() const { return renderer_.getFramebuffer(); }

  private:
    SoftwareRenderer renderer_;
    const Placement& placement_;
    RefPtr<Texture> background_;
    RefPtr<Texture> picture_;
    RefPtr<Scene> scene_;
    std::vector<RefPtr<Sprite>> sprites_;
};

// The same frame drawn by SDL2's own software renderer into a surface of its fastest format.
class SdlFrame {
  public:
    SdlFrame(const Pixels& background, const Pixels& picture, const SDL_Surface& label,
             const Placement& placement, Pose pose, Target target)
        : placement_(placement), pose_(pose), target_(target) {
        surface_ = SDL_CreateRGBSurfaceWithFormat(0, target.width, target.height, 32,
                                                  SDL_PIXELFORMAT_ARGB8888);
        renderer_ = SDL_CreateSoftwareRenderer(surface_);
        if (target.isStretched()) {
            SDL_RenderSetScale(renderer_, target.scaleX(), target.scaleY());
        }
        const SDL_ScaleMode filter =
            target.isStretched() ? SDL_ScaleModeLinear : SDL_ScaleModeNearest;
        background_ = textureOf(background, SDL_BLENDMODE_NONE);
        SDL_SetTextureScaleMode(background_, filter);
        picture_ = textureOf(picture, SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(picture_, pose != Pose::Upright ? SDL_ScaleModeLinear : filter);
        label_ = SDL_CreateTextureFromSurface(renderer_, const_cast<SDL_Surface*>(&label));
        SDL_SetTextureBlendMode(label_, SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(label_, filter);
        labelWidth_ = label.w;
        labelHeight_ = label.h;
    }
    ~SdlFrame() {
        SDL_DestroyTexture(label_);
        SDL_DestroyTexture(picture_);
        SDL_DestroyTexture(background_);
        SDL_DestroyRenderer(renderer_);
        SDL_FreeSurface(surface_);
    }
    SdlFrame(const SdlFrame&) = delete;
    SdlFrame& operator=(const SdlFrame&) = delete;

    void draw() {
        SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
        SDL_RenderClear(renderer_);
        SDL_RenderCopy(renderer_, background_, nullptr, nullptr);
        const float scale = poseScale(pose_);
        const float w = kPictureWidth * scale;
        const float h = kPictureHeight * scale;
        for (const Vec2& at : placement_.sprites) {
            // Design y runs up, the surface's rows down; upright pictures snap to whole pixels
            // as the engine's do.
            SDL_FRect to{at.x - w / 2.0f, static_cast<float>(kHeight) - at.y - h / 2.0f, w, h};
            if (pose_ == Pose::Upright && !target_.isStretched()) {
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
    const SDL_Surface& frame() const { return *surface_; }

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

    const Placement& placement_;
    Pose pose_;
    Target target_;
    SDL_Surface* surface_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    SDL_Texture* background_ = nullptr;
    SDL_Texture* picture_ = nullptr;
    SDL_Texture* label_ = nullptr;
    int labelWidth_ = 0;
    int labelHeight_ = 0;
};

// A premultiplied a8r8g8b8 copy of straight ARGB8888 words (the label) or RGBA bytes (pictures).
class PixmanPicture {
  public:
    PixmanPicture(int width, int height, const std::vector<std::uint32_t>& straightArgb)
        : words_(straightArgb) {
        for (std::uint32_t& word : words_) {
            const std::uint32_t a = word >> 24;
            const auto times = [a](std::uint32_t c) { return (c * a + 127) / 255; };
            word = (a << 24) | (times((word >> 16) & 0xff) << 16) |
                   (times((word >> 8) & 0xff) << 8) | times(word & 0xff);
        }
        image_ = pixman_image_create_bits(PIXMAN_a8r8g8b8, width, height, words_.data(), width * 4);
    }
    ~PixmanPicture() { pixman_image_unref(image_); }
    PixmanPicture(const PixmanPicture&) = delete;
    PixmanPicture& operator=(const PixmanPicture&) = delete;

    pixman_image_t* get() const { return image_; }

  private:
    std::vector<std::uint32_t> words_;
    pixman_image_t* image_ = nullptr;
};

std::vector<std::uint32_t> argbOf(const Pixels& pixels) {
    std::vector<std::uint32_t> words(pixels.rgba.size() / 4);
    for (std::size_t i = 0; i < words.size(); ++i) {
        const std::uint8_t* t = &pixels.rgba[i * 4];
        words[i] = (std::uint32_t{t[3]} << 24) | (std::uint32_t{t[0]} << 16) |
                   (std::uint32_t{t[1]} << 8) | t[2];
    }
    return words;
}

std::vector<std::uint32_t> argbOf(const SDL_Surface& surface) {
    std::vector<std::uint32_t> words;
    for (int y = 0; y < surface.h; ++y) {
        const auto* row = reinterpret_cast<const std::uint32_t*>(
            static_cast<const std::uint8_t*>(surface.pixels) + std::ptrdiff_t{y} * surface.pitch);
        words.insert(words.end(), row, row + surface.w);
    }
    return words;
}

// The same frame composited by pixman: OVER of premultiplied pictures, bilinear through the
// inverse of each picture's placement where it is scaled or turned, nothing outside a picture.
class PixmanFrame {
  public:
    PixmanFrame(const Pixels& background, const Pixels& picture, const SDL_Surface& label,
                const Placement& placement, Pose pose, Target target)
        : placement_(placement),
          pose_(pose),
          target_(target),
          pixels_(static_cast<std::size_t>(target.width) * target.height),
          background_(background.width, background.height, argbOf(background)),
          picture_(picture.width, picture.height, argbOf(picture)),
          label_(label.w, label.h, argbOf(label)),
          labelWidth_(label.w),
          labelHeight_(label.h) {
        frame_ = pixman_image_create_bits(PIXMAN_a8r8g8b8, target.width, target.height,
                                          pixels_.data(), target.width * 4);
        if (target.isStretched()) {
            pixman_f_transform reverse;
            pixman_f_transform_init_scale(&reverse, 1.0 / target.scaleX(), 1.0 / target.scaleY());
            setTransform(background_.get(), reverse);
            pixman_image_set_repeat(background_.get(), PIXMAN_REPEAT_PAD);
            pixman_image_set_filter(label_.get(), PIXMAN_FILTER_BILINEAR, nullptr, 0);
        }
        pixman_image_set_filter(picture_.get(), PIXMAN_FILTER_BILINEAR, nullptr, 0);
    }
    ~PixmanFrame() { pixman_image_unref(frame_); }
    PixmanFrame(const PixmanFrame&) = delete;
    PixmanFrame& operator=(const PixmanFrame&) = delete;

    void draw() {
        pixman_image_composite32(PIXMAN_OP_SRC, background_.get(), nullptr, frame_, 0, 0, 0, 0, 0,
                                 0, target_.width, target_.height);
        const double scale = poseScale(pose_);
        const double radians = poseDegrees(pose_) * std::numbers::pi / 180.0;
        const bool filtered = pose_ != Pose::Upright || target_.isStretched();
        for (const Vec2& at : placement_.sprites) {
            const double centreX = at.x;
            const double centreY = kHeight - at.y;
            if (!filtered) {
                const int x = static_cast<int>(std::round(centreX - kPictureWidth / 2.0));
                const int y = static_cast<int>(std::round(centreY - kPictureHeight / 2.0));
                pixman_image_composite32(PIXMAN_OP_OVER, picture_.get(), nullptr, frame_, 0, 0, 0,
                                         0, x, y, kPictureWidth, kPictureHeight);
                continue;
            }
            // Texel to target pixel: centred, scaled, turned clockwise, placed, stretched.
            pixman_f_transform forward;
            pixman_f_transform reverse;
            pixman_f_transform_init_identity(&forward);
            pixman_f_transform_init_identity(&reverse);
            pixman_f_transform_translate(&forward, &reverse, -kPictureWidth / 2.0,
                                         -kPictureHeight / 2.0);
            pixman_f_transform_scale(&forward, &reverse, scale, scale);
            pixman_f_transform_rotate(&forward, &reverse, std::cos(radians), std::sin(radians));
            pixman_f_transform_translate(&forward, &reverse, centreX, centreY);
            pixman_f_transform_scale(&forward, &reverse, target_.scaleX(), target_.scaleY());
            compositeThrough(picture_.get(), forward, reverse, kPictureWidth, kPictureHeight);
        }
        for (const Vec2& at : placement_.labels) {
            const int x = static_cast<int>(at.x) - labelWidth_ / 2;
            const int y = kHeight - static_cast<int>(at.y) - labelHeight_ / 2;
            if (!target_.isStretched()) {
                pixman_image_composite32(PIXMAN_OP_OVER, label_.get(), nullptr, frame_, 0, 0, 0, 0,
                                         x, y, labelWidth_, labelHeight_);
                continue;
            }
            pixman_f_transform forward;
            pixman_f_transform reverse;
            pixman_f_transform_init_translate(&forward, x, y);
            pixman_f_transform_init_translate(&reverse, -x, -y);
            pixman_f_transform_scale(&forward, &reverse, target_.scaleX(), target_.scaleY());
            compositeThrough(label_.get(), forward, reverse, labelWidth_, labelHeight_);
        }
    }

    // The pixel (x, y) as straight r, g, b.
    std::array<int, 3> colourAt(int x, int y) const {
        const std::uint32_t p = pixels_[static_cast<std::size_t>(y) * target_.width + x];
        return {static_cast<int>((p >> 16) & 0xff), static_cast<int>((p >> 8) & 0xff),
                static_cast<int>(p & 0xff)};
    }

  private:
    static void setTransform(pixman_image_t* image, const pixman_f_transform& reverse) {
        pixman_transform fixed;
        pixman_transform_from_pixman_f_transform(&fixed, &reverse);
        pixman_image_set_transform(image, &fixed);
    }

    // Composites `image` over the pixels its `forward` placement covers.
    void compositeThrough(pixman_image_t* image, const pixman_f_transform& forward,
                          const pixman_f_transform& reverse, int width, int height) {
        pixman_box16_t box{0, 0, static_cast<std::int16_t>(width),
                           static_cast<std::int16_t>(height)};
        pixman_f_transform_bounds(&forward, &box);
        const int x1 = std::max<int>(box.x1, 0);
        const int y1 = std::max<int>(box.y1, 0);
        const int x2 = std::min<int>(box.x2, target_.width);
        const int y2 = std::min<int>(box.y2, target_.height);
        if (x1 >= x2 || y1 >= y2) {
            return;
        }
        setTransform(image, reverse);
        pixman_image_composite32(PIXMAN_OP_OVER, image, nullptr, frame_, x1, y1, 0, 0, x1, y1,
                                 x2 - x1, y2 - y1);
    }

    const Placement& placement_;
    Pose pose_;
    Target target_;
    std::vector<std::uint32_t> pixels_;
    PixmanPicture background_;
    PixmanPicture picture_;
    PixmanPicture label_;
    int labelWidth_ = 0;
    int labelHeight_ = 0;
    pixman_image_t* frame_ = nullptr;
};

// The share of pixels where some colour channel differs by more than 5 levels; anchorAt(x, y)
// gives the anchor's r, g, b.
template <typename AnchorAt>
double mismatch(const Texture& engine, AnchorAt&& anchorAt) {
    long differing = 0;
    for (int y = 0; y < engine.getHeight(); ++y) {
        for (int x = 0; x < engine.getWidth(); ++x) {
            const Color4B e = engine.getPixel(x, y);
            const std::array<int, 3> s = anchorAt(x, y);
            const int worst =
                std::max({std::abs(e.r - s[0]), std::abs(e.g - s[1]), std::abs(e.b - s[2])});
            differing += worst > 5 ? 1 : 0;
        }
    }
    return static_cast<double>(differing) / (engine.getWidth() * engine.getHeight());
}

std::array<int, 3> sdlColourAt(const SDL_Surface& sdl, int x, int y) {
    // ARGB8888 in a little-endian word: bytes b, g, r, a.
    const std::uint8_t* s =
        static_cast<const std::uint8_t*>(sdl.pixels) + std::ptrdiff_t{y} * sdl.pitch + x * 4;
    return {s[2], s[1], s[0]};
}

double seconds(std::chrono::steady_clock::duration d) {
    return std::chrono::duration<double>(d).count();
}

double percentile(std::vector<double> values, double share) {
    std::sort(values.begin(), values.end());
    const auto index = static_cast<std::size_t>(share * static_cast<double>(values.size() - 1));
    return values[index];
}

void drawAll(benchmark::State& state, Picture picture, Pose pose) {
    if (TTF_WasInit() == 0) {
        TTF_Init();
    }
    static const Pixels background = makeBackground();
    static SDL_Surface* const label = makeLabelSurface();
    const Pixels pixels = makePicture(picture);
    Placement placement = makePlacement(static_cast<int>(state.range(0)));
    const Target target = targetOfWidth(static_cast<int>(state.range(1)));
    EngineFrame engine(background, pixels, placement, pose, target);
    SdlFrame sdl(background, pixels, *label, placement, pose, target);
    PixmanFrame pixman(background, pixels, *label, placement, pose, target);
    engine.update();
    engine.draw();
    sdl.draw();
    pixman.draw();
    std::array<std::vector<double>, 3> times;
    std::vector<double> sdlRatios;
    std::vector<double> pixmanRatios;
    int frame = 0;
    for (auto _ : state) {
        ++frame;
        placement.walkTo(frame);
        engine.update();
        const auto timeOne = [](auto& drawer) {
            const auto start = std::chrono::steady_clock::now();
            drawer.draw();
            return seconds(std::chrono::steady_clock::now() - start);
        };
        std::array<double, 3> spent{};
        for (int turn = 0; turn < 3; ++turn) {
            const int which = (frame + turn) % 3;
            spent[which] = which == 0   ? timeOne(engine)
                           : which == 1 ? timeOne(sdl)
                                        : timeOne(pixman);
        }
        state.SetIterationTime(spent[0]);
        for (std::size_t i = 0; i < spent.size(); ++i) {
            times[i].push_back(spent[i]);
        }
        sdlRatios.push_back(spent[0] / spent[1]);
        pixmanRatios.push_back(spent[0] / spent[2]);
    }
    state.counters["sdl_ratio"] = percentile(sdlRatios, 0.5);
    state.counters["sdl_ratio_p90"] = percentile(sdlRatios, 0.9);
    state.counters["pixman_ratio"] = percentile(pixmanRatios, 0.5);
    state.counters["pixman_ratio_p90"] = percentile(pixmanRatios, 0.9);
    state.counters["engine_ms"] = percentile(times[0], 0.5) * 1e3;
    state.counters["engine_p99_ms"] = percentile(times[0], 0.99) * 1e3;
    state.counters["sdl_ms"] = percentile(times[1], 0.5) * 1e3;
    state.counters["pixman_ms"] = percentile(times[2], 0.5) * 1e3;
    state.counters["sdl_mismatch"] =
        mismatch(engine.frame(), [&](int x, int y) { return sdlColourAt(sdl.frame(), x, y); });
    state.counters["pixman_mismatch"] =
        mismatch(engine.frame(), [&](int x, int y) { return pixman.colourAt(x, y); });
}

void BM_Opaque(benchmark::State& state) {
    drawAll(state, Picture::Opaque, Pose::Upright);
}
void BM_Alpha(benchmark::State& state) {
    drawAll(state, Picture::Alpha, Pose::Upright);
}
void BM_FanUpright(benchmark::State& state) {
    drawAll(state, Picture::Fan, Pose::Upright);
}
void BM_FanScaled(benchmark::State& state) {
    drawAll(state, Picture::Fan, Pose::Scaled);
}
void BM_FanScaledAndRotated(benchmark::State& state) {
    drawAll(state, Picture::Fan, Pose::ScaledAndRotated);
}

void sizes(benchmark::internal::Benchmark* b) {
    b->ArgNames({"sprites", "width"})
        ->Args({150, 640})
        ->Args({600, 640})
        ->Args({150, 1080})
        ->Args({600, 1080})
        ->UseManualTime()
        ->Iterations(60)
        ->Unit(benchmark::kMillisecond);
}

}  // namespace

BENCHMARK(BM_Opaque)->Apply(sizes);
BENCHMARK(BM_Alpha)->Apply(sizes);
BENCHMARK(BM_FanUpright)->Apply(sizes);
BENCHMARK(BM_FanScaled)->Apply(sizes);
BENCHMARK(BM_FanScaledAndRotated)->Apply(sizes);
