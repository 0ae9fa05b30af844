// The picture decoder's workers and the frame thread that takes their pictures; run under the
// thread sanitizer too.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../draw_test_support.h"
#include "engine/assets/PictureDecoder.h"

namespace engine {
namespace {

class PictureDecoderTest : public drawtest::AssetTest {
  protected:
    // Pictures of different sizes and colours, written as PNG files; their paths.
    std::vector<std::string> writePictures(int count) {
        std::vector<std::string> paths;
        for (int i = 0; i < count; ++i) {
            const std::string name = "picture_" + std::to_string(i) + ".png";
            // Picture i is 50 + 13i by 30 + 7i pixels, so picture 0 is 50 x 30 and picture 11 is
            // 193 x 107. Sizes and colours differ from one index to the next, which lets a test
            // notice a result handed out under the wrong path.
            writePicture(name, *drawtest::solidTexture(50 + i * 13, 30 + i * 7, colourOf(i)));
            paths.push_back(pathOf(name));
        }
        return paths;
    }
    // Red stays within a byte up to i = 12 (240); i = 13 would give 260 and wrap to 4. Alpha is
    // 255, which the isOpaque check relies on.
    static Color4B colourOf(int i) {
        return {static_cast<std::uint8_t>(i * 20), 100, static_cast<std::uint8_t>(255 - i * 9),
                255};
    }
};

TEST_F(PictureDecoderTest, PicturesAskedForAheadAreTakenWholeInAnyOrder) {
    const std::vector<std::string> paths = writePictures(12);
    PictureDecoder decoder;
    for (const std::string& path : paths) {
        decoder.request(path);
        // Asking twice for one path must not leave a second result behind: the repeated take in
        // the loop below has to come back empty.
        decoder.request(path);
    }
    // Taken in the reverse of the order asked for, so results must be found by path and not by
    // their place in the queue.
    for (int i = static_cast<int>(paths.size()) - 1; i >= 0; --i) {
        const auto result = decoder.take(paths[static_cast<std::size_t>(i)]);
        ASSERT_TRUE(result.has_value()) << i;
        ASSERT_TRUE(result->texture) << result->error;
        EXPECT_EQ(result->texture->getWidth(), 50 + i * 13);
        EXPECT_EQ(result->texture->getHeight(), 30 + i * 7);
        EXPECT_EQ(result->texture->getPixel(3, 2), colourOf(i));
        EXPECT_TRUE(result->texture->isOpaque());
        EXPECT_EQ(result->texture->getReferenceCount(), 1) << "the taker holds it alone";
        EXPECT_FALSE(decoder.take(paths[static_cast<std::size_t>(i)]).has_value()) << "taken once";
    }
}

TEST_F(PictureDecoderTest, AMissingOrBrokenPictureGivesItsReasonAndNoPicture) {
    // The PNG signature is intact and plain text follows it, so this file can be opened and
    // recognised but not decoded, while missing.png is never written at all.
    writeText("broken.png", "\x89PNG\r\n\x1a\nnot a picture");
    PictureDecoder decoder;
    EXPECT_FALSE(decoder.take(pathOf("never-asked.png")).has_value());
    for (const char* name : {"missing.png", "broken.png"}) {
        decoder.request(pathOf(name));
        const auto result = decoder.take(pathOf(name));
        // An empty optional means the path was not asked for. A picture that failed still gives a
        // result, with a null texture and the reason in its error.
        ASSERT_TRUE(result.has_value()) << name;
        EXPECT_FALSE(result->texture) << name;
        EXPECT_FALSE(result->error.empty()) << name;
    }
}

TEST_F(PictureDecoderTest, DroppedAndForgottenRequestsAreNotKept) {
    const std::vector<std::string> paths = writePictures(8);
    PictureDecoder decoder;
    for (const std::string& path : paths) {
        decoder.request(path);
    }
    decoder.drop({paths[0], paths[5]});
    EXPECT_FALSE(decoder.isRequested(paths[0]));
    EXPECT_FALSE(decoder.isRequested(paths[5]));
    EXPECT_TRUE(decoder.isRequested(paths[1]));
    EXPECT_FALSE(decoder.take(paths[5]).has_value());
    ASSERT_TRUE(decoder.take(paths[7]).has_value());
    decoder.forgetAll();
    for (const std::string& path : paths) {
        EXPECT_FALSE(decoder.isRequested(path)) << path;
    }
    // Forgetting is not a ban: a path asked for again after forgetAll must give its picture.
    decoder.request(paths[2]);
    EXPECT_TRUE(decoder.take(paths[2])->texture);
}

TEST_F(PictureDecoderTest, TheCacheTakesAPictureDecodedAheadAndReportsAMissingOneOnce) {
    writePicture("ahead.png", *drawtest::solidTexture(64, 32, colourOf(3)));
    TextureCache& cache = TextureCache::getInstance();
    cache.prefetchImage("ahead.png");
    cache.prefetchImage("nowhere.png");
    const RefPtr<Texture> texture = cache.addImage("ahead.png");
    ASSERT_TRUE(texture);
    EXPECT_EQ(texture->getPixel(10, 10), colourOf(3));
    EXPECT_EQ(texture->getSourceName(), "ahead.png");
    EXPECT_EQ(cache.addImage("ahead.png").get(), texture.get());
    EXPECT_FALSE(cache.addImage("nowhere.png"));
    EXPECT_FALSE(cache.addImage("nowhere.png"));
    // Both failed addImage calls return null, but together they leave one line, so the cache has
    // to remember the failure.
    EXPECT_EQ(lines, std::vector<std::string>{"missing picture: nowhere.png"});
}

}  // namespace
}  // namespace engine
