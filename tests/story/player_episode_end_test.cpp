// The end of an episode: the next screen, the share offer, the review prompt, the collection
// badge, the skip button, and the first run through the real opening and story 1.
#include "platform/HostCalls.h"
#include "tests/story/player_test_support.h"
#include "tests/support/SavedState.h"

namespace {

using PlayerEpisodeEndTest = StoryPlayerTest;

// One second for the fade to close the cover, plus the half second that the end still waits after
// it.
constexpr float EPISODE_OF_ONE_FADE_SECONDS = 1.5f;

// One round of the test. shareOffer is the value expected in SCENE_FLAG_FINISHED_STORY, an episode
// number or 0 for no offer, while reviewPrompts is a number of calls to the host.
struct ReturnCase {
    TabType after;
    bool startTutorialEnded;
    int episode;
    int shareOffer;
    int reviewPrompts;
};

TEST_F(PlayerEpisodeEndTest, TheCollectionNeverGetsAShareOfferOrAReviewPrompt) {
    const ReturnCase cases[] = {
        {TAB_COLLECTION, true, 3, 0, 0}, {TAB_COLLECTION, false, 3, 0, 0},
        {TAB_ROOM, true, 3, 3, 0},       {TAB_ROOM, false, 3, 0, 1},
        {TAB_ROOM, false, 4, 0, 0},
    };
    // The fourth row gets its prompt with these two answers in place, so a 0 in the other rows
    // comes from the tab, the tutorial or the episode.
    host->answer(platform::STORE_UTILS_CLASS, "Native_ReviewHasNotYet", "()Z", true);
    host->answer(platform::HTTP_UTILS_CLASS, "Native_GetIntPronounce", "(Ljava/lang/String;I)I", 1);
    for (const ReturnCase& test : cases) {
        SCOPED_TRACE(testing::Message() << "tab " << test.after << ", episode " << test.episode);
        // A value left by the round before would be read as this round's offer. Nothing has been
        // played yet in the first round, hence the check of main.
        if (main) {
            scenes().unsetSceneValue(SceneManager::SCENE_FLAG_FINISHED_STORY);
        }
        host->clearCalls();
        if (test.startTutorialEnded) {
            markTutorials({TUTORIAL_HELP});
        } else {
            // The TUTORIAL_HELP mark of the row before would still count, so these rows begin
            // again from a new game.
            gameState()->resetToNewGame();
            markNamedUnit();
        }
        play(fadeOutOnlyScript(), test.episode, test.after);
        step(EPISODE_OF_ONE_FADE_SECONDS);
        // Read before the next screen shows: the room takes the offer up at once.
        EXPECT_EQ(scenes().getSceneValue(SceneManager::SCENE_FLAG_FINISHED_STORY), test.shareOffer);
        step(MainScene::TAB_SHOW_DELAY);
        EXPECT_EQ(main->getCurrentTab(), test.after);
        EXPECT_EQ(countHostCalls("Native_ReviewPromptShow"), test.reviewPrompts);
    }
}

TEST_F(PlayerEpisodeEndTest, AnEventSeenForTheFirstTimeMarksTheCollection) {
    play(fadeOutOnlyScript(), 20);
    step(EPISODE_OF_ONE_FADE_SECONDS);
    EXPECT_TRUE(gameState()->hasNewBadgeForCollection());

    // The game goes on from its own saved state with the badge taken back, so episode 20 stays
    // seen. Without this the badge of the first play would still be set at the last check.
    startFromSaved(*gameState(), {{"newBadgeForCollection", false}});
    step(MainScene::TAB_SHOW_DELAY);
    play(fadeOutOnlyScript(), 20);
    step(EPISODE_OF_ONE_FADE_SECONDS);
    EXPECT_FALSE(gameState()->hasNewBadgeForCollection()) << "seen before";
}

TEST_F(PlayerEpisodeEndTest, OnlyASeenEpisodeOtherThanTheRestartCanBeSkipped) {
    markNamedUnit();
    startMainScene();
    // Episode 5 is the case with a button. 17 is seen as well but is the restart, and 6 has not
    // been seen, so neither of them gets one.
    gameState()->progress().setStoryShown(5);
    gameState()->progress().setStoryShown(17);
    EXPECT_NE(play(threeLinesScript(), 5)->getSkipMenu(), nullptr);
    EXPECT_EQ(play(threeLinesScript(), 17)->getSkipMenu(), nullptr);
    EXPECT_EQ(play(threeLinesScript(), 6)->getSkipMenu(), nullptr);
}

TEST_F(PlayerEpisodeEndTest, SkippingCoversTheScreenAndEndsTheEpisode) {
    markNamedUnit();
    startMainScene();
    gameState()->progress().setStoryShown(5);
    play(threeLinesScript(), 5, TAB_COLLECTION);
    step(0.5f);
    ASSERT_TRUE(layer->getEnableTouchToProceed());
    layer->skipButtonCallback(nullptr);
    EXPECT_EQ(countEffects("se_ok.ogg"), 1);
    layer->skipButtonCallback(nullptr);
    EXPECT_EQ(countEffects("se_ok.ogg"), 1) << "a second press while the cover closes is ignored";
    // The waits follow the stages of a skip: a second to close the cover, half a second until the
    // end, then the delay before the tab given to play appears.
    step(1.0f);
    EXPECT_EQ(layer->getCover()->getOpacity(), 255);
    step(0.5f);
    step(MainScene::TAB_SHOW_DELAY);
    EXPECT_EQ(main->getCurrentTab(), TAB_COLLECTION);
}

TEST_F(PlayerEpisodeEndTest, OnAFirstRunStoryOneFollowsTheOpeningCoveredThenTheUnitIsNamed) {
    startMainScene();
    GameManager* const game = gameState();
    const auto* opening = dynamic_cast<StoryLayer*>(main->getCurrentLayer());
    ASSERT_NE(opening, nullptr);
    EXPECT_EQ(opening->getEpisode(), 0);

    ASSERT_TRUE(tapThroughUntil(
        [game] { return game->progress().hasTutorialShown(TUTORIAL_OPENING_STORY); }));
    EXPECT_TRUE(game->progress().isStoryShown(0));
    EXPECT_EQ(main->getCurrentTab(), TAB_STORY);
    EXPECT_EQ(scenes().getFadeLayer()->getOpacity(), 255) << "covered in between";

    step(MainScene::TAB_SHOW_DELAY, 2);
    // Both episodes run under TAB_STORY, so the tab cannot tell them apart. The current layer is
    // fetched again and its episode number shows that story 1 has taken over.
    const auto* first = dynamic_cast<StoryLayer*>(main->getCurrentLayer());
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->getEpisode(), 1);

    ASSERT_TRUE(tapThroughUntil([this] { return main->getCurrentTab() == TAB_UNIT; }));
    EXPECT_TRUE(game->progress().isStoryShown(1));
    EXPECT_TRUE(game->progress().hasTutorialShown(TUTORIAL_FIRST_STORY));
    EXPECT_FALSE(game->progress().hasTutorialShown(TUTORIAL_UNIT_NAMED));
}

}  // namespace
