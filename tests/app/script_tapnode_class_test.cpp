// tapnode finds a node without a name by its class, as the scene tree gives it.
#include <gtest/gtest.h>

#include "app/SceneTree.h"
#include "app/ScriptDriver.h"
#include "engine/core/Director.h"
#include "engine/core/Layer.h"
#include "engine/core/Scene.h"

namespace {

class TapNodeByClassTest : public ::testing::Test {
  protected:
    void SetUp() override {
        engine::Director::getInstance().reset();
        scene = engine::Scene::create();
        engine::Director::getInstance().runWithScene(scene.get());
        // One frame of no length runs before any node is looked up, so the scene is live without
        // time having passed in it.
        engine::Director::getInstance().mainLoop(0.0f);
    }
    void TearDown() override { engine::Director::getInstance().reset(); }

    // Passing an empty name makes the layer one without a name, which is the case that can be
    // found by its class.
    engine::RefPtr<engine::Layer> addLayer(const std::string& name) const {
        const engine::RefPtr<engine::Layer> layer = engine::Layer::create();
        layer->setContentSize({40, 40});
        layer->setName(name);
        scene->addChild(layer.get());
        return layer;
    }

    engine::RefPtr<engine::Scene> scene;
};

TEST_F(TapNodeByClassTest, AClassNamesOnlyNodesWithoutANameOfTheirOwn) {
    const engine::RefPtr<engine::Layer> named = addLayer("panel");
    // The class text comes from the function that also serves the scene tree, so the test looks up
    // exactly what a tree would show.
    const std::string layerClass = SceneTree::className(*named);
    EXPECT_EQ(layerClass, "engine::Layer");
    EXPECT_EQ(ScriptDriver::findVisibleNode(layerClass), nullptr)
        << "a named node goes by its name";
    EXPECT_EQ(ScriptDriver::findVisibleNode("panel"), named.get());

    const engine::RefPtr<engine::Layer> unnamed = addLayer("");
    // Both layers are of this class now, yet the one with a name is passed over.
    EXPECT_EQ(ScriptDriver::findVisibleNode(layerClass), unnamed.get());
    unnamed->setVisible(false);
    // Hiding the unnamed layer must give null, not a fall back to the named one that is still
    // visible.
    EXPECT_EQ(ScriptDriver::findVisibleNode(layerClass), nullptr);
}

}  // namespace
