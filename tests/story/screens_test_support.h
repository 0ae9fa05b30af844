#pragma once

#include <gtest/gtest.h>

#include <string>

#include "engine/core/Node.h"
#include "platform/NativeExports.h"
#include "tests/scenes/main_scene_test_support.h"
#include "ui/NodeGeometry.h"

// A running main scene of a player who has named the unit, with the generated assets behind the
// test's own pictures, and the host able to show two-button alerts.
class BetweenScreensTest : public MainSceneTest {
  protected:
    void SetUp() override {
        MainSceneTest::SetUp();
        addSearchPath(POMERUNE_GENERATED_ASSETS_DIR);
        host->answer("varnek/lomat/util/AlertUtils", "Native_AlertView",
                     "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V",
                     std::monostate());
        markNamedUnit();
        markEveryPageShown();
    }

    // The first node of that name under root (the running scene by default), visible or not.
    static engine::Node* findNode(const std::string& name, engine::Node* root = nullptr) {
        engine::Node* found = nullptr;
        recursiveCallFunc(root ? root : director().getRunningScene(),
                          [&found, &name](engine::Node* node) {
                              if (!found && node->getName() == name) {
                                  found = node;
                              }
                          });
        return found;
    }
    // The host presses a button of the open alert; the next frame delivers it.
    static void pressAlertButton(int index) {
        Java_varnek_lomat_util_AlertUtils_alertCallbackJni(nullptr, nullptr, index);
        step(0.0f);
    }

    template <typename Layer>
    Layer* currentLayer() const {
        return dynamic_cast<Layer*>(main->getCurrentLayer());
    }
    int sceneValue(SceneManager::SceneFlag flag) const { return scenes().getSceneValue(flag); }
};
