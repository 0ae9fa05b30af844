// Running the live, the result page and leaving it.

#include <string>

#include "engine/actions/Animate.h"
#include "engine/actions/CallFunc.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/Sequence.h"
#include "game/Game.h"
#include "game/GameManager.h"
#include "game/GameTables.h"
#include "game/NumberFormat.h"
#include "platform/Native.h"
#include "scenes/LiveLayer.h"
#include "scenes/LiveLayerLayout.h"
#include "scenes/MainScene.h"
#include "scenes/MonthEvents.h"
#include "scenes/SceneManager.h"
#include "ui/Sound.h"
#include "ui/Timing.h"
#include "ui/catalogue/TextCatalogue.h"

namespace {

constexpr float MUSIC_FADE_AT_PRESS = 0.2f;
constexpr float CHOOSING_DELAY = 0.5f;
constexpr float RUN_FADE_SECONDS = 1.0f;
constexpr float RESULT_ANIMATION_FRAME_SECONDS = 0.1f;

// The plus sign is put in front by hand, so amounts passed in are expected to be zero or more.
std::string plusAmount(int amount) {
    return "＋" + getStringFromNumber(amount, true, 0);
}

std::string percentageText(double percent) {
    return getTextAdventureSuccessPercentage(static_cast<float>(percent));
}

}  // namespace

void LiveLayer::goButtonCallback(engine::MenuItem*) {
    GameManager* const game = getGameState();
    // pageState leaves PAGE_SELECTION further down, so a second press during the run or on the
    // result page does nothing and cannot play the live twice.
    if (pageState != PAGE_SELECTION || !game->lives().isLiveOccuring()) {
        return;
    }
    setEnableAll(false);
    fadeOutBgm(context, MUSIC_FADE_AT_PRESS);
    playEffect("se_ok.ogg");
    Native_AdBannerHide();

    // Must be read before runLive, because a failed run changes the rate. backButtonCallback shows
    // this value as the left side of its "old → new" message.
    rateBeforeRun = game->lives().getLivePercentageOfSuccess(liveType);
    // The model settles the whole run in this call; the seconds that follow only stage it.
    const Game::LiveRun run = getGame().runLive();
    liveResult = run.result;
    levelUpFlag = run.levelUp;
    const int love = run.love;
    const int money = run.money;
    pageState = PAGE_RUNNING;

    // The second delay has the first taken off, so the result appears RUN_SECONDS after the press.
    // The fade starts at 0.5 s and lasts 1 s, so RUN_SECONDS has to be at least 1.5 for the page
    // to change in full darkness. love and money are captured by value because this function has
    // returned long before they are used.
    runAction(engine::Sequence::create(
        engine::DelayTime::create(CHOOSING_DELAY), engine::CallFunc::create([this] {
            playEffect("se_chosing.ogg");
            getScenes().fadeOut(RUN_FADE_SECONDS, engine::Color3B::black());
        }),
        engine::DelayTime::create(RUN_SECONDS - CHOOSING_DELAY),
        engine::CallFunc::create([this, love, money] {
            showResultEffects(liveResult, love, money);
            pageState = PAGE_RESULT;
        })));
    Native_Analytics("MINILIVE", "exec", std::to_string(liveType), 1);
}

// Turns the selection page into the result page while the screen is still black, and only then
// lifts the fade. The amounts and the way back follow AMOUNTS_DELAY later, through showAmounts.
void LiveLayer::showResultEffects(LiveResult result, int love, int money) {
    showResultPicture(result);
    titleLabel->setString("");
    resultTextSprite->setTexture(result == LIVE_RESULT_SUCCESS   ? "live_success_text.png"
                                 : result == LIVE_RESULT_FAILURE ? "live_failure_text.png"
                                                                 : "live_excellent_text.png");
    resultTextSprite->setVisible(true);
    if (result == LIVE_RESULT_FAILURE) {
        failureReasonLabel->setString(getTextLiveFailureResult(liveType));
    }
    successRateLabel->setString("");
    catchCopyLabel->setVisible(false);
    goMenu->setVisible(false);
    adMovieMenu->setVisible(false);
    adMovieCaption->setVisible(false);
    livePointLabel->setString("");

    getScenes().fadeOff();
    playEffect(result == LIVE_RESULT_FAILURE ? "se_failure.ogg" : "se_success.ogg");
    Native_AdBannerShow();
    delayedExecution(this, AMOUNTS_DELAY, [this, love, money] { showAmounts(love, money); });
}

// A failure gets one still picture. Both kinds of success alternate two pictures as an action on
// illustSprite, which returnToSelectionPage has to stop before the sprite is used for the
// selection page again.
void LiveLayer::showResultPicture(LiveResult result) {
    illustSprite->setPosition(live_layout::ILLUST_POS);
    if (result != LIVE_RESULT_SUCCESS && result != LIVE_RESULT_GREAT_SUCCESS) {
        illustSprite->setTexture("live_failure_image.png");
        return;
    }
    const bool great = result == LIVE_RESULT_GREAT_SUCCESS;
    const std::string first = great ? "live_excellent_image_a.png" : "live_success_image_a.png";
    const std::string second = great ? "live_excellent_image_b.png" : "live_success_image_b.png";
    illustSprite->setTexture(first);
    illustSprite->runAction(engine::Animate::create(
        createAnimation(RESULT_ANIMATION_FRAME_SECONDS, -1, false, {first, second})));
}

// Reveals the reward and, with it, the back button, so the player cannot leave before the amounts
// are up. The division for love is a whole-number one: 57 shows as 5.
void LiveLayer::showAmounts(int love, int money) {
    rewardPlate->setVisible(true);
    loveIcon->setVisible(true);
    moneyIcon->setVisible(true);
    // Love is kept in tenths of what the screens show.
    loveAmountLabel->setString(plusAmount(love / 10));
    moneyAmountLabel->setString(plusAmount(money));
    backMenu->setVisible(true);
    getScenes().restartTouchEvent(this);
}

void LiveLayer::backButtonCallback(engine::MenuItem*) {
    playEffect("se_ok.ogg");
    const GameManager* const game = getGameState();
    // The message is worth showing only after a failure that could still raise the rate; at the
    // maximum there is no gain to announce.
    if (liveResult != LIVE_RESULT_FAILURE || game->lives().isLivePercentageOfSuccessMax(liveType)) {
        gotoNextPage();
        return;
    }
    // The failure is already counted, so the current rate is the raised one.
    const std::string message = std::string("次回から") +
                                TEXT_EVENT_NAME[static_cast<std::size_t>(liveType)] +
                                "の成功率がUP！\n" + percentageText(rateBeforeRun) + " → " +
                                percentageText(game->lives().getLivePercentageOfSuccess(liveType));
    // The page moves on from the alert's own callback, so the result stays up until the player
    // answers.
    Native_AlertView("", message, "OK", [this] { gotoNextPage(); });
}

void LiveLayer::gotoNextPage() {
    const int month = getGameState()->calendar().getCurrentMonth();
    const bool storyDue = isEventStoryDue(*getGameState(), month);
    // Another run on this tab is offered only when there is neither a level-up nor a due story;
    // either one alone is enough to leave.
    if (!levelUpFlag && !storyDue) {
        returnToSelectionPage();
    } else {
        leaveScreen(storyDue);
    }
}

void LiveLayer::returnToSelectionPage() {
    SceneManager& scenes = getScenes();
    scenes.fadeOut(RETURN_SECONDS, engine::Color3B::black());
    scenes.stopTouchEvent(this);
    // Everything is reset in the dark, after the fade-out has run its time. The inner delay then
    // brings back the light, the music that goButtonCallback faded out and, last, the buttons it
    // disabled.
    delayedExecution(this, RETURN_SECONDS, [this] {
        pageState = PAGE_SELECTION;
        for (engine::Node* node :
             {static_cast<engine::Node*>(rewardPlate), static_cast<engine::Node*>(loveIcon),
              static_cast<engine::Node*>(moneyIcon), static_cast<engine::Node*>(backMenu)}) {
            node->setVisible(false);
        }
        loveAmountLabel->setString("");
        moneyAmountLabel->setString("");
        illustSprite->stopAllActions();
        failureReasonLabel->setString("");
        drawRefresh();
        delayedExecution(this, RETURN_REST_SECONDS, [this] {
            getScenes().fadeOff();
            playBgm(getMainBgmName(getGameState()->calendar().getCurrentLoveLevel()), true);
            setEnableAll(true);
        });
    });
}

void LiveLayer::leaveScreen(bool storyDue) {
    // Read now and carried by value, because the model goes on ticking during the fade and the
    // story must belong to the month that gotoNextPage checked.
    const int month = getGameState()->calendar().getCurrentMonth();
    // Footer and back button are shut off first, so that no other press can start a second change
    // of screen during the fade.
    context->setEnableFooter(false);
    backMenu->setEnabled(false);
    getScenes().fadeOut(LEAVE_SECONDS, engine::Color3B::black());
    fadeOutBgm(context, LEAVE_SECONDS);
    delayedExecution(this, LEAVE_SECONDS, [this, month, storyDue] {
        if (storyDue) {
            context->gotoStoryLayer(month + EVENT_STORY_MONTH_OFFSET, TAB_ROOM);
        } else {
            resumeMonthEnd(*context, *getGameState());
        }
    });
}
