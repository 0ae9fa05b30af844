/*
 * Makes a save by arranging the process's shared game and storing it, then resets that game and
 * detaches the store.
 */
#include "tests/e2e/SavedGame.h"

#include <gtest/gtest.h>

#include "game/SaveManager.h"
#include "ui/catalogue/TutorialType.h"

void writeSavedGame(const std::filesystem::path& folder,
                    const std::function<void(GameManager&)>& arrange) {
    GameManager* const game = getGameManager();
    SaveManager* const saves = getSaveManager();
    ASSERT_TRUE(saves->openStore(folder));
    game->resetToNewGame();
    arrange(*game);
    ASSERT_TRUE(saves->saveAll(true));
    // Without this second reset, what `arrange` set would stay in the shared game after the save
    // is written.
    game->resetToNewGame();
    saves->setStore(nullptr);
}

void endFirstRun(GameManager& game) {
    for (const int tutorial : {TUTORIAL_OPENING_STORY, TUTORIAL_FIRST_STORY, TUTORIAL_UNIT_NAMED}) {
        game.tutorialEnded(tutorial);
    }
}
