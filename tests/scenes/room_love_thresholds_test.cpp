// The two thresholds of a month's love in the room, each at exactly its value and one tenth short:
// half the need opens the month's story event, the whole need finishes the month; either leaves
// the room four seconds after the fan's pose ends.
#include <gtest/gtest.h>

#include <ostream>

#include "game/GameManager.h"
#include "scenes/SceneManager.h"
#include "tests/scenes/room_test_support.h"
#include "tests/support/FrameSteps.h"

namespace {

struct LastTap {
    const char* situation;
    bool eventStorySeen;
    // The love after the tap, in halves of the month's need, less `shortOfIt` tenths.
    int halves;
    int shortOfIt;
    TabType next;
};

// The parameter as a test's output names it.
void PrintTo(const LastTap& tap, std::ostream* out) {
    *out << tap.situation;
}

class RoomLoveThresholdsTest : public RoomTest, public testing::WithParamInterface<LastTap> {
  protected:
    GameManager& model() { return *gameState(); }
};

TEST_P(RoomLoveThresholdsTest, TheLastTapLeavesTheRoomFourSecondsAfterThePoseOnlyAtTheValue) {
    const LastTap& tap = GetParam();
    constexpr float MARGIN = 6 * FRAME_SECONDS;
    if (tap.eventStorySeen) {
        model().progress().setStoryShown(MONTH_APRIL + 18);
    }
    rebuildRoom(MONTH_APRIL, 1, 0);
    const int need = model().calendar().getNeedLoveToNextMonth(MONTH_APRIL);
    startFromSaved(model(), {{"love", need * tap.halves / 2 - tap.shortOfIt -
                                          model().getLoveOfOtakuWithBonus(FAN_BOY_STUDENT)}});
    tapNode(corridorFans().front());
    ASSERT_EQ(model().calendar().getLove(), need * tap.halves / 2 - tap.shortOfIt);

    // The pose ends within two seconds; the cover starts to close then.
    float elapsed = 0;
    while (elapsed < 2.0f && scenes().getFadeLayer()->getOpacity() == 0) {
        runFramesTo(elapsed, elapsed + FRAME_SECONDS);
    }
    elapsed = 0;
    runFramesTo(elapsed, 4.0f - MARGIN);
    EXPECT_EQ(main->getCurrentTab(), TAB_ROOM);
    runFramesTo(elapsed, 4.0f + MARGIN);
    EXPECT_EQ(main->getCurrentTab(), tap.next);
    if (tap.next == TAB_STORY) {
        EXPECT_EQ(scenes().getSceneValue(SceneManager::SCENE_FLAG_STORY_INDEX), MONTH_APRIL + 18);
    }
}

INSTANTIATE_TEST_SUITE_P(
    AtAndBelowTheValue, RoomLoveThresholdsTest,
    testing::Values(LastTap{"half the need, the event not seen", false, 1, 0, TAB_STORY},
                    LastTap{"a tenth short of half the need", false, 1, 1, TAB_ROOM},
                    LastTap{"the whole need", true, 2, 0, TAB_CLEAR},
                    LastTap{"a tenth short of the need", true, 2, 1, TAB_ROOM}));

}  // namespace
