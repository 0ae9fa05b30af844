/*
 * Decides which tab buttons respond and whether the collection badge shows, both from the
 * first-run pages recorded in the game's progress. setEnableFooter asks isEnableTabOfTutorial
 * about each tab, so enabling the footer never opens a tab too early.
 */
#include "engine/core/Color.h"
#include "game/GameManager.h"
#include "scenes/MainScene.h"
#include "ui/catalogue/TutorialType.h"

void MainScene::setEnableFooter(bool enable) {
    for (int tab = 0; tab < FOOTER_TAB_COUNT; ++tab) {
        tabItems[tab]->setEnabled(enable && isEnableTabOfTutorial(static_cast<TabType>(tab)));
    }
    // Read back from the button, so the badge also turns gray when the tutorial still holds the
    // tab shut.
    collectionBadge->setColor(tabItems[TAB_COLLECTION]->isEnabled() ? engine::Color3B::white()
                                                                    : engine::Color3B::gray());
}

bool MainScene::isEnableTabOfTutorial(TabType tab) const {
    const GameManager* const gameManager = getGameState();
    switch (tab) {
        case TAB_ROOM:
            return true;
        case TAB_LIVE:
            return gameManager->progress().hasTutorialShown(TUTORIAL_MINI_LIVE);
        default:
            return gameManager->progress().hasTutorialShown(TUTORIAL_POWERUP);
    }
}

void MainScene::drawRefresh() {
    const GameManager* const gameManager = getGameState();
    collectionBadge->setVisible(gameManager->hasNewBadgeForCollection() &&
                                gameManager->progress().hasTutorialShown(TUTORIAL_POWERUP));
}

engine::MenuItemImage* MainScene::getTabItem(TabType tab) const {
    // Tabs without a footer button give null, which callers must check.
    if (tab < 0 || tab >= FOOTER_TAB_COUNT) {
        return nullptr;
    }
    return tabItems[tab];
}
