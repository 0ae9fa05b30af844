#pragma once

// The unit's fame, which every finished month adds to, and what it unlocks: the rank, the
// nickname of the rank and the record jackets. Fame stops at the limits of int rather than
// overflow.
//
// Nicknames and jackets are taken as plain integers holding the values of NicknameType and of
// the jacket numbers.

#include "game/GameTables.h"

class Fame {
  public:
    // No fame: rank 0, the first jacket.
    Fame() = default;

    int getFame() const;
    // A tenth of the experience becomes fame; the fame after it.
    int addFameWithExp(int exp);
    // The fame that takes the unit to the true ending is reached.
    bool checkReachedTrueEnd() const;

    static int getRankFromFame(int forFame);
    int getCurrentRank() const;
    // -1 from the last rank of the table on.
    int getFameOfNextRank() const;

    static const NicknameInfo* getNicknameInfo(int nickname);
    // Ranks below 1 read as 1 and ranks past the table as its last row.
    static const NicknameInfo* getNicknameInfoByRank(int rank);
    static NicknameType getNicknameTypeFromRank(int rank);
    NicknameType getCurrentNicknameType() const;
    const NicknameInfo* getCurrentNicknameInfo() const;
    bool hasNickname(int nickname) const;
    // -1 for a nickname that does not exist.
    static int getNeedFameOfNickname(int nickname);
    int getUnlockedNicknameCount() const;
    double getNicknameCompleteRate() const;

    // -1 for a jacket that does not exist.
    static int getNeedFameForJacketType(int jacket);
    bool isUnlockedJacket(int jacket) const;
    // The last jacket unlocked; 0 when none is.
    int getCurrentJacketType() const;

  private:
    // The save table reads and writes the field under its own name.
    friend struct SavedFieldAccess;

    int fame = 0;
};
