/*
 * Checks how unit names are joined from three word tables, and that a randomly drawn name fits in
 * 48 bytes and becomes the game's current name until it is initialised again. The table tests need
 * no game; the random draws use the fixture's.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "GameManagerFixture.h"
#include "game/UnitNameWords.h"

TEST(UnitNameWordsTest, TablesHaveTheirSizesAndKnownEntries) {
    EXPECT_EQ(getUnitNameAPatternCount(), 261);
    EXPECT_EQ(getUnitNameBPatternCount(), 322);
    EXPECT_EQ(getUnitNameCPatternCount(), 84);
    EXPECT_EQ(getUnitNameWithIndex(0, 0, 0), "Ａ");
    EXPECT_EQ(getUnitNameWithIndex(192, 57, 17), "スピカ組乙女");
    EXPECT_EQ(getUnitNameWithIndex(260, 321, 83), "満塁満塁４８");
    EXPECT_EQ(getUnitNameWithIndex(193, 62, 70), "ＴＨＥオブ（仮）");
    EXPECT_EQ(getUnitNameWithIndex(1, 63, 16), "ブラックブラック");
    EXPECT_EQ(getUnitNameWithIndex(10, 0, 80), "ゴールド超合金");
}

TEST(UnitNameWordsTest, MiddleTableRepeatsTheFirstWithoutItsArticles) {
    int middle = 63;
    for (int first = 0; first < getUnitNameAPatternCount(); ++first) {
        const std::string word = getUnitNameWithIndex(first, 0, 0);
        if (word == "Ａ" || word == "ＴＨＥ") {
            continue;
        }
        // Entry 0 of the middle and last tables adds no text, so the first word can be read alone
        // and compared here.
        EXPECT_EQ(getUnitNameWithIndex(0, middle, 0), "Ａ" + word) << middle;
        ++middle;
    }
    // Skipping two articles leaves 261 - 2 = 259 words, and 63 + 259 = 322: no middle entry is
    // left over.
    EXPECT_EQ(middle, getUnitNameBPatternCount());
}

using UnitNameTest = GameManagerTest;

TEST_F(UnitNameTest, RandomNamesNeverExceed48Bytes) {
    // The limit counts UTF-8 bytes: a full-width character takes three, so sixteen fit.
    ASSERT_GT(getUnitNameWithIndex(109, 171, 0).size(), 48u) << "a name that must be redrawn";
    std::set<std::string> firstWords;
    for (int first = 0; first < getUnitNameAPatternCount(); ++first) {
        firstWords.insert(getUnitNameWithIndex(first, 0, 0));
    }
    bool sawFirstWordAlone = false;
    for (int i = 0; i < 3000; ++i) {
        const std::string name = game->changeUnitNameRandomly();
        ASSERT_LE(name.size(), 48u) << name;
        EXPECT_EQ(game->getUnitName(), name);
        sawFirstWordAlone = sawFirstWordAlone || firstWords.count(name) > 0;
    }
    EXPECT_TRUE(sawFirstWordAlone);
    EXPECT_EQ(game->initUnitName(), "スピカ★");
    EXPECT_EQ(game->getUnitName(), "スピカ★");
}
