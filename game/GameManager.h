#pragma once

// The one owner of the game's state: its parts (the school calendar with love and months, fame
// with ranks, nicknames and jackets, the wallet, the mini-lives with their live points, the shop's
// chains, the fans in the corridor and the waiting line, the progress flags) and the rules that
// join them, with the state of its own: the love bonuses, the unit name, fevers and the album's
// news.
//
// Screens read the state through the getters and change it through the operations, the player's
// actions through Game, which commits them. Only the save table reaches the fields.
//
// Fan kind 0 and live 0 are always bought: construction, resetToNewGame() and the load keep it so.
//
// Kinds, months and results are taken as plain integers holding the values of FanType, LiveType,
// GoodsType, NicknameType, Month and LiveResult, so that an enumerator and a number read from a
// menu tag can both be passed.

#include <array>
#include <string>
#include <vector>

#include "game/Fame.h"
#include "game/GameEnums.h"
#include "game/GameManagerDelegate.h"
#include "game/GameTables.h"
#include "game/MiniLives.h"
#include "game/OtakuCrowd.h"
#include "game/ProgressFlags.h"
#include "game/SchoolCalendar.h"
#include "game/ShopChains.h"
#include "game/Wallet.h"

class GameManager {
  public:
    static constexpr int NEW_GAME_MONEY = Wallet::NEW_GAME_MONEY;
    static constexpr double DEFAULT_RARE_OTAKU_APPEAR_PERCENTAGE = 0.3;
    static constexpr int MAX_LIVE_POINT = MiniLives::MAX_LIVE_POINT;
    static constexpr long LIVE_POINT_RECOVER_SECONDS = MiniLives::LIVE_POINT_RECOVER_SECONDS;
    static constexpr int MAX_UNIT_NAME_BYTES = 48;

    // Before the load that always follows: no live on offer, the fan timer starting now and
    // nothing new in the album; a load from an empty store makes the new game.
    GameManager();

    void setDelegate(GameManagerDelegate* observer);
    const GameManagerDelegate* getDelegate() const { return delegate; }
    // Stops telling the observer, when it is the one told.
    void unsetDelegate(const GameManagerDelegate* observer);

    // The state of a player without saved data (what a load from an empty store yields).
    void resetToNewGame();

    // Love and months, and the years cleared.
    const SchoolCalendar& calendar() const { return calendar_; }
    SchoolCalendar& calendar() { return calendar_; }
    // Finishes the month: its need becomes fame, its money is paid and the waiting line leaves.
    // False, changing nothing, in the last month, which has no month after it.
    bool proceedNextMonth();
    // The months after the year's end: the last month without the true ending, and the one after.
    bool isNowMonthAfterClear() const;
    // The year is over: the next generation starts in April, its room empty.
    void gameover();
    void ignoredRestartDialog();
    void clearIgnoredRestartDialog();
    bool getIgnoredRestartDialog() const;

    // Fame, rank, nickname and jacket.
    const Fame& fame() const { return fame_; }
    Fame& fame() { return fame_; }

    // Money.
    const Wallet& wallet() const { return wallet_; }
    Wallet& wallet() { return wallet_; }

    // Live points, the live on offer and the record of runs.
    const MiniLives& lives() const { return lives_; }
    MiniLives& lives() { return lives_; }
    // Gives live points back, as MiniLives::recoverLivePoint, and tells the observer.
    int recoverLivePoint(int n, bool keepTime);
    // Offers one of the lives bought, as MiniLives::occurLive.
    const LiveInfo* occurLive();
    int getLoveOfLiveWithBonus(int type, int result) const;
    // Runs the live on offer: its love and money with the bonuses. A failure without a live on
    // offer.
    LiveResult execCurrentLive(bool* levelUp = nullptr, int* gainedLove = nullptr,
                               int* gainedMoney = nullptr);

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

    // What the player has been through: stories, first-run steps and pages, album entries.
    const ProgressFlags& progress() const { return progress_; }
    ProgressFlags& progress() { return progress_; }

    // Review bonus, fevers, the album's news and the sibling banner.
    bool hasReviewBonusPresented() const;
    bool hasNewBadgeForCollection() const { return newBadgeForCollection; }
    void setNewBadgeForCollection(bool news) { newBadgeForCollection = news; }
    // A fever won by a video, kept for the room's next visit.
    bool isFeverReserving() const { return feverReserving; }
    void setFeverReserving(bool reserving) { feverReserving = reserving; }
    int getDrovekBannerShowCount() const { return drovekBannerShowCount; }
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
    bool isOtaAppearingEnabled() const { return otaAppearingEnabled; }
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

  private:
    // The save table reads and writes the fields under their keys.
    friend struct SavedFieldAccess;

    void recoverLivePointsOnTime(long now);

    int saveDataVersion;
    SchoolCalendar calendar_;
    Fame fame_;
    Wallet wallet_;
    MiniLives lives_;
    std::string unitName;
    OtakuCrowd crowd_;
    long lastOtaAppearedTime;
    double rareOtakuAppearPercentage;
    std::array<int, OTAKU_TAP_COUNTER_COUNT> totalOtakuTapNum;
    ShopChains shop;
    ProgressFlags progress_;
    bool hasReviewBonus;
    int feverNum;
    bool feverReserving;
    bool newBadgeForCollection;
    int drovekBannerShowCount;

    // Not saved.
    bool otaAppearingEnabled;
    bool restartDialogIgnored;
    GameManagerDelegate* delegate;
};