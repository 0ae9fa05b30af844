/*
 * Ends a tutorial page in the game's progress once its condition holds, which opens the matching
 * tab to the simulated player. The object keeps nothing but a reference, so the game must outlive
 * it. update has to be called repeatedly during play, because the two tab conditions hold in one
 * month each.
 */
#include "tools/sim/FirstRunTutorial.h"

#include "game/GameManager.h"
#include "ui/catalogue/TutorialType.h"

namespace sim {

namespace {

constexpr int TUTORIAL_OPENS_POWERUP_TAB = TUTORIAL_POWERUP;
constexpr int TUTORIAL_OPENS_LIVE_TAB = TUTORIAL_MINI_LIVE;
constexpr int TUTORIAL_ENDS_START = TUTORIAL_HELP;

// The live tab opens once this much love is collected in May.
constexpr int LOVE_TO_OPEN_LIVE_TAB = 150;

}  // namespace

FirstRunTutorial::FirstRunTutorial(GameManager& game) : game_(game) {}

void FirstRunTutorial::update() {
    // The love needed grows with the corridor: at 10 love per tap and room for 10 fans it is 10 *
    // 12 = 120.
    if (!isPowerupTabOpen() && game_.calendar().getCurrentMonth() == MONTH_APRIL &&
        game_.calendar().getLove() >=
            game_.getFanInfo(FAN_BOY_STUDENT)->lovePerTap * (game_.getMaxOtaNum() + 2)) {
        game_.progress().tutorialEnded(TUTORIAL_OPENS_POWERUP_TAB);
    }
    if (!isLiveTabOpen() && game_.calendar().getCurrentMonth() == MONTH_MAY &&
        game_.calendar().getLove() >= LOVE_TO_OPEN_LIVE_TAB) {
        game_.progress().tutorialEnded(TUTORIAL_OPENS_LIVE_TAB);
    }
    if (!game_.progress().hasStartTutorialEnded() &&
        game_.getShop().isBought(SHOP_FAN, FAN_GIRL_STUDENT) &&
        game_.lives().getTotalLiveExecNum() > 0) {
        game_.progress().tutorialEnded(TUTORIAL_ENDS_START);
    }
}

bool FirstRunTutorial::isPowerupTabOpen() const {
    return game_.progress().hasTutorialShown(TUTORIAL_OPENS_POWERUP_TAB);
}

bool FirstRunTutorial::isLiveTabOpen() const {
    return game_.progress().hasTutorialShown(TUTORIAL_OPENS_LIVE_TAB);
}

}  // namespace sim
