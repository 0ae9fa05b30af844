/*
 * Acts on the game model in a fixed order: tutorial pages, purchases, mini-lives, then taps. play
 * does one second's actions and onSecondPassed refills the taps for the next. A level-up ends the
 * second early, and taps not yet used stay in the credit.
 */
#include "tools/sim/ScriptedPlayer.h"

#include <algorithm>
#include <cmath>

#include "game/GameManager.h"

namespace sim {

// The credit starts full and is initialised from maxTapCredit_, which therefore has to be declared
// before it.
ScriptedPlayer::ScriptedPlayer(GameManager& game, BuyingStrategy strategy, double tapsPerSecond)
    : game_(game),
      strategy_(strategy),
      shop_(game),
      tutorial_(game),
      tapsPerSecond_(tapsPerSecond),
      maxTapCredit_(std::ceil(tapsPerSecond)),
      tapCredit_(maxTapCredit_) {}

bool ScriptedPlayer::play(MonthRecord& record) {
    tutorial_.update();
    buyWantedItems(record);
    return runLives(record) || tapFans(record);
}

void ScriptedPlayer::onSecondPassed() {
    // At 1.5 taps per second the limit is 2: after two taps the credit goes 0, 1.5 (one tap, 0.5
    // left), 2.0 (two taps), which averages 1.5. At rate 0 it never reaches a tap.
    tapCredit_ = std::min(tapCredit_ + tapsPerSecond_, maxTapCredit_);
}

void ScriptedPlayer::buyWantedItems(MonthRecord& record) {
    if (!tutorial_.isPowerupTabOpen()) {
        return;
    }
    while (true) {
        // The flag tells "not chosen yet" from "chosen: nothing", so an empty choice is not asked
        // for again.
        if (!wantedItemChosen_) {
            wantedItem_ = chooseWantedItem(strategy_, shop_.getOffers());
            wantedItemChosen_ = true;
        }
        if (!wantedItem_ || game_.getMoney() < wantedItem_->price || !shop_.buy(*wantedItem_)) {
            return;
        }
        record.purchases.push_back(*wantedItem_);
        wantedItemChosen_ = false;
    }
}

bool ScriptedPlayer::runLives(MonthRecord& record) {
    if (!tutorial_.isLiveTabOpen()) {
        return false;
    }
    while (game_.getLivePoint() > 0) {
        // When no live can be started the loop has to end, or it would spin on the same live
        // point.
        if (!game_.isLiveOccuring() && game_.occurLive() == nullptr) {
            return false;
        }
        bool levelUp = false;
        game_.execCurrentLive(&levelUp);
        ++record.lives;
        if (levelUp) {
            return true;
        }
    }
    return false;
}

bool ScriptedPlayer::tapFans(MonthRecord& record) {
    while (tapCredit_ >= 1.0 && game_.getAppearingOtaNum() > 0) {
        bool levelUp = false;
        game_.disappearOneOta(findMostLovedFanInCorridor(), &levelUp);
        tapCredit_ -= 1.0;
        ++record.taps;
        if (levelUp) {
            return true;
        }
    }
    return false;
}

// Needs at least one fan in the corridor, which tapFans checks before each call. On equal love the
// earlier position wins.
int ScriptedPlayer::findMostLovedFanInCorridor() const {
    int best = game_.getAppearingOtakuType(0);
    for (int i = 1; i < game_.getAppearingOtaNum(); ++i) {
        const int kind = game_.getAppearingOtakuType(i);
        if (game_.getLoveOfOtakuWithBonus(kind) > game_.getLoveOfOtakuWithBonus(best)) {
            best = kind;
        }
    }
    return best;
}

}  // namespace sim
