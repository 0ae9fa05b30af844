/*
 * Converts between UTF-8 and UTF-16 by way of single code points: one side decodes a code point,
 * the other appends it in its own encoding. Bad input in either direction turns into U+FFFD and
 * conversion goes on, so neither function reports an error.
 */
#include "platform/jni/Utf16.h"

namespace platform {

namespace {

constexpr char32_t REPLACEMENT_CHARACTER = 0xFFFD;
constexpr char32_t FIRST_SUPPLEMENTARY = 0x10000;
constexpr char16_t HIGH_SURROGATE_FIRST = 0xD800;
constexpr char16_t HIGH_SURROGATE_LAST = 0xDBFF;
constexpr char16_t LOW_SURROGATE_FIRST = 0xDC00;
constexpr char16_t LOW_SURROGATE_LAST = 0xDFFF;

struct DecodedCodePoint {
    char32_t codePoint;
    // Bytes consumed, at least 1 even for malformed input; utf8ToUtf16 relies on this to reach the
    // end.
    std::size_t length;
};

// Decodes the sequence at the start of utf8 (not empty). A malformed sequence decodes to U+FFFD
// and is skipped up to the first byte that cannot continue it.
DecodedCodePoint decodeUtf8(std::string_view utf8) {
    const auto lead = static_cast<unsigned char>(utf8[0]);
    if (lead < 0x80) {
        return {lead, 1};
    }
    std::size_t length = 0;
    char32_t codePoint = 0;
    unsigned char lowest = 0x80;
    unsigned char highest = 0xBF;
    // C0 and C1 are left out because they could only start overlong forms; like stray continuation
    // bytes, they end in the last branch.
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
        codePoint = lead & 0x1F;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        codePoint = lead & 0x0F;
        lowest = lead == 0xE0 ? 0xA0 : lowest;    // no overlong forms
        highest = lead == 0xED ? 0x9F : highest;  // no surrogates
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        codePoint = lead & 0x07;
        lowest = lead == 0xF0 ? 0x90 : lowest;    // no overlong forms
        highest = lead == 0xF4 ? 0x8F : highest;  // nothing above U+10FFFF
    } else {
        return {REPLACEMENT_CHARACTER, 1};
    }
    for (std::size_t index = 1; index < length; ++index) {
        if (index >= utf8.size()) {
            // The text ends inside the sequence: a final E2 82 is consumed as two bytes and gives
            // one U+FFFD.
            return {REPLACEMENT_CHARACTER, index};
        }
        const auto continuation = static_cast<unsigned char>(utf8[index]);
        if (continuation < lowest || continuation > highest) {
            // The offending byte is not consumed, so it is decoded afresh: C3 41 gives U+FFFD and
            // then 'A'.
            return {REPLACEMENT_CHARACTER, index};
        }
        // Each continuation byte adds six bits: E2 82 AC goes from 0x2 to 0x82 to 0x20AC, the euro
        // sign.
        codePoint = (codePoint << 6) | (continuation & 0x3F);
        // The narrowed range applies to the second byte only; later ones may be anything from 80
        // to BF.
        lowest = 0x80;
        highest = 0xBF;
    }
    return {codePoint, length};
}

void appendUtf16(std::u16string& utf16, char32_t codePoint) {
    if (codePoint < FIRST_SUPPLEMENTARY) {
        utf16.push_back(static_cast<char16_t>(codePoint));
        return;
    }
    // The 20-bit offset is split into two halves of ten bits: U+1F600 has offset 0xF600, which
    // gives 0x3D and 0x200, hence D83D DE00.
    const char32_t offset = codePoint - FIRST_SUPPLEMENTARY;
    utf16.push_back(static_cast<char16_t>(HIGH_SURROGATE_FIRST + (offset >> 10)));
    utf16.push_back(static_cast<char16_t>(LOW_SURROGATE_FIRST + (offset & 0x3FF)));
}

void appendUtf8(std::string& utf8, char32_t codePoint) {
    // The limits are the 7, 11 and 16 bits that one, two and three bytes can hold. U+00E9 takes
    // two: C3 A9.
    if (codePoint < 0x80) {
        utf8.push_back(static_cast<char>(codePoint));
    } else if (codePoint < 0x800) {
        utf8.push_back(static_cast<char>(0xC0 | (codePoint >> 6)));
        utf8.push_back(static_cast<char>(0x80 | (codePoint & 0x3F)));
    } else if (codePoint < FIRST_SUPPLEMENTARY) {
        utf8.push_back(static_cast<char>(0xE0 | (codePoint >> 12)));
        utf8.push_back(static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F)));
        utf8.push_back(static_cast<char>(0x80 | (codePoint & 0x3F)));
    } else {
        utf8.push_back(static_cast<char>(0xF0 | (codePoint >> 18)));
        utf8.push_back(static_cast<char>(0x80 | ((codePoint >> 12) & 0x3F)));
        utf8.push_back(static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F)));
        utf8.push_back(static_cast<char>(0x80 | (codePoint & 0x3F)));
    }
}

bool isHighSurrogate(char16_t unit) {
    return unit >= HIGH_SURROGATE_FIRST && unit <= HIGH_SURROGATE_LAST;
}

bool isLowSurrogate(char16_t unit) {
    return unit >= LOW_SURROGATE_FIRST && unit <= LOW_SURROGATE_LAST;
}

}  // namespace

std::u16string utf8ToUtf16(std::string_view utf8) {
    std::u16string utf16;
    // Enough for any input, since a sequence yields no more units than it has bytes; four bytes
    // become two units.
    utf16.reserve(utf8.size());
    while (!utf8.empty()) {
        const DecodedCodePoint decoded = decodeUtf8(utf8);
        appendUtf16(utf16, decoded.codePoint);
        utf8.remove_prefix(decoded.length);
    }
    return utf16;
}

std::string utf16ToUtf8(std::u16string_view utf16) {
    std::string utf8;
    // The worst case is three bytes per unit; a surrogate pair needs only four bytes for its two
    // units.
    utf8.reserve(utf16.size() * 3);
    for (std::size_t index = 0; index < utf16.size(); ++index) {
        const char16_t unit = utf16[index];
        // The bounds check must precede the look at the next unit, as a high surrogate may be the
        // last one.
        if (isHighSurrogate(unit) && index + 1 < utf16.size() && isLowSurrogate(utf16[index + 1])) {
            const char32_t offset = (static_cast<char32_t>(unit - HIGH_SURROGATE_FIRST) << 10) |
                                    static_cast<char32_t>(utf16[index + 1] - LOW_SURROGATE_FIRST);
            appendUtf8(utf8, FIRST_SUPPLEMENTARY + offset);
            // The low surrogate has been used up; without this step it would be read again as a
            // lone one.
            ++index;
        } else if (isHighSurrogate(unit) || isLowSurrogate(unit)) {
            // Only the lone surrogate is replaced; the unit after it is still converted on its own
            // turn.
            appendUtf8(utf8, REPLACEMENT_CHARACTER);
        } else {
            appendUtf8(utf8, unit);
        }
    }
    return utf8;
}

}  // namespace platform
