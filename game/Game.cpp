/*
 * Carries out the player's actions: an operation changes the model, notes what happened for the
 * screen and ends with commit(), which has the save manager write the state. The save manager is
 * built on the model, so the model must be constructed first, as the order of the members
 * provides. Values that an action overwrites, such as the nickname or a story's seen flag, are
 * read before the change, because the returned result compares old with new.
 */
#include "game/Game.h"

Game::Game() : saves(model) {}

void Game::commit() {
    saves.saveAll();
}

Game::FanTap Game::tapFan(int kind) {
    FanTap tap;
    model.disappearOneOta(kind, &tap.levelUp, nullptr);
    // The count is read after the tap has been added to it, so 1 means that this tap was the
    // first.
    tap.firstOfRareKind = model.isRareOtaku(kind) && model.getTotalOtakuTapNum(kind) == 1;
    if (tap.firstOfRareKind) {
        model.setNewBadgeForCollection(true);
    }
    commit();
    return tap;
}

bool Game::buyItem(ShopChain chain, int item) {
    // Asked here because buy() reports whether the item is owned afterwards, which also holds for
    // one bought earlier.
    if (!model.canBuyNow(chain, item)) {
        return false;
    }
    model.buy(chain, item);
    if (chain == SHOP_FAN) {
        // The new kind is in the room at once: it takes a seat in the waiting line, and the room
        // shows it seated when it is entered next.
        model.addOtakuToLine(item);
        model.setNewBadgeForCollection(true);
    }
    commit();
    return true;
}

Game::LiveRun Game::runLive() {
    LiveRun run;
    // Without a live on offer the outputs stay untouched, and the run reports a failure with no
    // love and no money.
    run.result = model.execCurrentLive(&run.levelUp, &run.love, &run.money);
    commit();
    return run;
}

void Game::rewardRoomVideo(bool fever, int money) {
    if (fever) {
        model.setFeverReserving(true);
    } else {
        model.wallet().addMoney(money);
    }
    commit();
}

void Game::rewardLiveVideo(long now) {
    model.lives().setLastLiveAdMoviePlayedTime(now);
    model.recoverLivePoint(1, true);
    commit();
}

Game::MonthClose Game::closeMonth() {
    // Closing the month raises fame, so the old nickname and jacket must be taken before it.
    const NicknameType oldNickname = model.fame().getCurrentNicknameType();
    const int oldJacket = model.fame().getCurrentJacketType();
    MonthClose close;
    close.closed = model.proceedNextMonth();
    if (close.closed) {
        model.calendar().setMonthEndStep(MONTH_END_NEW_MONTH);
    }
    close.nicknameUp = oldNickname < model.fame().getCurrentNicknameType();
    close.jacketUp = oldJacket < model.fame().getCurrentJacketType();
    if (close.jacketUp) {
        model.setNewBadgeForCollection(true);
    }
    commit();
    return close;
}

void Game::endConcert() {
    model.calendar().setMonthEndStep(MONTH_END_CLEAR);
    commit();
}

bool Game::seeStory(int episode, int tutorialEnded, bool endsTheYear, bool isEvent) {
    // Read before the episode is marked, or a first reading could not be told from a repeat.
    const bool seenBefore = model.progress().isStoryShown(episode);
    model.progress().setStoryShown(episode);
    if (tutorialEnded >= 0) {
        model.progress().tutorialEnded(tutorialEnded);
    }
    if (endsTheYear) {
        model.clearIgnoredRestartDialog();
    }
    if (!seenBefore && isEvent) {
        model.setNewBadgeForCollection(true);
    }
    const MonthEndStep step = model.calendar().getMonthEndStep();
    const int month = model.calendar().getCurrentMonth();
    // The table is indexed after hasLiveStory() has accepted the month; another episode read
    // during this step leaves the close where it is.
    if (step == MONTH_END_LIVE_STORY && hasLiveStory(month) && episode == s_hasLiveStory[month]) {
        model.calendar().setMonthEndStep(MONTH_END_CONCERT);
    } else if (step == MONTH_END_NEW_MONTH) {
        model.calendar().setMonthEndStep(MONTH_END_NONE);
    }
    commit();
    return seenBefore;
}

void Game::nameUnit(int firstRunStep) {
    // Without this check a later renaming would empty the corridor and stop the fans again.
    if (!model.progress().hasTutorialShown(firstRunStep)) {
        model.progress().tutorialEnded(firstRunStep);
        model.clearOtaku();
        model.pauseOtaAppearing();
    }
    commit();
}

void Game::restart() {
    model.gameover();
    model.calendar().setMonthEndStep(MONTH_END_NONE);
    commit();
}

void Game::closeTutorialPage(int page, int endedRun) {
    model.progress().closeTutorialPage(page);
    if (endedRun >= 0) {
        model.progress().tutorialEnded(endedRun);
    }
    commit();
}

void Game::enterBackground() {
    // The observer is told before the commit, so what it changes in the model is saved too.
    model.onEnterBackground();
    commit();
    // The system may end a game in the background without a word: nothing may still wait.
    saves.waitUntilSaved();
}
