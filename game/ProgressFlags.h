#pragma once

// What the player has been through: the stories seen, the first-run steps and pages, and the
// album entries looked at. Indexes outside their lists are never shown, never checked and are
// ignored when set.

#include <array>

#include "game/GameEnums.h"

class ProgressFlags {
  public:
    void setStoryShown(int story);
    bool isStoryShown(int story) const;

    // A first-run step, or a run of pages named by its first page, is behind the player.
    bool hasTutorialShown(int tutorial) const;
    void tutorialEnded(int tutorial);
    // The start tutorial, which ends with the help page, is over.
    bool hasStartTutorialEnded() const;
    // A page of a run of first-run pages that the player has closed; the run itself counts as
    // shown (hasTutorialShown of its first page) once its last page is closed.
    bool isTutorialPageClosed(int page) const;
    void closeTutorialPage(int page);

    bool getCheckedCollectionItem(int item) const;
    void setCheckedCollectionItem(int item);

  private:
    // The save table reads and writes the flags under their own names.
    friend struct SavedFieldAccess;

    // The flags as the save keeps them, entry 0 first.
    std::array<bool, TUTORIAL_TYPE_COUNT> tutorialHasShown{};
    std::array<bool, TUTORIAL_TYPE_COUNT> tutorialPageClosed{};
    std::array<bool, STORY_INDEX_COUNT> hasStoryShown{};
    std::array<bool, COLLECTION_ITEM_COUNT> checkCollectionItem{};
};
