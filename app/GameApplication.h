#pragma once

#include "engine/app/Application.h"
#include "game/Game.h"

// The game's side of the engine's life cycle: start-up (the rendering settings, the platform
// bridge, the saved game and the title), the background sequence that pauses and saves, and the
// foreground sequence that reloads the save. The save store lives in the engine's writable
// directory. Owns the game and hands it to the title and the main scene, which keeps the scene
// services its screens share.
class GameApplication : public engine::Application {
  public:
    static constexpr double FRAME_INTERVAL = 1.0 / 60.0;
    static constexpr float DESIGN_WIDTH = 640.0f;
    static constexpr float DESIGN_HEIGHT = 1136.0f;

    std::string getWindowTitle() const override { return "ぽめるね"; }
    engine::Size getDesignSize() const override { return {DESIGN_WIDTH, DESIGN_HEIGHT}; }
    // Closes the save's store, so that its file alone holds the last save.
    ~GameApplication() override;

    bool applicationDidFinishLaunching() override;
    void applicationDidEnterBackground() override;
    void applicationWillEnterForeground() override;

    Game& getGame() { return game; }

  private:
    Game game;
};
