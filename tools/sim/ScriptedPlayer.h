#pragma once

// The simulated player: what a player does on the screens within one second of continuous play.
// It buys what its strategy wants as soon as the money allows, runs a mini-live whenever a live
// point is free, and taps the fans in the corridor at its tap rate, the most loved fan first.
// The tabs stay closed until the first-run tutorial opens them, as in the game. The player starts
// every random fever the room offers and, when it watches videos, takes every advertising offer.

#include <optional>

#include "tools/sim/BuyingStrategy.h"
#include "tools/sim/FirstRunTutorial.h"
#include "tools/sim/MonthRecord.h"
#include "tools/sim/RoomEvents.h"
#include "tools/sim/Shop.h"

class GameManager;

namespace sim {

class ScriptedPlayer {
  public:
    ScriptedPlayer(GameManager& game, BuyingStrategy strategy, double tapsPerSecond,
                   bool watchesVideos);

    // Plays until the month's love is complete or the player has nothing left to do in this
    // second; counts what was done into the record, a second in which nothing could be done as
    // waiting (a second spent watching a video is not). True when the love is complete: the
    // level-up that starts the month-clear flow.
    bool play(MonthRecord& record, const PlayMoment& now);

    // The second is over: the finger is ready for the next second's taps.
    void onSecondPassed();

  private:
    // Each returns whether it did something; a level-up is reported through `levelUp`.
    bool buyWantedItems(MonthRecord& record, const PlayMoment& now);
    bool runLives(MonthRecord& record, bool& levelUp);
    bool tapFans(MonthRecord& record, bool& levelUp);
    int findMostLovedFanInCorridor() const;

    GameManager& game_;
    BuyingStrategy strategy_;
    Shop shop_;
    FirstRunTutorial tutorial_;
    RoomEvents room_;
    double tapsPerSecond_;
    // Taps the player may still make; up to the rate rounded up, so that a fractional rate keeps
    // its average and an idle finger taps a new fan at once.
    double maxTapCredit_;
    double tapCredit_;
    // The strategy's choice changes only with a purchase, so it is kept until the next one.
    std::optional<ShopItem> wantedItem_;
    bool wantedItemChosen_ = false;
    // When the wanted item became the next thing to buy.
    PlayMoment wantedSince_;
};

}  // namespace sim
