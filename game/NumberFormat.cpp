/*
 * Turns numbers and seconds into label text; both number overloads share one template.
 */
#include "game/NumberFormat.h"

#include <cstddef>
#include <cstdio>
#include <ios>
#include <sstream>

namespace {

template <typename Number>
std::string formatNumber(Number value, bool separators, int precision) {
    std::ostringstream stream;
    // Without a precision the stream keeps six significant digits for a double.
    if (precision >= 0) {
        stream << std::fixed;
        stream.precision(precision);
    }
    stream << value;
    std::string text = stream.str();
    if (separators) {
        // A minus sign is no digit: no separator goes between it and the first digit.
        const std::size_t firstDigit = text.front() == '-' ? 1 : 0;
        const std::size_t point = text.find('.');
        const std::size_t integerEnd = point == std::string::npos ? text.size() : point;
        // Works from the right, so earlier positions stay valid: -1234567.5 becomes -1234,567.5
        // and then -1,234,567.5. The strict bound keeps a comma from the front of 123456.
        for (std::size_t k = 3; k < integerEnd - firstDigit; k += 3) {
            text.insert(text.begin() + static_cast<std::ptrdiff_t>(integerEnd - k), ',');
        }
    }
    return text;
}

}  // namespace

std::string getStringFromNumber(int value, bool separators, int precision) {
    return formatNumber(value, separators, precision);
}

std::string getStringFromNumber(double value, bool separators, int precision) {
    return formatNumber(value, separators, precision);
}

std::string getRestTimeMSString(int seconds) {
    char text[32];
    // 125 gives 02:05; %02d sets only a minimum width, so 6000 gives 100:00.
    std::snprintf(text, sizeof text, "%02d:%02d", seconds / 60, seconds % 60);
    return text;
}
