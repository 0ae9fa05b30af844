/*
 * Answers what the power-up screen asks about one item of one page: where its row stands, whether
 * it is bought or can be, its price, its texts and why a tap on it is refused. The page number
 * picks the table entry to read and the shop chain to ask. The wording comes from one helper per
 * page, and getPowerupItemTexts then adds the analytics fields. Empty strings carry meaning here:
 * an empty name marks an unknown item, and an empty refusal lets the tap go on to the
 * confirmation.
 */
#include "scenes/PowerupLayerItems.h"

#include <array>

#include "game/GameManager.h"
#include "game/NumberFormat.h"
#include "ui/catalogue/TextCatalogue.h"

namespace {

// Indexed by PowerupPage. On the first three pages the base is one row (206) less than the content
// height, which puts an item 0 in the top row. Room extensions count from 1, so their base equals
// the height: 2472 - 206 × 1 = 2266 is the top row, and 2472 - 206 × 12 = 0 is the foot.
constexpr std::array<PowerupPageLayout, POWERUP_PAGE_COUNT> s_layouts{{
    {LIVE_GYMNASIUM, LIVE_TYPE_COUNT - 1, 2060.0f, 2266.0f, 1, 32.0f},
    {FAN_BOY_STUDENT, FAN_TYPE_COUNT - 1, 1854.0f, 2060.0f, 1, 36.0f},
    {GOODS_POSTCARD, GOODS_TYPE_COUNT - 1, 1442.0f, 1648.0f, 2, 36.0f},
    {1, ROOM_EXTENSION_COUNT, 2472.0f, 2472.0f, 2, 36.0f},
}};

constexpr std::array<const char*, POWERUP_PAGE_COUNT> s_analyticsCategories{
    "POWERUP_ADVENTURE", "POWERUP_FAN", "POWERUP_GOODS", "POWERUP_ROOM"};

// What a tap refuses with, and whether the tutorial is checked before the bought state.
struct PowerupRefusals {
    // When set, even a bought item answers with the tutorial text until the tutorial has passed;
    // otherwise a bought item says so at any time.
    bool tutorialFirst;
    const char* bought;
    const char* notYet;
};

constexpr std::array<PowerupRefusals, POWERUP_PAGE_COUNT> s_refusals{{
    {false, "このライブ会場はすでに購入済みです", "このライブ会場はまだ購入できません"},
    {false, "このファンはすでに購入済みです", "このファンはまだ購入できません"},
    {true, "すでに購入済みです", "この物販はまだ購入できません"},
    // The room's "not yet" names the extension to buy first; see roomNotYetRefusal.
    {true, "すでに購入済みです", ""},
}};

std::string stageName(int live) {
    return live >= 0 && live < LIVE_TYPE_COUNT ? TEXT_EVENT_NAME[static_cast<std::size_t>(live)]
                                               : "";
}

int roomCapacity(int extension) {
    return ShopChains::getEffect(SHOP_ROOM, extension);
}

std::string withSeparators(int value) {
    return getStringFromNumber(value, true, 0);
}

// Dividing by 10.0 keeps the tenth, so a love of 125 becomes 12.5; the live texts drop it.
std::string fanLoveText(const GameManager& game, int kind) {
    const double love = game.getLoveOfOtakuWithBonus(kind) / 10.0;
    return std::string(TEXT_EXP) + " ＋" + getStringFromNumber(love, true, 1);
}

PowerupItemTexts eventTexts(const GameManager& game, int live) {
    const LiveInfo* const info = game.lives().getLiveInfo(live);
    // An unknown live gets empty texts, and the empty name keeps getPowerupItemTexts from adding
    // analytics to them.
    if (!info) {
        return {};
    }
    const std::string name = stageName(live);
    // The love passes through an int, so 125 becomes 12 here.
    const std::string effect = std::string(TEXT_EXP) + " ＋" +
                               withSeparators(info->loveOnSuccess / 10) + "　" + TEXT_MONEY_UNIT +
                               " ＋" + withSeparators(info->moneyOnSuccess);
    return {.name = name,
            .effect = effect,
            .confirmation = getTextPowerupLiveItemDescription(live) + "\n\n成功時\n" + effect,
            .result = "「" + name + "」で\nライブが開催できるようになりました！"};
}

PowerupItemTexts fanTexts(const GameManager& game, int kind) {
    // The info is asked for only to learn whether the kind exists; the texts come from the
    // catalogue and the love from the game as it stands at the call.
    if (!game.getFanInfo(kind)) {
        return {};
    }
    const std::string name = getTextOtakuName(kind);
    const std::string effect = fanLoveText(game, kind);
    return {.name = name,
            .effect = effect,
            .confirmation = getTextPowerupFanItemDescription(kind) + "\n" + effect,
            .result = "「" + name + "」が\nライブを見に来るようになりました！"};
}

PowerupItemTexts goodsTexts(const GameManager& game, int goods) {
    const GoodsInfo* const info = game.getGoodsInfo(goods);
    if (!info) {
        return {};
    }
    const std::string name = getTextGoodsName(goods);
    return {.name = name,
            .effect = std::string(TEXT_EXP) + "ボーナス ＋" +
                      withSeparators(info->loveBonusPercentage) + "％",
            .confirmation = getTextPowerupGoodsItemDescription(goods, info->loveBonusPercentage),
            .result = "「" + name + "」を\n購入しました！"};
}

// Extensions have no name of their own, so the capacity serves as one: 20 gives 20人 in the row,
// the result and the analytics action.
PowerupItemTexts roomTexts(int extension) {
    if (!ShopChains::isInChain(SHOP_ROOM, extension)) {
        return {};
    }
    const std::string count = std::to_string(roomCapacity(extension)) + "人";
    return {.name = count,
            .effect = "ファンの最大数 " + count,
            .confirmation = getTextPowerupRoomItemDescription(roomCapacity(extension)),
            .result = "最大「" + count + "」のファンが\n廊下に出現するようになりました！"};
}

// The room extensions are bought from the first up; the refusal names the next one.
std::string roomNotYetRefusal(const GameManager& game) {
    // Independent of the row tapped: with extension 3 the highest bought, a tap on 6 names the
    // capacity of 4.
    const int next = game.getShop().getMaxBought(SHOP_ROOM) + 1;
    return "このアイテムはまだ購入できません。\n先に「" + std::to_string(roomCapacity(next)) +
           "人」を購入しましょう！";
}

// The row's and the alerts' texts; the analytics are the same for every page.
PowerupItemTexts describeItem(const GameManager& game, PowerupPage page, int item) {
    switch (page) {
        case POWERUP_PAGE_EVENT:
            return eventTexts(game, item);
        case POWERUP_PAGE_FAN:
            return fanTexts(game, item);
        case POWERUP_PAGE_GOODS:
            return goodsTexts(game, item);
        case POWERUP_PAGE_ROOM:
            return roomTexts(item);
    }
    return {};
}

}  // namespace

const PowerupPageLayout& getPowerupPageLayout(PowerupPage page) {
    return s_layouts.at(static_cast<std::size_t>(page));
}

// Each page sells one chain of the shop, in the shop's order.
ShopChain getPowerupPageChain(PowerupPage page) {
    // The cast holds only while both enums number their entries alike; reordering one of them
    // would make a page show and sell another page's chain.
    return static_cast<ShopChain>(page);
}

bool isPowerupItemBought(const GameManager& game, PowerupPage page, int item) {
    return game.getShop().isBought(getPowerupPageChain(page), item);
}

bool isPowerupItemBuyable(const GameManager& game, PowerupPage page, int item) {
    return game.getShop().isBuyable(getPowerupPageChain(page), item);
}

// An item outside the chain is neither buyable nor bought, so it counts as locked.
bool isPowerupItemLocked(const GameManager& game, PowerupPage page, int item) {
    return !isPowerupItemBuyable(game, page, item) && !isPowerupItemBought(game, page, item);
}

int getPowerupItemPrice(PowerupPage page, int item) {
    return ShopChains::getPrice(getPowerupPageChain(page), item);
}

PowerupItemTexts getPowerupItemTexts(const GameManager& game, PowerupPage page, int item) {
    PowerupItemTexts texts = describeItem(game, page, item);
    // Only a known item gets analytics. The action joins number and name: extension 2 with a
    // capacity of 20 gives 2_20人.
    if (!texts.name.empty()) {
        texts.analyticsCategory = s_analyticsCategories.at(static_cast<std::size_t>(page));
        texts.analyticsAction = std::to_string(item) + "_" + texts.name;
    }
    return texts;
}

// The first reason that applies wins. Before the tutorial has passed, a bought fan kind answers
// that it is bought, while bought goods answer with the tutorial text, because their page checks
// the tutorial first.
std::string getPowerupItemRefusal(const GameManager& game, PowerupPage page, int item,
                                  bool tutorialPassed) {
    const PowerupRefusals& refusals = s_refusals.at(static_cast<std::size_t>(page));
    // The tutorial leads the player to the second fan kind and to nothing else.
    const bool heldByTutorial =
        !tutorialPassed && !(page == POWERUP_PAGE_FAN && item == FAN_GIRL_STUDENT);
    const bool bought = isPowerupItemBought(game, page, item);
    if (refusals.tutorialFirst && heldByTutorial) {
        return TEXT_POWERUP_UNBUYABLE_BECAUSE_IN_TUTORIAL;
    }
    if (bought) {
        return refusals.bought;
    }
    if (heldByTutorial) {
        return TEXT_POWERUP_UNBUYABLE_BECAUSE_IN_TUTORIAL;
    }
    // The room text has to be built here: its table entry is empty, and returning that would read
    // as leave to buy.
    if (!isPowerupItemBuyable(game, page, item)) {
        return page == POWERUP_PAGE_ROOM ? roomNotYetRefusal(game) : refusals.notYet;
    }
    return "";
}
