// The end of an episode: marking it seen and choosing the screen that follows.

#include <algorithm>
#include <iterator>

#include "game/Game.h"
#include "platform/Native.h"
#include "scenes/MainScene.h"
#include "scenes/SceneManager.h"
#include "story/StoryData.h"
#include "story/StoryLayer.h"
#include "ui/Sound.h"
#include "ui/Timing.h"
#include "ui/catalogue/TextCatalogue.h"
#include "ui/catalogue/TutorialType.h"

namespace {

// The stories after which a player who enjoys the game is asked for a review.
constexpr int REVIEW_EPISODES[] = {STORY_3, STORY_5, STORY_7};

constexpr float END_MUSIC_FADE_SECONDS = 0.5f;
constexpr float END_STEP_DELAY = 0.5f;
constexpr char REVIEW_SETTING_KEY[] = "rr";
// Differs from the 1 that askForReview demands, so falling back to it keeps the prompt away.
constexpr int REVIEW_SETTING_DEFAULT = 0;

// Compares with the first and last live story, both included, so the live episodes must stay one
// unbroken run of numbers. endStory relies on the same order.
bool isLiveStory(int episode) {
    return episode >= STORY_LIVE_1 && episode <= STORY_LIVE_7;
}

bool isEvent(int episode) {
    return episode >= STORY_EVENT_0 && episode <= STORY_EVENT_12;
}

// The true end is not in this list, since its story still leaves a last concert to come.
bool endsTheYear(int episode) {
    return episode == STORY_NORMAL_END || episode == STORY_AFTER_YEAR_END ||
           episode == STORY_FINAL_END;
}

// The monthly stories, the true end and the monthly events are worth sharing.
bool isShareable(int episode) {
    // Narrower than isEvent at the lower end: events 0 and 1 are events but are not shared, and
    // neither are the opening and story 1.
    return (episode >= STORY_2 && episode <= STORY_12) || episode == STORY_TRUE_END ||
           (episode >= STORY_EVENT_2 && episode <= STORY_EVENT_12);
}

bool asksForReview(int episode) {
    return std::find(std::begin(REVIEW_EPISODES), std::end(REVIEW_EPISODES), episode) !=
           std::end(REVIEW_EPISODES);
}

}  // namespace

// Shuts the episode down in two steps: touches, effects and music stop at once, and finishEpisode
// runs after the delay.
void StoryLayer::endStory() {
    if (ending) {
        return;
    }
    // Set before anything else, so that a second call during the delay cannot finish the episode
    // twice.
    ending = true;
    setEnableTouchToProceed(false);
    stopAllEffects();
    fadeOutBgm(context, END_MUSIC_FADE_SECONDS);
    if (isLiveStory(episode)) {
        // Counts from zero: STORY_LIVE_1 asks for live 0.
        getScenes().preloadLive(episode - STORY_LIVE_1);
    }
    if (episode == STORY_EVENT_12) {
        context->setDrovekBanner();
    }
    delayedExecution(this, END_STEP_DELAY, [this] { finishEpisode(); });
}

void StoryLayer::finishEpisode() {
    // Stays -1 unless chooseNextTab finds that this episode completes a step of the first run.
    int endedStep = -1;
    // Must run before seeStory, which needs the step found here, and while the progress still
    // lacks that step's mark.
    const TabType tab = chooseNextTab(&endedStep);
    // One action with every mark of this step, so that a first-run step is not lost either.
    const bool seenBefore =
        getGame().seeStory(episode, endedStep, endsTheYear(episode), isEvent(episode));
    // An event seen for the first time redraws the context; seeing it again does not.
    if (!seenBefore && isEvent(episode)) {
        context->drawRefresh();
    }

    // At most one of the two is offered: a share that has been set up rules out the review prompt.
    if (!offerShare(tab)) {
        askForReview(tab);
    }
    context->gotoLayer(tab);
    finLayer();
}

// Walks the first run in order. Until the opening is marked, ending it queues story 1 and reports
// the opening step; until the first story is marked, ending story 1 reports that step and leads to
// TAB_UNIT. Other episodes ending in these phases go to TAB_ROOM. Afterwards the tab stored before
// the story is taken.
TabType StoryLayer::chooseNextTab(int* endedStep) {
    const GameManager* const game = getGameState();
    SceneManager& scenes = getScenes();
    if (!game->progress().hasTutorialShown(TUTORIAL_OPENING_STORY)) {
        if (episode != STORY_OPENING) {
            return TAB_ROOM;
        }
        // Story 1 follows at once, under a covered screen.
        *endedStep = TUTORIAL_OPENING_STORY;
        scenes.setSceneValue(SceneManager::SCENE_FLAG_STORY_INDEX, STORY_1);
        scenes.setSceneValue(SceneManager::SCENE_FLAG_TAB_AFTER_STORY, TAB_STORY);
        scenes.fadeOn();
        return TAB_STORY;
    }
    if (!game->progress().hasTutorialShown(TUTORIAL_FIRST_STORY)) {
        if (episode != STORY_1) {
            return TAB_ROOM;
        }
        *endedStep = TUTORIAL_FIRST_STORY;
        return TAB_UNIT;
    }
    return static_cast<TabType>(scenes.popSceneValue(SceneManager::SCENE_FLAG_TAB_AFTER_STORY));
}

// Leaves the episode's number for the next screen to pick up instead of showing anything itself.
// Nothing is stored when the player goes to the collection, is still in the start tutorial, or has
// seen an episode not worth sharing.
bool StoryLayer::offerShare(TabType tab) const {
    if (tab == TAB_COLLECTION || !getGameState()->progress().hasStartTutorialEnded() ||
        !isShareable(episode)) {
        return false;
    }
    getScenes().setSceneValue(SceneManager::SCENE_FLAG_FINISHED_STORY, episode);
    return true;
}

void StoryLayer::askForReview(TabType tab) const {
    // The tests run from left to right, so the platform is asked only when the tab and the episode
    // already fit.
    if (tab != TAB_ROOM || !asksForReview(episode) || !Native_ReviewHasNotYet() ||
        Native_GetIntPronounce(REVIEW_SETTING_KEY, REVIEW_SETTING_DEFAULT) != 1) {
        return;
    }
    Native_ReviewPromptShow(TEXT_REVIEW_PROMPT_TITLE, TEXT_REVIEW_PROMPT_DESCRIPTION,
                            "レビューする", "あとで", "しない");
}
