#pragma once

#include <string>
#include <string_view>

namespace platform {

// The text with every control byte (below 0x20, and 0x7f) written as \xNN, so that a name or a
// line from a file can be shown on a terminal as one plain line: no escape sequence in it
// reaches the terminal, and no line break splits it. Other bytes, UTF-8 included, are kept.
std::string printableText(std::string_view text);

}  // namespace platform
