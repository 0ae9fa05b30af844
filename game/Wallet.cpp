/*
 * Earning raises both the spendable money and the lifetime total, while spending lowers only the
 * first.
 */
#include "game/Wallet.h"

#include "game/SaturatingMath.h"

Wallet::Wallet(int money, int totalMoney) : money(money), totalMoney(totalMoney) {}

int Wallet::getMoney() const {
    return money;
}

int Wallet::getTotalMoney() const {
    return totalMoney;
}

bool Wallet::canAfford(int price) const {
    return money >= price;
}

int Wallet::addMoney(int amount) {
    money = saturatingAdd(money, amount);
    // Saturates on its own, so the total may stand at its limit while money still changes.
    totalMoney = saturatingAdd(totalMoney, amount);
    return money;
}

int Wallet::subMoney(int amount) {
    money = saturatingSub(money, amount);
    return money;
}
