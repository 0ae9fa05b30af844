/*
 * Checks that a node can be rendered off screen and saved as a PNG in the writable folder. One
 * test reads the written file back and looks at its size and pixels; the other covers the cases
 * that write nothing and must not call back.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "toolkit_test_support.h"
#include "ui/NodeCreation.h"
#include "ui/RenderToFile.h"

namespace {

using engine::RefPtr;
using engine::Vec2;

using RenderToFileTest = ToolkitTest;

TEST_F(RenderToFileTest, ScaledNodeIsSavedAsAPngWithAlpha) {
    // A jacket of 8 × 4 at scale 2 with an opaque red left half.
    const RefPtr<engine::Node> jacket = createNode(nullptr, 0, Vec2(), {8, 4});
    // The picture takes the scaled size, so 8 by 4 becomes 16 by 8 pixels and the red half covers
    // columns 0 to 7.
    jacket->setScale(2.0f);
    createLayerColor(jacket, {255, 0, 0, 255}, 0, {4, 4}, Vec2(), Vec2());

    int calls = 0;
    std::string savedPath;
    EXPECT_TRUE(renderNodeAndSaveToFileAsPng(
        jacket, "screenshot_1.png", [&](engine::RenderTexture* texture, const std::string& path) {
            ++calls;
            savedPath = path;
            EXPECT_EQ(texture->getTexture()->getWidth(), 16);
        }));
    // `savedPath` is filled only by the callback, so there is nothing to load unless it ran.
    ASSERT_EQ(calls, 1);
    EXPECT_EQ(savedPath, engine::FileUtils::getInstance().getWritablePath() + "screenshot_1.png");

    const RefPtr<engine::Texture> file = engine::ImageIO::loadImage(savedPath);
    ASSERT_TRUE(file);
    EXPECT_EQ(file->getWidth(), 16);
    EXPECT_EQ(file->getHeight(), 8);
    EXPECT_EQ(file->getStraightPixel(2, 2), engine::Color4B(255, 0, 0, 255));
    // Column 12 lies in the half that nothing was drawn on, which must stay transparent.
    EXPECT_EQ(file->getStraightPixel(12, 2).a, 0);
}

TEST_F(RenderToFileTest, NothingWrittenMeansNoSavedCallback) {
    const RefPtr<engine::Node> jacket = createNode(nullptr, 0, Vec2(), {8, 4});
    const RefPtr<engine::Node> empty = createNode(nullptr, 0, Vec2(), {0, 4});
    int calls = 0;
    const auto onSaved = [&](engine::RenderTexture*, const std::string&) { ++calls; };

    EXPECT_FALSE(renderNodeAndSaveToFileAsPng(jacket, "../outside.png", onSaved));
    EXPECT_FALSE(renderNodeAndSaveToFileAsPng(empty, "empty.png", onSaved));
    // A node of zero width already fails at rendering, before any file is involved.
    EXPECT_EQ(renderNode(empty), nullptr);
    EXPECT_EQ(calls, 0);
}

}  // namespace
