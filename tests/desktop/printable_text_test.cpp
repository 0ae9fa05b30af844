/*
 * Feeds platform::printableText a table of inputs and expected results: control bytes and 0x7f
 * become \x plus two lowercase hex digits, while spaces and multi-byte UTF-8 stay as they are.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "platform/desktop/PrintableText.h"

namespace {

TEST(PrintableText, ControlBytesAreEscapedAndEverythingElseKept) {
    // The explicit length 8 carries the embedded NUL and the tab after it; a bare literal would
    // end at "nul".
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"plain text 1.5", "plain text 1.5"},
        {"\x1b[2Jcleared", "\\x1b[2Jcleared"},
        {"two\nlines\r", "two\\x0alines\\x0d"},
        {std::string("nul\0tab\t", 8), "nul\\x00tab\\x09"},
        {"del\x7f", "del\\x7f"},
        {"ぽめるね", "ぽめるね"},
    };
    for (const auto& [text, printable] : cases) {
        EXPECT_EQ(platform::printableText(text), printable);
    }
}

}  // namespace
