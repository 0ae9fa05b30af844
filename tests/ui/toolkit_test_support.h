#pragma once

#include "tests/support/SceneTestFixture.h"

// A fresh director running one empty scene over a temporary asset folder, the picture caches
// empty; all of it undone afterwards.
class ToolkitTest : public SceneTestFixture {
  protected:
    void SetUp() override {
        SceneTestFixture::SetUp();
        runEmptyScene();
    }
};
