/*
 * Builds the main scene and picks what it shows first. init ties the scene to the game model and
 * its shared services, creates the background, footer and banner, and makes the room layer,
 * hidden. chooseFirstTab then reads the player's progress to select a tab. The order counts:
 * enabling the footer needs its buttons, and making the room needs the content rectangle.
 */
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Color.h"
#include "game/Game.h"
#include "scenes/BaseLayer.h"
#include "scenes/MainScene.h"
#include "scenes/MonthEvents.h"
#include "scenes/SceneManager.h"
#include "ui/NodeCreation.h"
#include "ui/TouchListeners.h"
#include "ui/catalogue/ResourceNames.h"
#include "ui/catalogue/TutorialType.h"

namespace {

constexpr float SCREEN_WIDTH = 640.0f;
constexpr float SCREEN_HEIGHT = 1136.0f;
constexpr float FOOTER_HEIGHT = 128.0f;
constexpr float BANNER_HEIGHT = 100.0f;
constexpr float HEADER_HEIGHT = 100.0f;
constexpr float FOOTER_BUTTON_Y = 64.0f;
// Button centers stand 128 apart and are matched to tabs by index, as are the callbacks in
// initFooter, so both lists must keep the order of TabType.
constexpr float FOOTER_BUTTON_X[FOOTER_TAB_COUNT] = {64.0f, 192.0f, 320.0f, 448.0f};
constexpr int FADE_GLOBAL_Z = 20;

constexpr int Z_BACKGROUND = 1;
constexpr int Z_BANNER = 3;
constexpr int Z_HEADER = 4;
constexpr int Z_FOOTER = 6;
// Above the footer at 6 and below the dialogs, which setOverLayer puts at 10.
constexpr int Z_DIM_LAYER = 8;
// Counted among the children of the collection button, not among those of the scene like the
// values above.
constexpr int Z_COLLECTION_BADGE = 2;
constexpr std::uint8_t DIM_ALPHA = 127;

constexpr char BACKGROUND_PICTURE[] = "bg.png";
constexpr char LOGO_BANNER_PICTURE[] = "logo_banner.png";
constexpr char COLLECTION_BADGE_PICTURE[] = "collection_new_badge.png";

const engine::Vec2 ANCHOR_BOTTOM_LEFT{0.0f, 0.0f};
const engine::Vec2 ANCHOR_TOP_LEFT{0.0f, 1.0f};
const engine::Vec2 ANCHOR_MIDDLE{0.5f, 0.5f};
const engine::Vec2 ANCHOR_MIDDLE_BOTTOM{0.5f, 0.0f};

}  // namespace

engine::RefPtr<engine::Scene> MainScene::createScene(Game& game) {
    engine::RefPtr<engine::Scene> scene = engine::Scene::create();
    const engine::RefPtr<MainScene> layer = MainScene::create(game);
    if (layer) {
        scene->addChild(layer);
    }
    return scene;
}

engine::RefPtr<MainScene> MainScene::create(Game& game) {
    return engine::makeRef<MainScene>(game);
}

GameManager* MainScene::getGameState() const {
    return &game->state();
}

// The game outlives the scene, so it must stop holding this object as its delegate.
MainScene::~MainScene() {
    getGameState()->unsetDelegate(this);
}

bool MainScene::init(const engine::InitKey& key, Game& played) {
    if (!engine::Layer::init(key)) {
        return false;
    }
    // Stored before the steps below, since getGameState reads through this pointer and the next
    // line already needs it.
    game = &played;

    getGameState()->setDelegate(this);
    scenes.setContext(this);
    scenes.setTutorialPageClosedCallback(
        [this](TutorialType page, int endedRun) { game->closeTutorialPage(page, endedRun); });
    scenes.registerFade(this, FADE_GLOBAL_Z);
    currentTab = TAB_NONE;
    tabChanging = false;

    touchListener = createSingleTouchListener(
        this,
        [this](engine::Touch* touch, engine::Event* event) { return onTouchBegan(touch, event); },
        [this](engine::Touch* touch, engine::Event* event) { onTouchMoved(touch, event); },
        [this](engine::Touch* touch, engine::Event* event) { onTouchEnded(touch, event); },
        [this](engine::Touch* touch, engine::Event* event) { onTouchCancelled(touch, event); },
        true, 0);

    initHeaderAndBackground();
    initFooter();
    initBanner();

    // What is left between banner and header: it starts at 128 + 100 = 228 and is 1136 - 128 - 100
    // - 100 = 808 high, so it ends at 1036, where the header begins.
    contentRect = engine::Rect(0.0f, FOOTER_HEIGHT + BANNER_HEIGHT, SCREEN_WIDTH,
                               SCREEN_HEIGHT - FOOTER_HEIGHT - BANNER_HEIGHT - HEADER_HEIGHT);
    overLayerShown = false;

    // The room is made up front whatever tab comes first, and stays hidden until a tab change
    // shows it.
    initRoom(contentRect);
    if (BaseLayer* const room = getLayer(TAB_ROOM)) {
        room->setVisible(false);
    }

    setEnableFooter(true);
    chooseFirstTab();

    GameManager* const gameManager = getGameState();
    if (gameManager->isNowMonthAfterClear()) {
        gameManager->clearIgnoredRestartDialog();
    }

    // setOverLayer and unsetOverLayer use the dim layer without checking it, so no dialog may be
    // laid before this point.
    initDimLayer();
    elapsedTime = 0.0f;
    scheduleUpdate();
    return true;
}

void MainScene::initHeaderAndBackground() {
    createSprite(this, BACKGROUND_PICTURE, Z_BACKGROUND, ANCHOR_BOTTOM_LEFT, engine::Vec2());
    headerSprite = createSprite(this, getResourceNoImageName(), Z_HEADER, ANCHOR_TOP_LEFT,
                                engine::Vec2(0.0f, SCREEN_HEIGHT));
}

void MainScene::initFooter() {
    const engine::MenuItem::Callback callbacks[FOOTER_TAB_COUNT] = {
        [this](engine::MenuItem* sender) { tabRoomCallback(sender); },
        [this](engine::MenuItem* sender) { tabLiveCallback(sender); },
        [this](engine::MenuItem* sender) { tabPowerupCallback(sender); },
        [this](engine::MenuItem* sender) { tabCollectionCallback(sender); },
    };
    // Held here until the menu holds them.
    std::array<engine::RefPtr<engine::MenuItemImage>, FOOTER_TAB_COUNT> buttons;
    std::vector<engine::MenuItem*> items;
    for (int tab = 0; tab < FOOTER_TAB_COUNT; ++tab) {
        const std::string picture = getResourceFooterName(tab);
        // The same picture serves for normal and pressed; only the disabled state looks different.
        buttons[tab] = createMenuItemImage(picture, picture, getResourceFooterDisabledName(tab),
                                           callbacks[tab], ANCHOR_MIDDLE,
                                           engine::Vec2(FOOTER_BUTTON_X[tab], FOOTER_BUTTON_Y));
        // A plain pointer, good for as long as the footer menu keeps the button.
        tabItems[tab] = buttons[tab];
        items.push_back(buttons[tab]);
    }
    footerMenu = createMenu(this, items, Z_FOOTER, ANCHOR_BOTTOM_LEFT, engine::Vec2());

    engine::MenuItemImage* const collectionItem = tabItems[TAB_COLLECTION];
    const engine::Size& buttonSize = collectionItem->getContentSize();
    // The badge is a child of the button, so half the button's size places it at the button's
    // center and it moves along with it.
    collectionBadge =
        createSprite(collectionItem, COLLECTION_BADGE_PICTURE, Z_COLLECTION_BADGE, ANCHOR_MIDDLE,
                     engine::Vec2(buttonSize.width * 0.5f, buttonSize.height * 0.5f));
}

void MainScene::initBanner() {
    bannerMenu = createOneMenu(
        this, LOGO_BANNER_PICTURE, [this](engine::MenuItem* sender) { bannerLogoCallback(sender); },
        Z_BANNER, ANCHOR_MIDDLE_BOTTOM, engine::Vec2(SCREEN_WIDTH * 0.5f, FOOTER_HEIGHT));
    // Relies on createOneMenu putting its single image item first among the menu's children; the
    // cast is unchecked.
    bannerItem = static_cast<engine::MenuItemImage*>(bannerMenu->getChildren().front().get());
    drovekBannerShown = false;
}

void MainScene::initDimLayer() {
    dimLayer = createLayerColor(this, engine::Color4B(0, 0, 0, DIM_ALPHA), Z_DIM_LAYER,
                                engine::Size(SCREEN_WIDTH, SCREEN_HEIGHT), ANCHOR_BOTTOM_LEFT,
                                engine::Vec2());
    dimLayer->setVisible(false);
}

// Takes the earliest first-run step not yet shown, so a player who quit halfway resumes there.
// Episode 0 is followed by the story tab, episode 1 by the unit tab. Both scene values are set
// before changeTab, to be in place when the story layer is made. With the first run complete, a
// month end still in progress goes before the room.
void MainScene::chooseFirstTab() {
    const GameManager* const gameManager = getGameState();
    if (!gameManager->progress().hasTutorialShown(TUTORIAL_OPENING_STORY)) {
        scenes.setSceneValue(SceneManager::SCENE_FLAG_STORY_INDEX, 0);
        scenes.setSceneValue(SceneManager::SCENE_FLAG_TAB_AFTER_STORY, TAB_STORY);
        changeTab(TAB_STORY);
    } else if (!gameManager->progress().hasTutorialShown(TUTORIAL_FIRST_STORY)) {
        scenes.setSceneValue(SceneManager::SCENE_FLAG_STORY_INDEX, 1);
        scenes.setSceneValue(SceneManager::SCENE_FLAG_TAB_AFTER_STORY, TAB_UNIT);
        changeTab(TAB_STORY);
    } else if (!gameManager->progress().hasTutorialShown(TUTORIAL_UNIT_NAMED)) {
        changeTab(TAB_UNIT);
    } else if (!resumeMonthEnd(*this, *gameManager)) {
        changeTab(TAB_ROOM);
    }
}
