/*
 * Checks the getters of the text catalogue in three ways: against exact strings, against rows of
 * the tables behind them, and at both ends of their index ranges. Getters that pick among several
 * lines go through draw, which gathers the different results of many calls into a set; rows cuts
 * the expected set from a table. Comparing the two sets fixes which lines can come up, without
 * depending on their order. The share texts also depend on the platform host, so their tests use a
 * fixture that clears it afterwards.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <set>
#include <span>
#include <string>
#include <vector>

#include "game/Random.h"
#include "platform/Host.h"
#include "platform/RecordingHost.h"
#include "ui/catalogue/TextCatalogue.h"
#include "ui/catalogue/TextTables.h"

namespace {

// The largest set expected from draw has five lines. If they were equally likely, the chance of
// missing one in 400 draws would be below 10^-37, so a missing line means a changed range and not
// bad luck.
constexpr int DRAWS = 400;

// The seed is set on each call, so every comparison starts from the same random sequence and a
// failure repeats. Repeated lines collapse in the set.
std::set<std::string> draw(const std::function<std::string()>& text) {
    seedRandomForTesting(7);
    std::set<std::string> seen;
    for (int i = 0; i < DRAWS; ++i) {
        seen.insert(text());
    }
    return seen;
}

// Both bounds are inclusive, hence the + 1 on the end iterator: 20 and 24 give five rows, 9 and 9
// give one. `last` must be below N.
template <std::size_t N>
std::set<std::string> rows(const std::array<const char*, N>& table, int first, int last) {
    return {table.begin() + first, table.begin() + last + 1};
}

TEST(CatalogueTextTest, StatusTexts) {
    // The count starts in April and is clamped, not wrapped: 8 is December, 9 January, and 25
    // gives the 3 of index 11, where wrapping round the year would give 5.
    EXPECT_EQ(getTextStatusMonth(-3), "4");
    EXPECT_EQ(getTextStatusMonth(0), "4");
    EXPECT_EQ(getTextStatusMonth(8), "12");
    EXPECT_EQ(getTextStatusMonth(9), "1");
    EXPECT_EQ(getTextStatusMonth(11), "3");
    EXPECT_EQ(getTextStatusMonth(25), "3");
    // A second value of zero or less drops the " / " part, so only the first number is shown.
    EXPECT_EQ(getTextStatusLove(120, 0), "120");
    EXPECT_EQ(getTextStatusLove(120, -1), "120");
    EXPECT_EQ(getTextStatusLove(120, 300), "120 / 300");
    EXPECT_EQ(getTextStatusMoney(1500), "1500 ゼニー");
    EXPECT_EQ(getTextLoveBonus(1500), "＋1,500％");
    // This getter takes a fraction and scales it, 0.5 becoming 50, while the next one takes a
    // number that is a percentage already.
    EXPECT_EQ(getTextNicknameComplete(0.5), "50％");
    EXPECT_EQ(getTextAdventureSuccessPercentage(62.5), "62.5％");
    EXPECT_EQ(getTextPowerupRoomItemDescription(7),
              "最大「7人」のファンが\n廊下に出現するようになります");
    EXPECT_EQ(getTextPowerupLiveItemDescription(9),
              "ミニライブに「幕張駐車場特設ステージ」が出るようになります");
    EXPECT_EQ(getTextPowerupFanItemDescription(1),
              "新たなファン「女生徒」が出現するようになります");
}

// Every episode by StoryIndex: its title leads with its own label, and the notice for it unseen
// names exactly what it needs: the true ending (14) and the final ending (16) the fame the year
// must have reached, every event the event notice, every other episode nothing more.
TEST(CatalogueTextTest, EveryEpisodeHasItsOwnTitleAndItsOwnConditions) {
    const std::string story = "まだ見ていないストーリーです";
    const std::string event = "まだ見ていないイベントです";
    for (int index = 0; index < STORY_INDEX_COUNT; ++index) {
        SCOPED_TRACE(testing::Message() << "episode " << index);
        std::string label = "オープニング";
        std::string notice = story;
        // The number in a label depends on its group: episodes 1 to 16 use the index itself,
        // events count from 0 (17 is event 0, 29 is event 12) and lives from 1 (30 is live 1).
        // Index 0 keeps the opening's label set above.
        if (index >= 1 && index <= 16) {
            label = "第" + std::to_string(index) + "話「";
        } else if (index >= 17 && index <= 29) {
            label = "イベント" + std::to_string(index - 17) + "「";
            notice = event;
        } else if (index >= 30) {
            label = "ライブ" + std::to_string(index - 29) + "「";
        }
        // The fame values are written out here instead of being taken from the game's data, so a
        // change to either condition shows up as a failure.
        if (index == 14) {
            notice = story + "\n条件：総合人気 569460 以上が必要です";
        } else if (index == 16) {
            notice = story + "\n条件：総合人気 938690 以上が必要です";
        }
        const std::string title = getTextStoryTitle(index);
        // rfind with position 0 can match only at the start of the title. The opening bracket in
        // the label matters: without it, the label of event 1 would also accept the title of event
        // 12.
        EXPECT_EQ(title.rfind(label, 0), 0u) << title;
        // An empty pair of brackets would mean a label without a name in it.
        EXPECT_EQ(title.find("「」"), std::string::npos) << title;
        EXPECT_EQ(getTextCollectionUnknownStory(index), notice);
    }
    // One past the end, the two getters differ: the title is empty, but the notice falls back to
    // the plain story text.
    EXPECT_EQ(getTextStoryTitle(STORY_INDEX_COUNT), "");
    EXPECT_EQ(getTextCollectionUnknownStory(STORY_INDEX_COUNT), story);
    EXPECT_EQ(getTextCollectionUnknownJacket(4, 10000),
              "このアルバムジャケットはまだ手に入れていません\n条件：総合人気 10000 以上");
}

// The expected rows fit blocks of twenty per idol, split into four steps of five. Idol 1 starts at
// row 20 and its last step at 20 + 15 = 35; idol 2 at level 4 is in its second step, 40 + 5 = 45.
// Levels below or above the steps use the first or last one.
TEST(CatalogueTextTest, IdolLinesComeFromTheRowsOfTheirLevelStep) {
    EXPECT_EQ(draw([] { return getTextIdolSerif(1, 2); }), rows(s_idolSerifs, 20, 24));
    EXPECT_EQ(draw([] { return getTextIdolSerif(1, 9); }), rows(s_idolSerifs, 35, 39));
    EXPECT_EQ(draw([] { return getTextIdolSerif(1, 30); }), rows(s_idolSerifs, 35, 39));
    EXPECT_EQ(draw([] { return getTextIdolSerif(2, 4); }), rows(s_idolSerifs, 45, 49));
    EXPECT_EQ(draw([] { return getTextIdolSerif(0, -5); }), rows(s_idolSerifs, 0, 4));
    EXPECT_EQ(getTextIdolSerif(3, 0), "");
}

// Each kind has three rows, starting at three times its text index: kind 3 starts at row 9, and so
// does rare kind 23 in the rare table, because its index is 3 too. Level 1 draws the first row
// alone; the higher levels tested here draw later rows together with the shared calls.
TEST(CatalogueTextTest, FanCheersWidenWithTheLevel) {
    const std::set<std::string> calls = rows(s_idolCallSerifs, 0, 2);
    // Takes the set by value, so the merge changes only its own copy.
    auto withCalls = [&calls](std::set<std::string> lines) {
        lines.insert(calls.begin(), calls.end());
        return lines;
    };
    EXPECT_EQ(draw([] { return getTextRareOtakuSerif(23, 1); }), rows(s_rareOtakuSerifs, 9, 9));
    EXPECT_EQ(draw([] { return getTextOtakuSerif(3, 1); }), rows(s_otakuSerifs, 9, 9));
    EXPECT_EQ(draw([] { return getTextOtakuSerif(3, 3); }), withCalls(rows(s_otakuSerifs, 10, 11)));
    EXPECT_EQ(draw([] { return getTextRareOtakuSerif(29, 4); }),
              withCalls(rows(s_rareOtakuSerifs, 29, 29)));
    EXPECT_EQ(getTextOtakuSerif(99, 5), "");
    EXPECT_EQ(getTextOtakuSerif(-1, 0), "");
}

TEST(CatalogueTextTest, IndexesOutsideEveryTableGiveTheEmptyString) {
    // One getter with its last valid index and the index just after it. Index 0 and `last` must
    // give text, -1 and `outside` must not, so a table that grows or shrinks needs its two numbers
    // changed here.
    struct Boundary {
        const char* name;
        std::function<std::string(int)> text;
        int last;
        int outside;
    };
    const std::vector<Boundary> boundaries{
        {"full name", getTextIdolFullName, 2, 3},
        {"idol description", getTextIdolDescription, 2, 3},
        {"fan name", getTextOtakuName, 9, 10},
        {"rare fan name", getTextRareOtakuName, 29, 30},
        {"fan description", getTextOtakuDescription, 9, 10},
        {"rare fan description", getTextRareOtakuDescription, 29, 30},
        {"nickname", getTextNickname, 29, 30},
        {"status nickname", getTextStatusNickname, 29, 30},
        {"story title", getTextStoryTitle, 36, 37},
        {"help title", getTextHelpTitle, 23, 24},
        {"live failure", getTextLiveFailureResult, 9, 10},
        {"goods", getTextGoodsName, 7, 8},
        {"live item", getTextPowerupLiveItemDescription, 9, 10},
        {"fan item", getTextPowerupFanItemDescription, 9, 10},
        {"share idol", getTextShareIdol, 2, 3},
        {"share fan", getTextShareOtaku, 9, 10},
        {"share rare fan", getTextShareRareOtaku, 29, 30},
    };
    for (const Boundary& b : boundaries) {
        SCOPED_TRACE(b.name);
        EXPECT_NE(b.text(0), "");
        EXPECT_NE(b.text(b.last), "");
        EXPECT_EQ(b.text(-1), "");
        EXPECT_EQ(b.text(b.outside), "");
    }
}

// Ordinary kinds keep their index, while kinds from 20 on are moved down by 20 to reach the rare
// tables: 27 reads row 7 and 20 reads row 0.
TEST(CatalogueTextTest, RareKindsUseTheRareRowsOfTheirOrdinaryKind) {
    EXPECT_EQ(getOtakuTextIndex(9), 9);
    EXPECT_EQ(getOtakuTextIndex(27), 7);
    EXPECT_EQ(getTextRareOtakuName(27), "ファンがついている女オタ　ミキ　");
    EXPECT_EQ(getTextRareOtakuDescription(20), s_rareOtakuDescriptions[0]);
}

TEST(CatalogueTextTest, WrittenRowsAreFilledAndFitOnOneLine) {
    // Spans let arrays of different lengths share one list without copying their rows.
    const std::vector<std::span<const char* const>> tables{
        s_idolFullNames, s_idolDescriptions, s_idolSerifs,        s_idolCallSerifs,
        s_otakuNames,    s_rareOtakuNames,   s_otakuDescriptions, s_rareOtakuDescriptions,
        s_otakuSerifs,   s_rareOtakuSerifs,  s_nicknames,         s_liveFailureResults,
        s_goodsNames,    TEXT_EVENT_NAME,
    };
    for (std::size_t t = 0; t < tables.size(); ++t) {
        for (std::size_t row = 0; row < tables[t].size(); ++row) {
            SCOPED_TRACE("table " + std::to_string(t) + " row " + std::to_string(row));
            // This has to stop the test, because building a std::string from a null pointer is
            // undefined.
            ASSERT_NE(tables[t][row], nullptr);
            const std::string text = tables[t][row];
            EXPECT_FALSE(text.empty());
            EXPECT_EQ(text.find('\n'), std::string::npos);
        }
    }
}

// The host is shared by the whole process, so it is cleared after each test to keep one test's
// recorded answers out of the next.
class CatalogueShareTest : public testing::Test {
  protected:
    void TearDown() override { platform::setHost(nullptr); }
};

TEST_F(CatalogueShareTest, ShareTextsEndWithLinkAndHashTagWithoutTheRemoteSetting) {
    // The tail begins with a line break when it follows a text, but getTextSNSTail returns it
    // without one, hence substr(1).
    const std::string tail = "\n" + getTextSNSLink() + "\n#ぽめるね";
    EXPECT_EQ(getTextSNSTail(), tail.substr(1));
    EXPECT_EQ(getTextShareProfile("スピカ★", "ぽめるね"),
              "ぽめるね「スピカ★」\nアイドル育成アプリ「ぽめるね」" + tail);
    EXPECT_EQ(
        getTextShareIdol(0),
        "アイドル育成アプリ「ぽめるね」アイドル紹介１\n安藤　姫奈子（あんどう　きなこ）" + tail);
    // The number shown counts from 1 and runs on into the rare kinds: kind 4 is 5, rare kind 20 is
    // 11 and rare kind 29 is 20.
    EXPECT_EQ(getTextShareOtaku(4), "アイドル育成アプリ「ぽめるね」キャラ紹介5 教師" + tail);
    EXPECT_EQ(getTextShareRareOtaku(20),
              "アイドル育成アプリ「ぽめるね」キャラ紹介11 オシャレ高校　タカシ" + tail);
    EXPECT_EQ(getTextShareRareOtaku(29),
              "アイドル育成アプリ「ぽめるね」キャラ紹介20 最強にして最高のライバル　アン" + tail);
}

TEST_F(CatalogueShareTest, TheRemoteTailReplacesLinkAndHashTag) {
    const auto host = std::make_shared<platform::RecordingHost>();
    // The signature is in JNI form: two strings in, one string out.
    host->answer("varnek/lomat/util/HttpUtils", "Native_GetStringPronounce",
                 "(Ljava/lang/String;Ljava/lang/String;)Ljava/lang/String;",
                 std::string("https://example.test/p\n#ぽめるね #新作"));
    platform::setHost(host);

    EXPECT_EQ(getTextShareIdol(2),
              "アイドル育成アプリ「ぽめるね」アイドル紹介３\n北川　アリサ（きたがわ　ありさ）\n"
              "https://example.test/p\n#ぽめるね #新作");
    // These two checks stop the test on failure, since back() and the indexing below need the
    // elements to exist.
    ASSERT_FALSE(host->calls().empty());
    const platform::RecordedCall& call = host->calls().back();
    ASSERT_EQ(call.args.size(), 2U);
    EXPECT_EQ(std::get<std::string>(call.args[0]), "tail");
    // The second argument is the local link and hash tag, the same text that ends a share when no
    // host answers.
    EXPECT_EQ(std::get<std::string>(call.args[1]), getTextSNSLink() + "\n#ぽめるね");
}

}  // namespace
