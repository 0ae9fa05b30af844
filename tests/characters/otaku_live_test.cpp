/*
 * Checks the overlay sprites a fan wears at a live: waiting puts the chosen goods on it, dancing
 * animates them in step with the body, and ending the dance takes them off and restores the white
 * colour. The tests add a fan to the fixture's scene, drive it through waitDance, dance and
 * endDance, and compare the frames shown with names from the catalogue. A goods number of 0 means
 * that item is not worn.
 */
#include <gtest/gtest.h>

#include "characters/OtakuCharacter.h"
#include "tests/characters/characters_test_support.h"
#include "ui/catalogue/ResourceNames.h"

namespace {

class OtakuLiveTest : public CharactersTest {
  protected:
    OtakuCharacter* addFan(int kind) {
        const engine::RefPtr<OtakuCharacter> fan = OtakuCharacter::create();
        EXPECT_TRUE(fan->initWithOtakuTypeWithRare(kind));
        fan->setPosition(320.0f, 200.0f);
        scene->addChild(fan);
        // The raw pointer outlives the local reference because the scene holds the fan as its
        // child, so it is good only until the fan leaves the scene.
        return fan.get();
    }
    static void expectOverlay(const OtakuCharacter& fan, const engine::Sprite* overlay,
                              const std::string& frame, int z) {
        // ASSERT_NE returns from this helper only, so the calling test goes on with its next
        // check.
        ASSERT_NE(overlay, nullptr) << frame;
        EXPECT_EQ(overlay->getParent(), &fan);
        EXPECT_TRUE(shows(*overlay, frame));
        EXPECT_EQ(overlay->getLocalZOrder(), z);
        EXPECT_EQ(overlay->getAnchorPoint(), engine::Vec2(0.0f, 0.0f));
        EXPECT_EQ(overlay->getPosition(), engine::Vec2(0.0f, 0.0f));
    }
};

TEST_F(OtakuLiveTest, WaitDanceDressesTheFanInItsGoods) {
    OtakuCharacter* fan = addFan(3);
    EXPECT_TRUE(fan->waitDance(2, 5, 8));
    expectOverlay(*fan, fan->getHappiSprite(), getResourceFanHappiName(2, 2), 1);
    expectOverlay(*fan, fan->getLightSprite(), getResourceFanLightName(5, 2), 1);
    expectOverlay(*fan, fan->getUchiwaSprite(), getResourceFanUchiwaName(8, 2), 1);
    EXPECT_EQ(fan->getHeadSprite(), nullptr);
    advance(0.1f);
    EXPECT_TRUE(shows(*fan, getResourceFanPoseName(3, 2)));
}

TEST_F(OtakuLiveTest, HeadOverlayOnlyForKindOneInAHappi) {
    // Kind and happi must both fit: kind 1 without a happi gets no head, and neither do kinds 21
    // and 0 in happi 3.
    const struct {
        int kind;
        int happi;
        bool head;
    } cases[] = {{1, 3, true}, {1, 0, false}, {21, 3, false}, {0, 3, false}};
    for (const auto& c : cases) {
        OtakuCharacter* fan = addFan(c.kind);
        fan->waitDance(c.happi, 1, 0);
        if (c.head) {
            expectOverlay(*fan, fan->getHeadSprite(), getResourceFanHeadPoseName(1, 2), 2);
        } else {
            EXPECT_EQ(fan->getHeadSprite(), nullptr) << "kind " << c.kind;
        }
        fan->removeFromParent();
    }
}

TEST_F(OtakuLiveTest, NoGoodsMeansNoOverlays) {
    OtakuCharacter* fan = addFan(1);
    fan->waitDance(0, 0, 0);
    EXPECT_EQ(fan->getChildrenCount(), 0u);
    // Tinted by hand first, so that white afterwards can only come from endDance, even with no
    // goods to remove.
    fan->setColor({100, 100, 100});
    EXPECT_TRUE(fan->endDance());
    EXPECT_EQ(fan->getColor(), engine::Color3B::white());
}

TEST_F(OtakuLiveTest, DanceAnimatesTheGoodsAndEndDanceTakesThemOff) {
    OtakuCharacter* fan = addFan(1);
    fan->waitDance(4, 6, 7);
    fan->dance();
    advance(0.75f);
    EXPECT_TRUE(shows(*fan, getResourceFanPoseName(1, 1)));
    EXPECT_TRUE(shows(*fan->getHappiSprite(), getResourceFanHappiName(4, 1)));
    EXPECT_TRUE(shows(*fan->getHeadSprite(), getResourceFanHeadPoseName(1, 1)));
    EXPECT_TRUE(shows(*fan->getLightSprite(), getResourceFanLightName(6, 1)));
    EXPECT_TRUE(shows(*fan->getUchiwaSprite(), getResourceFanUchiwaName(7, 1)));
    // Every fourth beat the fan hops.
    EXPECT_NEAR(fan->getPositionY(), 200.0f, 1e-3f);
    // With beats of 0.5 s the fourth runs from 1.5 s to 2.0 s: 0.75 + 1.0 = 1.75 s is mid-hop, and
    // 0.25 s more is the landing.
    advance(1.0f);
    EXPECT_GT(fan->getPositionY(), 210.0f);
    advance(0.25f);
    EXPECT_NEAR(fan->getPositionY(), 200.0f, 1e-3f);

    fan->setColor({100, 100, 100});
    fan->endDance();
    EXPECT_EQ(fan->getChildrenCount(), 0u);
    EXPECT_EQ(fan->getHappiSprite(), nullptr);
    EXPECT_EQ(fan->getHeadSprite(), nullptr);
    EXPECT_EQ(fan->getColor(), engine::Color3B::white());
}

TEST_F(OtakuLiveTest, ASecondWaitReplacesTheGoods) {
    OtakuCharacter* fan = addFan(1);
    fan->waitDance(1, 1, 1);
    fan->waitDance(2, 0, 0);
    EXPECT_EQ(fan->getChildrenCount(), 2u) << "the new happi and the head";
    EXPECT_EQ(fan->getLightSprite(), nullptr);
    EXPECT_TRUE(shows(*fan->getHappiSprite(), getResourceFanHappiName(2, 2)));
}

}  // namespace
