#pragma once

#include <string>
#include <string_view>

namespace platform {

// Java strings are UTF-16; ours are UTF-8. Building Java strings from UTF-16 rather than from
// JNI's modified UTF-8 is what carries characters outside the BMP (emoji) across unharmed.
// A malformed sequence becomes U+FFFD, so bad input never reaches the host half-read.
std::u16string utf8ToUtf16(std::string_view utf8);
std::string utf16ToUtf8(std::u16string_view utf16);

}  // namespace platform
