// The endings make the restart offer possible again: a player who refused it before an ending
// is asked again after it, and no other episode brings it back.
#include "tests/story/player_test_support.h"

namespace {

class PlayerEndingsTest : public StoryPlayerTest {
  protected:
    GameManager& model() { return *getGameManager(); }
};

TEST_F(PlayerEndingsTest, OnlyTheEndingsClearTheRefusedRestartOffer) {
    const struct {
        int episode;
        bool offerRefusedAfter;
    } episodes[] = {{12, true}, {13, false}, {14, true}, {15, false}, {16, false}, {17, true}};
    constexpr float EPISODE_OF_ONE_FADE_SECONDS = 1.5f;
    for (const auto& episode : episodes) {
        SCOPED_TRACE(testing::Message() << "episode " << episode.episode);
        model().ignoredRestartDialog();
        ASSERT_TRUE(model().getIgnoredRestartDialog());
        play(fadeOutOnlyScript(), episode.episode);
        step(EPISODE_OF_ONE_FADE_SECONDS);
        ASSERT_TRUE(model().isStoryShown(episode.episode));
        EXPECT_EQ(model().getIgnoredRestartDialog(), episode.offerRefusedAfter);
        step(MainScene::TAB_SHOW_DELAY);
    }
}

}  // namespace
