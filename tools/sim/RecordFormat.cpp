/*
 * Formats single values for the table and the CSV: month names, durations, rates, item codes,
 * padded text and quoted fields. The functions share no state and can be called in any order. Text
 * is taken as UTF-8, and its width is counted in screen columns, two for a wide character.
 */
#include "tools/sim/RecordFormat.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>

#include "game/GameEnums.h"

namespace sim {

namespace {

constexpr std::array<const char*, MONTHS_PER_YEAR> MONTH_LABELS{
    "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec", "Jan", "Feb", "Mar",
};

struct CodeRange {
    std::uint32_t first;
    std::uint32_t last;
};

// The wide and fullwidth blocks: Hangul Jamo, CJK with kana, Hangul syllables, compatibility
// ideographs, vertical and small forms, fullwidth forms, emoji and the supplementary ideographs.
constexpr std::array<CodeRange, 9> WIDE_RANGES{{{0x1100, 0x115F},
                                                {0x2E80, 0xA4CF},
                                                {0xAC00, 0xD7A3},
                                                {0xF900, 0xFAFF},
                                                {0xFE30, 0xFE4F},
                                                {0xFF00, 0xFF60},
                                                {0xFFE0, 0xFFE6},
                                                {0x1F300, 0x1F64F},
                                                {0x20000, 0x3FFFD}}};

// Both ends of a range belong to it.
bool isWide(std::uint32_t code) {
    for (const CodeRange& range : WIDE_RANGES) {
        if (code >= range.first && code <= range.last) {
            return true;
        }
    }
    return false;
}

}  // namespace

// Month 12, the one after March, has no entry in the labels and gives "extra", as does any other
// value outside 0 to 11.
std::string getMonthLabel(int month) {
    if (month >= 0 && month < MONTHS_PER_YEAR) {
        return MONTH_LABELS[month];
    }
    return "extra";
}

// 3725 seconds give "1:02:05". The hours are neither padded nor wrapped into days, so 100 hours
// read "100:00:00".
std::string formatDuration(long seconds) {
    char text[32];
    std::snprintf(text, sizeof text, "%ld:%02ld:%02ld", seconds / 3600, seconds / 60 % 60,
                  seconds % 60);
    return text;
}

// Counts days of 86400 seconds: 129600 gives "1.50".
std::string formatDays(long seconds) {
    char text[32];
    std::snprintf(text, sizeof text, "%.2f", static_cast<double>(seconds) / 86400.0);
    return text;
}

std::string joinShopItemCodes(const std::vector<Purchase>& purchases) {
    std::string text;
    for (const Purchase& purchase : purchases) {
        if (!text.empty()) {
            text += ' ';
        }
        text += getShopItemCode(purchase.item);
    }
    return text;
}

// Gives 0 when no time has passed, so callers need no check of their own.
double perMinute(long amount, long seconds) {
    return seconds > 0 ? static_cast<double>(amount) * 60.0 / static_cast<double>(seconds) : 0.0;
}

int getDisplayWidth(std::string_view text) {
    int width = 0;
    for (std::size_t at = 0; at < text.size();) {
        const auto lead = static_cast<unsigned char>(text[at]);
        // The first byte of a UTF-8 character tells its length; the masks below strip the length
        // bits and keep the payload.
        const std::size_t length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
        std::uint32_t code = length == 1   ? lead
                             : length == 2 ? lead & 0x1Fu
                             : length == 3 ? lead & 0x0Fu
                                           : lead & 0x07u;
        // Each further byte adds six bits: E3 81 82 goes from 3 to 0xC1 to 0x3042, which lies in a
        // wide range and counts as two columns. The size test stops at a character cut off at the
        // end of the text.
        for (std::size_t next = 1; next < length && at + next < text.size(); ++next) {
            code = (code << 6) | (static_cast<unsigned char>(text[at + next]) & 0x3Fu);
        }
        width += isWide(code) ? 2 : 1;
        at += length;
    }
    return width;
}

// Text wider than the column is returned whole, not cut; the max keeps a negative difference from
// turning into a huge size_t.
std::string padToDisplayWidth(std::string_view text, int width) {
    std::string padded(text);
    padded.append(static_cast<std::size_t>(std::max(0, width - getDisplayWidth(text))), ' ');
    return padded;
}

// Quotes a field when it holds a comma, a quote or a line break, and doubles the quotes inside:
// a"b becomes "a""b".
std::string toCsvField(std::string_view text) {
    if (text.find_first_of(",\"\r\n") == std::string_view::npos) {
        return std::string(text);
    }
    std::string quoted = "\"";
    for (const char c : text) {
        if (c == '"') {
            quoted += '"';
        }
        quoted += c;
    }
    quoted += '"';
    return quoted;
}

}  // namespace sim
