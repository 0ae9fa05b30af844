#pragma once

#include "tests/support/GameSceneTestFixture.h"

// A fresh director running one scene, a new game, a SceneManager without state, and a temporary
// folder for pictures of known sizes that is the only search path (the writable directory inside
// it); all of it undone afterwards.
class ScenesServicesTest : public GameSceneTestFixture {
  protected:
    void SetUp() override {
        GameSceneTestFixture::SetUp();
        runEmptyScene();
    }
};
