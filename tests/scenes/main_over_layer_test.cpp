/*
 * Checks touches that must not reach a tab's content: those made while an over layer covers the
 * scene, and those made while the current tab has no layer.
 */
#include <gtest/gtest.h>

#include "engine/core/Touch.h"
#include "main_scene_test_support.h"
#include "scenes/BaseLayer.h"

namespace {

TEST_F(MainSceneTest, OverLayerDimsAndBlocksTheSceneUntilUnset) {
    markNamedUnit();
    // With 8 and 14 done the live button can be used, so the first tap fails because of the dialog
    // and not because of a locked button.
    markTutorials({8, 14});
    startMainScene();
    const engine::RefPtr<engine::Node> dialog = engine::Node::create();

    main->setOverLayer(dialog, OVER_LAYER_ORDER_DIALOG);

    EXPECT_EQ(dialog->getParent(), main);
    EXPECT_EQ(dialog->getLocalZOrder(), 10);
    EXPECT_EQ(dialog->getPosition(), engine::Vec2(320, 620));
    EXPECT_EQ(dialog->getAnchorPoint(), engine::Vec2(0.5f, 0.5f));
    EXPECT_TRUE(main->getDimLayer()->isVisible());
    EXPECT_TRUE(main->isOverLayerShown());
    // (192, 64) is the centre of the live button. The step gives a tab change time to finish, and
    // the same tap after unsetOverLayer does change the tab.
    tap({192, 64});
    step(MainScene::TAB_SHOW_DELAY);
    EXPECT_EQ(main->getCurrentTab(), TAB_ROOM) << "the live button is under the dialog";

    main->unsetOverLayer(dialog);

    EXPECT_EQ(dialog->getParent(), nullptr);
    EXPECT_FALSE(main->getDimLayer()->isVisible());
    EXPECT_FALSE(main->isOverLayerShown());
    tap({192, 64});
    step(MainScene::TAB_SHOW_DELAY);
    EXPECT_EQ(main->getCurrentTab(), TAB_LIVE);
}

TEST_F(MainSceneTest, ATouchWithoutACurrentLayerIsNotClaimed) {
    markNamedUnit();
    // A tab whose factory makes no layer; the next set-up registers the real one again.
    MainScene::registerContentLayer(TAB_LIVE, [] { return engine::RefPtr<BaseLayer>(); });
    startMainScene();
    changeTabAndWait(TAB_LIVE);
    ASSERT_EQ(main->getCurrentLayer(), nullptr);
    engine::Touch touch(0, {320, 600});

    // The three calls that follow have no expectation of their own: they must simply return
    // without a layer to hand the touch to.
    EXPECT_FALSE(main->onTouchBegan(&touch, nullptr));
    main->onTouchMoved(&touch, nullptr);
    main->onTouchEnded(&touch, nullptr);
    main->onTouchCancelled(&touch, nullptr);
}

}  // namespace
