#pragma once

#include <functional>
#include <string>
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
