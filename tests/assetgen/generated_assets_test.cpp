/*
 * Checks the folder of pictures, sheets, fonts and sounds that the build generated, from two
 * sides. The generator's own lists say which files must exist, and the game's naming functions say
 * which frames the sheets must hold. Other tests open the results and look at sizes, pixels,
 * glyphs and seams. The engine's file lookup and caches are global: the fixture points them at the
 * generated folder and clears them afterwards, so each test loads what it needs itself.
 */
#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/assets/FileUtils.h"
#include "engine/assets/FontCache.h"
#include "engine/assets/ImageIO.h"
#include "engine/assets/SpriteFrameCache.h"
#include "tools/assetgen/FontFiles.h"
#include "tools/assetgen/PictureCatalogue.h"
#include "tools/assetgen/SpriteSheets.h"
#include "tools/assetgen/sound/SoundSet.h"
#include "ui/catalogue/ResourceNames.h"

namespace assetgen {
namespace {

namespace fs = std::filesystem;

// Set by the build, so the tests read the folder that was really generated, not a copy.
const fs::path kAssets = POMERUNE_GENERATED_ASSETS_DIR;

// The folder the build wrote, as the game would search it.
class GeneratedAssetsTest : public ::testing::Test {
  protected:
    void SetUp() override { engine::FileUtils::getInstance().setSearchPaths({kAssets.string()}); }
    // Frames and fonts are dropped so that the next test has to load them again and cannot pass on
    // what this one left in the caches.
    void TearDown() override {
        engine::SpriteFrameCache::getInstance().removeSpriteFrames();
        engine::FontCache::getInstance().clear();
        engine::FileUtils::getInstance().setSearchPaths({});
    }
};

TEST_F(GeneratedAssetsTest, EveryEnumeratedFileIsInTheFolder) {
    // Gathers the names from the lists the generator works from, so a file that is listed but was
    // not written is reported by name. A sheet counts twice, for its plist and its texture.
    std::vector<std::string> names;
    for (const Picture& picture : allPictures()) {
        names.push_back(picture.name);
    }
    for (const SpriteSheet& sheet : spriteSheets()) {
        names.push_back(sheet.plistName);
        names.push_back(sheet.textureName);
    }
    for (const FontFile& font : fontFiles()) {
        names.push_back(font.assetName);
    }
    for (const std::string& sound : soundFileNames()) {
        names.push_back(sound);
    }
    for (const std::string& name : names) {
        EXPECT_TRUE(fs::is_regular_file(kAssets / name)) << name;
    }
    // Looks beside the assets folder, not inside it: a name containing ".partial-" there means
    // that a generation did not finish or clean up.
    EXPECT_TRUE(std::none_of(
        fs::directory_iterator(kAssets.parent_path()), fs::directory_iterator(),
        [](const fs::directory_entry& entry) {
            return entry.path().filename().string().find(".partial-") != std::string::npos;
        }))
        << "a partial folder was left beside the assets";
}

// The frames the characters, the love popup and the in-room live ask the sheets for.
std::vector<std::string> fanFramesAskedFor() {
    // Starts with the advertising fan, which is outside the counted range. Each counted kind is
    // then added twice, once plain and once moved up by the offset of its rare form.
    std::vector<int> kinds = {RESOURCE_AD_FAN};
    for (int kind = 0; kind < RESOURCE_FAN_COUNT; ++kind) {
        kinds.push_back(kind);
        kinds.push_back(kind + RARE_OTAKU_OFFSET);
    }
    std::vector<std::string> frames;
    for (const int kind : kinds) {
        // There is no pose 3 in this list. With the two head poses below, each kind asks for seven
        // frames.
        for (const int pose : {1, 2, 4, 5, 6}) {
            frames.push_back(getResourceFanPoseName(kind, pose));
        }
        for (const int pose : {1, 2}) {
            frames.push_back(getResourceFanHeadPoseName(kind, pose));
        }
    }
    // Both ends of the range are included. Each number asks for three sorts of goods in two poses,
    // so six frames.
    for (int goods = RESOURCE_GOODS_NUMBER_FIRST; goods <= RESOURCE_GOODS_NUMBER_LAST; ++goods) {
        for (const int pose : {1, 2}) {
            frames.push_back(getResourceFanHappiName(goods, pose));
            frames.push_back(getResourceFanLightName(goods, pose));
            frames.push_back(getResourceFanUchiwaName(goods, pose));
        }
    }
    return frames;
}

std::vector<std::string> idolFramesAskedFor() {
    std::vector<std::string> frames;
    for (int idol = 0; idol < RESOURCE_IDOL_COUNT; ++idol) {
        for (int pose = 0; pose < RESOURCE_IDOL_POSE_COUNT; ++pose) {
            frames.push_back(getResourceIdolPoseName(idol, pose));
        }
    }
    return frames;
}

std::vector<std::string> digitFramesAskedFor() {
    std::vector<std::string> frames;
    // Size class 1 asks for number_1_0.png to number_1_9.png, then number_1_dot.png and
    // number_1_plus.png. That is 12 names a class and 72 for the six classes.
    for (int sizeClass = 1; sizeClass <= 6; ++sizeClass) {
        const std::string prefix = "number_" + std::to_string(sizeClass) + "_";
        for (int digit = 0; digit <= 9; ++digit) {
            frames.push_back(prefix + std::to_string(digit) + ".png");
        }
        frames.push_back(prefix + "dot.png");
        frames.push_back(prefix + "plus.png");
    }
    return frames;
}

std::vector<std::string> lyricFramesAskedFor() {
    std::vector<std::string> frames;
    for (int lyric = 0; lyric < RESOURCE_LYRIC_COUNT; ++lyric) {
        frames.push_back(getResourceLyricName(lyric));
    }
    return frames;
}

TEST_F(GeneratedAssetsTest, SheetsHoldEveryFrameTheGameAsksFor) {
    // Pairs a sheet with the frames wanted from it, so that a failure can name both.
    struct Sheet {
        std::string plist;
        std::vector<std::string> frames;
    };
    const Sheet sheets[] = {
        {getResourceFanPlistName(), fanFramesAskedFor()},
        {"idols.plist", idolFramesAskedFor()},
        {"digits.plist", digitFramesAskedFor()},
        {"lyrics.plist", lyricFramesAskedFor()},
    };
    engine::SpriteFrameCache& cache = engine::SpriteFrameCache::getInstance();
    for (const Sheet& sheet : sheets) {
        // Stops the test when a sheet cannot be loaded, since each of its frames would then be
        // reported as missing.
        ASSERT_TRUE(cache.addSpriteFramesWithFile(sheet.plist)) << sheet.plist;
        for (const std::string& frame : sheet.frames) {
            EXPECT_TRUE(cache.hasSpriteFrame(frame)) << sheet.plist << ": " << frame;
        }
    }
    // Goods and head overlays are laid over the fan at (0, 0): every fan frame is one size.
    for (const std::string& frame : fanFramesAskedFor()) {
        // Relies on the loop above having put the fan sheet into the cache.
        const auto spriteFrame = cache.getSpriteFrameByName(frame);
        ASSERT_TRUE(spriteFrame) << frame;
        // The original size is that of the whole frame before any trimming for the sheet, which is
        // what overlays are lined up by.
        EXPECT_EQ(spriteFrame->getOriginalSize().width, FAN_FRAME_WIDTH) << frame;
        EXPECT_EQ(spriteFrame->getOriginalSize().height, FAN_FRAME_HEIGHT) << frame;
    }
}

TEST_F(GeneratedAssetsTest, LayoutPicturesHaveTheirScreenSizes) {
    struct Expected {
        std::string name;
        int width;
        int height;  // 0: any height
    };
    // The full-screen pictures match the 640 by 1136 design size, and the headers span its width.
    // A footer picture is 128 wide, a fifth of 640, and its height is left open with 0.
    const Expected expected[] = {
        {"bg.png", 640, 1136},
        {"title.png", 640, 1136},
        {getResourceHeaderName(1), 640, 100},
        {getResourceHeaderLiveName(1), 640, 100},
        {getResourceFooterName(0), 128, 0},
        {getResourceFooterDisabledName(3), 128, 0},
    };
    for (const Expected& picture : expected) {
        const auto texture = engine::ImageIO::loadImage((kAssets / picture.name).string());
        ASSERT_TRUE(texture) << picture.name;
        EXPECT_EQ(texture->getWidth(), picture.width) << picture.name;
        if (picture.height != 0) {
            EXPECT_EQ(texture->getHeight(), picture.height) << picture.name;
        }
    }
}

TEST_F(GeneratedAssetsTest, TransparentPictureIsAlphaZeroEverywhere) {
    const auto texture = engine::ImageIO::loadImage((kAssets / RESOURCE_NO_IMAGE_NAME).string());
    ASSERT_TRUE(texture);
    // Goes through each pixel, as a single visible one would show up wherever the picture is used.
    // The colour beneath the zero alpha does not matter.
    for (int y = 0; y < texture->getHeight(); ++y) {
        for (int x = 0; x < texture->getWidth(); ++x) {
            EXPECT_EQ(texture->getPixel(x, y).a, 0) << x << ", " << y;
        }
    }
}

TEST_F(GeneratedAssetsTest, FontsComeFromTheFolderAndRenderJapanese) {
    engine::FontCache& fonts = engine::FontCache::getInstance();
    const std::string fontNames[] = {"fonts/rounded-l-mplus-1c-bold.ttf",
                                     "fonts/rounded-l-mplus-1c-regular.ttf", "fonts/JKG-M_3.ttf",
                                     "fonts/lanobe_POP.ttf"};
    // Gives 0 both for a null font and for a failed measurement, so one comparison with 0 covers
    // all the ways a font can be unusable.
    const auto widthOf = [](TTF_Font* font) {
        int width = 0;
        int height = 0;
        // Width alone would also count missing-glyph boxes; the glyph checks below rule those out.
        return font != nullptr && TTF_SizeUTF8(font, "姫奈子", &width, &height) == 0 ? width : 0;
    };
    for (const std::string& name : fontNames) {
        // An exact match of the path shows that the file comes from the generated folder and that
        // no other font was found in its place.
        EXPECT_EQ(engine::FileUtils::getInstance().fullPathForFilename(name),
                  (kAssets / name).string())
            << name;
        TTF_Font* font = fonts.getFont(name, 24);
        EXPECT_GT(widthOf(font), 0) << name;
        // The call returns the index of the glyph in the font, and 0 when the font has none for
        // the character.
        EXPECT_NE(TTF_GlyphIsProvided32(font, U'姫'), 0) << name;
    }
    // No path is compared here, because a system font name may lead to any font. It only has to be
    // one that can draw Japanese.
    TTF_Font* system = fonts.getSystemFont("HiraKakuPro-W6", 24);
    EXPECT_GT(widthOf(system), 0);
    EXPECT_NE(TTF_GlyphIsProvided32(system, U'奈'), 0);
}

// The centre part is stretched along x between the two ends: every column of it must be the same,
// and each end must continue it at the edge where they meet, or the stretched balloon smears.
TEST_F(GeneratedAssetsTest, BalloonPartsStretchWithoutSeams) {
    const auto centre = engine::ImageIO::loadImage((kAssets / "balloon_center_part.png").string());
    const auto left = engine::ImageIO::loadImage((kAssets / "balloon_left_part.png").string());
    const auto right = engine::ImageIO::loadImage((kAssets / "balloon_right_part.png").string());
    ASSERT_TRUE(centre && left && right);
    // Equal heights must be certain first, because the loop reads the same row y from all three
    // pictures.
    ASSERT_EQ(left->getHeight(), centre->getHeight());
    ASSERT_EQ(right->getHeight(), centre->getHeight());
    const auto same = [](engine::Color4B a, engine::Color4B b) {
        return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a;
    };
    for (int y = 0; y < centre->getHeight(); ++y) {
        // The first column serves as the measure for the row. The rest of the centre, the last
        // column of the left end and the first column of the right end are all compared with it,
        // so the three parts meet in the same colour.
        const engine::Color4B column = centre->getPixel(0, y);
        for (int x = 1; x < centre->getWidth(); ++x) {
            EXPECT_TRUE(same(centre->getPixel(x, y), column)) << "centre " << x << ", " << y;
        }
        EXPECT_TRUE(same(left->getPixel(left->getWidth() - 1, y), column)) << "left, row " << y;
        EXPECT_TRUE(same(right->getPixel(0, y), column)) << "right, row " << y;
    }
}

// A button, a title card or a text picture with no words would show a blank to the player.
TEST_F(GeneratedAssetsTest, PicturesThatCarryWordsHaveThem) {
    // A local list, since the frames of the sheets are appended to it and then go through the same
    // checks as the single pictures.
    std::vector<Picture> pictures = allPictures();
    for (const SpriteSheet& sheet : spriteSheets()) {
        pictures.insert(pictures.end(), sheet.frames.begin(), sheet.frames.end());
    }
    for (const Picture& picture : pictures) {
        // These are the looks that draw words. A new look with words in it has to be added here,
        // or its empty labels go unnoticed.
        const bool carriesWords = picture.look == Look::Button ||
                                  picture.look == Look::DisabledButton ||
                                  picture.look == Look::Card || picture.look == Look::Text ||
                                  picture.look == Look::TutorialPage;
        if (carriesWords) {
            EXPECT_FALSE(picture.label.empty()) << picture.name;
        }
        // Applies to each picture, with words or without: none may be marked to carry its file
        // name.
        EXPECT_FALSE(picture.withFileName) << picture.name;
    }
}

}  // namespace
}  // namespace assetgen
