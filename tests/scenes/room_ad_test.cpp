/*
 * Checks the offer of an advertisement in the room, first its arithmetic and then its course on
 * the screen. The arithmetic tests call the offer's static functions, which turn months and
 * generations into a fever threshold and a sum of money; the bounds of the threshold come from the
 * host's remote settings. The other tests rebuild the room with a host that has an advertisement
 * ready, then move the room clock and tap the walking character. The host's answers must be in
 * place before the room is built.
 */
#include <gtest/gtest.h>

#include <climits>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "game/GameManager.h"
#include "platform/Host.h"
#include "platform/RecordingHost.h"
#include "scenes/RoomAdOffer.h"
#include "tests/scenes/room_test_support.h"

namespace {

// Java class names with slashes, as JNI writes them. Answers of the recording host are registered
// under class, method and signature, so they must match the calls exactly.
constexpr char ACTIVITY[] = "varnek/lomat/pomerune/MainActivity";
constexpr char HTTP_UTILS[] = "varnek/lomat/util/HttpUtils";

// The expected values lie on a straight line from 50 at month 0 to 10 at month 12, with the
// fraction dropped: month 1 gives 50 - 40/12 = 46.67, so 46, and month 11 gives 13.33, so 13. A
// later generation is already past the first year, so its month 0 gives 10.
TEST_F(RoomTest, TheFeverChanceOfTheOfferGrowsOverTheFirstYear) {
    struct Case {
        int month;
        int generation;
        int threshold;
    };
    // A draw of 0..100 at or above the threshold offers fever: 51 in 101 at first, 91 in 101
    // from the thirteenth month on.
    const Case cases[] = {
        {0, 0, 50}, {1, 0, 46}, {6, 0, 30}, {11, 0, 13}, {12, 0, 10}, {0, 1, 10}, {5, 3, 10},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(RoomAdOffer::getInsentiveFeverThreshold(c.month, c.generation), c.threshold)
            << c.month << " " << c.generation;
    }
}

// Answers the remote integer settings by key, as the settings file does; every other call is
// missing.
class IntSettingsHost final : public platform::Host {
  public:
    explicit IntSettingsHost(std::map<std::string, int> values) : values(std::move(values)) {}
    std::optional<platform::HostValue> callStatic(
        const std::string&, const std::string& method, const std::string&,
        const std::vector<platform::HostValue>& args) override {
        if (method != "Native_GetIntPronounce") {
            return std::nullopt;
        }
        // The first argument is the key and the second the caller's default, which is returned for
        // a key that is not in the map.
        const auto found = values.find(std::get<std::string>(args.at(0)));
        return found == values.end() ? args.at(1) : platform::HostValue(found->second);
    }

  private:
    std::map<std::string, int> values;
};

// A damaged save may hold any month and generation, the remote settings any bounds: the offer
// stays between the bounds and the money within an int, without overflowing on the way.
TEST(RoomAdOfferTest, ExtremeSavesAndSettingsKeepTheOfferInRange) {
    struct ThresholdCase {
        int atm1;
        int atm2;
        int month;
        int generation;
        int threshold;
    };
    // With the bounds at both ends of int their difference no longer fits an int, so the line
    // needs wider arithmetic. Halfway from INT_MAX to INT_MIN is -0.5, which is cut to 0.
    const ThresholdCase thresholds[] = {
        {50, 10, INT_MAX, 0, 10},
        {50, 10, 0, INT_MAX, 10},
        {50, 10, INT_MAX, INT_MAX, 10},
        {INT_MIN, INT_MAX, 12, 0, INT_MAX},
        {INT_MIN, INT_MAX, 0, 0, INT_MIN},
        {INT_MAX, INT_MIN, 6, 0, 0},
        // Months before the first, as only a damaged save holds, lean past the first bound
        // and stop at the limits of int.
        {50, 10, INT_MIN, INT_MIN, INT_MAX},
        {INT_MIN, INT_MAX, INT_MIN, 0, INT_MIN},
    };
    for (const ThresholdCase& c : thresholds) {
        platform::setHost(std::make_shared<IntSettingsHost>(
            std::map<std::string, int>{{"atm1", c.atm1}, {"atm2", c.atm2}}));
        EXPECT_EQ(RoomAdOffer::getInsentiveFeverThreshold(c.month, c.generation), c.threshold)
            << c.atm1 << " " << c.atm2 << " " << c.month << " " << c.generation;
    }
    // The host is shared by the whole process; leaving this one installed would carry its settings
    // into later tests.
    platform::setHost(nullptr);

    // The sum is 100 plus 20 for each month, so 25 months give 600. Month 107374177 gives
    // 2147483640, just inside an int; one more month would pass the limit, so the sum stops at
    // INT_MAX.
    const struct {
        int totalMonth;
        int amount;
    } amounts[] = {{0, 100},
                   {25, 600},
                   {(INT_MAX - 100) / 20, (INT_MAX - 100) / 20 * 20 + 100},
                   {(INT_MAX - 100) / 20 + 1, INT_MAX},
                   {INT_MAX, INT_MAX},
                   {INT_MIN, INT_MIN}};
    for (const auto& c : amounts) {
        EXPECT_EQ(RoomAdOffer::getInsentiveMoneyAmount(c.totalMonth), c.amount) << c.totalMonth;
    }
}

class RoomAdCharacterTest : public RoomTest {
  protected:
    void SetUp() override {
        RoomTest::SetUp();
        // These answers have an advertisement ready and every bool setting off; with them the
        // offer comes as a walking character and the button stays hidden.
        host->answer(ACTIVITY, "Native_AdCanGetInsentive", "()Z", true);
        host->answer(HTTP_UTILS, "Native_GetBoolPronounce", "(Ljava/lang/String;Z)Z", false);
        // The remote setting is read when the room is built.
        changeTabAndWait(TAB_POWERUP);
        // The room made by the base set-up was built before these answers, so it is taken down,
        // after switching to another tab, and built anew.
        main->finLayer(TAB_ROOM);
        ASSERT_TRUE(main->initRoom(main->getContentRect()));
        // The old pointer refers to the layer just removed, so it is fetched again before anything
        // uses the room.
        room = static_cast<RoomLayer*>(main->getLayer(TAB_ROOM));
        changeTabAndWait(TAB_ROOM);
        rebuildRoom(MONTH_APRIL, 0, 0);
    }
};

TEST_F(RoomAdCharacterTest, TheAdvertisingCharacterWalksInTheCorridorAndLeavesAfterThirtySeconds) {
    step(0.1f);
    OtakuCharacter* const chara = adCharacter();
    ASSERT_NE(chara, nullptr);
    ASSERT_FALSE(roomNode("menuroom_ad_button.png")->isVisible()) << "no button beside it";
    EXPECT_EQ(chara->getOtakuType(), RoomLayer::AD_OTAKU_TYPE);
    EXPECT_EQ(chara->getTag(), RoomLayer::TAG_CORRIDOR_FAN);
    EXPECT_EQ(gameState()->crowd().getAppearingOtaNum(), 0) << "it is no fan of the model";

    // Sixty steps of half a second bring the clock to 30.1 seconds with the character still there;
    // three more reach 31.6, when it has gone. The later steps look at 56.6 and 61.6 seconds, on
    // either side of the minute.
    step(0.5f, 60);
    EXPECT_NE(adCharacter(), nullptr);
    step(0.5f, 3);
    EXPECT_EQ(adCharacter(), nullptr);
    EXPECT_TRUE(corridorFans().empty());
    step(0.5f, 50);
    EXPECT_EQ(adCharacter(), nullptr) << "the next offer waits a minute after this one";
    step(0.5f, 10);
    EXPECT_NE(adCharacter(), nullptr);
}

TEST_F(RoomAdCharacterTest, TappingTheCharacterOpensTheWindowAndBlocksFanTapsUntilItCloses) {
    step(0.1f);
    OtakuCharacter* const chara = adCharacter();
    ASSERT_NE(chara, nullptr);
    step(1.0f);
    // Stops the walk so that the character stays where the tap is aimed.
    chara->stopAllActions();

    tapNode(chara);

    ASSERT_NE(room->getAdWindow(), nullptr);
    EXPECT_EQ(adCharacter(), nullptr);
    EXPECT_TRUE(room->isBusy());
    EXPECT_FALSE(room->isOtakuTouchEnabled());
    const engine::LayerColor* const dim = roomLayerColored(room, engine::Color3B::black());
    ASSERT_NE(dim, nullptr);
    EXPECT_EQ(dim->getOpacity(), 127);

    // Stands in for pressing No; the callback gets no sender and must do without one.
    room->getAdOffer().adNoButtonCallback(nullptr);
    EXPECT_EQ(room->getAdWindow(), nullptr);
    EXPECT_FALSE(room->isBusy());
    // The dim layer stays in the room and only turns transparent, so the pointer taken before
    // closing can still be read.
    EXPECT_EQ(dim->getOpacity(), 0);
    EXPECT_EQ(countEffects("se_cancel.ogg"), 1);
}

}  // namespace
