// The tap that brings the month's love to exactly its need finishes the month; one tenth short,
// the room plays on.
#include <gtest/gtest.h>

#include <ostream>

#include "game/GameManager.h"
#include "tests/scenes/room_test_support.h"

namespace {

struct LastTap {
    int shortAfterTheTap;
    TabType next;
};

// The parameter as a test's output names it.
void PrintTo(const LastTap& tap, std::ostream* out) {
    *out << tap.shortAfterTheTap << " short after the tap";
}

class RoomLevelUpTest : public RoomTest, public testing::WithParamInterface<LastTap> {
  protected:
    static GameManager& game() { return *getGameManager(); }
};

TEST_P(RoomLevelUpTest, TheTapThatReachesTheNeedExactlyFinishesTheMonth) {
    // April's event story is behind the player, so only the love decides.
    game().setStoryShown(MONTH_APRIL + 18);
    rebuildRoom(MONTH_APRIL, 1, 0);
    game().love = game().getNeedLoveToNextMonth(MONTH_APRIL) -
                  game().getLoveOfOtakuWithBonus(FAN_BOY_STUDENT) - GetParam().shortAfterTheTap;
    tapNode(corridorFans().front());
    ASSERT_EQ(game().getNeedRestLoveToNextMonth(), GetParam().shortAfterTheTap);
    // The fan's pose, then the four seconds of the level-up's fade.
    step(0.1f, 12 + 45);
    step(MainScene::TAB_SHOW_DELAY);
    EXPECT_EQ(main->getCurrentTab(), GetParam().next);
}

INSTANTIATE_TEST_SUITE_P(ShortAfterTheTap, RoomLevelUpTest,
                         testing::Values(LastTap{0, TAB_CLEAR}, LastTap{1, TAB_ROOM}));

}  // namespace
