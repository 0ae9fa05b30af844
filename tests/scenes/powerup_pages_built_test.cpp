// The power-up screen builds a page when it is first shown: the rows in view on its first frame,
// the rows below a few a frame after it, and the pictures of pages not shown are never loaded.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/backend/SoftwareRenderer.h"
#include "engine/nodes/Label.h"
#include "tests/scenes/powerup_test_support.h"

namespace {

class PowerupPagesBuiltTest : public PowerupTest {
  protected:
    // What a page's list shows, row by row: the tag, place, colour and state of each row, the
    // pictures and texts on it.
    static std::vector<std::string> describeList(const engine::Menu* list) {
        // The rows are listed in child order, so comparing two results also compares the order in
        // which the rows were added.
        std::vector<std::string> rows;
        for (const engine::RefPtr<engine::Node>& child : list->getChildren()) {
            // The list has to hold nothing but menu items, since static_cast does not check the
            // type.
            const auto* const row = static_cast<const engine::MenuItem*>(child.get());
            std::string text = std::to_string(row->getTag()) + " " + row->getName() + " at " +
                               std::to_string(row->getPosition().x) + "," +
                               std::to_string(row->getPosition().y) + " colour " +
                               std::to_string(row->getColor().g) +
                               (row->isEnabled() ? " enabled" : " disabled");
            for (const engine::RefPtr<engine::Node>& part : row->getChildren()) {
                const auto* const label = dynamic_cast<const engine::Label*>(part.get());
                // A label is told by its text, any other child by its name, so a price and a
                // picture both show up in a comparison.
                text += " | " + (label ? label->getString() : part->getName());
            }
            rows.push_back(text);
        }
        return rows;
    }

    static engine::RefPtr<engine::Texture> screenshot() {
        engine::SoftwareRenderer renderer(director().getWinSize());
        director().drawScene(renderer);
        const engine::Texture& frame = renderer.getFramebuffer();
        engine::RefPtr<engine::Texture> copy =
            engine::Texture::create(frame.getWidth(), frame.getHeight());
        // The framebuffer belongs to the local renderer and ends with it, so the pixels are copied
        // into a texture that the caller can keep.
        std::copy(frame.getData(), frame.getData() + frame.getByteCount(), copy->getData());
        return copy;
    }

    // The sizes are compared first because std::equal reads as many bytes from b as a holds.
    static bool sameTexture(const engine::Texture& a, const engine::Texture& b) {
        return a.getWidth() == b.getWidth() && a.getHeight() == b.getHeight() &&
               std::equal(a.getData(), a.getData() + a.getByteCount(), b.getData());
    }

    static bool isLoaded(const std::string& picture) {
        return engine::TextureCache::getInstance().getTextureForKey(picture) != nullptr;
    }
};

TEST_F(PowerupPagesBuiltTest, OpeningBuildsTheFirstPageAloneAndAPageTabBuildsItsPage) {
    passTutorial();
    PowerupLayer* const layer = openPowerup();
    ASSERT_NE(layer, nullptr);
    EXPECT_TRUE(layer->isPageBuilt(POWERUP_PAGE_EVENT));
    for (const PowerupPage page : {POWERUP_PAGE_FAN, POWERUP_PAGE_GOODS, POWERUP_PAGE_ROOM}) {
        EXPECT_FALSE(layer->isPageBuilt(page)) << "page " << page;
    }
    EXPECT_FALSE(isLoaded(getResourcePowerupBgName(POWERUP_PAGE_GOODS)));
    // Checks a row's picture as well as the page's background: neither is loaded before the page
    // is shown.
    EXPECT_FALSE(isLoaded(getResourcePowerupGoodsListUnknownName(GOODS_POSTER)));

    tapNode(layer->getTabMenu(POWERUP_PAGE_GOODS)->getChildren().front());
    EXPECT_TRUE(layer->isPageBuilt(POWERUP_PAGE_GOODS));
    EXPECT_EQ(layer->getCurrentPage(), POWERUP_PAGE_GOODS);
    EXPECT_TRUE(isLoaded(getResourcePowerupBgName(POWERUP_PAGE_GOODS)));
    EXPECT_FALSE(layer->isPageBuilt(POWERUP_PAGE_ROOM));
}

TEST_F(PowerupPagesBuiltTest, APageBuiltOverFramesEndsAsAPageBuiltAtOnce) {
    passTutorial();
    PowerupLayer* const layer = openPowerup();
    ASSERT_NE(layer, nullptr);
    // A refresh rebuilds the list with every row at once.
    layer->drawRefresh();
    // Checked before getItemMenu() is called, because that call builds the rows still pending and
    // would hide an unfinished list.
    ASSERT_FALSE(layer->hasPendingRows(POWERUP_PAGE_EVENT));
    const std::vector<std::string> atOnce = describeList(layer->getItemMenu(POWERUP_PAGE_EVENT));
    const engine::RefPtr<engine::Texture> atOnceShot = screenshot();

    // Leaving the tab takes this layer down, and coming back makes a new one whose list is built
    // over frames. From here the old pointer must not be used; the row texts and the screenshot
    // are copies and stay valid.
    changeTabAndWait(TAB_ROOM);
    changeTabAndWait(TAB_POWERUP);
    PowerupLayer* const again = currentLayer<PowerupLayer>();
    ASSERT_NE(again, nullptr);
    ASSERT_TRUE(again->hasPendingRows(POWERUP_PAGE_EVENT));
    int frames = 0;
    // The limit of ten frames ends the loop even if the rows are never completed; the check below
    // then fails instead of the test hanging.
    for (; again->hasPendingRows(POWERUP_PAGE_EVENT) && frames < 10; ++frames) {
        step(1.0f / 60.0f);
    }
    EXPECT_GT(frames, 1) << "the rows below follow a few a frame";
    EXPECT_LT(frames, 10);
    // The loop has to finish first: getItemMenu() would add missing rows itself, and the lists
    // would match whatever the frames had built.
    EXPECT_EQ(describeList(again->getItemMenu(POWERUP_PAGE_EVENT)), atOnce);
    EXPECT_TRUE(sameTexture(*screenshot(), *atOnceShot));
}

TEST_F(PowerupPagesBuiltTest, TheRowsInViewAreThereOnTheFirstFrame) {
    passTutorial();
    startMainScene();
    changeTabAndWait(TAB_POWERUP);
    auto* const layer = currentLayer<PowerupLayer>();
    ASSERT_NE(layer, nullptr);
    // Taken while rows are still pending; the check after it shows that drawing a frame does not
    // build them.
    const engine::RefPtr<engine::Texture> firstFrame = screenshot();
    ASSERT_TRUE(layer->hasPendingRows(POWERUP_PAGE_EVENT));
    // Called only for its side effect: it builds the rows still pending at once, with no frame
    // step in between.
    layer->getItemMenu(POWERUP_PAGE_EVENT);
    EXPECT_FALSE(layer->hasPendingRows(POWERUP_PAGE_EVENT));
    // If a row in view had been missing from the first frame, completing the list would change the
    // picture.
    EXPECT_TRUE(sameTexture(*screenshot(), *firstFrame))
        << "the rows still to come are all out of view";
}

}  // namespace
