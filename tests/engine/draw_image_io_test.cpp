/*
 * Writes pictures and damaged files into a test directory, reads them back through the image
 * functions and the texture cache, and checks pixels, error texts and logged reports. The damaged
 * PNGs are made by editing the bytes of a good one, with the checksum worked out again where the
 * header is changed, so that the size check and not the checksum is what refuses it. Other tests
 * look at what saving does to links and to neighbouring files, and at how often the cache reports
 * a picture it can't load.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "draw_test_support.h"

namespace engine {
namespace {

using ImageIOTest = drawtest::AssetTest;

// Binary mode keeps the bytes as they are on disk; a file that can't be opened gives an empty
// string.
std::string contentOf(const std::string& path) {
    std::ostringstream content;
    content << std::ifstream(path, std::ios::binary).rdbuf();
    return content.str();
}

// The CRC-32 a PNG chunk ends with, over its type and data.
std::uint32_t chunkCrc(const std::string& typeAndData) {
    std::uint32_t crc = 0xffffffffu;
    for (const unsigned char byte : typeAndData) {
        crc ^= byte;
        for (int bit = 0; bit < 8; ++bit) {
            // The subtraction gives all ones when the low bit is set and zero otherwise, so the
            // polynomial is mixed in only for a set bit, without a branch.
            crc = (crc >> 1) ^ (0xedb88320u & (0u - (crc & 1u)));
        }
    }
    return ~crc;
}

TEST_F(ImageIOTest, PngRoundTripKeepsColoursAndAlpha) {
    RefPtr<Texture> texture = Texture::create(3, 2);
    const Color4B pixels[] = {{255, 0, 0, 255},   {0, 255, 0, 128},   {0, 0, 255, 0},
                              {10, 200, 30, 255}, {255, 255, 255, 1}, {90, 60, 30, 200}};
    for (int i = 0; i < 6; ++i) {
        // Index i runs along the rows of three: i = 4 is column 1, row 1.
        texture->setPixel(i % 3, i / 3, pixels[i]);
    }
    ASSERT_TRUE(ImageIO::savePng(*texture, pathOf("round.png")));

    const RefPtr<Texture> loaded = ImageIO::loadImage(pathOf("round.png"));
    ASSERT_TRUE(loaded);
    ASSERT_EQ(loaded->getWidth(), 3);
    ASSERT_EQ(loaded->getHeight(), 2);
    for (int i = 0; i < 6; ++i) {
        // Premultiplied storage may move the colour of faint pixels; what is stored comes back.
        EXPECT_EQ(loaded->getPixel(i % 3, i / 3), texture->getPixel(i % 3, i / 3)) << i;
    }
    // Pixel 0 has alpha 255, where premultiplying changes nothing, so its straight colour can be
    // compared exactly.
    EXPECT_EQ(loaded->getStraightPixel(0, 0), pixels[0]);
}

TEST_F(ImageIOTest, UnreadableFilesGiveNoTextureAndNameTheFile) {
    writeText("broken.png", "this is not a picture");
    std::string error;
    EXPECT_FALSE(ImageIO::loadImage(pathOf("broken.png"), &error));
    EXPECT_FALSE(error.empty());

    EXPECT_FALSE(ImageIO::loadImage(pathOf("absent.png")));
    // Only the call without an error string adds a line to the log; the earlier one handed its
    // message to the caller.
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find("absent.png"), std::string::npos);

    EXPECT_FALSE(ImageIO::savePng(*drawtest::solidTexture(1, 1, {}), pathOf("no/such/dir/x.png")));
}

TEST_F(ImageIOTest, DamagedOrOversizedPngsGiveNoTexture) {
    ASSERT_TRUE(ImageIO::savePng(*drawtest::solidTexture(40, 30, {9, 8, 7, 255}), pathOf("a.png")));
    const std::string whole = contentOf(pathOf("a.png"));
    // The header says 2^19 × 2^19 pixels (libpng itself allows up to a million a side), checksum
    // and all: refused before any pixel is made.
    std::string huge = whole;
    // Width and height start at byte 16, after the 8-byte signature, the chunk length and the
    // chunk type. They are big-endian: 00 08 00 00 is 524288. The explicit length 8 is needed
    // because the bytes contain zeros.
    huge.replace(16, 8, std::string("\x00\x08\x00\x00\x00\x08\x00\x00", 8));
    // The checksum covers 17 bytes from offset 12, 4 of chunk type and 13 of header data, and is
    // stored right after them at 29 to 32.
    const std::uint32_t crc = chunkCrc(huge.substr(12, 17));
    for (int i = 0; i < 4; ++i) {
        // Stored with the highest byte first: the shifts are 24, 16, 8 and 0.
        huge[29 + i] = static_cast<char>(crc >> (24 - 8 * i));
    }
    const struct {
        const char* name;
        std::string bytes;
        const char* reason;
    } damaged[] = {{"cut.png", whole.substr(0, whole.size() / 2), ""},
                   {"signature-only.png", whole.substr(0, 8), ""},
                   {"huge.png", huge, "too large"}};
    // Each damaged picture is tried both as a file and from memory, since both ways in must refuse
    // it.
    for (const auto& file : damaged) {
        writeText(file.name, file.bytes);
        std::string error;
        EXPECT_FALSE(ImageIO::loadImage(pathOf(file.name), &error)) << file.name;
        EXPECT_FALSE(error.empty()) << file.name;
        EXPECT_NE(error.find(file.reason), std::string::npos) << error;
        EXPECT_FALSE(ImageIO::decodeImage(file.bytes.data(), file.bytes.size(), file.name, &error))
            << file.name;
    }
    // The undamaged bytes do decode, which shows that the refusals above come from the damage.
    // Pixel (39, 29) is the last of the 40 by 30 picture.
    const RefPtr<Texture> fromMemory = ImageIO::decodeImage(whole.data(), whole.size(), "a.png");
    ASSERT_TRUE(fromMemory);
    EXPECT_EQ(fromMemory->getPixel(39, 29), (Color4B{9, 8, 7, 255}));
    EXPECT_TRUE(fromMemory->isOpaque());
}

TEST_F(ImageIOTest, PicturesOtherThanPngStillLoadThroughSdlImage) {
    // A 3 × 2 BMP: its rows are padded, so the copy must follow the surface's pitch.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 3, 2, 24, SDL_PIXELFORMAT_RGB24);
    ASSERT_NE(surface, nullptr);
    SDL_FillRect(surface, nullptr, SDL_MapRGB(surface->format, 200, 100, 50));
    ASSERT_EQ(SDL_SaveBMP(surface, pathOf("plain.bmp").c_str()), 0);
    SDL_FreeSurface(surface);
    const RefPtr<Texture> loaded = ImageIO::loadImage(pathOf("plain.bmp"));
    ASSERT_TRUE(loaded);
    EXPECT_EQ(loaded->getWidth(), 3);
    EXPECT_EQ(loaded->getPixel(2, 1), (Color4B{200, 100, 50, 255}));
}

TEST_F(ImageIOTest, SavingFollowsNoLinkPlantedBesideOrAtThePath) {
    writeText("target.txt", "keep");
    const std::filesystem::path target = pathOf("target.txt");
    // A link under the name a partial file once had writes beside it; one at the picture's own
    // path is not replaced at all.
    std::filesystem::create_symlink(target, pathOf("shot.png.partial"));
    // The save must succeed although the link already exists; the check of the target's content
    // further down shows that nothing was written through it.
    ASSERT_TRUE(
        ImageIO::savePng(*drawtest::solidTexture(2, 2, {1, 2, 3, 255}), pathOf("shot.png")));
    EXPECT_TRUE(ImageIO::loadImage(pathOf("shot.png")));
    std::filesystem::create_symlink(target, pathOf("linked.png"));
    EXPECT_FALSE(
        ImageIO::savePng(*drawtest::solidTexture(2, 2, {1, 2, 3, 255}), pathOf("linked.png")));

    EXPECT_EQ(contentOf(target.string()), "keep");
    EXPECT_TRUE(std::filesystem::is_symlink(pathOf("linked.png")));
    // Every name in the directory must be one the test accounts for, so a temporary file left by
    // either save, the failed one included, is caught.
    for (const auto& entry : std::filesystem::directory_iterator(target.parent_path())) {
        const std::string name = entry.path().filename().string();
        EXPECT_TRUE(name == "target.txt" || name == "shot.png" || name == "shot.png.partial" ||
                    name == "linked.png")
            << "left behind: " << name;
    }
}

TEST_F(ImageIOTest, TextureCacheLoadsOnceAndReportsMissingPicturesOnce) {
    writePicture("hime.png", *drawtest::solidTexture(4, 6, {1, 2, 3, 255}));
    TextureCache& cache = TextureCache::getInstance();
    const RefPtr<Texture> first = cache.addImage("hime.png");
    ASSERT_TRUE(first);
    EXPECT_EQ(first->getWidth(), 4);
    EXPECT_EQ(first->getSourceName(), "hime.png");
    // The same object must come back, not an equal copy.
    EXPECT_EQ(cache.addImage("hime.png").get(), first.get());
    EXPECT_EQ(cache.getTextureForKey("hime.png").get(), first.get());

    // Each bad name is asked for twice, yet only two reports are expected in all: one for the
    // absent file and one for the unreadable one.
    EXPECT_FALSE(cache.addImage("nothing.png"));
    EXPECT_FALSE(cache.addImage("nothing.png"));
    writeText("bad.png", "garbage");
    EXPECT_FALSE(cache.addImage("bad.png"));
    EXPECT_FALSE(cache.addImage("bad.png"));
    const std::vector<std::string> reports = reportedMissing();
    ASSERT_EQ(reports.size(), 2u);
    EXPECT_EQ(reports[0], "missing picture: nothing.png");
    // Searching backwards from position 0 can match only at the start, so this is a prefix test
    // that leaves the rest of the message free.
    EXPECT_EQ(reports[1].rfind("missing picture: bad.png (unreadable", 0), 0u) << reports[1];
}

}  // namespace
}  // namespace engine
