/*
 * Writes host log lines to standard error.
 */
#include "platform/desktop/HostLog.h"

#include <iostream>
#include <string_view>

#include "platform/desktop/PrintableText.h"

namespace platform {

void writeHostLogToStandardError(const std::string& line) {
    std::string_view text = line;
    // Trailing breaks must go before escaping, or they would show as \x0a.
    while (!text.empty() && text.back() == '\n') {
        text.remove_suffix(1);
    }
    std::cerr << "pomerune host: " << printableText(text) << '\n';
}

}  // namespace platform
