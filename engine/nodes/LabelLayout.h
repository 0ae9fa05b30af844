#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Breaking label text into lines. "\n" always breaks. With a width limit, a line ends at the last
// place that fits where a break is allowed: after a space in Latin text, between any two
// characters of Japanese text (except before closing punctuation and small kana, or after an
// opening bracket). A word longer than the limit is broken between characters. Spaces where a
// line is wrapped are dropped.
class LabelLayout {
  public:
    // The width of a piece of UTF-8 text, in pixels.
    using Measure = std::function<int(const std::string& text)>;

    // One character of UTF-8 text: where its bytes start, how many there are, its code point.
    struct Character {
        std::size_t start = 0;
        std::size_t length = 1;
        char32_t code = 0;
    };

    // Decodes UTF-8 leniently: a byte that does not start a valid sequence stands for itself.
    static std::vector<Character> decode(std::string_view text);

    // maxWidth <= 0: no wrapping, only the explicit breaks.
    static std::vector<std::string> breakLines(const std::string& text, float maxWidth,
                                               const Measure& measure);

    // The number of characters of UTF-8 text (a stray byte counts as one).
    static std::size_t countCharacters(const std::string& text);

    // The text without every byte that is not part of a complete, valid UTF-8 sequence: stray
    // continuation bytes, sequences cut short, overlong forms, surrogates and code points past
    // U+10FFFF. Valid text comes back unchanged.
    static std::string dropMalformedUtf8(const std::string& text);
};

}  // namespace engine
