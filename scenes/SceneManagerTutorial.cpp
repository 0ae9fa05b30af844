/*
 * Shows tutorial pages one run at a time, with tutorialShowing refusing a second run until the
 * first has closed. showTutorials stores the run in members and blocks touches for the delay, then
 * showFirstTutorialPage puts up a single sprite with its buttons and its own touch listener. A tap
 * on a visible button goes through onTutorialPageTapped, which either swaps the sprite's texture
 * for the next page or closes the run. Closing clears the run's members before the callbacks fire,
 * so a callback can start the next run while the old page is still shrinking away.
 */
#include <cstdint>
#include <utility>

#include "engine/actions/CallFunc.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/ScaleTo.h"
#include "engine/actions/Sequence.h"
#include "scenes/SceneManager.h"
#include "ui/NodeCreation.h"
#include "ui/NodeGeometry.h"
#include "ui/Sound.h"
#include "ui/Timing.h"
#include "ui/TouchListeners.h"
#include "ui/catalogue/ResourceNames.h"

namespace {

// Above every node of the game, the fade included.
constexpr int TUTORIAL_Z = 10000;
// Shared by the blocker of the opening wait and by the page's own listener.
constexpr int TUTORIAL_TOUCH_PRIORITY = -10000;
constexpr std::uint8_t TUTORIAL_DIM_OPACITY = 127;
constexpr float TUTORIAL_PAGE_HEIGHT_RATIO = 0.59f;
constexpr float TUTORIAL_BUTTON_GAP = 16.0f;
// Counted from the end of the 0.1 s opening, so the first page's buttons appear 0.6 s after the
// page does.
constexpr float TUTORIAL_BUTTONS_DELAY = 0.5f;
constexpr float TUTORIAL_BUTTONS_DELAY_ON_PAGE_TURN = 0.1f;

constexpr char NEXT_BUTTON_PICTURE[] = "tutorial_next_button.png";
constexpr char CLOSE_BUTTON_PICTURE[] = "tutorial_close_button.png";
constexpr char YES_BUTTON_PICTURE[] = "tutorial_yes_button.png";
constexpr char NO_BUTTON_PICTURE[] = "tutorial_no_button.png";
constexpr char TAP_SOUND[] = "se_tap.ogg";

}  // namespace

// Kept from run to run: forgetTutorialRun leaves it alone, and an empty callback turns the reports
// off.
void SceneManager::setTutorialPageClosedCallback(TutorialPageClosedCallback callback) {
    tutorialPageClosed = std::move(callback);
}

bool SceneManager::showTutorial(engine::Node* node, TutorialType type, float delay,
                                TutorialClosedCallback onClosed, TutorialSelectCallback onSelect) {
    return showTutorials(node, {type}, delay, std::move(onClosed), std::move(onSelect));
}

bool SceneManager::showTutorials(engine::Node* node, const std::vector<TutorialType>& types,
                                 float delay, TutorialClosedCallback onClosed,
                                 TutorialSelectCallback onSelect, int run) {
    // A refused call changes nothing and drops its callbacks uncalled, so the caller has to look
    // at the result.
    if (tutorialShowing || types.empty() || !node) {
        return false;
    }
    tutorialShowing = true;
    tutorialTypes = types;
    tutorialPageNumber = 0;
    tutorialFirstType = types.front();
    // A negative run means that none was given; the first type then serves as the run's number.
    tutorialRun = run >= 0 ? run : types.front();
    tutorialOnClosed = std::move(onClosed);
    tutorialOnSelect = std::move(onSelect);
    tutorialWaitBlocker = stopTouchEventListenerUnder(context, TUTORIAL_TOUCH_PRIORITY);

    // The wait runs on the context, which stays as long as the scene: the caller's node may leave
    // before the page is due, and the page must still come and lift the blocker. It then shows
    // on the context instead.
    engine::Node* const clock = context ? context : node;
    // The RefPtr keeps the caller's node alive through the wait, so it can still be asked whether
    // it is running after it has left the scene.
    delayedExecution(clock, delay, [this, caller = engine::RefPtr<engine::Node>(node)] {
        showFirstTutorialPage(caller->isRunning() || !context ? caller.get() : context);
    });
    return true;
}

void SceneManager::showFirstTutorialPage(engine::Node* node) {
    restartTouchEventListenerUnder(context, tutorialWaitBlocker);
    tutorialWaitBlocker = nullptr;
    if (fadeLayer) {
        fadeLayer->setOpacity(TUTORIAL_DIM_OPACITY);
    }

    const engine::Size& area = node->getContentSize();
    // Centred across the node and slightly above its middle: on an area of 640 by 960 the page's
    // centre is at (320, 566.4).
    tutorialPage =
        createSprite(node, getResourceTutorialName(tutorialFirstType), TUTORIAL_Z, {0.5f, 0.5f},
                     {area.width * 0.5f, area.height * TUTORIAL_PAGE_HEIGHT_RATIO});
    tutorialPage->setName("tutorialPage");
    tutorialPage->setScale(0.05f);
    addTutorialButtons();
    // Comes after addTutorialButtons so that the buttons, being children of the page, are raised
    // along with it.
    setGlobalZRecursive(tutorialPage, TUTORIAL_Z);
    tutorialPage->runAction(engine::Sequence::create(
        engine::ScaleTo::create(0.1f, 1.0f), engine::DelayTime::create(TUTORIAL_BUTTONS_DELAY),
        engine::CallFunc::create([this] { setTutorialButtonsVisible(true); })));

    // Each page's listener answers for its own page only: a closing page keeps swallowing touches
    // until it is gone, while the next run may already be on screen.
    engine::Sprite* const page = tutorialPage;
    // Returning true claims a touch wherever it lands; whether it hit a button is decided later,
    // in onTutorialPageTapped.
    tutorialPageListener = createSingleTouchListener(
        page, [](engine::Touch*, engine::Event*) { return true; }, {},
        [this, page](engine::Touch* touch, engine::Event*) {
            if (page == tutorialPage.get()) {
                onTutorialPageTapped(touch);
            }
        },
        {}, true, TUTORIAL_TOUCH_PRIORITY);
}

void SceneManager::addTutorialButtons() {
    const float pageWidth = tutorialPage->getContentSize().width;
    // A run has either the yes and no pair or the single next button, never both; the unused
    // pointers stay null and are skipped wherever buttons are walked through.
    if (tutorialOnSelect) {
        // The buttons hang from their top edge, 16 below the bottom edge of the page, with yes at
        // its right end and no at its left.
        tutorialYesButton = createSprite(tutorialPage, YES_BUTTON_PICTURE, 0, {1.0f, 1.0f},
                                         {pageWidth, -TUTORIAL_BUTTON_GAP});
        tutorialYesButton->setName("tutorialYesButton");
        tutorialNoButton = createSprite(tutorialPage, NO_BUTTON_PICTURE, 0, {0.0f, 1.0f},
                                        {0.0f, -TUTORIAL_BUTTON_GAP});
        tutorialNoButton->setName("tutorialNoButton");
    } else {
        // A run of one page starts with the close picture; a longer one gets it in
        // showNextTutorialPage on reaching its last page.
        const char* const picture =
            tutorialTypes.size() > 1 ? NEXT_BUTTON_PICTURE : CLOSE_BUTTON_PICTURE;
        tutorialNextButton = createSprite(tutorialPage, picture, 0, {0.5f, 1.0f},
                                          {pageWidth * 0.5f, -TUTORIAL_BUTTON_GAP});
        tutorialNextButton->setName("tutorialNextButton");
    }
    setTutorialButtonsVisible(false);
}

void SceneManager::setTutorialButtonsVisible(bool visible) const {
    for (engine::Sprite* const button :
         {tutorialNextButton.get(), tutorialYesButton.get(), tutorialNoButton.get()}) {
        if (button) {
            button->setVisible(visible);
        }
    }
}

SceneManager::TutorialButton SceneManager::findTutorialButton(const engine::Touch* touch) const {
    const std::pair<engine::Sprite*, TutorialButton> buttons[] = {
        {tutorialNextButton.get(), TUTORIAL_BUTTON_NEXT},
        {tutorialYesButton.get(), TUTORIAL_BUTTON_YES},
        {tutorialNoButton.get(), TUTORIAL_BUTTON_NO},
    };
    for (const auto& [button, which] : buttons) {
        // The visibility test is what makes the button delays count: a tap on a hidden button
        // finds nothing.
        if (button && button->isVisible() && isTouchInside(button, touch)) {
            return which;
        }
    }
    return TUTORIAL_BUTTON_NONE;
}

void SceneManager::onTutorialPageTapped(engine::Touch* touch) {
    const TutorialButton button = findTutorialButton(touch);
    // A tap beside the buttons is swallowed without effect.
    if (button == TUTORIAL_BUTTON_NONE) {
        return;
    }
    // The callbacks may start the next run, so they are taken before this one is forgotten.
    const TutorialSelectCallback onSelect = tutorialOnSelect;
    // With three types, page number 2 is the last, since 2 + 1 reaches 3.
    const bool lastPage = tutorialPageNumber + 1 >= static_cast<int>(tutorialTypes.size());
    if (tutorialPageClosed) {
        // The run's number goes out with the last page only, and earlier pages report -1.
        // tutorialShowing is still true here, so a showTutorials call made from this callback is
        // refused.
        tutorialPageClosed(tutorialTypes[tutorialPageNumber], lastPage ? tutorialRun : -1);
    }
    ++tutorialPageNumber;
    playEffect(TAP_SOUND);
    if (tutorialPageNumber < static_cast<int>(tutorialTypes.size())) {
        showNextTutorialPage();
    } else {
        closeTutorialRun();
    }
    // Called for each answered page, not just the last, and after onClosed when the run ends. The
    // local copy still belongs to the answered run even if onClosed has begun another.
    if (onSelect) {
        onSelect(button - 1);
    }
}

void SceneManager::showNextTutorialPage() {
    // The page number has already been advanced by the caller. Only the texture changes, so the
    // listener and the buttons carry over to the new page.
    tutorialPage->setTexture(getResourceTutorialName(tutorialTypes[tutorialPageNumber]));
    const bool lastPage = tutorialPageNumber + 1 == static_cast<int>(tutorialTypes.size());
    if (lastPage && tutorialNextButton) {
        tutorialNextButton->setTexture(CLOSE_BUTTON_PICTURE);
    }
    // Hidden briefly so that a quick second tap cannot turn the new page before it has been seen.
    setTutorialButtonsVisible(false);
    delayedExecution(tutorialPage, TUTORIAL_BUTTONS_DELAY_ON_PAGE_TURN,
                     [this] { setTutorialButtonsVisible(true); });
}

void SceneManager::closeTutorialRun() {
    setTutorialButtonsVisible(false);
    // forgetTutorialRun clears the members below, so these copies, captured by the last action,
    // keep the page and its listener alive until the animation is over.
    const engine::RefPtr<engine::Sprite> page = tutorialPage;
    const engine::RefPtr<engine::EventListenerTouchOneByOne> listener = tutorialPageListener;
    closingPageListeners.push_back(listener);
    // The page swells to 108% and then shrinks to 5%, 0.26 s in all, before the listener and the
    // sprite are removed.
    page->runAction(engine::Sequence::create(engine::ScaleTo::create(0.13f, 1.08f),
                                             engine::ScaleTo::create(0.13f, 0.05f),
                                             engine::CallFunc::create([this, page, listener] {
                                                 destroySingleTouchListener(listener, page);
                                                 std::erase(closingPageListeners, listener);
                                                 page->removeFromParent();
                                                 // A run that started meanwhile keeps its dimmed
                                                 // screen.
                                                 if (fadeLayer && !tutorialPage) {
                                                     // Also reached while a new run is still in its wait,
                                                     // as it has no page yet; showFirstTutorialPage dims
                                                     // the screen again when that page comes.
                                                     fadeLayer->setOpacity(0);
                                                 }
                                             })));

    const TutorialClosedCallback onClosed = tutorialOnClosed;
    const TutorialType firstType = tutorialFirstType;
    // The order matters: onClosed may call showTutorials, which needs tutorialShowing to be false,
    // and forgetting the run after the callback would wipe out the new one.
    forgetTutorialRun();
    tutorialShowing = false;
    if (onClosed) {
        onClosed(firstType);
    }
}

// Drops the references only; the closing page stays on screen until its action removes it. The
// first type and the run's number are left as they are, since showTutorials overwrites both.
void SceneManager::forgetTutorialRun() {
    tutorialTypes.clear();
    tutorialPageNumber = 0;
    tutorialOnClosed = nullptr;
    tutorialOnSelect = nullptr;
    tutorialPage = nullptr;
    tutorialNextButton = nullptr;
    tutorialYesButton = nullptr;
    tutorialNoButton = nullptr;
    tutorialPageListener = nullptr;
}
