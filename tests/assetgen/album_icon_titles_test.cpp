// The album's story icons: each one carries the title of the episode its tag replays.

#include <gtest/gtest.h>

#include <string>

#include "game/GameEnums.h"
#include "tools/assetgen/PictureCatalogue.h"
#include "ui/catalogue/ResourceNames.h"
#include "ui/catalogue/TextCatalogue.h"

namespace assetgen {
namespace {

// What the title of an episode starts with, by StoryIndex: the opening, stories 1 to 16, events
// 0 to 12 and live stories 1 to 7.
std::string labelOf(int story) {
    if (story == 0) {
        return "オープニング";
    }
    if (story <= 16) {
        return "第" + std::to_string(story) + "話「";
    }
    if (story <= 29) {
        return "イベント" + std::to_string(story - 17) + "「";
    }
    return "ライブ" + std::to_string(story - 29) + "「";
}

TEST(AlbumIconTitlesTest, EveryStoryIconShowsItsOwnEpisodesTitle) {
    const PictureList pictures = allPictures();
    for (int story = 0; story < STORY_INDEX_COUNT; ++story) {
        SCOPED_TRACE(testing::Message() << "episode " << story);
        const std::string iconName = getResourceCollectionStoryIconName(story);
        const Picture* icon = nullptr;
        for (const Picture& picture : pictures) {
            if (picture.name == iconName) {
                icon = &picture;
                break;
            }
        }
        ASSERT_NE(icon, nullptr) << iconName;
        EXPECT_EQ(icon->label, getTextStoryTitle(story));
        EXPECT_EQ(icon->label.rfind(labelOf(story), 0), 0u) << icon->label;
        EXPECT_EQ(icon->label.find("「」"), std::string::npos) << icon->label;
    }
}

}  // namespace
}  // namespace assetgen
