/*
 * Holds the table of host methods and callbacks to three things: the names it lists, the Java
 * declarations made from JNI signatures and the tables printed in docs/android.md. The first check
 * counts names and rebuilds the export name of each callback, the second spells out three
 * declarations, and the last compares the generated markdown with the text between two markers of
 * the page.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <sstream>
#include <string>

#include "platform/HostMethodTable.h"

namespace {

// The newline belongs to the begin marker, so the compared text starts with the first line after
// it; a newline before the end marker stays part of that text.
constexpr const char* TABLES_BEGIN = "<!-- host tables: begin -->\n";
constexpr const char* TABLES_END = "<!-- host tables: end -->";

TEST(HostMethodTableTest, ThirtyEightMethodsAndNineCallbacksEachBoundByItsJniName) {
    std::set<std::string> names;
    for (const platform::HostMethod& method : platform::hostMethods()) {
        // Overloads share one entry, as the signature is left out, so 38 counts names and not
        // rows.
        names.insert(std::string(method.classPath) + "." + method.name);
    }
    EXPECT_EQ(names.size(), 38u);
    ASSERT_EQ(platform::hostCallbacks().size(), 9u);
    for (const platform::HostCallback& callback : platform::hostCallbacks()) {
        // Class path a/b/C with callback d gives Java_a_b_C_d.
        std::string expected = std::string("Java_") + callback.classPath + "_" + callback.name;
        for (char& c : expected) {
            c = c == '/' ? '_' : c;
        }
        EXPECT_EQ(callback.exportName, expected);
        EXPECT_NE(callback.exported, nullptr);
    }
}

TEST(HostMethodTableTest, SignaturesReadAsTheirJavaDeclarations) {
    EXPECT_EQ(platform::javaDeclaration("public static", "Native_GetStringPronounce",
                                        "(Ljava/lang/String;Ljava/lang/String;)Ljava/lang/String;"),
              "public static String Native_GetStringPronounce(String, String)");
    EXPECT_EQ(platform::javaDeclaration("private static native", "alertCallbackJni", "(I)V"),
              "private static native void alertCallbackJni(int)");
    EXPECT_EQ(platform::javaDeclaration("public static", "Native_GetDoublePronounce",
                                        "(Ljava/lang/String;D)D"),
              "public static double Native_GetDoublePronounce(String, double)");
}

// The page of the phone build carries the tables as they are generated here; when they differ,
// the generated ones are written beside the test for docs/android.md.
TEST(HostMethodTableTest, ThePhoneBuildsPageHoldsTheTables) {
    std::ifstream page(POMERUNE_SOURCE_DIR "/docs/android.md");
    ASSERT_TRUE(page.is_open());
    std::stringstream text;
    text << page.rdbuf();
    const std::string content = text.str();
    const std::size_t begin = content.find(TABLES_BEGIN);
    const std::size_t end = content.find(TABLES_END);
    // Without both markers the positions would be npos and the cut below meaningless, so the test
    // stops here.
    ASSERT_NE(begin, std::string::npos);
    ASSERT_NE(end, std::string::npos);
    const std::string shown = content.substr(begin + std::string(TABLES_BEGIN).size(),
                                             end - begin - std::string(TABLES_BEGIN).size());
    const std::string generated = platform::hostTablesMarkdown();
    if (shown != generated) {
        std::ofstream("android-host-tables.md") << generated;
    }
    EXPECT_EQ(shown, generated) << "the generated tables are in android-host-tables.md of the "
                                   "test's folder; put them between the markers";
}

}  // namespace
