#pragma once

// The player's money: what there is to spend and what has ever been earned. Both stop at the
// limits of int rather than overflow, however long the game is played.

class Wallet {
  public:
    static constexpr int NEW_GAME_MONEY = 200;

    // The wallet of a new game.
    Wallet() = default;
    Wallet(int money, int totalMoney);

    int getMoney() const;
    // Everything ever earned; spending leaves it as it is.
    int getTotalMoney() const;
    bool canAfford(int price) const;
    // Both return the money after the change.
    int addMoney(int amount);
    int subMoney(int amount);

  private:
    // The save table reads and writes the fields under their own names.
    friend struct SavedFieldAccess;

    int money = NEW_GAME_MONEY;
    int totalMoney = NEW_GAME_MONEY;
};
