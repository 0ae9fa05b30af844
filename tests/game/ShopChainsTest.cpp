/*
 * Runs one set of checks over four shop chains. A chain is described by its first and last item
 * and by the price and effect of its second item. Those two numbers are read from the game tables,
 * so a change of balance there needs no change here. The order matters: the refusals are checked
 * on a fresh shop, then the loop buys the chain through to its end.
 */
#include <gtest/gtest.h>

#include "game/GameTables.h"
#include "game/ShopChains.h"

namespace {

struct ChainCase {
    ShopChain chain;
    int first;
    int last;
    int secondPrice;
    int secondEffect;
};

class ShopChainsTest : public testing::TestWithParam<ChainCase> {};

// Every chain is bought in order from its first item, and answers the price and effect of its
// own table; nothing outside it.
TEST_P(ShopChainsTest, EachChainSellsItsOwnTableInOrder) {
    const ChainCase& chain = GetParam();
    ShopChains shop;
    EXPECT_EQ(ShopChains::getFirstItem(chain.chain), chain.first);
    EXPECT_EQ(ShopChains::getLastItem(chain.chain), chain.last);
    EXPECT_EQ(ShopChains::getPrice(chain.chain, chain.first + 1), chain.secondPrice);
    EXPECT_EQ(ShopChains::getEffect(chain.chain, chain.first + 1), chain.secondEffect);
    for (const int outside : {chain.first - 1, chain.last + 1}) {
        EXPECT_EQ(ShopChains::getPrice(chain.chain, outside), 0);
        EXPECT_FALSE(shop.isBuyable(chain.chain, outside));
        EXPECT_FALSE(shop.markBought(chain.chain, outside));
    }

    // The live and fan chains start with their first item owned, so buying it again is refused.
    const bool firstBoughtAtStart = chain.chain == SHOP_LIVE || chain.chain == SHOP_FAN;
    EXPECT_EQ(shop.isBought(chain.chain, chain.first), firstBoughtAtStart);
    // Too early for either kind of chain: even with item 0 owned the next one is 1, not 2.
    EXPECT_FALSE(shop.markBought(chain.chain, chain.first + 2));
    for (int item = chain.first; item <= chain.last; ++item) {
        EXPECT_EQ(shop.markBought(chain.chain, item), !(firstBoughtAtStart && item == chain.first));
        EXPECT_EQ(shop.getMaxBought(chain.chain), item);
        EXPECT_EQ(shop.hasAllBought(chain.chain), item == chain.last);
    }
}

// Rooms are numbered from 1, the others from 0, yet the second item is row 1 of each table: room 2
// is s_roomInfoList[1].
INSTANTIATE_TEST_SUITE_P(
    Chains, ShopChainsTest,
    testing::Values(ChainCase{SHOP_LIVE, 0, LIVE_TYPE_COUNT - 1, s_liveInfoList[1].price,
                              s_liveInfoList[1].loveOnSuccess},
                    ChainCase{SHOP_FAN, 0, FAN_TYPE_COUNT - 1, s_otakuInfoList[1].price,
                              s_otakuInfoList[1].lovePerTap},
                    ChainCase{SHOP_GOODS, 0, GOODS_TYPE_COUNT - 1, s_goodsInfoList[1].price,
                              s_goodsInfoList[1].loveBonusPercentage},
                    ChainCase{SHOP_ROOM, 1, ROOM_EXTENSION_COUNT, s_roomInfoList[1].price,
                              s_roomInfoList[1].corridorCapacity}));

}  // namespace
