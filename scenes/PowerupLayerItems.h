#pragma once

// What the four pages of the power-up screen sell: live venues, fan kinds, goods and room
// extensions, each a chain bought in order through the game model. One set of questions serves
// every page, so that the screen builds, refuses, confirms and buys the same way on all four.
//
// An item is a LiveType, FanType or GoodsType, or a room extension number (1 to 12). Items
// outside their page's chain are never bought nor buyable and have empty texts.

#include <string>

#include "game/ShopChains.h"

class GameManager;

enum PowerupPage : int {
    POWERUP_PAGE_EVENT = 0,
    POWERUP_PAGE_FAN = 1,
    POWERUP_PAGE_GOODS = 2,
    POWERUP_PAGE_ROOM = 3,
};
inline constexpr int POWERUP_PAGE_COUNT = 4;

// Where a page's rows stand in its scroll list.
struct PowerupPageLayout {
    int firstItem;
    int lastItem;
    // The y of item k's row is base - ROW_SPACING × k (plus the row's margin).
    float base;
    float contentHeight;
    int nameLabelZ;
    float effectFontSize;
};
const PowerupPageLayout& getPowerupPageLayout(PowerupPage page);

// The shop's chain a page sells.
ShopChain getPowerupPageChain(PowerupPage page);
// The buying states of the game, by page.
bool isPowerupItemBought(const GameManager& game, PowerupPage page, int item);
bool isPowerupItemBuyable(const GameManager& game, PowerupPage page, int item);
// Unbuyable and not bought: the row is greyed.
bool isPowerupItemLocked(const GameManager& game, PowerupPage page, int item);
// The item's price; 0 outside the chain.
int getPowerupItemPrice(PowerupPage page, int item);

// The texts of one item.
struct PowerupItemTexts {
    // The row's name and effect labels.
    std::string name;
    std::string effect;
    // The confirmation before buying and the message after it.
    std::string confirmation;
    std::string result;
    // The analytics event of the purchase.
    std::string analyticsCategory{};
    std::string analyticsAction{};
};
PowerupItemTexts getPowerupItemTexts(const GameManager& game, PowerupPage page, int item);

// Why a tap on the item cannot go on to the confirmation, checked in the page's order; empty
// when the item may be bought. Until the tutorial has passed only the second fan kind may.
std::string getPowerupItemRefusal(const GameManager& game, PowerupPage page, int item,
                                  bool tutorialPassed);
