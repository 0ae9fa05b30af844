#pragma once

#include "scenes/SceneManager.h"
#include "tests/support/GameSceneTestFixture.h"

// A fresh director running one scene, a new game, a SceneManager of the test's own, and a
// temporary folder for pictures of known sizes that is the only search path (the writable
// directory inside it); all of it undone afterwards.
class ScenesServicesTest : public GameSceneTestFixture {
  protected:
    void SetUp() override {
        GameSceneTestFixture::SetUp();
        runEmptyScene();
    }

    SceneManager& scenes() { return services; }

  private:
    SceneManager services;
};
