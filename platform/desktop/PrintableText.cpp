/*
 * Makes text displayable by escaping control bytes one at a time.
 */
#include "platform/desktop/PrintableText.h"

namespace platform {

namespace {

constexpr unsigned char FIRST_PRINTABLE = 0x20;
constexpr unsigned char DELETE = 0x7f;

}  // namespace

std::string printableText(std::string_view text) {
    static constexpr char HEX_DIGITS[] = "0123456789abcdef";
    std::string printable;
    printable.reserve(text.size());
    for (const char c : text) {
        // Where char is signed, UTF-8 bytes would be negative and wrongly escaped without this
        // cast.
        const auto byte = static_cast<unsigned char>(c);
        if (byte >= FIRST_PRINTABLE && byte != DELETE) {
            printable += c;
        } else {
            printable += "\\x";
            // High four bits first: 0x1b gives 1, then b.
            printable += HEX_DIGITS[byte >> 4];
            printable += HEX_DIGITS[byte & 0xf];
        }
    }
    return printable;
}

}  // namespace platform
