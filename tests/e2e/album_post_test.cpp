// The collection and the profile played through touches: an idol's dialog and its enlarged
// portrait, the profile opened from the album, the jacket posted and found in posts/.
#include <gtest/gtest.h>
#include <sys/resource.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "app/ScriptDriver.h"
#include "engine/assets/ImageIO.h"
#include "engine/assets/Texture.h"
#include "scenes/CollectionLayer.h"
#include "scenes/MainScene.h"
#include "scenes/ProfileLayer.h"
#include "tests/e2e/E2eGame.h"
#include "tests/support/SavedState.h"
#include "ui/catalogue/TextCatalogue.h"
#include "ui/catalogue/TutorialType.h"

namespace {

namespace fs = std::filesystem;

// Saved as the unit's name, then looked for in the text of the post.
constexpr char UNIT_NAME[] = "ぽめるね★ガールズ";
// Five digits, so that the profile's label has to group the thousands: 12345 is shown as 12,345.
constexpr int FAME = 12345;

// Starts from a saved game with the tutorials ended, so that no first-run page comes up over the
// album or the profile. The helpers look at the data folder on disk, where a post leaves its
// files.
class AlbumE2eTest : public E2eGame {
  protected:
    void SetUp() override {
        E2eGame::SetUp();
        saveGame([](GameManager& saved) {
            for (int tutorial = 0; tutorial < TUTORIAL_TYPE_COUNT; ++tutorial) {
                saved.progress().tutorialEnded(tutorial);
            }
            saved.progress().setStoryShown(MONTH_APRIL + 18);
            startFromSaved(saved, {{"fame", FAME}, {"unitName", std::string(UNIT_NAME)}});
        });
    }

    // Taps the node of that name and lets the game run for `seconds`, so that the screen has
    // reacted before the next check. drive() answers with an empty string when its steps went
    // through, and with text when one failed.
    void tapAndRun(const std::string& node, float seconds = 0.5f) {
        EXPECT_EQ(drive({ScriptStep::tapNode(node), ScriptStep::wait(seconds)}), "") << node;
    }

    // The extension includes its dot. The folder is checked first because directory_iterator
    // throws on a missing one, and before the first post there may be none. The order of the files
    // is unspecified, so callers rely on their number.
    std::vector<fs::path> posts(const std::string& extension) const {
        std::vector<fs::path> found;
        const fs::path folder = data.getPath() / "posts";
        if (fs::is_directory(folder)) {
            for (const fs::directory_entry& entry : fs::directory_iterator(folder)) {
                if (entry.path().extension() == extension) {
                    found.push_back(entry.path());
                }
            }
        }
        return found;
    }

    // The jacket's captures left in the data folder, beside posts/.
    std::vector<fs::path> captures() const {
        // Looks at the data folder itself without going into its subfolders, so pictures in posts/
        // are not counted.
        std::vector<fs::path> found;
        for (const fs::directory_entry& entry : fs::directory_iterator(data.getPath())) {
            if (entry.path().filename().string().starts_with("screenshot_")) {
                found.push_back(entry.path());
            }
        }
        return found;
    }
};

// One long walk in which each screen is reached from the one before; the pointers that later steps
// use are therefore asserted, which ends the test at the first missing screen.
TEST_F(AlbumE2eTest, TheAlbumLeadsToTheProfileWhoseJacketIsPostedIntoThePostsFolder) {
    MainScene* const main = reachMainScene();
    ASSERT_NE(main, nullptr);
    tapAndRun("tab_collection.png");
    ASSERT_EQ(main->getCurrentTab(), TAB_COLLECTION);
    auto* const album = dynamic_cast<CollectionLayer*>(main->getCurrentLayer());
    ASSERT_NE(album, nullptr);
    EXPECT_GT(album->getBadgeCount(COLLECTION_PAGE_IDOL), 0);
    keepScreenshot("collection_idol.png");
    tapAndRun("collection_tab_fan.png");
    EXPECT_EQ(album->getCurrentPage(), COLLECTION_PAGE_FAN);
    keepScreenshot("collection_fan.png");
    // Back to the idols' page, which holds the icon tapped next.
    tapAndRun("collection_tab_idol.png");

    tapAndRun("collection_idol_icon_1.png");
    EXPECT_EQ(album->getOpenItem(), CollectionLayer::TAG_FIRST_IDOL);
    // Icon names count from 1 and the text catalogue from 0, so icon 1 must show the name at index
    // 0.
    EXPECT_EQ(album->getTitleLabel()->getString(), getTextIdolFullName(0));
    keepScreenshot("collection_idol_dialog.png");
    tapAndRun("glass.png");
    ASSERT_NE(album->getViewerBackdrop(), nullptr);
    keepScreenshot("collection_viewer.png");
    EXPECT_EQ(drive({ScriptStep::tap({600, 60}), ScriptStep::wait(0.2f)}), "");
    EXPECT_EQ(album->getViewerBackdrop(), nullptr) << "a tap on the footer closes the viewer";
    // Closing the viewer leaves the idol's dialog open beneath it, so the dialog needs its own
    // close button.
    tapAndRun("dialog_close_button_idol.png");
    EXPECT_FALSE(album->isDialogOpen());

    tapAndRun("collection_idol_profile_icon.png");
    ASSERT_EQ(main->getCurrentTab(), TAB_PROFILE);
    // The profile is a tab of its own, so the current layer has to be asked for again.
    auto* const profile = dynamic_cast<ProfileLayer*>(main->getCurrentLayer());
    ASSERT_NE(profile, nullptr);
    EXPECT_EQ(profile->getFameLabel()->getString(), "総合人気 12,345");
    keepScreenshot("profile.png");

    tapAndRun("twitter_icon.png");
    keepScreenshot("profile_posted.png");
    // The alert step fails when no alert is open, so this also shows that the confirmation came
    // up.
    EXPECT_EQ(drive({ScriptStep::alert(0), ScriptStep::wait(0.2f)}), "")
        << "the desktop confirms the saved post";
    // One post is one picture and one text file; a count of two would mean that a single tap
    // posted twice.
    const std::vector<fs::path> pictures = posts(".png");
    const std::vector<fs::path> texts = posts(".txt");
    ASSERT_EQ(pictures.size(), 1u);
    ASSERT_EQ(texts.size(), 1u);
    std::ifstream textFile(texts.front());
    const std::string text{std::istreambuf_iterator<char>(textFile), {}};
    EXPECT_NE(text.find(UNIT_NAME), std::string::npos) << text;
    const engine::RefPtr<engine::Texture> jacket =
        engine::ImageIO::loadImage(pictures.front().string());
    ASSERT_NE(jacket, nullptr);
    // The post is the jacket picture itself with its labels, at the picture's size.
    const engine::RefPtr<engine::Texture> jacketPicture = engine::ImageIO::loadImage(
        (fs::path(POMERUNE_GENERATED_ASSETS_DIR) / "portrait_jacket_1.png").string());
    ASSERT_NE(jacketPicture, nullptr);
    EXPECT_EQ(jacket->getWidth(), jacketPicture->getWidth());
    EXPECT_EQ(jacket->getHeight(), jacketPicture->getHeight());
    EXPECT_EQ(captures(), std::vector<fs::path>{}) << "the post leaves only itself behind";

    tapAndRun("profile_back_button.png");
    EXPECT_EQ(main->getCurrentTab(), TAB_COLLECTION) << "back to the album it came from";
}

// A disk too full for the jacket's picture: the post fails, and the player is told so as of any
// failed post, instead of the button doing nothing.
TEST_F(AlbumE2eTest, APostWhosePictureCannotBeWrittenIsToldToThePlayer) {
    MainScene* const main = reachMainScene();
    ASSERT_NE(main, nullptr);
    tapAndRun("tab_collection.png");
    tapAndRun("collection_idol_profile_icon.png");
    ASSERT_EQ(main->getCurrentTab(), TAB_PROFILE);

    // Writing past RLIMIT_FSIZE raises SIGXFSZ, which by default ends the process. With the signal
    // ignored the write fails with an error instead, which the game meets much as it would a full
    // disk.
    const auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit previousLimit{};
    ::getrlimit(RLIMIT_FSIZE, &previousLimit);
    // The soft limit alone is lowered, to 1024 bytes, since a process may raise it again up to the
    // unchanged hard limit. It holds for the whole process, so it covers just the tap that posts
    // and is lifted before the screenshot below is written.
    rlimit small = previousLimit;
    small.rlim_cur = 1024;
    ::setrlimit(RLIMIT_FSIZE, &small);
    tapAndRun("twitter_icon.png");
    ::setrlimit(RLIMIT_FSIZE, &previousLimit);
    // Put back after the limit: in the other order, an oversized write in between would end the
    // test process.
    std::signal(SIGXFSZ, previousHandler);

    // Asserted because the next line reads through the open alert.
    ASSERT_TRUE(host->isAlertOpen());
    EXPECT_EQ(host->getOpenAlert()->message, "投稿を保存できませんでした。");
    keepScreenshot("profile_post_failed.png");
    EXPECT_EQ(drive({ScriptStep::alert(0), ScriptStep::wait(0.2f)}), "");
    // A failed post must leave nothing half done: no picture, no text without its picture, and no
    // capture in the data folder.
    EXPECT_TRUE(posts(".png").empty());
    EXPECT_TRUE(posts(".txt").empty());
    EXPECT_EQ(captures(), std::vector<fs::path>{});
}

}  // namespace
