#pragma once

// The profile: the rank with the total fame and the nickname, the unit's name, the record jacket
// that the fame has unlocked (with the nickname and the unit name on it) and the love bonuses.
// A tap on the jacket enlarges it; the post button posts the rendered jacket with a text; the
// nickname button opens the nickname list; back returns to where the profile was opened from
// (scene value 7: the collection's idol page, else the room).

#include <string>

#include "engine/core/Geometry.h"
#include "engine/core/Ref.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Menu.h"
#include "engine/nodes/MenuItem.h"
#include "engine/nodes/Sprite.h"
#include "scenes/BaseLayer.h"
#include "scenes/PortraitViewer.h"

class ProfileLayer : public BaseLayer {
  public:
    // The enlarged jacket on the viewer's backdrop.
    static constexpr int TAG_ENLARGED_JACKET = 0;

    static engine::RefPtr<ProfileLayer> create();

    bool initLayer(MainScene* scene, const engine::Rect& layerRect) override;
    void finLayer() override;
    void drawRefresh() override;
    void update(float dt) override;

    void backButtonCallback(engine::MenuItem* sender);
    void nicknameButtonCallback(engine::MenuItem* sender);
    // Renders the jacket with its labels into a PNG in the writable directory and posts it.
    void twitterButtonCallback(engine::MenuItem* sender);
    void enlargeButtonCallback();
    void showPortrait(const std::string& picture);
    void hidePortrait();

    // A tap that starts and ends on the jacket enlarges it.
    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void onTouchMoved(engine::Touch* touch, engine::Event* event) override;
    void onTouchEnded(engine::Touch* touch, engine::Event* event) override;
    void onTouchCancelled(engine::Touch* touch, engine::Event* event) override;

    engine::Sprite* getJacketSprite() const { return jacketSprite; }
    int getJacketType() const { return jacketType; }
    engine::Sprite* getPortraitBackdrop() const { return viewer.getBackdrop(); }
    engine::Menu* getTwitterMenu() const { return twitterMenu; }
    engine::Label* getRankLabel() const { return rankLabel; }
    engine::Label* getFameLabel() const { return fameLabel; }
    engine::Label* getNicknameLabel() const { return nicknameLabel; }
    engine::Label* getUnitNameLabel() const { return unitNameLabel; }
    engine::Label* getTotalBonusLabel() const { return totalBonusLabel; }
    engine::Label* getBonusDetailLabel() const { return bonusDetailLabel; }

  private:
    void addRankPlate();
    void addUnitPlate();
    void addJacket();
    void addBonusPlate();

    engine::Sprite* jacketSprite = nullptr;
    int jacketType = 0;
    bool touchBeganOnJacket = false;
    engine::Menu* twitterMenu = nullptr;
    engine::Label* rankLabel = nullptr;
    engine::Label* fameLabel = nullptr;
    engine::Label* nicknameLabel = nullptr;
    engine::Label* unitNameLabel = nullptr;
    engine::Label* totalBonusLabel = nullptr;
    engine::Label* bonusDetailLabel = nullptr;
    // The enlarged jacket: its backdrop and the listener that closes it.
    PortraitViewer viewer;
};
