#pragma once

// The simulated player: what a player does on the screens within one second of continuous play.
// It buys what its strategy wants as soon as the money allows, runs a mini-live whenever a live
// point is free, and taps the fans in the corridor at its tap rate, the most loved fan first.
// The tabs stay closed until the first-run tutorial opens them, as in the game.

#include <optional>

#include "tools/sim/BuyingStrategy.h"
#include "tools/sim/FirstRunTutorial.h"
#include "tools/sim/MonthRecord.h"
#include "tools/sim/Shop.h"

class GameManager;

namespace sim {

class ScriptedPlayer {
  public:
    ScriptedPlayer(GameManager& game, BuyingStrategy strategy, double tapsPerSecond);

    // Plays until the month's love is complete or the player has nothing left to do in this
    // second; counts what was done into the record. True when the love is complete: the level-up
    // that starts the month-clear flow.
    bool play(MonthRecord& record);

    // The second is over: the finger is ready for the next second's taps.
    void onSecondPassed();

  private:
    void buyWantedItems(MonthRecord& record);
    bool runLives(MonthRecord& record);
    bool tapFans(MonthRecord& record);
    int findMostLovedFanInCorridor() const;

    GameManager& game_;
    BuyingStrategy strategy_;
    Shop shop_;
    FirstRunTutorial tutorial_;
    double tapsPerSecond_;
    // Taps the player may still make; up to the rate rounded up, so that a fractional rate keeps
    // its average and an idle finger taps a new fan at once.
    double maxTapCredit_;
    double tapCredit_;
    // The strategy's choice changes only with a purchase, so it is kept until the next one.
    std::optional<ShopItem> wantedItem_;
    bool wantedItemChosen_ = false;
};

}  // namespace sim
