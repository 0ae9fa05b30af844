/*
 * Checks the fan's behaviour that depends on the room around it: cheering in time with the room
 * clock, taking taps, the dark tint of the live goods and the speed-up during a fever. The tests
 * rebuild the room, take fans from it, and step time or tap nodes, so the effects arrive through
 * the room rather than by direct calls on the fan.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "characters/HimeCharacter.h"
#include "characters/OtakuCharacter.h"
#include "engine/assets/SpriteFrameCache.h"
#include "tests/scenes/room_test_support.h"
#include "ui/catalogue/ResourceNames.h"

namespace {

using State = OtakuCharacter::OtakuState;

class CharactersInRoomTest : public RoomTest {
  protected:
    static bool showsPose(const OtakuCharacter& fan, int pose) {
        // Compares frame pointers, so the fan must be showing the very frame object held by the
        // cache.
        return fan.getSpriteFrame() ==
               engine::SpriteFrameCache::getInstance()
                   .getSpriteFrameByName(getResourceFanPoseName(fan.getOtakuType(), pose))
                   .get();
    }
    // Steps until the room clock stands `fraction` past a whole second.
    void stepToClockFraction(float fraction) {
        const float clock = room->getClock();
        // At clock 3.7 and fraction 0.5 the wait is 0.5 - 0.7 = -0.2, raised to 0.8, which lands
        // on 4.5. A wait of zero becomes a full second, so time always moves forward.
        float wait = fraction - (clock - std::trunc(clock));
        if (wait <= 0.0f) {
            wait += 1.0f;
        }
        step(wait);
    }
};

TEST_F(CharactersInRoomTest, CheeringStartsOnTheRoomClocksNextWholeSecond) {
    rebuildRoom(MONTH_APRIL, 0, 1);
    const OtakuCharacter* seated = seatedFans().front();
    OtakuCharacter* late = room->appearOtaku(0);

    // The late fan begins half-way through a second. The checks fall 0.25 s later, then 0.25 s and
    // 0.75 s into the next second.
    stepToClockFraction(0.5f);
    late->cheer();
    step(0.25f);
    EXPECT_TRUE(showsPose(*late, 4));
    // Pose 4 from the next whole second for half a second, then pose 2, as every cheering fan.
    step(0.25f + 0.25f);
    EXPECT_TRUE(showsPose(*late, 4));
    EXPECT_TRUE(showsPose(*seated, 4));
    step(0.5f);
    EXPECT_TRUE(showsPose(*late, 2));
    EXPECT_TRUE(showsPose(*seated, 2));
}

TEST_F(CharactersInRoomTest, OnlyARoamingFanTakesATap) {
    rebuildRoom(MONTH_APRIL, 0, 0);
    OtakuCharacter* fan = room->appearOtaku(0);
    fan->setPosition(300.0f, 40.0f);
    tapNode(fan);
    EXPECT_EQ(fan->getState(), State::Created);
    EXPECT_FALSE(room->isBusy());

    // Walking to the spot it already stands on sets the fan roaming without moving it away from
    // the tap.
    fan->walkTo({300.0f, 40.0f});
    tapNode(fan);
    EXPECT_EQ(fan->getState(), State::Entering);
    EXPECT_TRUE(room->isBusy());
}

TEST_F(CharactersInRoomTest, LiveGoodsTakeTheRoomsDarkTintExceptTheLight) {
    rebuildRoom(MONTH_APRIL, 0, 0);
    OtakuCharacter* fan = room->appearOtaku(1);
    fan->waitDance(1, 2, 3);
    const engine::Color3B dark = room->getFeverDarkColor(-1);
    // Were the dark colour white, the tinted goods and the untinted light could not be told apart.
    ASSERT_NE(dark, engine::Color3B::white());
    EXPECT_EQ(fan->getColor(), dark);
    EXPECT_EQ(fan->getHappiSprite()->getColor(), dark);
    EXPECT_EQ(fan->getHeadSprite()->getColor(), dark);
    EXPECT_EQ(fan->getUchiwaSprite()->getColor(), dark);
    EXPECT_EQ(fan->getLightSprite()->getColor(), engine::Color3B::white());
}

TEST_F(CharactersInRoomTest, AnIdolTapStartsAWaitingFeverThatSpeedsUpTheFans) {
    rebuildRoom(MONTH_APRIL, 1, 0);
    const OtakuCharacter* fan = corridorFans().front();
    EXPECT_EQ(fan->getSpeedRate(), 1.0f);
    room->getFever().setRandomFeverStartable();
    tapNode(room->getIdol(RoomLayer::Left));
    EXPECT_TRUE(room->isFevering());
    EXPECT_EQ(fan->getSpeedRate(), 6.0f);
}

}  // namespace
