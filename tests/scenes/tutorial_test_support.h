#pragma once

#include <filesystem>
#include <string>

#include "engine/assets/TextureCache.h"
#include "engine/nodes/Sprite.h"
#include "scenes/SceneManager.h"
#include "services_test_support.h"
#include "ui/catalogue/ResourceNames.h"

// The scene as the main scene: the SceneManager's context with its fade, tutorial pages and their
// buttons as pictures of known sizes.
class TutorialTest : public ScenesServicesTest {
  protected:
    void SetUp() override {
        ScenesServicesTest::SetUp();
        // One picture for every page: the tests tell the pages apart by their textures.
        const std::string firstPage = getResourceTutorialName(TUTORIAL_IDOL_BORN);
        writePicture(firstPage, 200, 300);
        for (int type = TUTORIAL_IDOL_BORN + 1; type < TUTORIAL_TYPE_COUNT; ++type) {
            std::filesystem::copy_file(folder / firstPage, folder / getResourceTutorialName(type));
        }
        for (const char* button : {"tutorial_next_button.png", "tutorial_close_button.png",
                                   "tutorial_yes_button.png", "tutorial_no_button.png"}) {
            writePicture(button, 90, 40);
        }
        scenes().setContext(scene);
        scenes().setTutorialPageClosedCallback(
            [this](TutorialType page, int endedRun) { game().closeTutorialPage(page, endedRun); });
        scenes().registerFade(scene, 20);
    }

    engine::Sprite* page() const {
        return dynamic_cast<engine::Sprite*>(scene->getChildByName("tutorialPage"));
    }
    engine::Sprite* button(const std::string& name) const {
        engine::Sprite* const shown = page();
        return shown ? dynamic_cast<engine::Sprite*>(shown->getChildByName(name)) : nullptr;
    }
    static bool shows(const engine::Sprite* sprite, const std::string& picture) {
        return sprite &&
               sprite->getTexture() == engine::TextureCache::getInstance().addImage(picture).get();
    }
    // Lets the page grow and its buttons appear.
    static void waitForButtons() { step(0.1f, 8); }
    void tapButton(const std::string& name) {
        engine::Sprite* const target = button(name);
        ASSERT_NE(target, nullptr) << name;
        tap(centreOf(target));
    }
    // Lets a closing page shrink away.
    static void waitForClose() { step(0.1f, 4); }
};
