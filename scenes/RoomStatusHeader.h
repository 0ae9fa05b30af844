#pragma once

// The room's status header: the month plate, the unit's nickname, money, love against the
// month's need, the love bonus, the love gauge hanging below, the help and profile buttons, and
// the love popup that rises where a fan posed. The room builds it once and redraws it from the
// game model.

#include "engine/core/Geometry.h"
#include "engine/core/Node.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Menu.h"
#include "engine/nodes/MenuItem.h"
#include "engine/nodes/Sprite.h"

class GameManager;

class RoomStatusHeader {
  public:
    // Builds the header on `room`, whose content size is the room's; the buttons call back.
    void init(engine::Node* room, const GameManager& shown,
              const engine::MenuItem::Callback& onHelp,
              const engine::MenuItem::Callback& onProfile);

    // Each redraws its part from the game model; `month` is the one the room shows.
    void drawRefresh(int month);
    void drawRefreshMonth(int month);
    void drawRefreshNickname();
    void drawRefreshMoney();
    void drawRefreshLove(int month);
    void drawRefreshLoveBonus();
    // love in tenths.
    void showExpPopup(int love);

    // Both buttons, greyed while disabled.
    void setButtonsEnabled(bool enable);
    // The profile button alone, its colour kept.
    void setProfileButtonEnabled(bool enable);
    // The header and the profile button, hidden while the room is a stage.
    void setVisible(bool visible);
    bool isVisible() const;
    // How far the gauge hangs below the header.
    float getGaugeHeight() const;

  private:
    // The game the header shows; the room's, which outlives the header.
    const GameManager* game = nullptr;
    engine::Sprite* statusSprite = nullptr;
    engine::Label* nicknameLabel = nullptr;
    engine::Label* moneyLabel = nullptr;
    engine::Label* loveLabel = nullptr;
    engine::Label* loveBonusLabel = nullptr;
    engine::Label* monthLabel = nullptr;
    engine::Sprite* gaugeFill = nullptr;
    engine::Menu* helpMenu = nullptr;
    engine::Menu* profileMenu = nullptr;
    engine::Node* popupNode = nullptr;
};
