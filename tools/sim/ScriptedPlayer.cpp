/*
 * Plays one second of the game as a scripted player: the tutorial and the room's events move
 * first, then come purchases, mini-lives and taps, made on the game model and counted into the
 * month's record. A playing video ends the second before any of these actions, and a level-up from
 * a live or a tap stops the rest of it. Tap credit carries over between seconds, so onSecondPassed
 * has to follow each second after which the month goes on.
 */
#include "tools/sim/ScriptedPlayer.h"

#include <algorithm>
#include <cmath>

#include "game/GameManager.h"
#include "game/SaturatingMath.h"

namespace sim {

namespace {

// What the live's row gives for the result, as the rules compute it before the love bonus.
long getLoveOfLiveWithoutBonus(const LiveInfo& live, int result) {
    switch (result) {
        case LIVE_RESULT_SUCCESS:
            return live.loveOnSuccess;
        case LIVE_RESULT_GREAT_SUCCESS:
            return truncateToInt(5.0f * static_cast<float>(live.loveOnSuccess));
        default:
            return live.loveOnFailure;
    }
}

}  // namespace

ScriptedPlayer::ScriptedPlayer(GameManager& game, BuyingStrategy strategy, double tapsPerSecond,
                               bool watchesVideos)
    : game_(game),
      strategy_(strategy),
      shop_(game),
      tutorial_(game),
      room_(game, watchesVideos),
      tapsPerSecond_(tapsPerSecond),
      maxTapCredit_(std::ceil(tapsPerSecond)),
      tapCredit_(maxTapCredit_) {}

bool ScriptedPlayer::play(MonthRecord& record, const PlayMoment& now) {
    tutorial_.update();
    if (room_.update(record)) {
        return false;
    }
    bool levelUp = false;
    const bool bought = buyWantedItems(record, now);
    const bool ranLives = runLives(record, levelUp);
    const bool tapped = !levelUp && tapFans(record, levelUp);
    if (!bought && !ranLives && !tapped) {
        ++record.waitingSeconds;
    }
    // Told last, because the tap that completes the love still reaches onFanTapped and could arm a
    // fever, which this call clears.
    if (levelUp) {
        room_.onLevelUp();
    }
    return levelUp;
}

void ScriptedPlayer::onSecondPassed() {
    // At 2.5 taps per second the cap is 3: a busy player makes 3 taps, then 2 with 0.5 left over,
    // then 3 again.
    tapCredit_ = std::min(tapCredit_ + tapsPerSecond_, maxTapCredit_);
}

bool ScriptedPlayer::buyWantedItems(MonthRecord& record, const PlayMoment& now) {
    if (!tutorial_.isPowerupTabOpen()) {
        return false;
    }
    bool bought = false;
    while (true) {
        if (!wantedItemChosen_) {
            wantedItem_ = chooseWantedItem(strategy_, shop_.getOffers());
            wantedItemChosen_ = true;
            wantedSince_ = now;
        }
        // The empty choice is tested first, since the other two tests dereference it. When the
        // money is short or the shop refuses, the choice and its wantedSince_ stay, so the wait
        // keeps growing until the purchase.
        if (!wantedItem_ || !game_.wallet().canAfford(wantedItem_->price) ||
            !shop_.buy(*wantedItem_)) {
            return bought;
        }
        const PlayMoment waited{now.playSeconds - wantedSince_.playSeconds,
                                now.calendarSeconds - wantedSince_.calendarSeconds};
        record.purchases.push_back({*wantedItem_, now, waited});
        wantedItemChosen_ = false;
        bought = true;
    }
}

bool ScriptedPlayer::runLives(MonthRecord& record, bool& levelUp) {
    if (!tutorial_.isLiveTabOpen()) {
        return false;
    }
    bool ran = false;
    while (!levelUp && game_.lives().getLivePoint() > 0) {
        const LiveInfo* const live =
            game_.lives().isLiveOccuring() ? game_.lives().getCurrentLiveInfo() : game_.occurLive();
        // With no live to run, the live point stays unspent, so going on would repeat the same
        // turn forever.
        if (live == nullptr) {
            return ran;
        }
        int gainedLove = 0;
        const int result = game_.execCurrentLive(&levelUp, &gainedLove);
        // The love of the row alone: what the live would give without any bonus.
        const long base = getLoveOfLiveWithoutBonus(*live, result);
        record.loveFromLives += base;
        // With a base of 100 and 130 gained, 30 goes to the bonuses; the two counts add up to the
        // love gained.
        record.loveFromBonuses += gainedLove - base;
        ++record.lives;
        ran = true;
    }
    return ran;
}

bool ScriptedPlayer::tapFans(MonthRecord& record, bool& levelUp) {
    bool tapped = false;
    while (!levelUp && tapCredit_ >= 1.0 && game_.crowd().getAppearingOtaNum() > 0) {
        const int kind = findMostLovedFanInCorridor();
        // Read before the tap, which takes the fan out of the corridor and may complete the month.
        const int gainedLove = game_.getLoveOfOtakuWithBonus(kind);
        const FanInfo* const fan = game_.getFanInfo(game_.getNormalOtakuType(kind));
        const long base = game_.isRareOtaku(kind)
                              ? static_cast<long>(RARE_OTAKU_LOVE_MULTIPLIER) * fan->lovePerTap
                              : fan->lovePerTap;
        game_.disappearOneOta(kind, &levelUp);
        room_.onFanTapped(kind);
        record.loveFromTaps += base;
        record.loveFromBonuses += gainedLove - base;
        tapCredit_ -= 1.0;
        ++record.taps;
        tapped = true;
    }
    return tapped;
}

// Needs at least one fan in the corridor, which tapFans checks. On a tie the earlier fan stays:
// loves of 3, 5 and 5 pick the one at index 1.
int ScriptedPlayer::findMostLovedFanInCorridor() const {
    int best = game_.crowd().getAppearingOtakuType(0);
    for (int i = 1; i < game_.crowd().getAppearingOtaNum(); ++i) {
        const int kind = game_.crowd().getAppearingOtakuType(i);
        if (game_.getLoveOfOtakuWithBonus(kind) > game_.getLoveOfOtakuWithBonus(best)) {
            best = kind;
        }
    }
    return best;
}

}  // namespace sim
