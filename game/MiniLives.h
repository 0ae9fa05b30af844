#pragma once

// The mini-lives: the live points that pay for them, one back every hour up to three; the live on
// offer; and the record of runs (failures per live, which raise its chance of success, and the
// runs in all). Times are seconds since the epoch.
//
// Lives and results are taken as plain integers holding the values of LiveType and LiveResult.

#include <array>

#include "game/GameEnums.h"
#include "game/GameTables.h"

class MiniLives {
  public:
    static constexpr int MAX_LIVE_POINT = 3;
    static constexpr long LIVE_POINT_RECOVER_SECONDS = 3600;

    // Full live points, the hour starting now, the first live on offer and no run yet.
    MiniLives();

    // Live points.
    int getLivePoint() const;
    long getLastLivePointRecoveredTime() const;
    long getLivePointRecoverTime() const;
    // Both 0 once the points are full.
    long getRestTimeToRecoverLivePoint() const;
    long getRestTimeToFullRecoverLivePoint() const;
    // Up to the full points; unless `keepTime`, the hour moves on. The points after it.
    int recoverLivePoint(int n, bool keepTime);
    // The points after it; -1, changing nothing, without a point.
    int consumeLivePoint(int n);
    // A point is due at `now`: the points are not full and the hour is over.
    bool isLivePointDue(long now) const;

    // The live on offer.
    static const LiveInfo* getLiveInfo(int type);
    const LiveInfo* getCurrentLiveInfo() const;
    bool isLiveOccuring() const;
    void endLive();
    // Offers a live up to `lastBoughtLive` when there is none and a point to run it; none without
    // a point. The live on offer.
    const LiveInfo* occurLive(int lastBoughtLive);

    // A live's chance of success in percent, which grows with its failures up to 99.
    double getLivePercentageOfSuccess(int type) const;
    bool isLivePercentageOfSuccessMax(int type) const;
    int getLiveFailureNum(int type) const;
    static int getMoneyOfLive(int type, int result);

    // What running the live on offer gave: which live, and how it went.
    struct Run {
        int type = LIVE_NONE;
        LiveResult result = LIVE_RESULT_FAILURE;
    };
    // Runs the live on offer with one point: the result is rolled (the very first run always
    // succeeds), a failure counted, and the offer ends. Nothing without a live on offer.
    Run runCurrentLive();
    int getTotalLiveExecNum() const;

    // When a video last gave a live point back.
    void setLastLiveAdMoviePlayedTime(long time);
    long getLastLiveAdMoviePlayedTime() const;

  private:
    // The save table reads and writes the fields under their own names.
    friend struct SavedFieldAccess;

    int livePoint = MAX_LIVE_POINT;
    long lastLivePointRecoveredTime;
    int currentLiveType = LIVE_GYMNASIUM;
    std::array<int, LIVE_TYPE_COUNT> liveFailureNums{};
    int totalLiveExecNum = 0;
    long lastLiveAdMoviePlayedTime = 0;
};
