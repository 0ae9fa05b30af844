#pragma once

// The unit-naming screen: the player keeps the default name or draws random ones, then confirms
// in an alert. The name is stored as soon as it changes; the confirmation only leaves the screen,
// and the first one of a game also prepares the room's introduction.

#include "engine/core/EventListenerTouchOneByOne.h"
#include "engine/core/Geometry.h"
#include "engine/core/Node.h"
#include "engine/core/Ref.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/MenuItem.h"
#include "engine/nodes/Sprite.h"
#include "scenes/BaseLayer.h"

class UnitLayer : public BaseLayer {
  public:
    // How long touches stay blocked after a change of the name, so that a burst of taps changes
    // it once.
    static constexpr float TOUCH_BLOCK_SECONDS = 0.2f;
    static constexpr float NAME_WIDTH = 480.0f;
    static constexpr float NAME_FONT_SIZE = 40.0f;
    // The alert's buttons, by index.
    static constexpr int ALERT_BUTTON_NO = 0;
    static constexpr int ALERT_BUTTON_YES = 1;

    static engine::RefPtr<UnitLayer> create();

    bool initLayer(MainScene* scene, const engine::Rect& layerRect) override;
    // Enables the footer again.
    void finLayer() override;
    void drawRefresh() override;
    void drawRefreshName();

    void randomButtonCallback(engine::MenuItem* sender);
    void initButtonCallback(engine::MenuItem* sender);
    void okButtonCallback(engine::MenuItem* sender);
    // Blocks every touch on the screen for TOUCH_BLOCK_SECONDS.
    void disableTouchInstantly();
    void update(float dt) override;

    engine::Label* getNameLabel() const { return nameLabel; }
    engine::Node* getTouchShield() const { return touchShield; }
    bool isTouchBlocked() const { return shieldBlocker != nullptr; }

  private:
    void confirmationCallback(int button);
    void liftTouchBlock();

    engine::Sprite* background = nullptr;
    engine::Label* nameLabel = nullptr;
    engine::Node* touchShield = nullptr;
    engine::RefPtr<engine::EventListenerTouchOneByOne> shieldBlocker;
};
