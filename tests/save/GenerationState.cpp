#include "tests/save/GenerationState.h"

#include <gtest/gtest.h>

#include <array>
#include <cstddef>
#include <string>

namespace {

// Saved times lie in the past of the tests' clock, as those of a real save do: a load reads a
// time after now as now.
constexpr long TIME_BASE = 1600000000;

template <std::size_t N>
void setFlagPattern(std::array<bool, N>& flags, int generation) {
    for (std::size_t i = 0; i < N; ++i) {
        flags[i] = (generation + static_cast<int>(i)) % 3 == 0;
    }
}

int corridorKind(int generation, int index) {
    const int ordinary = (generation + index) % FAN_TYPE_COUNT;
    return (generation + index) % 3 == 0 ? ordinary + RARE_OTAKU_OFFSET : ordinary;
}

int corridorLength(int generation) {
    return generation % 19;
}

int lineLength(const GameManager& game, int generation) {
    return generation % (game.getOtakuLineSizeMax(game.month) + 1);
}

}  // namespace

void applyGeneration(GameManager& game, int generation) {
    const int g = generation;
    game.love = g * 7 + 1;
    game.month = g % MONTH_COUNT;
    game.fame = g * 11;
    game.wallet() = Wallet(g * 3 + 5, g * 5 + 5);
    game.livePoint = g % 4;
    game.lastLivePointRecoveredTime = TIME_BASE + g;
    game.currentLiveType = g % (LIVE_TYPE_COUNT + 1) - 1;
    for (int i = 0; i < LIVE_TYPE_COUNT; ++i) {
        game.liveFailureNums[i] = g + i;
    }
    game.totalLiveExecNum = g * 2;
    game.unitGenerationNum = g % 5;
    game.unitName = "ぽめるね" + std::to_string(g);
    game.crowd().clearCorridor();
    for (int i = 0; i < corridorLength(g); ++i) {
        game.crowd().appearInCorridor(corridorKind(g, i));
    }
    game.crowd().setLine(
        std::vector<int>(static_cast<std::size_t>(lineLength(game, g)), FAN_BOY_STUDENT));
    game.lastOtaAppearedTime = TIME_BASE - 1000 + g;
    game.rareOtakuAppearPercentage = 0.3 + g * 0.001;
    for (int i = 0; i < OTAKU_TAP_COUNTER_COUNT; ++i) {
        game.totalOtakuTapNum[i] = g * 20 + i;
    }
    setFlagPattern(game.shop.hasBoughtLiveType, g);
    game.shop.hasBoughtLiveType[LIVE_GYMNASIUM] = true;
    setFlagPattern(game.shop.hasBoughtFanType, g);
    game.shop.hasBoughtFanType[FAN_BOY_STUDENT] = true;
    setFlagPattern(game.shop.hasBoughtGoodsType, g);
    setFlagPattern(game.shop.hasBoughtRoomType, g);
    setFlagPattern(game.progress.tutorialHasShown, g);
    game.hasReviewBonus = g % 2 == 1;
    setFlagPattern(game.progress.hasStoryShown, g);
    setFlagPattern(game.progress.checkCollectionItem, g);
    game.feverNum = g * 13;
    game.isFeverReserving = g % 2 == 1;
    game.lastLiveAdMoviePlayedTime = TIME_BASE - 2000 + g;
    game.newBadgeForCollection = g % 2 == 0;
    game.drovekBannerShowCount = g % 1000 + 1;
}

int generationOf(const GameManager& game) {
    return game.totalLiveExecNum / 2;
}

void expectGeneration(const GameManager& game, int generation) {
    SCOPED_TRACE("generation " + std::to_string(generation));
    GameManager expected(game);
    applyGeneration(expected, generation);

    EXPECT_EQ(game.saveDataVersion, 1);
    EXPECT_EQ(game.love, expected.love);
    EXPECT_EQ(game.month, expected.month);
    EXPECT_EQ(game.fame, expected.fame);
    EXPECT_EQ(game.wallet().getMoney(), expected.wallet().getMoney());
    EXPECT_EQ(game.wallet().getTotalMoney(), expected.wallet().getTotalMoney());
    EXPECT_EQ(game.livePoint, expected.livePoint);
    EXPECT_EQ(game.lastLivePointRecoveredTime, expected.lastLivePointRecoveredTime);
    EXPECT_EQ(game.currentLiveType, expected.currentLiveType);
    EXPECT_EQ(game.liveFailureNums, expected.liveFailureNums);
    EXPECT_EQ(game.totalLiveExecNum, expected.totalLiveExecNum);
    EXPECT_EQ(game.unitGenerationNum, expected.unitGenerationNum);
    EXPECT_EQ(game.unitName, expected.unitName);
    EXPECT_EQ(game.crowd().getCorridor(), expected.crowd().getCorridor());
    EXPECT_EQ(game.lastOtaAppearedTime, expected.lastOtaAppearedTime);
    EXPECT_EQ(game.rareOtakuAppearPercentage, expected.rareOtakuAppearPercentage);
    EXPECT_EQ(game.totalOtakuTapNum, expected.totalOtakuTapNum);
    EXPECT_EQ(game.shop.hasBoughtLiveType, expected.shop.hasBoughtLiveType);
    EXPECT_EQ(game.shop.hasBoughtFanType, expected.shop.hasBoughtFanType);
    EXPECT_EQ(game.shop.hasBoughtGoodsType, expected.shop.hasBoughtGoodsType);
    EXPECT_EQ(game.shop.hasBoughtRoomType, expected.shop.hasBoughtRoomType);
    EXPECT_EQ(game.progress.tutorialHasShown, expected.progress.tutorialHasShown);
    EXPECT_EQ(game.hasReviewBonus, expected.hasReviewBonus);
    EXPECT_EQ(game.progress.hasStoryShown, expected.progress.hasStoryShown);
    EXPECT_EQ(game.progress.checkCollectionItem, expected.progress.checkCollectionItem);
    EXPECT_EQ(game.feverNum, expected.feverNum);
    EXPECT_EQ(game.isFeverReserving, expected.isFeverReserving);
    EXPECT_EQ(game.lastLiveAdMoviePlayedTime, expected.lastLiveAdMoviePlayedTime);
    EXPECT_EQ(game.newBadgeForCollection, expected.newBadgeForCollection);
    EXPECT_EQ(game.drovekBannerShowCount, expected.drovekBannerShowCount);

    EXPECT_EQ(static_cast<std::size_t>(game.crowd().getOtakuLineSize()),
              static_cast<std::size_t>(expected.crowd().getOtakuLineSize()));
    for (const int kind : game.crowd().getLine()) {
        EXPECT_TRUE(kind >= 0 && kind <= game.getShop().getMaxBought(SHOP_FAN))
            << "waiting kind " << kind;
    }
}
