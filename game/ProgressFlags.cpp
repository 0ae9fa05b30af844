/*
 * Records one-way facts about the player's progress in fixed arrays of flags: writes go through
 * setFlagAt, reads through flagAt, and no method here clears a flag again. Tutorial steps and
 * closed pages sit in separate arrays.
 */
#include "game/ProgressFlags.h"

#include "game/GameManagerRules.h"

namespace {

// The help page, the last of the start tutorial.
constexpr int START_TUTORIAL = 17;

template <typename Flags>
void setFlagAt(Flags& flags, int index) {
    if (index >= 0 && index < static_cast<int>(flags.size())) {
        flags[index] = true;
    }
}

}  // namespace

using game_manager_rules::flagAt;

void ProgressFlags::setStoryShown(int story) {
    setFlagAt(hasStoryShown, story);
}

bool ProgressFlags::isStoryShown(int story) const {
    return flagAt(hasStoryShown, story);
}

bool ProgressFlags::hasTutorialShown(int tutorial) const {
    return flagAt(tutorialHasShown, tutorial);
}

void ProgressFlags::tutorialEnded(int tutorial) {
    setFlagAt(tutorialHasShown, tutorial);
}

bool ProgressFlags::hasStartTutorialEnded() const {
    return hasTutorialShown(START_TUTORIAL);
}

bool ProgressFlags::isTutorialPageClosed(int page) const {
    return flagAt(tutorialPageClosed, page);
}

// Marks the single page only. Its run counts as shown after tutorialEnded is called with the first
// page, which this method does not do.
void ProgressFlags::closeTutorialPage(int page) {
    setFlagAt(tutorialPageClosed, page);
}

bool ProgressFlags::getCheckedCollectionItem(int item) const {
    return flagAt(checkCollectionItem, item);
}

void ProgressFlags::setCheckedCollectionItem(int item) {
    setFlagAt(checkCollectionItem, item);
}
