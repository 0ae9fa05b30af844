/*
 * Checks the lives run through the game model: which live is offered, how the two random rolls
 * decide its result, and what love, money and level-up follow. Tests put the game in a known state
 * with saved values, then use seedForLiveRolls to find a seed whose next two draws fit the wanted
 * result. That seeding comes last before execCurrentLive, because a draw in between would shift
 * the rolls.
 */
#include "GameManagerFixture.h"
#include "tests/support/SavedState.h"

using LiveTest = GameManagerTest;

TEST_F(LiveTest, OfferedLiveIsDrawnAmongTheBoughtOnesAndStaysUntilRun) {
    fillSavedFlags(*game, "hasBoughtLiveType", true);
    // The flags above 5 stay set, yet the offers must stop at type 4: a gap ends the run of bought
    // lives.
    setSavedFlag(*game, "hasBoughtLiveType", 5, false);
    bool seen[LIVE_TYPE_COUNT] = {};
    for (int i = 0; i < 500; ++i) {
        // Ending the live clears the offer, so the next occurLive draws again. Without this, all
        // 500 rounds would see the same live.
        game->lives().endLive();
        const LiveInfo* const live = game->occurLive();
        ASSERT_NE(live, nullptr);
        ASSERT_LE(live->type, 4);
        seen[live->type] = true;
        EXPECT_EQ(game->occurLive(), live);
    }
    for (int type = 0; type <= 4; ++type) {
        EXPECT_TRUE(seen[type]) << type;
    }
}

TEST_F(LiveTest, NoLiveIsOfferedWithoutPoints) {
    startFromSaved(*game, {{"livePoint", 0}});
    EXPECT_EQ(game->occurLive(), nullptr);
    EXPECT_FALSE(game->lives().isLiveOccuring());
    // With no live to run, the answer is the same as for a failed one; the unchanged run count
    // tells them apart. The three results may be passed as null.
    EXPECT_EQ(game->execCurrentLive(nullptr, nullptr, nullptr), LIVE_RESULT_FAILURE);
    EXPECT_EQ(game->lives().getTotalLiveExecNum(), 0);
}

TEST_F(LiveTest, TheFirstLiveSucceedsWhateverTheRolls) {
    // These rolls would otherwise mean a failure and a great success. The first live must turn
    // both into a plain success.
    const std::function<bool(double, double)> rolls[] = {
        [](double success, double) { return success >= 50.0; },
        [](double success, double great) { return success < 50.0 && great < 5.0; },
    };
    for (const auto& condition : rolls) {
        game->resetToNewGame();
        seedForLiveRolls(condition);
        // Starts as true, so the check below proves that the run writes false and does not just
        // leave the variable alone.
        bool levelUp = true;
        int love = 0;
        int money = 0;
        EXPECT_EQ(game->execCurrentLive(&levelUp, &love, &money), LIVE_RESULT_SUCCESS);
        EXPECT_EQ(love, 300);
        EXPECT_EQ(money, 30);
        EXPECT_FALSE(levelUp);
        EXPECT_EQ(game->calendar().getLove(), 300);
        EXPECT_EQ(game->wallet().getMoney(), 230);
        EXPECT_EQ(game->lives().getLivePoint(), 2);
        EXPECT_EQ(game->lives().getTotalLiveExecNum(), 1);
        EXPECT_FALSE(game->lives().isLiveOccuring());
        EXPECT_EQ(game->lives().getLiveFailureNum(LIVE_GYMNASIUM), 0);
    }
}

TEST_F(LiveTest, LaterLivesFollowTheRolls) {
    // One earlier run switches off the guaranteed success of the first live, so the rolls count.
    startFromSaved(*game, {{"totalLiveExecNum", 1}});
    struct Case {
        std::function<bool(double, double)> rolls;
        LiveResult result;
        int love;
        int money;
        int failures;
    };
    // The first roll succeeds below 50, and the second makes that success great below 5. A great
    // success pays five times as much: 300 love becomes 1500 and 30 money becomes 150. A failure
    // pays half the money, 15.
    const Case cases[] = {
        {[](double s, double) { return s >= 50.0; }, LIVE_RESULT_FAILURE, 70, 15, 1},
        {[](double s, double g) { return s < 50.0 && g >= 5.0; }, LIVE_RESULT_SUCCESS, 300, 30, 0},
        {[](double s, double g) { return s < 50.0 && g < 5.0; }, LIVE_RESULT_GREAT_SUCCESS, 1500,
         150, 0},
    };
    for (const Case& c : cases) {
        // The failure count goes back to 0 because a failure raises the chance to 75, and the
        // limit of 50 in the conditions would no longer fit. Fixing the current live keeps the
        // rewards those of the gymnasium.
        startFromSaved(*game, {{"liveFailureNums0", 0}, {"currentLiveType", LIVE_GYMNASIUM}});
        seedForLiveRolls(c.rolls);
        int love = 0;
        int money = 0;
        EXPECT_EQ(game->execCurrentLive(nullptr, &love, &money), c.result);
        EXPECT_EQ(love, c.love);
        EXPECT_EQ(money, c.money);
        EXPECT_EQ(game->lives().getLiveFailureNum(LIVE_GYMNASIUM), c.failures);
    }
}

TEST_F(LiveTest, FailuresRaiseTheChanceOfSuccess) {
    // Indexed by the number of failures. The chance stops at 99 from the fourth failure on, which
    // is where the maximum is reported.
    const double chances[] = {50.0, 75.0, 90.0, 95.0, 99.0, 99.0};
    for (int failures = 0; failures < 6; ++failures) {
        startFromSaved(*game, {{"liveFailureNums" + std::to_string(LIVE_DOME), failures}});
        EXPECT_DOUBLE_EQ(game->lives().getLivePercentageOfSuccess(LIVE_DOME), chances[failures]);
        EXPECT_EQ(game->lives().isLivePercentageOfSuccessMax(LIVE_DOME), failures > 3);
    }
}

TEST_F(LiveTest, RewardsWithATenPercentBonus) {
    setSavedFlag(*game, "hasBoughtGoodsType", GOODS_POSTCARD, true);
    // The postcard adds 10 percent to love alone: 300 becomes 330, 1500 becomes 1650 and 70
    // becomes 77. The money below stays without a bonus.
    EXPECT_EQ(game->getLoveOfLiveWithBonus(LIVE_GYMNASIUM, LIVE_RESULT_SUCCESS), 330);
    EXPECT_EQ(game->getLoveOfLiveWithBonus(LIVE_GYMNASIUM, LIVE_RESULT_GREAT_SUCCESS), 1650);
    EXPECT_EQ(game->getLoveOfLiveWithBonus(LIVE_GYMNASIUM, LIVE_RESULT_FAILURE), 77);
    EXPECT_EQ(game->lives().getMoneyOfLive(LIVE_GYMNASIUM, LIVE_RESULT_SUCCESS), 30);
    EXPECT_EQ(game->lives().getMoneyOfLive(LIVE_GYMNASIUM, LIVE_RESULT_GREAT_SUCCESS), 150);
    EXPECT_EQ(game->lives().getMoneyOfLive(LIVE_GYMNASIUM, LIVE_RESULT_FAILURE), 15);
    EXPECT_EQ(game->lives().getMoneyOfLive(LIVE_SUMMER_FESTIVAL, LIVE_RESULT_FAILURE), 17);
}

TEST_F(LiveTest, LoveOfALiveIsComputedInSinglePrecision) {
    setSavedFlag(*game, "hasBoughtGoodsType", GOODS_POSTCARD, true);
    setSavedFlag(*game, "hasBoughtGoodsType", GOODS_POSTER, true);
    // The bonuses of the goods are added, 10 + 20, and not multiplied, which would give 32.
    EXPECT_EQ(game->getLoveBonusPercentage(), 30);
    EXPECT_EQ(game->getLoveOfLiveWithBonus(LIVE_CULTURAL_HALL, LIVE_RESULT_FAILURE), 909);
}

TEST_F(LiveTest, LevelUpOnlyWhenTheLoveAfterTheLiveReachesTheNeed) {
    startFromSaved(*game, {{"totalLiveExecNum", 1}});
    // The first month needs 500 love. 199 + 300 = 499 falls one short, and the failed live
    // afterwards adds 70 to make 569.
    game->calendar().addLove(199);
    seedForLiveRolls([](double s, double g) { return s < 50.0 && g >= 5.0; });
    bool levelUp = true;
    game->execCurrentLive(&levelUp, nullptr, nullptr);
    EXPECT_EQ(game->calendar().getLove(), 499);
    EXPECT_FALSE(levelUp);

    startFromSaved(*game, {{"currentLiveType", LIVE_GYMNASIUM}});
    // The second condition holds for any roll, so only the failure is being chosen here.
    seedForLiveRolls([](double s, double g) { return s >= 50.0 && g >= 0.0; });
    game->execCurrentLive(&levelUp, nullptr, nullptr);
    EXPECT_EQ(game->calendar().getLove(), 569);
    EXPECT_TRUE(levelUp);
}
