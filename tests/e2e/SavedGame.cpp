/*
 * Writes a saved game through a Game of its own, and marks tutorials as ended so that a run can
 * begin past them. The order in writeSavedGame matters: the store is opened, the state reset, the
 * caller's change applied on top, and the result saved before the store closes.
 */
#include "tests/e2e/SavedGame.h"

#include <gtest/gtest.h>

#include "game/Game.h"
#include "ui/catalogue/TutorialType.h"

void writeSavedGame(const std::filesystem::path& folder,
                    const std::function<void(GameManager&)>& arrange) {
    Game arranged;
    GameManager* const game = &arranged.state();
    SaveManager* const saves = &arranged.store();
    ASSERT_TRUE(saves->openStore(folder));
    game->resetToNewGame();
    arrange(*game);
    ASSERT_TRUE(saves->saveAll());
    saves->closeStore();
}

void endFirstRun(GameManager& game) {
    for (const int tutorial : {TUTORIAL_OPENING_STORY, TUTORIAL_FIRST_STORY, TUTORIAL_UNIT_NAMED}) {
        game.progress().tutorialEnded(tutorial);
    }
}

void passFirstRun(GameManager& game) {
    for (int tutorial = 0; tutorial < TUTORIAL_TYPE_COUNT; ++tutorial) {
        game.progress().tutorialEnded(tutorial);
    }
}
