/*
 * Feeds property lists to the sprite frame cache and checks the frames that come out, along with
 * what is reported when none do. Sheets arrive either as files, which makes the cache find their
 * picture, or as text with a texture already in hand. The cache is a singleton, so frames stay
 * until they are removed, and the checks for absent frames rely on a failed sheet adding nothing.
 * The last test also draws frames of extreme size with the software renderer.
 */
#include <gtest/gtest.h>

#include <string>

#include "draw_test_support.h"
#include "engine/backend/SoftwareRenderer.h"
#include "engine/nodes/Sprite.h"

namespace engine {
namespace {

// Wraps frame entries and metadata entries in a complete plist, so that a case spells out only its
// own keys. The text goes in as it is, which lets a case pass broken entries.
std::string plist(const std::string& frames, const std::string& metadata) {
    return R"(<?xml version="1.0" encoding="UTF-8"?>
<!DOCTYPE plist PUBLIC "-//Apple//DTD PLIST 1.0//EN" "http://www.apple.com/DTDs/PropertyList-1.0.dtd">
<plist version="1.0"><dict>
<key>frames</key><dict>)" +
           frames + R"(</dict>
<key>metadata</key><dict>)" +
           metadata + "</dict></dict></plist>";
}

// The first frame is trimmed: 30 by 40 texels cut from a 40 by 50 original, 8 from its left and 7
// from its top. The second is stored turned, with its size still given upright as 20 by 10.
const std::string kFormat2Frames = R"(
<key>ota_01.png</key><dict>
  <key>frame</key><string>{{2,4},{30,40}}</string>
  <key>offset</key><string>{3,-2}</string>
  <key>rotated</key><false/>
  <key>sourceColorRect</key><string>{{8,7},{30,40}}</string>
  <key>sourceSize</key><string>{40,50}</string>
</dict>
<key>ota_02.png</key><dict>
  <key>frame</key><string>{{40,0},{20,10}}</string>
  <key>offset</key><string>{0,0}</string>
  <key>rotated</key><true/>
  <key>sourceColorRect</key><string>{{0,0},{20,10}}</string>
  <key>sourceSize</key><string>{20,10}</string>
</dict>)";

class SpriteFrameCacheTest : public drawtest::AssetTest {
  protected:
    SpriteFrameCache& cache = SpriteFrameCache::getInstance();
};

TEST_F(SpriteFrameCacheTest, ReadsFormatTwoWithTrimAndRotation) {
    writePicture("fans.png", *drawtest::solidTexture(64, 64, {255, 0, 0, 255}));
    writeText("fans.plist", plist(kFormat2Frames,
                                  "<key>format</key><integer>2</integer>"
                                  "<key>textureFileName</key><string>fans.png</string>"));
    ASSERT_TRUE(cache.addSpriteFramesWithFile("fans.plist"));

    const RefPtr<SpriteFrame> trimmed = cache.getSpriteFrameByName("ota_01.png");
    ASSERT_TRUE(trimmed);
    EXPECT_EQ(trimmed->getRect(), Rect(2, 4, 30, 40));
    EXPECT_EQ(trimmed->getOffset(), Vec2(3, -2));
    EXPECT_EQ(trimmed->getOriginalSize(), Size(40, 50));
    EXPECT_FALSE(trimmed->isRotated());
    // The offset runs from the original's centre to the trimmed part's, with y up: the left edge
    // is (40 - 30) / 2 + 3 = 8 and the bottom edge (50 - 40) / 2 - 2 = 3. This agrees with the 7
    // counted from the top, as 50 - 7 - 40 = 3.
    EXPECT_EQ(trimmed->getTrimmedRectInOriginal(), Rect(8, 3, 30, 40));
    EXPECT_EQ(trimmed->getTexture()->getWidth(), 64);

    const RefPtr<SpriteFrame> rotated = cache.getSpriteFrameByName("ota_02.png");
    ASSERT_TRUE(rotated);
    EXPECT_TRUE(rotated->isRotated());
    // On the sheet a turned frame covers its size with the sides swapped, 10 wide and 20 high.
    EXPECT_EQ(rotated->getTextureRect(), Rect(40, 0, 10, 20));
    // Frames of one sheet share one texture object.
    EXPECT_EQ(rotated->getTexture(), trimmed->getTexture());
    EXPECT_TRUE(reportedMissing().empty());
}

TEST_F(SpriteFrameCacheTest, ReadsTheKeysOfFormatsZeroAndThree) {
    // The texture is handed over directly, so neither sheet needs a picture file. The names passed
    // along with the text stand for the file names.
    const RefPtr<Texture> texture = drawtest::solidTexture(64, 64, {});
    const std::string format0 = plist(R"(<key>a.png</key><dict>
        <key>x</key><integer>1</integer><key>y</key><integer>2</integer>
        <key>width</key><integer>10</integer><key>height</key><integer>12</integer>
        <key>offsetX</key><real>1.5</real><key>offsetY</key><real>-1</real>
        <key>originalWidth</key><integer>14</integer><key>originalHeight</key><integer>-16</integer>
      </dict>)",
                                      "<key>format</key><integer>0</integer>");
    const std::string format3 = plist(R"(<key>b.png</key><dict>
        <key>aliases</key><array><string>b_alias.png</string></array>
        <key>spriteOffset</key><string>{-1,2}</string>
        <key>spriteSize</key><string>{8,9}</string>
        <key>spriteSourceSize</key><string>{12,13}</string>
        <key>textureRect</key><string>{{20,30},{8,9}}</string>
        <key>textureRotated</key><true/>
      </dict>)",
                                      "<key>format</key><integer>3</integer>");
    ASSERT_TRUE(cache.addSpriteFramesWithData(format0, texture, "zero.plist"));
    ASSERT_TRUE(cache.addSpriteFramesWithData(format3, texture, "three.plist"));

    const RefPtr<SpriteFrame> a = cache.getSpriteFrameByName("a.png");
    ASSERT_TRUE(a);
    EXPECT_EQ(a->getRect(), Rect(1, 2, 10, 12));
    EXPECT_EQ(a->getOffset(), Vec2(1.5f, -1));
    // The height is written as -16 and comes out as 16: the sign of an original size is dropped.
    EXPECT_EQ(a->getOriginalSize(), Size(14, 16));

    const RefPtr<SpriteFrame> b = cache.getSpriteFrameByName("b.png");
    ASSERT_TRUE(b);
    EXPECT_EQ(b->getRect(), Rect(20, 30, 8, 9));
    EXPECT_TRUE(b->isRotated());
    EXPECT_EQ(b->getOffset(), Vec2(-1, 2));
    EXPECT_EQ(b->getOriginalSize(), Size(12, 13));
    // An alias leads to the same frame object, not to a copy.
    EXPECT_EQ(cache.getSpriteFrameByName("b_alias.png").get(), b.get());

    // Frames are removed by the name their sheet was added under, aliases included, and the other
    // sheet's frame stays.
    cache.removeSpriteFramesFromFile("three.plist");
    EXPECT_FALSE(cache.hasSpriteFrame("b.png"));
    EXPECT_FALSE(cache.hasSpriteFrame("b_alias.png"));
    EXPECT_TRUE(cache.hasSpriteFrame("a.png"));
}

TEST_F(SpriteFrameCacheTest, MalformedPlistsAddNoFramesAndAreReportedByFileName) {
    // Valid and placed before the bad entry in the sheets that have one. A reader that added
    // frames as it went would leave this one behind, so its absence shows that a sheet is taken
    // whole or not at all.
    const std::string goodFrame = R"(<key>good.png</key><dict>
        <key>frame</key><string>{{0,0},{4,4}}</string><key>offset</key><string>{0,0}</string>
        <key>sourceSize</key><string>{4,4}</string></dict>)";
    struct Case {
        const char* name;
        std::string text;
    };
    // Each text breaks at a different stage: cut-off XML, no frames dictionary, a size with one
    // number, a frame lacking its offset and source size, a format the reader does not know, and a
    // key with no value after it.
    const Case cases[] = {
        {"not_xml.plist", "<plist><dict><key>frames"},
        {"no_frames.plist", "<plist><dict><key>metadata</key><dict/></dict></plist>"},
        {"bad_rect.plist", plist(goodFrame + R"(<key>bad.png</key><dict>
            <key>frame</key><string>{{0,0},{4}}</string><key>offset</key><string>{0,0}</string>
            <key>sourceSize</key><string>{4,4}</string></dict>)",
                                 "<key>format</key><integer>1</integer>")},
        {"missing_key.plist", plist(goodFrame + R"(<key>bad.png</key><dict>
            <key>frame</key><string>{{0,0},{4,4}}</string></dict>)",
                                    "<key>format</key><integer>2</integer>")},
        {"unknown_format.plist", plist(goodFrame, "<key>format</key><integer>7</integer>")},
        {"key_without_value.plist", plist("<key>lonely.png</key>", "")},
    };
    const RefPtr<Texture> texture = drawtest::solidTexture(8, 8, {});
    for (const Case& c : cases) {
        // Cleared for each case, so that the count of one below belongs to this sheet alone.
        resetReportedMissing();
        EXPECT_FALSE(cache.addSpriteFramesWithData(c.text, texture, c.name)) << c.name;
        EXPECT_FALSE(cache.hasSpriteFrame("good.png")) << c.name;
        const std::vector<std::string> reports = reportedMissing();
        ASSERT_EQ(reports.size(), 1u) << c.name;
        EXPECT_NE(reports[0].find(c.name), std::string::npos) << reports[0];
        EXPECT_NE(reports[0].find("malformed"), std::string::npos) << reports[0];
    }
}

TEST_F(SpriteFrameCacheTest, MissingSheetsPicturesAndFramesAreReportedOnce) {
    EXPECT_FALSE(cache.addSpriteFramesWithFile("absent.plist"));
    // The texture is looked for beside the plist under the plist's own name.
    writeText("sheets/lonely.plist",
              plist(kFormat2Frames, "<key>format</key><integer>2</integer>"));
    EXPECT_FALSE(cache.addSpriteFramesWithFile("sheets/lonely.plist"));
    EXPECT_FALSE(cache.hasSpriteFrame("ota_01.png"));
    // Asked for twice to show that a missing frame is reported once. `hasSpriteFrame` above
    // reports nothing, as the list below has no line for ota_01.png.
    EXPECT_FALSE(cache.getSpriteFrameByName("nobody.png"));
    EXPECT_FALSE(cache.getSpriteFrameByName("nobody.png"));

    const std::vector<std::string> reports = reportedMissing();
    ASSERT_EQ(reports.size(), 3u);
    EXPECT_EQ(reports[0], "missing sprite sheet: absent.plist");
    EXPECT_NE(reports[1].find("sheets/lonely.png"), std::string::npos) << reports[1];
    EXPECT_EQ(reports[2], "missing frame: nobody.png");

    writePicture("sheets/lonely.png", *drawtest::solidTexture(64, 64, {}));
    // The earlier failure must not stick: with the picture in place and the texture cache emptied,
    // the same sheet loads.
    TextureCache::getInstance().removeAllTextures();
    EXPECT_TRUE(cache.addSpriteFramesWithFile("sheets/lonely.plist"));
    EXPECT_TRUE(cache.hasSpriteFrame("ota_02.png"));
}

// A damaged sheet claims frames of 3e9 or 1e30 texels: the numbers are held to a range, and a
// frame that reaches past its picture makes the sheet malformed, said once, instead of sprites
// that silently draw nothing.
TEST_F(SpriteFrameCacheTest, HugeNumbersAreHeldToARangeAndFramesOutsideThePictureAreReported) {
    const RefPtr<Texture> texture = drawtest::solidTexture(8, 8, {255, 0, 0, 255});
    // The sizes are far beyond what an int can hold, so turning them into one unchecked would be
    // undefined. The report names the frame and the picture's size.
    const std::string huge = plist(R"(<key>wide.png</key><dict>
        <key>frame</key><string>{{0,0},{3e9,1e30}}</string><key>offset</key><string>{0,0}</string>
        <key>sourceSize</key><string>{1e30,3e9}</string></dict>)",
                                   "<key>format</key><integer>1</integer>");
    EXPECT_FALSE(cache.addSpriteFramesWithData(huge, texture, "huge.plist"));
    EXPECT_FALSE(cache.hasSpriteFrame("wide.png"));
    const std::vector<std::string> reports = reportedMissing();
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0],
              "missing sprite sheet: huge.plist (malformed: frame wide.png reaches past its "
              "picture of 8 x 8)");

    // One way out of the 8 by 8 picture each: a start far beyond it, an end at 5 + 4 = 9, a start
    // at -1, and a negative height.
    const std::vector<std::pair<std::string, std::string>> outside = {
        {"far.png", "{{1e30,3e9},{4,4}}"},
        {"edge.png", "{{5,5},{4,4}}"},
        {"left.png", "{{-1,0},{4,4}}"},
        {"upside.png", "{{0,0},{4,-4}}"}};
    for (const auto& [name, frame] : outside) {
        const std::string sheet =
            plist("<key>" + name + "</key><dict><key>frame</key><string>" + frame +
                      "</string><key>offset</key><string>{0,0}</string>"
                      "<key>sourceSize</key><string>{4,4}</string></dict>",
                  "<key>format</key><integer>1</integer>");
        EXPECT_FALSE(cache.addSpriteFramesWithData(sheet, texture, name + ".plist")) << frame;
    }
    // Ends exactly on the picture's edges, 4 + 4 = 8 and 0 + 8 = 8, which still counts as inside.
    const std::string inside = plist(R"(<key>whole.png</key><dict>
        <key>frame</key><string>{{4,0},{4,8}}</string><key>offset</key><string>{0,0}</string>
        <key>sourceSize</key><string>{4,8}</string></dict>)",
                                     "<key>format</key><integer>1</integer>");
    EXPECT_TRUE(cache.addSpriteFramesWithData(inside, texture, "inside.plist"));

    // Frames of such sizes made by hand still draw safely.
    cache.addSpriteFrame(SpriteFrame::create(texture, Rect(0, 0, 16777216.0f, 16777216.0f), false,
                                             {0, 0}, Size(16777216.0f, 16777216.0f)),
                         "wide.png");
    cache.addSpriteFrame(SpriteFrame::create(texture, Rect(16777216.0f, 16777216.0f, 4, 4), false,
                                             {-16777216.0f, 0}, Size(4, 4)),
                         "far.png");
    SoftwareRenderer renderer(16, 16, {16, 16});
    for (const char* name : {"wide.png", "far.png"}) {
        const RefPtr<Sprite> sprite = Sprite::createWithSpriteFrameName(name);
        ASSERT_TRUE(sprite) << name;
        // Drawn both upright and turned, since a rotated quad no longer lines up with the rows and
        // columns of pixels.
        for (const float rotation : {0.0f, 20.0f}) {
            sprite->setPosition(8, 8);
            sprite->setRotation(rotation);
            renderer.beginFrame({0, 0, 0, 255});
            sprite->render(renderer, AffineTransform::identity());
            renderer.endFrame();
            // Red means that the frame covered the centre and black that it drew nothing there;
            // both are accepted. Another colour would mean that something other than the texture
            // or the background was put on the screen.
            const Color4B centre = renderer.getFramebuffer().getPixel(8, 8);
            EXPECT_TRUE(centre == Color4B(255, 0, 0, 255) || centre == Color4B(0, 0, 0, 255))
                << name;
        }
    }
}

}  // namespace
}  // namespace engine
