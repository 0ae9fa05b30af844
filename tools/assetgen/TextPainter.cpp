/*
 * Fits UTF-8 text into boxes and blends it onto a Canvas with SDL_ttf. initialise must succeed
 * first; after that the drawing methods choose a size by measuring, break or shorten the text, and
 * pass each line to drawLine, which renders it run by run and tints the result. Fonts come from a
 * cache that each thread owns, so only opening and closing them takes the shared mutex. Measuring
 * and drawing use the same font chains, which keeps the chosen size in step with what is painted.
 */
#include "tools/assetgen/TextPainter.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <mutex>
#include <tuple>
#include <utility>
#include <vector>

#include "engine/assets/FontCache.h"
#include "engine/nodes/GlyphRuns.h"
#include "engine/nodes/LabelLayout.h"

namespace assetgen {

namespace {

// One lock for the whole process: SDL_ttf opens and closes fonts through a single FreeType
// library, which must not be entered by two threads at once.
std::mutex& fontMutex() {
    static std::mutex mutex;
    return mutex;
}

// Looked up once per process; an empty path is what initialise reports as a missing font.
const std::string& fontPath(TextPainter::Weight weight) {
    static const std::string bold = engine::FontCache::fallbackFontPath("bold");
    static const std::string regular = engine::FontCache::fallbackFontPath("regular");
    return weight == TextPainter::Weight::Bold ? bold : regular;
}

// The M+ font of the weight, then the symbol and full-width fonts the game's labels fall back
// to, so that a picture draws every character a label would.
const std::vector<std::string>& fontChainPaths(TextPainter::Weight weight) {
    static const auto chainOf = [](TextPainter::Weight chainWeight) {
        std::vector<std::string> paths = {fontPath(chainWeight)};
        for (const std::string& path : engine::FontCache::symbolFallbackFontPaths()) {
            std::error_code error;
            // The error_code overload reports a bad path as false instead of throwing, so a
            // fallback that is not installed is simply left out.
            if (std::filesystem::is_regular_file(path, error)) {
                paths.push_back(path);
            }
        }
        return paths;
    };
    static const std::vector<std::string> bold = chainOf(TextPainter::Weight::Bold);
    static const std::vector<std::string> regular = chainOf(TextPainter::Weight::Regular);
    return weight == TextPainter::Weight::Bold ? bold : regular;
}

// The fonts of one thread, by weight, size and outline: the M+ font first, then its fallbacks.
// Empty when the M+ font cannot be opened.
class ThreadFonts {
  public:
    ThreadFonts() = default;
    // The object owns its fonts; a copy would close them a second time.
    ThreadFonts(const ThreadFonts&) = delete;
    ThreadFonts& operator=(const ThreadFonts&) = delete;
    // Runs when the thread ends. SDL_ttf must still be initialised then, so TTF_Quit may come only
    // after the drawing threads have finished.
    ~ThreadFonts() {
        const std::lock_guard lock(fontMutex());
        for (const auto& [key, chain] : chains_) {
            for (TTF_Font* font : chain) {
                TTF_CloseFont(font);
            }
        }
    }

    // Opens a chain on first request and keeps it, even an empty one, so a failed open is not
    // retried on that thread. The returned reference stays valid through later calls, because a
    // std::map does not move its entries; drawLine holds two at once.
    const std::vector<TTF_Font*>& get(TextPainter::Weight weight, int pixelSize, int outline) {
        const auto key = std::make_tuple(weight, pixelSize, outline);
        if (const auto found = chains_.find(key); found != chains_.end()) {
            return found->second;
        }
        std::vector<TTF_Font*> chain;
        for (const std::string& path : fontChainPaths(weight)) {
            TTF_Font* font = nullptr;
            {
                const std::lock_guard lock(fontMutex());
                font = TTF_OpenFont(path.c_str(), pixelSize);
            }
            // Without the main font the chain stays empty. Going on would put a fallback in front,
            // and the front font sets baseline and line spacing.
            if (font == nullptr && chain.empty()) {
                break;
            }
            if (font != nullptr) {
                if (outline > 0) {
                    // The outline is a setting of the font object itself, which is why it is part
                    // of the key: filled and outlined text need separate objects.
                    TTF_SetFontOutline(font, outline);
                }
                chain.push_back(font);
            }
        }
        return chains_.emplace(key, std::move(chain)).first->second;
    }

  private:
    std::map<std::tuple<TextPainter::Weight, int, int>, std::vector<TTF_Font*>> chains_;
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
        // The pitch counts bytes and may include padding, so the row is found through a byte
        // pointer before it is read as 32-bit pixels.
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

// The text with its break marks taken out: an underscore only says where a line may break.
std::string withoutBreakMarks(const std::string& text) {
    std::string plain;
    for (const char c : text) {
        if (c != '_') {
            plain += c;
        }
    }
    return plain;
}

// Returns the text as one line when it has too few marks, and may return fewer lines than asked
// when the marks run out, so the caller has to compare the count.
std::vector<std::string> splitAtUnderscores(const std::string& text, std::size_t lineCount) {
    std::vector<std::size_t> cuts;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '_') {
            cuts.push_back(i);
        }
    }
    if (lineCount < 2 || cuts.size() + 1 < lineCount) {
        return {withoutBreakMarks(text)};
    }
    // Cut where the pieces come nearest to equal lengths.
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (std::size_t line = 1; line < lineCount; ++line) {
        // Lengths are in bytes and include the marks. "ab_cdef_gh" in two lines has its ideal cut
        // at 5; the marks at 2 and 7 are 3 and 2 away, so it becomes "abcdef" and "gh".
        const std::size_t ideal = text.size() * line / lineCount;
        std::size_t best = std::string::npos;
        for (const std::size_t cut : cuts) {
            // A cut must lie beyond the start of the current piece, which rules out an empty line
            // between adjacent marks. On a tie the earlier mark stays.
            if (cut > start &&
                (best == std::string::npos || (cut > ideal ? cut - ideal : ideal - cut) <
                                                  (best > ideal ? best - ideal : ideal - best))) {
                best = cut;
            }
        }
        if (best == std::string::npos) {
            break;
        }
        lines.push_back(withoutBreakMarks(text.substr(start, best - start)));
        start = best + 1;
    }
    lines.push_back(withoutBreakMarks(text.substr(start)));
    return lines;
}

// The width of a line drawn run after run in its fonts; -1 when no font could be opened.
int lineWidth(const std::vector<TTF_Font*>& fonts, const std::string& line) {
    return fonts.empty() ? -1 : engine::GlyphRuns(fonts).measure(line);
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
    // Allows 1.15 times the size per line: two lines in a box 47 high start from 20 at most.
    const int byHeight = static_cast<int>(boxHeight / (static_cast<float>(lines.size()) * 1.15f));
    // Counts down, so the first size that fits is the largest. If the height already forces a size
    // below the minimum, the loop does not run and the result is 0.
    for (int size = std::min(style.maxPixelSize, byHeight); size >= style.minPixelSize; --size) {
        const int width = widestLine(lines, size, style.weight);
        if (width >= 0 && static_cast<float>(width + 2 * style.outline) <= boxWidth) {
            return size;
        }
    }
    return 0;
}

// Draws one line with its top left at (left, top), each run in the first font of the chain that
// has its glyphs, all on the M+ font's baseline, over the outline when the style has one.
void drawLine(Canvas& canvas, const std::string& line, int left, int top, int pixelSize,
              const TextPainter::Style& style) {
    const std::vector<TTF_Font*>& fill = threadFonts().get(style.weight, pixelSize, 0);
    const std::vector<TTF_Font*>* rim =
        style.outline > 0 ? &threadFonts().get(style.weight, pixelSize, style.outline) : nullptr;
    if (fill.empty()) {
        return;
    }
    const SDL_Color white = {255, 255, 255, 255};
    int x = left;
    for (const engine::GlyphRuns::Run& run : engine::GlyphRuns(fill).split(line)) {
        // Finds the run's place in the chain to pick its outlined twin; this relies on both chains
        // holding the same fonts in the same order.
        const std::size_t index =
            static_cast<std::size_t>(std::find(fill.begin(), fill.end(), run.font) - fill.begin());
        // Lines up baselines: with ascents of 20 for the main font and 24 for a fallback, the
        // fallback's image starts 4 pixels higher.
        const int y = top + TTF_FontAscent(fill.front()) - TTF_FontAscent(run.font);
        if (rim != nullptr && index < rim->size()) {
            if (SDL_Surface* outline =
                    TTF_RenderUTF8_Blended((*rim)[index], run.text.c_str(), white)) {
                // The outlined image is larger by the outline on each side, so it starts that much
                // further up and left to sit centred behind the fill.
                blendSurface(canvas, outline, x - style.outline, y - style.outline,
                             style.outlineColour);
                SDL_FreeSurface(outline);
            }
        }
        if (SDL_Surface* glyphs = TTF_RenderUTF8_Blended(run.font, run.text.c_str(), white)) {
            blendSurface(canvas, glyphs, x, y, style.colour);
            SDL_FreeSurface(glyphs);
        }
        // Advances by the unoutlined width, even when a run could not be rendered, so the later
        // runs keep the places that measuring assumed.
        x += run.width;
    }
}

// Follows the main font only; fallback glyphs do not widen the spacing.
int lineSkip(int pixelSize, TextPainter::Weight weight) {
    const std::vector<TTF_Font*>& fonts = threadFonts().get(weight, pixelSize, 0);
    return fonts.empty() ? pixelSize : TTF_FontLineSkip(fonts.front());
}

std::vector<std::string> wrapped(const std::string& text, float width, int pixelSize,
                                 const TextPainter::Style& style) {
    const std::vector<TTF_Font*>& fonts = threadFonts().get(style.weight, pixelSize, 0);
    // Takes the outline off both sides of the width first, since the measured widths leave it out.
    // A failed measurement of -1 counts as 0.
    return engine::LabelLayout::breakLines(
        text, width - static_cast<float>(2 * style.outline),
        [&fonts](const std::string& piece) { return std::max(0, lineWidth(fonts, piece)); });
}

}  // namespace

// Call this before the other methods: fonts cannot be opened until SDL_ttf is up, and a thread
// remembers the failure. Repeated calls do not initialise the library again.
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

// Width in pixels without any outline, or -1 when the main font could not be opened.
int TextPainter::measure(const std::string& text, int pixelSize, Weight weight) {
    return lineWidth(threadFonts().get(weight, pixelSize, 0), text);
}

// Returns the characters that no font of the chain has, in text order and with repeats. Control
// characters such as line breaks are skipped. With no font open, everything else counts as
// missing. The size of 24 is arbitrary, as coverage does not depend on it.
std::string TextPainter::missingGlyphs(const std::string& text, Weight weight) {
    const std::vector<TTF_Font*>& fonts = threadFonts().get(weight, 24, 0);
    std::string missing;
    for (const engine::LabelLayout::Character& character : engine::LabelLayout::decode(text)) {
        if (character.code < U' ') {
            continue;
        }
        if (std::none_of(fonts.begin(), fonts.end(), [&character](TTF_Font* font) {
                return TTF_GlyphIsProvided32(font, character.code) != 0;
            })) {
            missing += text.substr(character.start, character.length);
        }
    }
    return missing;
}

// Returns false only when no font opens; empty text counts as drawn. It prefers one line at any
// allowed size over two, and two over three, so breaking is tried only after shrinking has failed.
bool TextPainter::drawCentred(Canvas& canvas, const std::string& text, float boxX, float boxY,
                              float boxWidth, float boxHeight, const Style& style) {
    if (text.empty()) {
        return true;
    }
    if (threadFonts().get(style.weight, style.minPixelSize, 0).empty()) {
        return false;
    }
    const std::string plain = style.underscoresBreak ? withoutBreakMarks(text) : text;
    std::vector<std::string> lines = {plain};
    int size = fittingSize(lines, boxWidth, boxHeight, style);
    for (std::size_t count = 2; style.underscoresBreak && size == 0 && count <= 3; ++count) {
        lines = splitAtUnderscores(text, count);
        // Fewer lines than asked means there were not enough usable marks, so the attempt is
        // dropped.
        size = lines.size() == count ? fittingSize(lines, boxWidth, boxHeight, style) : 0;
    }
    // Starts again from the unbroken text, since `lines` may hold the last failed split, and ends
    // with a single line at the minimum size.
    if (size == 0) {
        size = style.minPixelSize;
        std::string cut = plain;
        while (cut.size() > 1 && widestLine({cut + "…"}, size, style.weight) > boxWidth) {
            cut.pop_back();
        }
        lines = {cut + "…"};
    }
    const int skip = lineSkip(size, style.weight);
    // Centres the block by line skip: two lines of skip 24 in a box 60 high leave 6 above and
    // below.
    const float blockTop =
        boxY + (boxHeight - static_cast<float>(skip * static_cast<int>(lines.size()))) * 0.5f;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const int left = static_cast<int>(
            boxX + (boxWidth - static_cast<float>(measure(lines[i], size, style.weight))) * 0.5f);
        const int top = static_cast<int>(blockTop) + static_cast<int>(i) * skip;
        drawLine(canvas, lines[i], left, top, size, style);
    }
    return true;
}

// Aligns lines to the left and wraps by width; underscores are not treated as break marks here.
// False means that no font opened.
bool TextPainter::drawParagraph(Canvas& canvas, const std::string& text, float boxX, float boxY,
                                float boxWidth, float boxHeight, const Style& style) {
    if (text.empty()) {
        return true;
    }
    if (threadFonts().get(style.weight, style.minPixelSize, 0).empty()) {
        return false;
    }
    // Lines stand a quarter of the size further apart than the font's own line skip; the size is
    // chosen with that spacing, so that the last line fits the box too.
    const auto spacing = [&style](int pixelSize) {
        return lineSkip(pixelSize, style.weight) + pixelSize / 4;
    };
    int size = style.maxPixelSize;
    std::vector<std::string> lines = wrapped(text, boxWidth, size, style);
    // Each smaller size is wrapped anew, because shorter glyphs may need fewer lines. The loop can
    // stop at the minimum with the text still too tall.
    while (size > style.minPixelSize &&
           static_cast<float>(spacing(size) * static_cast<int>(lines.size())) > boxHeight) {
        --size;
        lines = wrapped(text, boxWidth, size, style);
    }
    const int skip = spacing(size);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const int top = static_cast<int>(boxY) + static_cast<int>(i) * skip;
        // Drops the lines that still do not fit. The allowance of size / 4 forgives the extra gap
        // below the last line: at size 20 and skip 29, a third line ending at 87 is still drawn in
        // a box 85 high.
        if (static_cast<float>(top + skip) > boxY + boxHeight + static_cast<float>(size / 4)) {
            break;
        }
        // Moves the text right by the outline so that the rim of the first glyph stays inside the
        // box.
        drawLine(canvas, lines[i], static_cast<int>(boxX) + style.outline, top, size, style);
    }
    return true;
}

}  // namespace assetgen
