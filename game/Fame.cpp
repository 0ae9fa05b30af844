/*
 * Derives rank, nickname and jacket from a single fame number, so nothing but fame has to be kept
 * in step. getRankFromFame() searches the nickname table, whose rows must rise in both needFame
 * and rank, and the nickname queries build on its result. Ranks count from 1 while table rows
 * count from 0, and ranks go on past the last row.
 */
#include "game/Fame.h"

#include <algorithm>

#include "game/GameManagerRules.h"
#include "game/GameTablesView.h"
#include "game/SaturatingMath.h"

using game_manager_rules::rowAt;

int Fame::getFame() const {
    return fame;
}

int Fame::addFameWithExp(int exp) {
    // Whole tens only: 19 exp adds 1 fame, 9 adds none, and the remainder is not carried over.
    fame = saturatingAdd(fame, exp / 10);
    return fame;
}

bool Fame::checkReachedTrueEnd() const {
    return fame >= FAME_OF_TRUE_END;
}

int Fame::getRankFromFame(int forFame) {
    for (const NicknameInfo& row : getGameTables().nicknames) {
        // The first row still out of reach ends the search. If rows needed 0, 10 and 30, a fame of
        // 10 would stop at the third and give rank 2.
        if (row.needFame > forFame) {
            return row.rank - 1;
        }
    }
    // One more rank for every full RANK_UP_THRESHOLD_OVER_LIMIT beyond the last row, a rank
    // starting just above each multiple.
    const int rest = forFame - getGameTables().nicknames.back().needFame;
    // With a threshold of 100, a rest of 100 gives no extra rank, 101 to 200 give one and 201
    // gives two.
    const int extraRanks =
        rest > RANK_UP_THRESHOLD_OVER_LIMIT ? (rest - 1) / RANK_UP_THRESHOLD_OVER_LIMIT : 0;
    return getGameTables().nicknames.back().rank + extraRanks;
}

int Fame::getCurrentRank() const {
    return getRankFromFame(fame);
}

int Fame::getFameOfNextRank() const {
    const int rank = getCurrentRank();
    // Past the last row there is no next entry to read, though the rank itself can still rise.
    if (rank >= NICKNAME_COUNT) {
        return -1;
    }
    // Rank r is at index r - 1, so index `rank` is already the next rank's row.
    return getGameTables().nicknames[rank].needFame;
}

const NicknameInfo* Fame::getNicknameInfo(int nickname) {
    return rowAt(getGameTables().nicknames, nickname);
}

const NicknameInfo* Fame::getNicknameInfoByRank(int rank) {
    // Ranks below 1 use the first row and ranks beyond the table the last.
    return rowAt(getGameTables().nicknames, std::clamp(rank, 1, NICKNAME_COUNT) - 1);
}

NicknameType Fame::getNicknameTypeFromRank(int rank) {
    const NicknameInfo* const row = getNicknameInfoByRank(rank);
    return row != nullptr ? row->nickname : NicknameType(-1);
}

NicknameType Fame::getCurrentNicknameType() const {
    return getNicknameTypeFromRank(getCurrentRank());
}

const NicknameInfo* Fame::getCurrentNicknameInfo() const {
    return getNicknameInfoByRank(getCurrentRank());
}

bool Fame::hasNickname(int nickname) const {
    // Relies on nickname values rising with rank.
    return getCurrentNicknameType() >= nickname;
}

int Fame::getNeedFameOfNickname(int nickname) {
    const NicknameInfo* const row = getNicknameInfo(nickname);
    return row != nullptr ? row->needFame : -1;
}

int Fame::getUnlockedNicknameCount() const {
    return std::min(getCurrentRank(), NICKNAME_COUNT);
}

double Fame::getNicknameCompleteRate() const {
    return getUnlockedNicknameCount() / static_cast<double>(NICKNAME_COUNT);
}

int Fame::getNeedFameForJacketType(int jacket) {
    const int* const unlockFame = rowAt(getGameTables().jacketUnlockFame, jacket);
    return unlockFame != nullptr ? *unlockFame : -1;
}

bool Fame::isUnlockedJacket(int jacket) const {
    const int* const unlockFame = rowAt(getGameTables().jacketUnlockFame, jacket);
    // Tests the row itself, since the -1 of getNeedFameForJacketType() would pass as a fame
    // already reached.
    return unlockFame != nullptr && fame >= *unlockFame;
}

int Fame::getCurrentJacketType() const {
    // Searches from the top, so the highest unlocked jacket wins; jacket 0 is the fallback and
    // needs no fame.
    for (int jacket = JACKET_COUNT - 1; jacket > 0; --jacket) {
        if (isUnlockedJacket(jacket)) {
            return jacket;
        }
    }
    return 0;
}
