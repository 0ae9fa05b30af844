// What the end of each episode offers the player: the share offer, the review prompt and the
// collection's badge by episode, and the restart offer that the endings make possible again after
// a refusal.
#include <set>

#include "platform/HostCalls.h"
#include "tests/story/player_test_support.h"
#include "tests/support/SavedState.h"

namespace {

constexpr float EPISODE_OF_ONE_FADE_SECONDS = 1.5f;

class PlayerEpisodeOffersTest : public StoryPlayerTest {
  protected:
    GameManager& model() { return *gameState(); }

    // Plays `episode` as a script of one fade-out, returning to the room, and waits until it has
    // ended but before the room shows (the room takes the share offer up at once).
    void playToItsEnd(int episode) {
        play(fadeOutOnlyScript(), episode);
        step(EPISODE_OF_ONE_FADE_SECONDS);
        ASSERT_TRUE(model().progress().isStoryShown(episode));
    }
};

TEST_F(PlayerEpisodeOffersTest, EachEpisodeOffersSharingAReviewOrTheBadgeAsItsListsSay) {
    // The monthly stories 2 to 12, the true ending and the events 2 to 12 (episodes 19 to 29).
    std::set<int> shared = {14};
    for (int episode = 2; episode <= 12; ++episode) {
        shared.insert(episode);
        shared.insert(episode + 17);
    }
    const std::set<int> reviewed = {3, 5, 7};
    host->answer(platform::STORE_UTILS_CLASS, "Native_ReviewHasNotYet", "()Z", true);
    host->answer(platform::HTTP_UTILS_CLASS, "Native_GetIntPronounce", "(Ljava/lang/String;I)I", 1);
    for (const bool startTutorialEnded : {true, false}) {
        if (startTutorialEnded) {
            markTutorials({TUTORIAL_HELP});
        }
        for (int episode = 1; episode < STORY_INDEX_COUNT; ++episode) {
            SCOPED_TRACE(testing::Message()
                         << "episode " << episode
                         << (startTutorialEnded ? ", start tutorial over" : ", during it"));
            if (main) {
                scenes().unsetSceneValue(SceneManager::SCENE_FLAG_FINISHED_STORY);
            }
            host->clearCalls();
            startFromSaved(model(), {{"newBadgeForCollection", false}});
            playToItsEnd(episode);
            // The events, 17 to 29, seen for the first time.
            EXPECT_EQ(model().hasNewBadgeForCollection(), episode >= 17 && episode <= 29);
            const bool offered = startTutorialEnded && shared.count(episode) == 1;
            EXPECT_EQ(scenes().getSceneValue(SceneManager::SCENE_FLAG_FINISHED_STORY),
                      offered ? episode : 0);
            EXPECT_EQ(countHostCalls("Native_ReviewPromptShow"),
                      !offered && reviewed.count(episode) == 1 ? 1 : 0);
            step(MainScene::TAB_SHOW_DELAY);
        }
        model().resetToNewGame();
        markNamedUnit();
    }
}

TEST_F(PlayerEpisodeOffersTest, OnlyTheEndingsClearTheRefusedRestartOffer) {
    const struct {
        int episode;
        bool offerRefusedAfter;
    } episodes[] = {{12, true}, {13, false}, {14, true}, {15, false}, {16, false}, {17, true}};
    for (const auto& episode : episodes) {
        SCOPED_TRACE(testing::Message() << "episode " << episode.episode);
        model().ignoredRestartDialog();
        ASSERT_TRUE(model().getIgnoredRestartDialog());
        playToItsEnd(episode.episode);
        EXPECT_EQ(model().getIgnoredRestartDialog(), episode.offerRefusedAfter);
        step(MainScene::TAB_SHOW_DELAY);
    }
}

}  // namespace
