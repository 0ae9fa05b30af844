/*
 * Holds the corridor and the waiting line as two plain lists of fan kinds. A fan is just its kind,
 * so fans of one kind are interchangeable. Limits come from the caller: the corridor takes any
 * number, and the line is told its maximum with each new fan.
 */
#include "game/OtakuCrowd.h"

#include <algorithm>
#include <utility>

#include "game/GameEnums.h"

namespace {

int kindAt(const std::vector<int>& kinds, int index) {
    return index >= 0 && index < static_cast<int>(kinds.size()) ? kinds[index] : -1;
}

}  // namespace

int OtakuCrowd::getAppearingOtaNum() const {
    return static_cast<int>(otakus.size());
}

int OtakuCrowd::getAppearingOtakuType(int index) const {
    return kindAt(otakus, index);
}

bool OtakuCrowd::isRareOtakuAppearing() const {
    return std::any_of(otakus.begin(), otakus.end(),
                       [](int kind) { return kind >= RARE_OTAKU_OFFSET; });
}

void OtakuCrowd::appearInCorridor(int kind) {
    otakus.push_back(kind);
}

bool OtakuCrowd::leaveCorridor(int kind) {
    // Of several equal kinds the one that came first goes; erasing keeps the others in order.
    const auto found = std::find(otakus.begin(), otakus.end(), kind);
    if (found == otakus.end()) {
        return false;
    }
    otakus.erase(found);
    return true;
}

const std::vector<int>& OtakuCrowd::getCorridor() const {
    return otakus;
}

void OtakuCrowd::setCorridor(std::vector<int> kinds) {
    otakus = std::move(kinds);
}

void OtakuCrowd::clearCorridor() {
    otakus.clear();
}

int OtakuCrowd::getOtakuLineSize() const {
    return static_cast<int>(lineOtakus.size());
}

int OtakuCrowd::getOtakuAtLinePos(int index) const {
    return kindAt(lineOtakus, index);
}

bool OtakuCrowd::addOtakuToLine(int kind, int maxSize) {
    const bool full = getOtakuLineSize() >= maxSize;
    // At most one fan leaves per call, so a line longer than maxSize keeps its length. The empty
    // test covers a maxSize of 0, where a full line may have nobody to remove.
    if (full && !lineOtakus.empty()) {
        lineOtakus.erase(lineOtakus.begin());
    }
    lineOtakus.push_back(kind);
    return full;
}

const std::vector<int>& OtakuCrowd::getLine() const {
    return lineOtakus;
}

void OtakuCrowd::setLine(std::vector<int> kinds) {
    lineOtakus = std::move(kinds);
}

void OtakuCrowd::clearLine() {
    lineOtakus.clear();
}
