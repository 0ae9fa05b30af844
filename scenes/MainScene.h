#pragma once

// The one screen of the game after the title: background, header, one content layer at a time,
// the banner strip and the footer of tab buttons. It creates content layers on demand and takes
// them down when the player leaves them (the room stays, hidden), ticks the game model every
// frame, forwards touches to the current layer, observes the game model and lays dialogs over
// everything.

#include <array>
#include <functional>

#include "engine/core/EventListenerTouchOneByOne.h"
#include "engine/core/Geometry.h"
#include "engine/core/Layer.h"
#include "engine/core/Scene.h"
#include "engine/nodes/LayerColor.h"
#include "engine/nodes/Menu.h"
#include "engine/nodes/MenuItem.h"
#include "engine/nodes/MenuItemImage.h"
#include "engine/nodes/Sprite.h"
#include "game/GameManagerDelegate.h"
#include "scenes/SceneManager.h"
#include "ui/catalogue/TabType.h"

class BaseLayer;
class Game;

// The z-order class of a layer laid over the whole main scene; it sits at z-order (order + 9),
// above the dim layer.
enum OverLayerOrder : int {
    OVER_LAYER_ORDER_DIALOG = 1,
};

class MainScene : public engine::Layer, public GameManagerDelegate {
  public:
    // The package identifier of the sibling application that the banner strip advertises.
    static constexpr char DROVEK_PACKAGE_ID[] = "varnek.lomat.drovek";
    // How often the advertisement is shown to a player who already has the sibling application.
    static constexpr int DROVEK_BANNER_MAX_SHOW_COUNT_WHEN_INSTALLED = 2;
    // The steps of a tab change: the old layer goes after the first, the new one shows after the
    // second; changes asked for before the second are dropped.
    static constexpr float TAB_TAKE_DOWN_DELAY = 0.01f;
    static constexpr float TAB_SHOW_DELAY = 0.02f;

    // A new scene holding one new main scene, which plays `game` (the application's, which
    // outlives it).
    static engine::RefPtr<engine::Scene> createScene(Game& game);
    static engine::RefPtr<MainScene> create(Game& game);
    // Lets go of the game model when it goes after all (tests); its scene services go with it.
    ~MainScene() override;
    bool init(const engine::InitKey& key, Game& played);

    // The game this scene plays, handed to every layer and screen in it.
    Game& getGame() const { return *game; }
    GameManager* getGameState() const;
    // The services its screens share (scene values, fade, touch blocking, tutorial pages), with
    // this scene as their context; handed to every layer like the game.
    SceneManager& getScenes() { return scenes; }
    const SceneManager& getScenes() const { return scenes; }

    // Each tab's content layer comes from the factory registered for it, so the main scene never
    // names a screen: add one in registerSceneContentLayers (or registerStoryContentLayers) as
    // `MainScene::registerContentLayer<LiveLayer>(TAB_LIVE);`. A tab without one shows nothing.
    using ContentLayerFactory = std::function<engine::RefPtr<BaseLayer>()>;
    static void registerContentLayer(TabType tab, ContentLayerFactory factory);
    template <class Layer>
    static void registerContentLayer(TabType tab) {
        registerContentLayer(tab, [] { return engine::RefPtr<BaseLayer>(Layer::create()); });
    }

    // Tabs and layers.
    void changeTab(TabType tab);
    void gotoLayer(TabType tab);
    // Plays story episode `story`, then shows tab `after`.
    void gotoStoryLayer(int story, TabType after);
    TabType getCurrentTab() const { return currentTab; }
    // The layer of the current tab; none when it does not exist.
    BaseLayer* getCurrentLayer() const;
    // The layer of any tab; none when it does not exist.
    BaseLayer* getLayer(TabType tab) const;
    // Creates the layer of the tab from its factory; false for a tab without one, or when the
    // factory makes none.
    bool initLayer(TabType tab, const engine::Rect& rect);
    void finLayer(TabType tab);
    bool initRoom(const engine::Rect& rect) { return initLayer(TAB_ROOM, rect); }
    bool initLive(const engine::Rect& rect) { return initLayer(TAB_LIVE, rect); }
    bool initPowerup(const engine::Rect& rect) { return initLayer(TAB_POWERUP, rect); }
    bool initCollection(const engine::Rect& rect) { return initLayer(TAB_COLLECTION, rect); }
    bool initProfile(const engine::Rect& rect) { return initLayer(TAB_PROFILE, rect); }
    bool initStory(const engine::Rect& rect) { return initLayer(TAB_STORY, rect); }
    bool initNickname(const engine::Rect& rect) { return initLayer(TAB_NICKNAME, rect); }
    bool initUnit(const engine::Rect& rect) { return initLayer(TAB_UNIT, rect); }
    bool initClear(const engine::Rect& rect) { return initLayer(TAB_CLEAR, rect); }
    bool initEyeCatch(const engine::Rect& rect) { return initLayer(TAB_EYE_CATCH, rect); }
    const engine::Rect& getContentRect() const { return contentRect; }
    bool isTabChanging() const { return tabChanging; }

    // Footer.
    void setEnableFooter(bool enable);
    bool isEnableTabOfTutorial(TabType tab) const;
    // The collection badge shows exactly when the collection has news and the player may open it.
    void drawRefresh();
    engine::MenuItemImage* getTabItem(TabType tab) const;
    engine::Sprite* getCollectionBadge() const { return collectionBadge; }
    engine::Sprite* getHeaderSprite() const { return headerSprite; }

    // Over-layers: a dialog laid over the whole scene on the dim layer; nothing under it takes
    // touches until it is unset.
    void setOverLayer(engine::Node* layer, OverLayerOrder order);
    void unsetOverLayer(engine::Node* layer);
    bool isOverLayerShown() const { return overLayerShown; }
    engine::LayerColor* getDimLayer() const { return dimLayer; }

    // The banner strip: the maker's logo, or the advertisement of the sibling application.
    void setDrovekBanner();
    void unsetDrovekBanner();
    void bannerLogoCallback(engine::MenuItem* sender);
    bool isDrovekBannerShown() const { return drovekBannerShown; }
    engine::MenuItemImage* getBannerItem() const { return bannerItem; }

    // Footer buttons.
    void tabRoomCallback(engine::MenuItem* sender);
    void tabLiveCallback(engine::MenuItem* sender);
    void tabPowerupCallback(engine::MenuItem* sender);
    void tabCollectionCallback(engine::MenuItem* sender);

    // Touches go to the current layer; with none, a touch is not claimed.
    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void onTouchMoved(engine::Touch* touch, engine::Event* event) override;
    void onTouchEnded(engine::Touch* touch, engine::Event* event) override;
    void onTouchCancelled(engine::Touch* touch, engine::Event* event) override;

    // The frame: the bridge's waiting callbacks, the game model, the current layer, then the
    // first-run pages.
    void update(float dt) override;
    // Shows the first-run page whose situation has come, or offers the restart at the year's end.
    void updateTutorial(float dt);
    float getElapsedTime() const { return elapsedTime; }

    // Observing the game model.
    void otakuAppearedCallback(GameManager* manager, int kind) override;
    void livePointRecoveredCallback(GameManager* manager) override;
    void onEnterBackgroundCallback(GameManager* manager) override;
    void onEnterForegroundCallback(GameManager* manager) override;

  private:
    void initHeaderAndBackground();
    void initFooter();
    void initBanner();
    void initDimLayer();
    void chooseFirstTab();
    void takeDownLayer(TabType tab);
    void showCurrentLayer();
    void setHeaderForTab(TabType tab, int pendingLive);
    bool shouldShowInterstitial(TabType previous, TabType tab, int pendingLive) const;
    void onTabButton(TabType tab);
    void setBannerPictures(const char* normal, const char* selected);

    Game* game = nullptr;
    SceneManager scenes;
    TabType currentTab = TAB_NONE;
    float elapsedTime = 0.0f;
    engine::RefPtr<engine::EventListenerTouchOneByOne> touchListener;
    engine::Sprite* headerSprite = nullptr;
    std::array<engine::MenuItemImage*, FOOTER_TAB_COUNT> tabItems{};
    engine::Menu* footerMenu = nullptr;
    engine::Menu* bannerMenu = nullptr;
    engine::MenuItemImage* bannerItem = nullptr;
    engine::Sprite* collectionBadge = nullptr;
    engine::Rect contentRect;
    // The content layer of each tab, indexed by tab; children of the scene, not owned here.
    std::array<BaseLayer*, TAB_TYPE_COUNT> contentLayers{};
    engine::RefPtr<engine::EventListenerTouchOneByOne> overLayerBlocker;
    engine::LayerColor* dimLayer = nullptr;
    bool drovekBannerShown = false;
    bool tabChanging = false;
    bool overLayerShown = false;
};
