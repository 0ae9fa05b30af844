#include <gtest/gtest.h>

#include "characters/OtakuCharacter.h"
#include "engine/core/EventListenerTouchOneByOne.h"
#include "engine/core/Touch.h"
#include "tests/characters/characters_test_support.h"

namespace {

class OtakuTouchTest : public CharactersTest {
  protected:
    // Runs the fan's touch-began handler for a touch at `location` (design space).
    static bool touchBegan(OtakuCharacter& fan, engine::Vec2 location) {
        const auto listeners = director().getEventDispatcher().getListenersForTarget(&fan);
        EXPECT_EQ(listeners.size(), 1u);
        if (listeners.empty()) {
            return false;
        }
        engine::Touch touch(0, location);
        return listeners.front()->onTouchBegan(&touch, nullptr);
    }
};

// A touch inside the fan is claimed whatever the fan's state, so the room's own handler never
// sees a touch meant for a fan; outside it is left alone.
TEST_F(OtakuTouchTest, ClaimsEveryTouchInsideItsBox) {
    const engine::RefPtr<OtakuCharacter> fan = OtakuCharacter::create();
    fan->initWithOtakuTypeWithRare(0);
    fan->setAnchorPoint({0.5f, 0.0f});
    fan->setPosition(300.0f, 20.0f);
    scene->addChild(fan);
    const engine::Rect box = fan->getBoundingBox();
    ASSERT_GT(box.size.width, 0.0f);
    const engine::Vec2 inside(box.getMidX(), box.getMidY());
    const engine::Vec2 outside(box.getMaxX() + 5.0f, box.getMidY());

    EXPECT_TRUE(touchBegan(*fan, inside)) << "created";
    fan->walk();
    EXPECT_TRUE(touchBegan(*fan, inside)) << "roaming without a room";
    EXPECT_FALSE(touchBegan(*fan, outside));
    fan->setInRoom();
    EXPECT_TRUE(touchBegan(*fan, inside)) << "seated";
}

TEST_F(OtakuTouchTest, FinTakesTheListenerAway) {
    const engine::RefPtr<OtakuCharacter> fan = OtakuCharacter::create();
    fan->initWithOtakuTypeWithRare(0);
    scene->addChild(fan);
    EXPECT_EQ(director().getEventDispatcher().getListenersForTarget(fan.get()).size(), 1u);
    fan->fin();
    EXPECT_EQ(director().getEventDispatcher().getListenersForTarget(fan.get()).size(), 0u);
    EXPECT_EQ(fan->getParent(), nullptr);
}

}  // namespace
