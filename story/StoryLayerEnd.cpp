// The end of an episode: marking it seen and choosing the screen that follows.

#include <algorithm>
#include <iterator>

#include "game/GameManager.h"
#include "game/SaveManager.h"
#include "platform/Native.h"
#include "scenes/MainScene.h"
#include "scenes/SceneManager.h"
#include "scenes/TutorialType.h"
#include "story/StoryLayer.h"
#include "ui/Sound.h"
#include "ui/Timing.h"
#include "ui/catalogue/TextCatalogue.h"

namespace {

// Episode numbers, as the scripts' episode index counts them.
constexpr int EPISODE_OPENING = 0;
constexpr int EPISODE_STORY_1 = 1;
constexpr int EPISODE_STORY_2 = 2;
constexpr int EPISODE_STORY_12 = 12;
constexpr int EPISODE_NORMAL_END = 13;
constexpr int EPISODE_TRUE_END = 14;
constexpr int EPISODE_AFTER_YEAR = 15;
constexpr int EPISODE_FINAL_END = 16;
constexpr int EPISODE_EVENT_0 = 17;
constexpr int EPISODE_EVENT_2 = 19;
constexpr int EPISODE_EVENT_12 = 29;
constexpr int EPISODE_LIVE_1 = 30;
constexpr int EPISODE_LIVE_7 = 36;
// The stories after which a player who enjoys the game is asked for a review.
constexpr int REVIEW_EPISODES[] = {3, 5, 7};

constexpr float END_MUSIC_FADE_SECONDS = 0.5f;
constexpr float END_STEP_DELAY = 0.5f;
constexpr char REVIEW_SETTING_KEY[] = "rr";
constexpr int REVIEW_SETTING_DEFAULT = 0;

bool isLiveStory(int episode) {
    return episode >= EPISODE_LIVE_1 && episode <= EPISODE_LIVE_7;
}

bool isEvent(int episode) {
    return episode >= EPISODE_EVENT_0 && episode <= EPISODE_EVENT_12;
}

bool endsTheYear(int episode) {
    return episode == EPISODE_NORMAL_END || episode == EPISODE_AFTER_YEAR ||
           episode == EPISODE_FINAL_END;
}

// The monthly stories, the true end and the monthly events are worth sharing.
bool isShareable(int episode) {
    return (episode >= EPISODE_STORY_2 && episode <= EPISODE_STORY_12) ||
           episode == EPISODE_TRUE_END ||
           (episode >= EPISODE_EVENT_2 && episode <= EPISODE_EVENT_12);
}

bool asksForReview(int episode) {
    return std::find(std::begin(REVIEW_EPISODES), std::end(REVIEW_EPISODES), episode) !=
           std::end(REVIEW_EPISODES);
}

}  // namespace

void StoryLayer::endStory() {
    if (ending) {
        return;
    }
    ending = true;
    setEnableTouchToProceed(false);
    stopAllEffects();
    fadeOutBgm(context, END_MUSIC_FADE_SECONDS);
    if (isLiveStory(episode)) {
        getSceneManager()->preloadLive(episode - EPISODE_LIVE_1);
    }
    if (episode == EPISODE_EVENT_12) {
        context->setDrovekBanner();
    }
    delayedExecution(this, END_STEP_DELAY, [this] { finishEpisode(); });
}

void StoryLayer::finishEpisode() {
    GameManager* const game = getGameManager();
    const bool seenBefore = game->isStoryShown(episode);
    game->setStoryShown(episode);

    const TabType tab = chooseNextTab();
    if (endsTheYear(episode)) {
        game->clearIgnoredRestartDialog();
    }
    if (!seenBefore && isEvent(episode)) {
        game->newBadgeForCollection = true;
        context->drawRefresh();
    }
    // Saved once every mark of this step is made, so that a first-run step is not lost either.
    getSaveManager()->saveAll(false);

    if (!offerShare(tab)) {
        askForReview(tab);
    }
    context->gotoLayer(tab);
    finLayer();
}

TabType StoryLayer::chooseNextTab() {
    GameManager* const game = getGameManager();
    SceneManager* const scenes = getSceneManager();
    if (!game->hasTutorialShown(TUTORIAL_OPENING_STORY)) {
        if (episode != EPISODE_OPENING) {
            return TAB_ROOM;
        }
        // Story 1 follows at once, under a covered screen.
        game->tutorialEnded(TUTORIAL_OPENING_STORY);
        scenes->setSceneValue(SceneManager::SCENE_FLAG_STORY_INDEX, EPISODE_STORY_1);
        scenes->setSceneValue(SceneManager::SCENE_FLAG_TAB_AFTER_STORY, TAB_STORY);
        scenes->fadeOn();
        return TAB_STORY;
    }
    if (!game->hasTutorialShown(TUTORIAL_FIRST_STORY)) {
        if (episode != EPISODE_STORY_1) {
            return TAB_ROOM;
        }
        game->tutorialEnded(TUTORIAL_FIRST_STORY);
        return TAB_UNIT;
    }
    return static_cast<TabType>(scenes->popSceneValue(SceneManager::SCENE_FLAG_TAB_AFTER_STORY));
}

bool StoryLayer::offerShare(TabType tab) const {
    if (tab == TAB_COLLECTION || !getGameManager()->hasStartTutorialEnded() ||
        !isShareable(episode)) {
        return false;
    }
    getSceneManager()->setSceneValue(SceneManager::SCENE_FLAG_FINISHED_STORY, episode);
    return true;
}

void StoryLayer::askForReview(TabType tab) const {
    if (tab != TAB_ROOM || !asksForReview(episode) || !Native_ReviewHasNotYet() ||
        Native_GetIntPronounce(REVIEW_SETTING_KEY, REVIEW_SETTING_DEFAULT) != 1) {
        return;
    }
    Native_ReviewPromptShow(TEXT_REVIEW_PROMPT_TITLE, TEXT_REVIEW_PROMPT_DESCRIPTION,
                            "レビューする", "あとで", "しない");
}
