#pragma once

#include <memory>
#include <optional>

#include "game/Clock.h"
#include "game/Game.h"
#include "platform/Host.h"
#include "platform/RecordingHost.h"
#include "tests/support/SceneTestFixture.h"

// The scene test engine with the game around it: a new game of the test's own, set up after the
// director; the scene services come with the test's own main scene, or its own SceneManager. A
// suite may fix the clock (from before the new game is made, which reads it) and install a
// recording host.
class GameSceneTestFixture : public SceneTestFixture {
  protected:
    GameSceneTestFixture() = default;
    // getNow() answers `now` for the whole test.
    explicit GameSceneTestFixture(long now) : fixedNow_(now) {}

    void SetUp() override {
        SceneTestFixture::SetUp();
        if (fixedNow_) {
            setNowProvider([now = *fixedNow_] { return now; });
        }
        gameState()->resetToNewGame();
    }
    void TearDown() override {
        stopDirector();
        if (fixedNow_) {
            resetNowProvider();
        }
        if (host) {
            host = nullptr;
            platform::setHost(nullptr);
        }
        restoreEngine();
    }

    // Answers the game's host calls with a host that records them in `host`.
    void installRecordingHost() {
        host = std::make_shared<platform::RecordingHost>();
        platform::setHost(host);
    }

    // The game the test's scenes play.
    Game& game() { return played; }
    GameManager* gameState() { return &played.state(); }

    std::shared_ptr<platform::RecordingHost> host;

  private:
    std::optional<long> fixedNow_;
    Game played;
};
