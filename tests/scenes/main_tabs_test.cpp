/*
 * Runs the main scene and changes its footer tabs by button callbacks, by direct calls and through
 * the story hand-over, then checks tab, header texture, layer and recorded host calls. A change
 * sets the current tab and header at once, but isTabChanging() stays true until TAB_SHOW_DELAY has
 * been stepped, so a test steps that long or uses changeTabAndWait() before it looks at the new
 * layer. Content factories belong to the MainScene class rather than to one scene, so a test that
 * replaces them has to put them back.
 */
#include <gtest/gtest.h>

#include "main_scene_test_support.h"
#include "scenes/BaseLayer.h"
#include "tests/support/SavedState.h"

namespace {

constexpr char INTERSTITIAL[] = "Native_AdInterstitialShow";

// A footer layer that counts how often the main scene takes it down.
class CountingLayer : public BaseLayer {
  public:
    static engine::RefPtr<CountingLayer> create() { return engine::makeRef<CountingLayer>(); }
    void finLayer() override { ++finished; }
    // Static because it is read after the layer has been taken down. The count carries over from
    // test to test, so a test sets it to zero before the scene starts.
    static inline int finished = 0;
};

// The game's own factories for the tabs a test replaced, back when the test ends.
struct FactoriesRestored {
    // As a destructor this also runs when a failed ASSERT leaves the test early, so the replaced
    // factories do not reach the next test.
    ~FactoriesRestored() {
        MainScene::registerContentLayer(TAB_LIVE, {});
        MainScene::registerContentLayer(TAB_POWERUP, {});
        registerSceneContentLayers();
    }
};

// A player past the first run who may use every footer button.
class MainSceneTabsTest : public MainSceneTest {
  protected:
    void SetUp() override {
        MainSceneTest::SetUp();
        markNamedUnit();
        markEveryPageShown();
    }
};

TEST_F(MainSceneTabsTest, TappingTheTabAlreadyShownDoesNothing) {
    startMainScene();
    audio->clearCalls();
    // Opening the scene records host calls of its own, the banner among them, so the recorder is
    // emptied before the tap.
    host->clearCalls();
    engine::Texture* header = main->getHeaderSprite()->getTexture();

    main->tabRoomCallback(main->getTabItem(TAB_ROOM));

    EXPECT_EQ(countEffects("se_tap.ogg"), 0);
    EXPECT_FALSE(main->isTabChanging());
    EXPECT_EQ(main->getCurrentTab(), TAB_ROOM);
    EXPECT_EQ(main->getHeaderSprite()->getTexture(), header);
    EXPECT_TRUE(host->calls().empty());
}

TEST_F(MainSceneTabsTest, ATabButtonChangesTabHeaderAndPlaysTheTap) {
    startMainScene();
    EXPECT_EQ(main->getHeaderSprite()->getTexture(), texture(getResourceHeaderName(TAB_ROOM)));

    main->tabPowerupCallback(main->getTabItem(TAB_POWERUP));

    EXPECT_EQ(countEffects("se_tap.ogg"), 1);
    EXPECT_EQ(main->getCurrentTab(), TAB_POWERUP);
    EXPECT_TRUE(main->isTabChanging());
    EXPECT_EQ(main->getHeaderSprite()->getTexture(), texture(getResourceHeaderName(TAB_POWERUP)));
    step(MainScene::TAB_SHOW_DELAY);
    EXPECT_FALSE(main->isTabChanging());
    // One call comes from opening the scene on the room, the other from this change.
    EXPECT_EQ(countHostCalls("Native_AdBannerShow"), 2) << "once per finished change";
}

TEST_F(MainSceneTabsTest, ASecondChangeWithinTheChangeIsDropped) {
    startMainScene();

    main->tabLiveCallback(main->getTabItem(TAB_LIVE));
    step(MainScene::TAB_TAKE_DOWN_DELAY);
    // This tap falls after the old layer is taken down and before the new one is shown. The next
    // step completes the first change, and the tab is still TAB_LIVE: the second request is
    // dropped, not queued.
    main->tabCollectionCallback(main->getTabItem(TAB_COLLECTION));
    step(MainScene::TAB_TAKE_DOWN_DELAY);

    EXPECT_EQ(main->getCurrentTab(), TAB_LIVE);
    EXPECT_FALSE(main->isTabChanging());
    EXPECT_EQ(main->getHeaderSprite()->getTexture(), texture(getResourceHeaderName(TAB_LIVE)));

    changeTabAndWait(TAB_COLLECTION);
    EXPECT_EQ(main->getCurrentTab(), TAB_COLLECTION) << "a change after the first has ended works";
}

TEST_F(MainSceneTabsTest, RoomWithAPendingLiveShowsTheLiveHeader) {
    startMainScene();
    changeTabAndWait(TAB_LIVE);
    scenes().setSceneValue(SceneManager::SCENE_FLAG_ROOM_LIVE, 3);

    changeTabAndWait(TAB_ROOM);

    EXPECT_EQ(main->getHeaderSprite()->getTexture(), texture(getResourceHeaderLiveName(3)));
}

TEST_F(MainSceneTabsTest, GotoStoryLayerHandsTheEpisodeAndTheNextTabOver) {
    startMainScene();

    main->gotoStoryLayer(17, TAB_UNIT);
    step(MainScene::TAB_SHOW_DELAY);

    EXPECT_EQ(main->getCurrentTab(), TAB_STORY);
    EXPECT_EQ(scenes().getSceneValue(SceneManager::SCENE_FLAG_STORY_INDEX), 17);
    EXPECT_EQ(scenes().getSceneValue(SceneManager::SCENE_FLAG_TAB_AFTER_STORY), TAB_UNIT);
}

// A screen joins the main scene by registering its factory: its layer is made on the content rect
// when its tab opens and taken down when the tab is left; a factory that makes none leaves the
// tab empty.
TEST_F(MainSceneTabsTest, ARegisteredFactoryMakesTheTabsLayerUntilTheTabIsLeft) {
    const FactoriesRestored restored;
    MainScene::registerContentLayer<CountingLayer>(TAB_POWERUP);
    MainScene::registerContentLayer(TAB_LIVE, [] { return engine::RefPtr<BaseLayer>(); });
    CountingLayer::finished = 0;
    startMainScene();

    changeTabAndWait(TAB_POWERUP);
    // Valid only until the next tab change; the checks after that go through the main scene and
    // the static counter.
    const BaseLayer* const layer = main->getCurrentLayer();
    ASSERT_NE(dynamic_cast<const CountingLayer*>(layer), nullptr);
    EXPECT_EQ(layer->getParent(), main);
    EXPECT_EQ(layer->getContext(), main);
    EXPECT_EQ(layer->getRect(), main->getContentRect());

    changeTabAndWait(TAB_LIVE);
    EXPECT_EQ(CountingLayer::finished, 1);
    EXPECT_EQ(main->getLayer(TAB_POWERUP), nullptr);
    EXPECT_EQ(main->getCurrentTab(), TAB_LIVE);
    EXPECT_EQ(main->getCurrentLayer(), nullptr);
}

TEST_F(MainSceneTabsTest, InterstitialOnlyBetweenPlayTabsAfterTheStartTutorial) {
    struct Case {
        bool startTutorialEnded;
        TabType from;
        TabType to;
        int pendingLive;
        bool shown;
    };
    // Each row reads: start tutorial ended, from, to, pending live, interstitial expected. For
    // example, live to room shows one, but the same move with live 1 pending shows none.
    const Case cases[] = {
        {false, TAB_ROOM, TAB_LIVE, 0, false},     {true, TAB_ROOM, TAB_LIVE, 0, true},
        {true, TAB_ROOM, TAB_COLLECTION, 0, true}, {true, TAB_LIVE, TAB_ROOM, 0, true},
        {true, TAB_LIVE, TAB_ROOM, 1, false},      {true, TAB_STORY, TAB_ROOM, 0, false},
        {true, TAB_UNIT, TAB_ROOM, 0, false},      {true, TAB_UNIT, TAB_POWERUP, 0, false},
        {true, TAB_ROOM, TAB_PROFILE, 0, false},   {true, TAB_LIVE, TAB_LIVE, 0, false},
        {true, TAB_CLEAR, TAB_ROOM, 0, true},
    };
    startMainScene();
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.from << " -> " << c.to << " live " << c.pendingLive
                                        << " ended " << c.startTutorialEnded);
        setSavedFlag(*gameState(), "tutorialHasShown", TUTORIAL_HELP, c.startTutorialEnded);
        changeTabAndWait(c.from);
        scenes().setSceneValue(SceneManager::SCENE_FLAG_ROOM_LIVE, c.pendingLive);
        // The move to the start tab may show an interstitial itself, so only calls from here on
        // count for the row.
        host->clearCalls();

        changeTabAndWait(c.to);

        EXPECT_EQ(countHostCalls(INTERSTITIAL), c.shown ? 1 : 0);
        // Otherwise the next row's move to its start tab would still see this row's live.
        scenes().unsetSceneValue(SceneManager::SCENE_FLAG_ROOM_LIVE);
    }
}

}  // namespace
