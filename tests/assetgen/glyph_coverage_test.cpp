// Every character the game shows has a glyph: in the labels, drawn in the asset fonts with the
// engine's fallbacks, and on the pictures the generator writes words on.

#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/assets/FileUtils.h"
#include "engine/assets/FontCache.h"
#include "engine/nodes/LabelLayout.h"
#include "game/UnitNameWords.h"
#include "story/StoryData.h"
#include "story/StoryVocabulary.h"
#include "tools/assetgen/PictureCatalogue.h"
#include "tools/assetgen/SpriteSheets.h"
#include "tools/assetgen/TextPainter.h"
#include "ui/catalogue/ResourceNames.h"
#include "ui/catalogue/TextCatalogue.h"
#include "ui/catalogue/TextTables.h"

namespace assetgen {
namespace {

// Appends to what `texts` already holds, so calls can be chained table after table. The table
// comes by reference because an array passed by value would decay to a pointer and lose the length
// the range-for needs. Each row must be a non-null C string, since it is copied into a
// std::string.
template <typename Table>
void addRows(std::vector<std::string>& texts, const Table& table) {
    for (const char* row : table) {
        texts.emplace_back(row);
    }
}

// Every text of the catalogue: its tables, its constants and the texts it composes.
std::vector<std::string> catalogueTexts() {
    // The texts built by functions need arguments, and the ones here are samples: they bring in
    // the fixed words around the numbers and names, not every value the game could pass.
    std::vector<std::string> texts = {
        TEXT_MONEY,
        TEXT_MONEY_UNIT,
        TEXT_EXP,
        TEXT_ADVENTURE,
        TEXT_LIVE_POINT,
        TEXT_POWERUP_UNBUYABLE_BECAUSE_IN_TUTORIAL,
        TEXT_ALERT_POWERUP_MONEY_SHORTAGE,
        TEXT_ALERT_COLLECTION_UNKNOWN_OTAKU,
        TEXT_ALERT_COLLECTION_UNKNOWN_RARE_OTAKU,
        TEXT_ALERT_COLLECTION_UNKNOWN_JACKET,
        TEXT_ALERT_COLLECTION_UNKNOWN_STORY,
        TEXT_ALERT_COLLECTION_UNKNOWN_EVENT,
        TEXT_REVIEW_PROMPT_TITLE,
        TEXT_REVIEW_PROMPT_DESCRIPTION,
        getTextUnknownNickname(),
        getTextNicknameComplete(0.5),
        getTextLoveBonusTitle(),
        getTextLoveBonus(150),
        getTextStatusMoney(1234),
        getTextStatusLove(10, 20),
        getTextAdventureSuccessPercentage(12.5),
        getTextPowerupRoomItemDescription(3),
        getTextCollectionUnknownJacket(0, 1000),
        getTextCollectionUnknownStory(14),
        getTextCollectionUnknownStory(16),
        getTextSNSTail(),
        getTextShareProfile("スピカ★", "新人"),
    };
    addRows(texts, TEXT_EVENT_NAME);
    addRows(texts, s_idolFullNames);
    addRows(texts, s_idolDescriptions);
    addRows(texts, s_idolSerifs);
    addRows(texts, s_idolCallSerifs);
    addRows(texts, s_otakuNames);
    addRows(texts, s_rareOtakuNames);
    addRows(texts, s_otakuDescriptions);
    addRows(texts, s_rareOtakuDescriptions);
    addRows(texts, s_otakuSerifs);
    addRows(texts, s_rareOtakuSerifs);
    addRows(texts, s_nicknames);
    // Episodes are structs, not plain strings, so `addRows` cannot take them and the title is
    // picked out by hand.
    for (const TextEpisode& episode : s_episodes) {
        texts.emplace_back(episode.title);
    }
    addRows(texts, s_helpTitles);
    addRows(texts, s_liveFailureResults);
    addRows(texts, s_goodsNames);
    for (int nickname = 0; nickname < NICKNAME_COUNT; ++nickname) {
        texts.push_back(getTextStatusNickname(nickname));
    }
    for (int kind = 0; kind < FAN_TYPE_COUNT; ++kind) {
        texts.push_back(getTextOtakuHiddenName(kind));
        texts.push_back(getTextPowerupFanItemDescription(kind));
        texts.push_back(getTextShareOtaku(kind));
        // Rare fans are numbered from RARE_OTAKU_OFFSET upwards in this call, so kind 0 is passed
        // as the offset itself. The other three calls take the bare kind.
        texts.push_back(getTextShareRareOtaku(kind + RARE_OTAKU_OFFSET));
    }
    for (int live = 0; live < LIVE_TYPE_COUNT; ++live) {
        texts.push_back(getTextPowerupLiveItemDescription(live));
    }
    for (int goods = 0; goods < GOODS_TYPE_COUNT; ++goods) {
        texts.push_back(getTextPowerupGoodsItemDescription(goods, 10));
    }
    for (int idol = 0; idol < IDOL_TYPE_COUNT; ++idol) {
        texts.push_back(getTextShareIdol(idol));
    }
    return texts;
}

// Every word of a unit name, every speaker and every line of the story.
std::vector<std::string> namesAndStoryTexts() {
    std::vector<std::string> texts;
    // Each part is walked alone, with -1 in the other two places, so the number of texts is the
    // sum of the three counts and not their product: counts of 10, 20 and 30 would give 60 texts
    // instead of 6000. That is enough, because joining words adds no new characters.
    for (int a = 0; a < getUnitNameAPatternCount(); ++a) {
        texts.push_back(getUnitNameWithIndex(a, -1, -1));
    }
    for (int b = 0; b < getUnitNameBPatternCount(); ++b) {
        texts.push_back(getUnitNameWithIndex(-1, b, -1));
    }
    for (int c = 0; c < getUnitNameCPatternCount(); ++c) {
        texts.push_back(getUnitNameWithIndex(-1, -1, c));
    }
    for (const ResourceTalkerWord& talker : RESOURCE_TALKER_WORDS) {
        texts.emplace_back(talker.talker);
    }
    for (const std::string& speaker : getStorySpeakers()) {
        texts.push_back(speaker);
    }
    // Arguments of other script commands are not collected, so a further command that puts words
    // on the screen has to be added to this list to be covered.
    for (const int command : {STORY_COMMAND_NAME, STORY_COMMAND_TEXT}) {
        for (const std::string& argument : getStoryScriptArguments(command)) {
            texts.push_back(argument);
        }
    }
    return texts;
}

// The characters of `text` that none of `fonts` has a glyph for (line breaks aside).
std::string missingIn(const std::vector<TTF_Font*>& fonts, const std::string& text) {
    // Stays empty when everything can be drawn. A character that is missing twice is listed twice.
    std::string missing;
    for (const engine::LabelLayout::Character& character : engine::LabelLayout::decode(text)) {
        // Codes below 32 count as drawn without asking a font, which covers the line feed (10).
        // The space (32) is still looked up.
        bool drawn = character.code < U' ';
        for (TTF_Font* font : fonts) {
            // One font with the glyph is enough, and the later ones are then not asked. The 32-bit
            // call takes whole code points, so characters above U+FFFF are looked up correctly
            // too.
            drawn = drawn || TTF_GlyphIsProvided32(font, character.code) != 0;
        }
        if (!drawn) {
            // `start` and `length` count bytes of the UTF-8 text, so a full-width letter is copied
            // as its three bytes and stays readable in the failure message.
            missing += text.substr(character.start, character.length);
        }
    }
    return missing;
}

// Prepares the text painter and points the shared file lookup at the generated assets, which the
// font paths in the tests are relative to.
class GlyphCoverageTest : public ::testing::Test {
  protected:
    void SetUp() override {
        std::string error;
        // A failure here skips the test body, but TearDown still runs.
        ASSERT_TRUE(TextPainter::initialise(error)) << error;
        engine::FileUtils::getInstance().setSearchPaths({POMERUNE_GENERATED_ASSETS_DIR});
    }
    void TearDown() override {
        // The cache and the search paths are singletons that outlive the test, so both are reset
        // for the tests that follow. Font pointers taken from the cache must not be used after
        // this.
        engine::FontCache::getInstance().clear();
        engine::FileUtils::getInstance().setSearchPaths({});
    }
};

TEST_F(GlyphCoverageTest, LabelsDrawEveryCharacterOfTheCatalogueNamesAndStory) {
    std::vector<std::string> texts = catalogueTexts();
    const std::vector<std::string> more = namesAndStoryTexts();
    texts.insert(texts.end(), more.begin(), more.end());
    engine::FontCache& cache = engine::FontCache::getInstance();
    // Each weight is checked with the fallbacks but without the other weight, so a glyph found
    // only in the bold file is still reported for the regular one.
    for (const char* fontFile :
         {"fonts/rounded-l-mplus-1c-bold.ttf", "fonts/rounded-l-mplus-1c-regular.ttf"}) {
        std::vector<TTF_Font*> fonts = {cache.getFont(fontFile, 24)};
        // Stops the test before a null font could reach `missingIn`.
        ASSERT_NE(fonts.front(), nullptr) << fontFile;
        const std::vector<TTF_Font*> fallbacks = cache.getGlyphFallbackFonts(24);
        fonts.insert(fonts.end(), fallbacks.begin(), fallbacks.end());
        for (const std::string& text : texts) {
            // Comparing with an empty string, instead of testing for emptiness, prints the missing
            // characters themselves, and EXPECT lets one run report every text that fails.
            EXPECT_EQ(missingIn(fonts, text), "") << fontFile << ": " << text;
        }
    }
}

TEST_F(GlyphCoverageTest, PicturesDrawEveryCharacterOfTheirWords) {
    std::vector<Picture> pictures = allPictures();
    for (const SpriteSheet& sheet : spriteSheets()) {
        // Sheet frames come from a separate list, so they are joined to the single pictures to
        // have their labels checked as well.
        pictures.insert(pictures.end(), sheet.frames.begin(), sheet.frames.end());
    }
    for (const Picture& picture : pictures) {
        // Both weights are tried on every label, whichever one its picture is painted with, so
        // changing a picture's weight cannot bring in a missing glyph.
        for (const auto weight : {TextPainter::Weight::Bold, TextPainter::Weight::Regular}) {
            EXPECT_EQ(TextPainter::missingGlyphs(picture.label, weight), "")
                << picture.name << ": " << picture.label;
        }
    }
    // The plates of the passers-by were the ones drawn with a box for the full-width letters.
    EXPECT_EQ(TextPainter::missingGlyphs("一般人Ａ一般人Ｂ", TextPainter::Weight::Bold), "");
}

}  // namespace
}  // namespace assetgen
