#pragma once

// The three first-run tutorial pages that change what a player may do, shown as the main scene's
// per-frame check shows them: the page that opens the power-up tab, the one that opens the live
// tab, and the one that ends the start tutorial (from then on rare fans appear). The other pages
// only explain and are left out. The pages' shown-flags live in the model, so they stay shown
// after a restart of the year.

class GameManager;

namespace sim {

class FirstRunTutorial {
  public:
    explicit FirstRunTutorial(GameManager& game);

    // Marks every page whose situation has been reached.
    void update();

    bool isPowerupTabOpen() const;
    bool isLiveTabOpen() const;

  private:
    GameManager& game_;
};

}  // namespace sim
