#pragma once

// The one owner of the game's state and of every rule that changes it: love and the month
// calendar, fame with ranks, nicknames and jackets, money, live points and lives, buying in order,
// the love bonuses, the unit name, the fans in the corridor and the waiting line, and the
// bookkeeping flags of stories, tutorials and the collection.
//
// Screens read the state through the getters and change it through the operations, the player's
// actions through Game, which commits them; SaveManager reads and writes the fields directly,
// which is why they are public.
//
// Fan kind 0 and live 0 are always bought: construction, resetToNewGame() and the load keep it so.
//
// Kinds, months and results are taken as plain integers holding the values of FanType, LiveType,
// GoodsType, NicknameType, Month and LiveResult, so that an enumerator and a number read from a
// menu tag can both be passed.

#include <array>
#include <string>
#include <vector>

#include "game/GameEnums.h"
#include "game/GameManagerDelegate.h"
#include "game/GameTables.h"
#include "game/OtakuCrowd.h"
#include "game/ProgressFlags.h"
#include "game/ShopChains.h"
#include "game/Wallet.h"

// Where the close of a month stands, from its level-up to the new month's first episode, so that
// a game closed in the middle of it resumes it.
enum MonthEndStep : int {
    MONTH_END_NONE = 0,
    // The month's live: its eye-catch and live story.
    MONTH_END_LIVE_STORY = 1,
    // The concert in the room after the live story.
    MONTH_END_CONCERT = 2,
    // The clear screen, where the month closes.
    MONTH_END_CLEAR = 3,
    // The month is closed: the new month's eye-catch and episode, or an ending.
    MONTH_END_NEW_MONTH = 4,
};
inline constexpr int MONTH_END_STEP_LAST = MONTH_END_NEW_MONTH;

class GameManager {
  public:
    static constexpr int NEW_GAME_MONEY = Wallet::NEW_GAME_MONEY;
    static constexpr double DEFAULT_RARE_OTAKU_APPEAR_PERCENTAGE = 0.3;
    static constexpr int MAX_LIVE_POINT = 3;
    static constexpr long LIVE_POINT_RECOVER_SECONDS = 3600;
    static constexpr int MAX_UNIT_NAME_BYTES = 48;

    // Before the load that always follows: no live on offer, the fan timer starting now and
    // nothing new in the album; a load from an empty store makes the new game.
    GameManager();

    void setDelegate(GameManagerDelegate* observer);
    void unsetDelegate();

    // The state of a player without saved data (what a load from an empty store yields).
    void resetToNewGame();

    // Love and months.
    int getLove() const;
    int getCurrentMonth() const;
    int getCurrentLoveLevel() const;
    int getNeedLoveToNextMonth(int forMonth) const;
    int getNeedLoveToNextMonth() const;
    int getNeedRestLoveToNextMonth() const;
    double getLoveProgressRate(int forMonth) const;
    double getLoveProgressRateInThisMonth() const;
    bool checkLoveLevelUp(int amount) const;
    int addLove(int amount, bool* levelUp = nullptr);
    int subLove(int amount);
    const LevelInfo* getLevelInfo(int forMonth) const;
    const LevelInfo* getCurrentLevelInfo() const;
    // Finishes the month; false, changing nothing, in the last month, which has no month after it.
    bool proceedNextMonth();
    int getClearNum() const;
    int getUnitGenerationNum() const;
    int getTotalMonth() const;
    bool isNowMonthAfterClear() const;
    bool checkReachedTrueEnd() const;
    // The step of the month's close the game is in: the one kept, or, when none is and the
    // month's love is complete, the first (the live story in a month with a live, else the
    // clear screen).
    MonthEndStep getMonthEndStep() const;
    void setMonthEndStep(MonthEndStep step);
    void gameover();
    void ignoredRestartDialog();
    void clearIgnoredRestartDialog();
    bool getIgnoredRestartDialog() const;

    // Fame, rank, nickname and jacket.
    int getFame() const;
    int addFameWithExp(int exp);
    int getRankFromFame(int forFame) const;
    int getCurrentRank() const;
    int getFameOfNextRank() const;
    const NicknameInfo* getNicknameInfo(int nickname) const;
    const NicknameInfo* getNicknameInfoByRank(int rank) const;
    NicknameType getNicknameTypeFromRank(int rank) const;
    NicknameType getCurrentNicknameType() const;
    const NicknameInfo* getCurrentNicknameInfo() const;
    bool hasNickname(int nickname) const;
    int getNeedFameOfNickname(int nickname) const;
    int getUnlockedNicknameCount() const;
    double getNicknameCompleteRate() const;
    int getNeedFameForJacketType(int jacket) const;
    bool isUnlockedJacket(int jacket) const;
    int getCurrentJacketType() const;

    // Money.
    const Wallet& wallet() const { return wallet_; }
    Wallet& wallet() { return wallet_; }

    // Live points.
    int getLivePoint() const;
    long getLastLivePointRecoveredTime() const;
    long getLivePointRecoverTime() const;
    long getRestTimeToRecoverLivePoint() const;
    long getRestTimeToFullRecoverLivePoint() const;
    int recoverLivePoint(int n, bool keepTime);
    int consumeLivePoint(int n);

    // Lives.
    const LiveInfo* getLiveInfo(int type) const;
    const LiveInfo* getCurrentLiveInfo() const;
    bool isLiveOccuring() const;
    void endLive();
    const LiveInfo* occurLive();
    double getLivePercentageOfSuccess(int type) const;
    bool isLivePercentageOfSuccessMax(int type) const;
    int getLiveFailureNum(int type) const;
    int getMoneyOfLive(int type, int result) const;
    int getLoveOfLiveWithBonus(int type, int result) const;
    LiveResult execCurrentLive(bool* levelUp = nullptr, int* gainedLove = nullptr,
                               int* gainedMoney = nullptr);
    int getTotalLiveExecNum() const;
    void setLastLiveAdMoviePlayedTime(long time);
    long getLastLiveAdMoviePlayedTime() const;

    // Buying lives, fan kinds, goods and room extensions, each chain strictly in order (the
    // shop's table of kinds). A purchase takes the price from the money.
    const ShopChains& getShop() const { return shop; }
    const FanInfo* getFanInfo(int type) const;
    const GoodsInfo* getGoodsInfo(int type) const;
    const RoomInfo* getRoomInfo(int extension) const;
    // Buyable and money enough.
    bool canBuyNow(ShopChain chain, int item) const;
    // Buys the item when it can be bought now; whether it is bought after the call.
    bool buy(ShopChain chain, int item);
    bool buyLive(int type) { return buy(SHOP_LIVE, type); }
    bool buyFan(int type) { return buy(SHOP_FAN, type); }
    bool buyGoods(int type) { return buy(SHOP_GOODS, type); }
    bool buyRoom(int extension) { return buy(SHOP_ROOM, extension); }
    int getMaxOtaNum() const;

    // Love bonuses, in percent.
    int getLoveBonusPercentageOfGoods() const;
    int getLoveBonusPercentageOfClear() const;
    int getLoveBonusPercentage() const;
    int getLoveOfOtakuWithBonus(int kind) const;

    // Unit name.
    std::string getUnitName() const;
    std::string initUnitName();
    std::string changeUnitNameRandomly();

    // Review bonus, fevers, the album's news and the sibling banner.
    bool hasReviewBonusPresented() const;
    void setNewBadgeForCollection(bool news) { newBadgeForCollection = news; }
    void setFeverReserving(bool reserving) { isFeverReserving = reserving; }
    void countDrovekBannerShown();
    void addFeverNum();
    int getFeverNum() const;

    // Life cycle.
    void onEnterBackground();
    void onEnterForeground();
    // The per-frame tick: fan appearance and live-point recovery.
    void update(float dt);

    // Fan kinds: 0..9 ordinary, 20..29 rare.
    static bool isRareOtaku(int kind);
    static bool isNormalOtaku(int kind);
    static int getNormalOtakuType(int kind);
    static int getRareOtakuType(int type);
    bool canAppearRareOtaku(int kind) const;
    double getRareAppearPercentage(int kind) const;

    // The corridor (fans that have appeared and wait to be tapped) and the waiting line (fans
    // seated in the room).
    const OtakuCrowd& crowd() const { return crowd_; }
    OtakuCrowd& crowd() { return crowd_; }

    // The corridor.
    double getOtaAppearInterval() const;
    long getLastOtaAppearedTime() const;
    bool canAppearOta() const;
    int appearOneOta(bool force);
    int appearOneOtaWithType(int kind, bool force);
    int appearOneOta_Internal(bool force, int kind);
    void pauseOtaAppearing();
    void resumeOtaAppearing();
    void clearOtaku();
    int deleteOneOta(int kind);
    int disappearOneOta(int kind, bool* levelUp = nullptr, bool* lineOverflow = nullptr);

    // The waiting line.
    int getOtakuLineSizeMax(int forMonth) const;
    void addOtakuToLine(int kind, bool* overflow = nullptr);
    void fullfillOtakuLine();

    // Taps per fan kind.
    void addTotalOtakuTapNum(int kind);
    int getTotalOtakuTapNum(int kind) const;
    bool isRareOtakuOpen(int kind) const;
    int getTotalRareOtakuTapNum() const;
    int getTotalOtakuTapNum() const;

    // The saved state; SaveManager writes and reads these under the same names.
    int saveDataVersion;
    int love;
    int month;
    int fame;
    int livePoint;
    long lastLivePointRecoveredTime;
    int currentLiveType;
    std::array<int, LIVE_TYPE_COUNT> liveFailureNums;
    int totalLiveExecNum;
    long lastLiveAdMoviePlayedTime;
    int unitGenerationNum;
    std::string unitName;
    long lastOtaAppearedTime;
    double rareOtakuAppearPercentage;
    std::array<int, OTAKU_TAP_COUNTER_COUNT> totalOtakuTapNum;
    // The shop's bought states, and what the player has been through (stories, first-run steps
    // and pages, album entries): parts of their own, saved under their fields' names.
    ShopChains shop;
    ProgressFlags progress;
    bool hasReviewBonus;
    int feverNum;
    bool isFeverReserving;
    bool newBadgeForCollection;
    int drovekBannerShowCount;
    int monthEndStep;

    // Not saved.
    bool otaAppearingEnabled;
    bool restartDialogIgnored;
    GameManagerDelegate* delegate;

  private:
    Wallet wallet_;
    OtakuCrowd crowd_;

    // Month 13 has no month after it, so no love, however much, finishes it.
    bool isCurrentMonthFinishable() const;
    bool reachesNeedOfCurrentMonth() const;
    void recoverLivePointsOnTime(long now);
};
