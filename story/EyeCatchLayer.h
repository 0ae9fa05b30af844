#pragma once

// The title card between months and before a live story: it fades in from black, shows the card
// of the month or of the live, fades out to black and opens that episode by itself after 5.1 s.
// It takes no input.

#include "engine/core/Geometry.h"
#include "engine/core/Ref.h"
#include "engine/nodes/Sprite.h"
#include "scenes/BaseLayer.h"

class EyeCatchLayer : public BaseLayer {
  public:
    // A scene value of 100 or more names a live (100 + its number); below, a month.
    static constexpr int LIVE_CARD_OFFSET = 100;
    // From the start of the card to gotoNextScreen.
    static constexpr float CARD_SECONDS = 5.1f;

    static engine::RefPtr<EyeCatchLayer> create();

    // Takes the card to show from the scene values and starts it.
    bool initLayer(MainScene* scene, const engine::Rect& layerRect) override;
    void finLayer() override;
    void drawRefresh() override;

    // The month's episode (or the room after the year's end), or the live story with the room's
    // live due after it.
    void gotoNextScreen();

    bool isMonthCard() const { return monthCard; }
    int getMonth() const { return month; }
    int getLiveNumber() const { return liveNumber; }
    engine::Sprite* getTitleCard() const { return titleCard; }

  private:
    void runTitleCard();

    bool monthCard = true;
    int month = 0;
    int liveNumber = 0;
    engine::Sprite* titleCard = nullptr;
};
