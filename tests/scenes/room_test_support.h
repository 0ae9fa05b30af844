#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "characters/OtakuCharacter.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/LayerColor.h"
#include "game/GameManager.h"
#include "game/Random.h"
#include "scenes/RoomLayer.h"
#include "tests/scenes/main_scene_test_support.h"
#include "tests/support/SavedState.h"

// The room's fans carrying `tag` (in the corridor or seated), in drawing-list order.
inline std::vector<OtakuCharacter*> fansInRoomTagged(const RoomLayer* room, int tag) {
    std::vector<OtakuCharacter*> fans;
    for (const engine::RefPtr<engine::Node>& child : room->getFanContainer()->getChildren()) {
        if (child->getTag() == tag) {
            fans.push_back(static_cast<OtakuCharacter*>(child.get()));
        }
    }
    return fans;
}

// The room's colour layer of that colour (the white flash, the black dim), or null.
inline engine::LayerColor* roomLayerColored(const RoomLayer* room, const engine::Color3B& color) {
    for (const engine::RefPtr<engine::Node>& child : room->getChildren()) {
        auto* const layer = dynamic_cast<engine::LayerColor*>(child.get());
        if (layer && layer->getColor() == color) {
            return layer;
        }
    }
    return nullptr;
}

// The main scene on the room tab with the generated pictures behind the test's own, every
// tutorial behind the player and the game's random numbers seeded.
class RoomTest : public MainSceneTest {
  protected:
    void SetUp() override {
        MainSceneTest::SetUp();
        addSearchPath(POMERUNE_GENERATED_ASSETS_DIR);
        seedRandomForTesting(7);
        for (int tutorial = 0; tutorial < TUTORIAL_TYPE_COUNT; ++tutorial) {
            gameState()->progress().tutorialEnded(tutorial);
        }
        startMainScene();
        room = static_cast<RoomLayer*>(main->getLayer(TAB_ROOM));
        ASSERT_NE(room, nullptr);
    }

    // The model's month with `corridor` fans waiting and `seated` fans in the line, all of
    // kind 0, shown as the room shows it on entering the tab. No more fans appear.
    void rebuildRoom(int month, int corridor, int seated) {
        GameManager* const game = gameState();
        game->pauseOtaAppearing();
        startFromSaved(*game, {{"month", month}});
        game->crowd().setCorridor(std::vector<int>(static_cast<std::size_t>(corridor), 0));
        game->crowd().setLine(std::vector<int>(static_cast<std::size_t>(seated), 0));
        room->setDrawWithLv(month);
        step(0.0f);
    }

    std::vector<OtakuCharacter*> fansTagged(int tag) const { return fansInRoomTagged(room, tag); }
    std::vector<OtakuCharacter*> corridorFans() const {
        return fansTagged(RoomLayer::TAG_CORRIDOR_FAN);
    }
    std::vector<OtakuCharacter*> seatedFans() const { return fansTagged(RoomLayer::TAG_ROOM_FAN); }
    // The advertising character walking in the corridor, or null.
    OtakuCharacter* adCharacter() const {
        for (OtakuCharacter* fan : corridorFans()) {
            if (fan->getOtakuType() == RoomLayer::AD_OTAKU_TYPE) {
                return fan;
            }
        }
        return nullptr;
    }
    // The room's node of that name, or null.
    engine::Node* roomNode(const std::string& name) const { return findNamed(room, name); }
    // The first label under `parent`, at any depth, showing `text`; null when none does.
    static engine::Label* labelShowing(const engine::Node* parent, const std::string& text) {
        for (const engine::RefPtr<engine::Node>& child : parent->getChildren()) {
            auto* const label = dynamic_cast<engine::Label*>(child.get());
            if (label && label->getString() == text) {
                return label;
            }
            if (engine::Label* found = labelShowing(child.get(), text)) {
                return found;
            }
        }
        return nullptr;
    }

    RoomLayer* room = nullptr;
};
