/*
 * Checks line breaking, character counting and UTF-8 cleaning in LabelLayout without needing a
 * font. The breaking test passes in a fixed-width measuring function, so the expected lines follow
 * from plain arithmetic. That function calls countCharacters itself, so the breaking cases also
 * depend on characters being counted rather than bytes.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/nodes/LabelLayout.h"

namespace engine {
namespace {

// Every character is 10 pixels wide.
int tenPerCharacter(const std::string& text) {
    return static_cast<int>(LabelLayout::countCharacters(text)) * 10;
}

TEST(LabelLayoutTest, BreaksWhereTheRulesOfEachScriptAllow) {
    struct Case {
        const char* name;
        std::string text;
        float width;
        std::vector<std::string> lines;
    };
    // In the full stop case four characters fit into 40 pixels, but the fifth is 。, which may not
    // open a line. So え moves down with it, giving あいう (30 pixels) and え。かき (40). A width of 0
    // turns wrapping off and leaves just the explicit breaks.
    const Case cases[] = {
        {"latin at spaces", "hello world foo", 50, {"hello", "world", "foo"}},
        {"long word between letters", "abcdefghij", 50, {"abcde", "fghij"}},
        {"japanese anywhere", "あいうえおかきく", 50, {"あいうえお", "かきく"}},
        {"no full stop at line start", "あいうえ。かき", 40, {"あいう", "え。かき"}},
        {"no opening bracket at line end", "あ「いう", 20, {"あ", "「い", "う"}},
        {"latin digits stay together", "ファン123です", 50, {"ファン", "123です"}},
        {"explicit breaks, empty line kept", "a\n\nb", 0, {"a", "", "b"}},
        {"no width, no wrapping", "ab cd ef", 0, {"ab cd ef"}},
        {"explicit break inside wrapping", "abc de\nfg", 40, {"abc", "de", "fg"}},
        {"empty text", "", 40, {""}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(LabelLayout::breakLines(c.text, c.width, tenPerCharacter), c.lines) << c.name;
    }
}

TEST(LabelLayoutTest, CountsCharactersNotBytes) {
    EXPECT_EQ(LabelLayout::countCharacters("ぽめるね"), 4u);
    EXPECT_EQ(LabelLayout::countCharacters("a€b"), 3u);
    // A broken sequence counts byte by byte instead of swallowing what follows.
    EXPECT_EQ(LabelLayout::countCharacters("\xE3\x81z"), 3u);
}

TEST(LabelLayoutTest, DropsEveryByteOutsideACompleteValidSequence) {
    struct Case {
        const char* name;
        std::string text;
        std::string kept;
    };
    // A broken sequence loses its own bytes and nothing more: a letter that cuts it short is kept,
    // as the z in the third case shows.
    const Case cases[] = {
        {"valid text of 1 to 4 bytes", "aα€ぽ\xF0\x9F\x98\x80", "aα€ぽ\xF0\x9F\x98\x80"},
        {"sequence cut off at the end", "α\xE3", "α"},
        {"sequence cut off by a letter", "\xE3\x81zy", "zy"},
        {"stray continuation bytes", "\x80z\xBF", "z"},
        {"overlong forms", "\xC0\xAFz\xE0\x80\xAFy\xF0\x80\x80\xAF", "zy"},
        {"surrogate", "\xED\xA0\x80z", "z"},
        {"past U+10FFFF", "\xF4\x90\x80\x80z", "z"},
        {"bytes that start nothing", "\xF8\xFFz", "z"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(LabelLayout::dropMalformedUtf8(c.text), c.kept) << c.name;
    }
}

}  // namespace
}  // namespace engine
