/*
 * Pins the conversion between UTF-8 and UTF-16: well-formed text survives both ways, and malformed
 * parts become U+FFFD while the characters around them are kept.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/jni/Utf16.h"

namespace {

using platform::utf16ToUtf8;
using platform::utf8ToUtf16;

TEST(Utf16Test, TextOfEveryLengthConvertsBothWays) {
    // The characters take 1, 2, 3 and 4 bytes in UTF-8, and the last takes two units in UTF-16.
    const std::string text = "A¢ぽめるね🎤";
    const std::u16string utf16 = u"A¢ぽめるね🎤";
    EXPECT_EQ(utf8ToUtf16(text), utf16);
    EXPECT_EQ(utf16ToUtf8(utf16), text);
    EXPECT_EQ(utf8ToUtf16(""), u"");
}

TEST(Utf16Test, MalformedUtf8BecomesReplacementCharacters) {
    struct Case {
        std::string utf8;
        std::u16string utf16;
    };
    // A sequence cut short gives one replacement for all its bytes, so E3 81 becomes one. Where
    // the second byte is already impossible, each byte gives its own, so ED A0 80 becomes three.
    // Literals are split because a hex escape would swallow a following "a" or "b".
    const Case cases[] = {
        {"a\xFF"
         "b",
         u"a\uFFFDb"},
        {"\xE3\x81", u"\uFFFD"},  // cut short
        {"\xE3\x81"
         "a",
         u"\uFFFDa"},                                       // cut short before another character
        {"\xC0\xAF", u"\uFFFD\uFFFD"},                      // overlong
        {"\xED\xA0\x80", u"\uFFFD\uFFFD\uFFFD"},            // an encoded surrogate
        {"\xF4\x90\x80\x80", u"\uFFFD\uFFFD\uFFFD\uFFFD"},  // above U+10FFFF
        {"\x80", u"\uFFFD"},
    };
    for (const Case& malformed : cases) {
        EXPECT_EQ(utf8ToUtf16(malformed.utf8), malformed.utf16) << malformed.utf8;
    }
}

TEST(Utf16Test, UnpairedSurrogatesBecomeReplacementCharacters) {
    EXPECT_EQ(utf16ToUtf8(std::u16string{char16_t(0xD800), u'a'}),
              "\uFFFD"
              "a");
    EXPECT_EQ(utf16ToUtf8(std::u16string{char16_t(0xDC00)}), "\uFFFD");
    EXPECT_EQ(utf16ToUtf8(std::u16string{u'a', char16_t(0xD83C)}), "a\uFFFD");
}

}  // namespace
