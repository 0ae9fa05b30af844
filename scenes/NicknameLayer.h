#pragma once

// The nickname list, opened from the profile: the total fame, how much of the thirty nicknames
// is unlocked, and every rank with the fame it needs, the locked nicknames hidden.

#include "engine/core/Geometry.h"
#include "engine/core/Ref.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/MenuItem.h"
#include "engine/nodes/ScrollView.h"
#include "engine/nodes/Sprite.h"
#include "scenes/BaseLayer.h"

class NicknameLayer : public BaseLayer {
  public:
    static constexpr int RANK_COUNT = 30;
    // The rows of the list, from rank 1 at the top.
    static constexpr float ROW_PITCH = 75.0f;
    static constexpr float LIST_HEIGHT = RANK_COUNT * ROW_PITCH + 15.0f;

    static engine::RefPtr<NicknameLayer> create();

    bool initLayer(MainScene* scene, const engine::Rect& layerRect) override;
    // Updates the two values and rebuilds the list.
    void drawRefresh() override;
    void backButtonCallback(engine::MenuItem* sender);
    void update(float dt) override;

    engine::Sprite* getListBase() const { return listBase; }
    engine::ScrollView* getScrollView() const { return scrollView; }
    engine::Label* getFameLabel() const { return fameLabel; }
    engine::Label* getCompleteLabel() const { return completeLabel; }

  private:
    void addRankPlate(engine::Node* container, int rank, float width) const;

    engine::Sprite* listBase = nullptr;
    engine::ScrollView* scrollView = nullptr;
    engine::Label* fameLabel = nullptr;
    engine::Label* completeLabel = nullptr;
};
