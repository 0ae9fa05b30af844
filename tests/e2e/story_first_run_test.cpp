// A new game played through touches: the title, the opening, story 1, naming the unit and the
// room.
#include <gtest/gtest.h>

#include "app/ScriptDriver.h"
#include "game/GameTables.h"
#include "scenes/MainScene.h"
#include "scenes/SceneManager.h"
#include "story/StoryLayer.h"
#include "tests/e2e/E2eGame.h"
#include "ui/catalogue/TutorialType.h"

namespace {

// Long enough to read any episode to its end.
constexpr float READING_LIMIT_SECONDS = 600.0f;

class StoryFirstRunE2eTest : public E2eGame {
  protected:
    // Gives null while another kind of layer is current, which happens as the screens change, so
    // every caller checks the result before using it.
    static const StoryLayer* storyOnScreen(const MainScene* main) {
        return dynamic_cast<const StoryLayer*>(main->getCurrentLayer());
    }
};

TEST_F(StoryFirstRunE2eTest, TheOpeningAndStoryOneLeadThroughNamingTheUnitToTheRoom) {
    MainScene* const main = reachMainScene();
    ASSERT_NE(main, nullptr);
    ASSERT_EQ(main->getCurrentTab(), TAB_STORY);
    // Asks for the layer on each call instead of keeping a pointer, as the current layer may
    // change between episodes. The -1 matches neither episode compared below.
    const auto episode = [main] {
        const StoryLayer* story = storyOnScreen(main);
        return story ? story->getEpisode() : -1;
    };
    EXPECT_EQ(episode(), 0);

    // Stops as soon as story 0 counts as shown. The opacity check must follow at once, since
    // further frames would start uncovering the screen.
    ASSERT_TRUE(
        readStoryUntil([this] { return game->progress().isStoryShown(0); }, READING_LIMIT_SECONDS));
    EXPECT_EQ(main->getScenes().getFadeLayer()->getOpacity(), 255)
        << "story 1 comes under a covered screen";
    ASSERT_TRUE(runUntil([&episode] { return episode() == 1; }, 1.0f));
    EXPECT_LT(main->getScenes().getFadeLayer()->getOpacity(), 255);
    ASSERT_TRUE(readStoryUntil(
        [main] {
            // Asks for a name plate wider than 4 and more than half of the line typed: for a text
            // of size 20 the label needs at least 11, as 11 * 2 > 20. A finished line passes too.
            const StoryLayer* story = storyOnScreen(main);
            // A speaker's line, half typed.
            return story && story->getNamePlate()->getContentSize().width > 4 &&
                   !story->getCurrentText().empty() &&
                   story->getTextLabel()->getString().size() * 2 > story->getCurrentText().size();
        },
        READING_LIMIT_SECONDS));
    keepScreenshot("story_line.png");

    ASSERT_TRUE(readStoryUntil([main] { return main->getCurrentTab() == TAB_UNIT; },
                               READING_LIMIT_SECONDS));
    EXPECT_TRUE(game->progress().isStoryShown(1));
    EXPECT_TRUE(game->progress().hasTutorialShown(TUTORIAL_FIRST_STORY));

    // The tab can be current before its button is visible, and the tap needs a visible node.
    ASSERT_TRUE(
        runUntil([] { return ScriptDriver::findVisibleNode("unit_random_button.png"); }, 1.0f));
    ASSERT_EQ(drive({ScriptStep::tapNode("unit_random_button.png"), ScriptStep::wait(0.3f)}), "");
    // Shows that the random button replaced the default name; the OK step then confirms that new
    // name.
    EXPECT_NE(game->getUnitName(), UNIT_DEFAULT_NAME);
    keepScreenshot("unit_naming.png");
    ASSERT_EQ(drive({ScriptStep::tapNode("unit_ok_button.png"), ScriptStep::wait(0.2f)}), "");
    keepScreenshot("unit_naming_alert.png");
    // Button 1 of the alert is はい, "yes"; the room opens only after this answer.
    ASSERT_EQ(drive({ScriptStep::alert(1), ScriptStep::wait(0.2f)}), "") << "はい";
    EXPECT_EQ(main->getCurrentTab(), TAB_ROOM);
    EXPECT_TRUE(game->progress().hasTutorialShown(TUTORIAL_UNIT_NAMED));
    EXPECT_TRUE(main->getLayer(TAB_ROOM)->isVisible());
    keepScreenshot("room_first_run.png");
}

TEST_F(StoryFirstRunE2eTest, AnEventShowsItsPictureAtItsHighPoint) {
    MainScene* const main = reachMainScene();
    ASSERT_NE(main, nullptr);
    // Changes the running game, not a save, so it has to come after the main scene is reached and
    // before the event is opened.
    endFirstRun(*game);
    main->gotoStoryLayer(18, TAB_ROOM);
    runSeconds(0.1f);
    ASSERT_TRUE(readStoryUntil(
        [main] {
            // Waits for the picture at scale 1 with the cover fully transparent, so the screenshot
            // catches neither a zoom nor a fade halfway.
            const StoryLayer* story = storyOnScreen(main);
            return story && story->getBackgroundSprite()->getScale() == 1.0f &&
                   story->getCover()->getOpacity() == 0;
        },
        READING_LIMIT_SECONDS));
    keepScreenshot("story_event_picture.png");
}

}  // namespace
