/*
 * Turns UTF-8 text into characters and characters into lines. breakLines cuts the text at each
 * newline and, when there is a width limit, passes each paragraph to wrapParagraph. That function
 * decodes the paragraph once, works in character indices and goes back to bytes through slice, so
 * a multi-byte character is never cut in two. All widths come from the caller's measure callback,
 * and no state is kept between calls.
 */
#include "engine/nodes/LabelLayout.h"

#include <algorithm>
#include <string_view>

namespace engine {

namespace {

using Character = LabelLayout::Character;

// The ideographic space U+3000 is not included: it counts as a wide character, so it is kept at a
// line's end.
bool isSpace(char32_t c) {
    return c == U' ' || c == U'\t';
}

// Kana, kanji, full-width forms and the rest of the scripts written without spaces.
bool isWideScript(char32_t c) {
    // There is no upper bound, so emoji such as U+1F600 can also be parted from a neighbouring
    // letter.
    return c >= 0x2E80;
}

// Characters that must not begin a line.
bool mustNotStartLine(char32_t c) {
    static constexpr std::u32string_view kClosing =
        U"、。，．・：；？！゛゜ー…‥）」』】〕〉》’”ぁぃぅぇぉっゃゅょァィゥェォッャュョ～"
        U"!),.:;?]}";
    return kClosing.find(c) != std::u32string_view::npos;
}

// Characters that must not end a line.
bool mustNotEndLine(char32_t c) {
    static constexpr std::u32string_view kOpening = U"（「『【〔〈《‘“([{";
    return kOpening.find(c) != std::u32string_view::npos;
}

// The order of the tests matters. Refusing a break before a space puts the break after a whole run
// of spaces: in "a  b" it is allowed only before the b. A space then permits a break whatever
// follows it, even closing punctuation.
bool canBreakBetween(char32_t before, char32_t after) {
    if (isSpace(after)) {
        return false;
    }
    if (isSpace(before)) {
        return true;
    }
    return (isWideScript(before) || isWideScript(after)) && !mustNotStartLine(after) &&
           !mustNotEndLine(before);
}

// Takes the character range [first, end) and returns its bytes without trailing spaces. As
// wrapParagraph measures through this too, spaces at a line's end never make it too wide.
std::string slice(const std::string& text, const std::vector<Character>& characters,
                  std::size_t first, std::size_t end) {
    while (end > first && isSpace(characters[end - 1].code)) {
        --end;
    }
    if (first >= end) {
        return {};
    }
    const std::size_t from = characters[first].start;
    const std::size_t to = characters[end - 1].start + characters[end - 1].length;
    return text.substr(from, to - from);
}

// Greedy: the line grows by one character at a time until it no longer fits, then is cut at the
// last allowed break. With 10-pixel characters and a limit of 50, "abc def" fits up to "abc d";
// "abc de" measures 60, so the cut falls at index 4, giving "abc" and "def".
void wrapParagraph(const std::string& paragraph, float maxWidth,
                   const LabelLayout::Measure& measure, std::vector<std::string>& lines) {
    const std::vector<Character> characters = LabelLayout::decode(paragraph);
    const std::size_t count = characters.size();
    std::size_t lineStart = 0;
    std::size_t lastBreak = 0;
    std::size_t i = 0;
    while (i < count) {
        const bool fits =
            static_cast<float>(measure(slice(paragraph, characters, lineStart, i + 1))) <= maxWidth;
        // A line's first character is accepted even if it is wider than the limit; otherwise the
        // loop would add empty lines without end.
        if (!fits && i > lineStart) {
            // With no break noted since the line began, the word is cut just before the character
            // that did not fit.
            const std::size_t breakAt = lastBreak > lineStart ? lastBreak : i;
            lines.push_back(slice(paragraph, characters, lineStart, breakAt));
            lineStart = breakAt;
            while (lineStart < count && isSpace(characters[lineStart].code)) {
                ++lineStart;
            }
            lastBreak = lineStart;
            // Characters between the break and the old position are measured again, now as part of
            // the new line.
            i = lineStart;
            continue;
        }
        if (i + 1 < count && canBreakBetween(characters[i].code, characters[i + 1].code)) {
            lastBreak = i + 1;
        }
        ++i;
    }
    // An empty paragraph still gives one empty line, so blank lines keep their height in the text.
    if (lineStart < count || count == 0) {
        lines.push_back(slice(paragraph, characters, lineStart, count));
    }
}

}  // namespace

std::vector<LabelLayout::Character> LabelLayout::decode(std::string_view text) {
    std::vector<Character> characters;
    std::size_t i = 0;
    while (i < text.size()) {
        const auto lead = static_cast<unsigned char>(text[i]);
        std::size_t length = 1;
        char32_t code = lead;
        if (lead >= 0xC0 && lead < 0xE0) {
            length = 2;
            code = lead & 0x1F;
        } else if (lead >= 0xE0 && lead < 0xF0) {
            length = 3;
            code = lead & 0x0F;
        } else if (lead >= 0xF0 && lead < 0xF8) {
            length = 4;
            code = lead & 0x07;
        }
        if (length > 1) {
            // The length is checked before any continuation byte is read, so a sequence cut short
            // at the end of the text is not read past. Each continuation byte adds six bits: E3 81
            // 82 gives 3, then 0xC1, then 0x3042.
            bool valid = i + length <= text.size();
            for (std::size_t k = 1; valid && k < length; ++k) {
                const auto next = static_cast<unsigned char>(text[i + k]);
                valid = (next & 0xC0) == 0x80;
                code = (code << 6) | (next & 0x3F);
            }
            // Only the lead byte is consumed, so decoding resumes at the very next byte, which may
            // start a valid character.
            if (!valid) {
                length = 1;
                code = lead;
            }
        }
        characters.push_back({i, length, code});
        i += length;
    }
    return characters;
}

std::vector<std::string> LabelLayout::breakLines(const std::string& text, float maxWidth,
                                                 const Measure& measure) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (true) {
        const std::size_t end = text.find('\n', start);
        const std::string paragraph =
            text.substr(start, end == std::string::npos ? std::string::npos : end - start);
        if (maxWidth > 0.0f) {
            wrapParagraph(paragraph, maxWidth, measure, lines);
        } else {
            // Without a limit the line is kept as it stands, trailing spaces included.
            lines.push_back(paragraph);
        }
        if (end == std::string::npos) {
            break;
        }
        // Text that ends in a newline gets a last empty line: "a\n" gives "a" and "".
        start = end + 1;
    }
    return lines;
}

std::size_t LabelLayout::countCharacters(const std::string& text) {
    return decode(text).size();
}

std::string LabelLayout::dropMalformedUtf8(const std::string& text) {
    std::string kept;
    kept.reserve(text.size());
    for (const Character& c : decode(text)) {
        // decode keeps a byte that starts no valid sequence as a one-byte character.
        const bool ascii = c.length == 1 && c.code < 0x80;
        // The lowest code point that needs this many bytes. C1 81 decodes to 0x41 in two bytes,
        // below 0x80, so it is dropped as overlong.
        const char32_t smallest = c.length == 2 ? 0x80 : c.length == 3 ? 0x800 : 0x10000;
        const bool wellFormed = c.length > 1 && c.code >= smallest && c.code <= 0x10FFFF &&
                                !(c.code >= 0xD800 && c.code <= 0xDFFF);
        if (ascii || wellFormed) {
            kept.append(text, c.start, c.length);
        }
    }
    return kept;
}

}  // namespace engine
