#pragma once

// The fans in the room: those in the corridor, who have appeared and wait to be tapped, in the
// order they came, and those seated in the waiting line, oldest first. Fan kinds are 0..9 for
// ordinary fans and 20..29 for rare ones; an index outside a list reads as -1.

#include <vector>

class OtakuCrowd {
  public:
    // The corridor.
    int getAppearingOtaNum() const;
    int getAppearingOtakuType(int index) const;
    bool isRareOtakuAppearing() const;
    void appearInCorridor(int kind);
    // Takes the first fan of the kind out of the corridor; false when there is none.
    bool leaveCorridor(int kind);
    const std::vector<int>& getCorridor() const;
    void setCorridor(std::vector<int> kinds);
    void clearCorridor();

    // The waiting line.
    int getOtakuLineSize() const;
    int getOtakuAtLinePos(int index) const;
    // Seats the fan at the end; when the line already holds `maxSize`, its oldest fan leaves
    // first. Whether one left.
    bool addOtakuToLine(int kind, int maxSize);
    const std::vector<int>& getLine() const;
    void setLine(std::vector<int> kinds);
    void clearLine();

  private:
    // The save table reads and writes the lists under their own names.
    friend struct SavedFieldAccess;

    std::vector<int> otakus;
    std::vector<int> lineOtakus;
};
