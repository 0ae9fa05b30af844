#include "tools/assetgen/TextPainter.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <map>
#include <mutex>
#include <tuple>
#include <utility>
#include <vector>

#include "engine/assets/FontCache.h"

namespace assetgen {

namespace {

std::mutex& fontMutex() {
    static std::mutex mutex;
    return mutex;
}

const std::string& fontPath(TextPainter::Weight weight) {
    static const std::string bold = engine::FontCache::fallbackFontPath("bold");
    static const std::string regular = engine::FontCache::fallbackFontPath("regular");
    return weight == TextPainter::Weight::Bold ? bold : regular;
}

// The fonts of one thread, by weight, size and outline.
class ThreadFonts {
  public:
    ThreadFonts() = default;
    ThreadFonts(const ThreadFonts&) = delete;
    ThreadFonts& operator=(const ThreadFonts&) = delete;
    ~ThreadFonts() {
        const std::lock_guard lock(fontMutex());
        for (const auto& [key, font] : fonts_) {
            TTF_CloseFont(font);
        }
    }

    TTF_Font* get(TextPainter::Weight weight, int pixelSize, int outline) {
        const auto key = std::make_tuple(weight, pixelSize, outline);
        if (const auto found = fonts_.find(key); found != fonts_.end()) {
            return found->second;
        }
        TTF_Font* font = nullptr;
        {
            const std::lock_guard lock(fontMutex());
            font = TTF_OpenFont(fontPath(weight).c_str(), pixelSize);
        }
        if (font != nullptr && outline > 0) {
            TTF_SetFontOutline(font, outline);
        }
        fonts_[key] = font;
        return font;
    }

  private:
    std::map<std::tuple<TextPainter::Weight, int, int>, TTF_Font*> fonts_;
};

ThreadFonts& threadFonts() {
    thread_local ThreadFonts fonts;
    return fonts;
}

// Blends a rendered line (ARGB8888, straight alpha from TTF_RenderUTF8_Blended) tinted `colour`.
void blendSurface(Canvas& canvas, SDL_Surface* surface, int left, int top, engine::Color4B colour) {
    SDL_Surface* argb = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_ARGB8888, 0);
    if (argb == nullptr) {
        return;
    }
    SDL_LockSurface(argb);
    for (int y = 0; y < argb->h; ++y) {
        const auto* row =
            reinterpret_cast<const std::uint32_t*>(static_cast<const std::uint8_t*>(argb->pixels) +
                                                   static_cast<std::ptrdiff_t>(y) * argb->pitch);
        for (int x = 0; x < argb->w; ++x) {
            const std::uint32_t alpha = row[x] >> 24;
            if (alpha != 0) {
                canvas.blendPixel(left + x, top + y, colour, static_cast<float>(alpha) / 255.0f);
            }
        }
    }
    SDL_UnlockSurface(argb);
    SDL_FreeSurface(argb);
}

std::vector<std::string> splitAtUnderscores(const std::string& text, std::size_t lineCount) {
    std::vector<std::size_t> cuts;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '_') {
            cuts.push_back(i);
        }
    }
    if (lineCount < 2 || cuts.size() + 1 < lineCount) {
        return {text};
    }
    // Cut where the pieces come nearest to equal lengths.
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (std::size_t line = 1; line < lineCount; ++line) {
        const std::size_t ideal = text.size() * line / lineCount;
        std::size_t best = std::string::npos;
        for (const std::size_t cut : cuts) {
            if (cut > start &&
                (best == std::string::npos || (cut > ideal ? cut - ideal : ideal - cut) <
                                                  (best > ideal ? best - ideal : ideal - best))) {
                best = cut;
            }
        }
        if (best == std::string::npos) {
            break;
        }
        lines.push_back(text.substr(start, best - start + 1));
        start = best + 1;
    }
    lines.push_back(text.substr(start));
    return lines;
}

int widestLine(const std::vector<std::string>& lines, int pixelSize, TextPainter::Weight weight) {
    int widest = 0;
    for (const std::string& line : lines) {
        widest = std::max(widest, TextPainter::measure(line, pixelSize, weight));
    }
    return widest;
}

// The largest size at which the lines fit the box, or 0 when none down to the minimum does.
int fittingSize(const std::vector<std::string>& lines, float boxWidth, float boxHeight,
                const TextPainter::Style& style) {
    const int byHeight = static_cast<int>(boxHeight / (static_cast<float>(lines.size()) * 1.15f));
    for (int size = std::min(style.maxPixelSize, byHeight); size >= style.minPixelSize; --size) {
        const int width = widestLine(lines, size, style.weight);
        if (width >= 0 && static_cast<float>(width + 2 * style.outline) <= boxWidth) {
            return size;
        }
    }
    return 0;
}

}  // namespace

bool TextPainter::initialise(std::string& error) {
    if (TTF_WasInit() == 0 && TTF_Init() != 0) {
        error = std::string("SDL_ttf: ") + TTF_GetError();
        return false;
    }
    if (fontPath(Weight::Bold).empty() || fontPath(Weight::Regular).empty()) {
        error = "no M+ font found (install fonts-mplus)";
        return false;
    }
    return true;
}

int TextPainter::measure(const std::string& text, int pixelSize, Weight weight) {
    TTF_Font* font = threadFonts().get(weight, pixelSize, 0);
    int width = 0;
    int height = 0;
    if (font == nullptr || TTF_SizeUTF8(font, text.c_str(), &width, &height) != 0) {
        return -1;
    }
    return width;
}

bool TextPainter::drawCentred(Canvas& canvas, const std::string& text, float boxX, float boxY,
                              float boxWidth, float boxHeight, const Style& style) {
    if (text.empty()) {
        return true;
    }
    std::vector<std::string> lines = {text};
    int size = fittingSize(lines, boxWidth, boxHeight, style);
    for (std::size_t count = 2; size == 0 && count <= 3; ++count) {
        lines = splitAtUnderscores(text, count);
        size = lines.size() == count ? fittingSize(lines, boxWidth, boxHeight, style) : 0;
    }
    if (size == 0) {
        size = style.minPixelSize;
        std::string cut = text;
        while (cut.size() > 1 && widestLine({cut + "…"}, size, style.weight) > boxWidth) {
            cut.pop_back();
        }
        lines = {cut + "…"};
    }
    TTF_Font* fill = threadFonts().get(style.weight, size, 0);
    TTF_Font* rim =
        style.outline > 0 ? threadFonts().get(style.weight, size, style.outline) : nullptr;
    if (fill == nullptr) {
        return false;
    }
    const int lineHeight = TTF_FontLineSkip(fill);
    const float blockTop =
        boxY + (boxHeight - static_cast<float>(lineHeight * static_cast<int>(lines.size()))) * 0.5f;
    const SDL_Color white = {255, 255, 255, 255};
    for (std::size_t i = 0; i < lines.size(); ++i) {
        SDL_Surface* line = TTF_RenderUTF8_Blended(fill, lines[i].c_str(), white);
        if (line == nullptr) {
            continue;
        }
        const int left = static_cast<int>(boxX + (boxWidth - static_cast<float>(line->w)) * 0.5f);
        const int top = static_cast<int>(blockTop) + static_cast<int>(i) * lineHeight;
        if (rim != nullptr) {
            if (SDL_Surface* outline = TTF_RenderUTF8_Blended(rim, lines[i].c_str(), white)) {
                blendSurface(canvas, outline, left - style.outline, top - style.outline,
                             style.outlineColour);
                SDL_FreeSurface(outline);
            }
        }
        blendSurface(canvas, line, left, top, style.colour);
        SDL_FreeSurface(line);
    }
    return true;
}

}  // namespace assetgen
