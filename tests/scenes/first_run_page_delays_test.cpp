// Every first-run page comes its own delay after the game reaches the situation it explains: not
// a frame before, and not long after. One case per page (or run of pages), from the moment the
// page is called for.
#include <gtest/gtest.h>

#include <ostream>

#include "game/GameManager.h"
#include "game/GameTables.h"
#include "scenes/LiveLayer.h"
#include "scenes/SceneManager.h"
#include "tests/scenes/main_scene_test_support.h"
#include "tests/support/SavedState.h"

namespace {

// One row of the table: the tab on which the page is due, what must be in the saved state before
// the main scene starts, and the seconds expected between the page being called for and its
// showing. The arrange member is a plain function pointer, so the table's lambdas capture nothing
// and work on the GameManager they are given.
struct PageDelay {
    const char* situation;
    TutorialType page;
    float delay;
    TabType tab;
    void (*arrange)(GameManager&);
};

// The parameter as a test's output names it.
void PrintTo(const PageDelay& page, std::ostream* out) {
    *out << page.situation;
}

// For rows whose situation is reached by opening the tab, or by the test itself; it lets SetUp
// call arrange without checking for null.
void nothing(GameManager&) {}

// The delays as the first run's table gives them.
const PageDelay PAGE_DELAYS[] = {
    {"the room is shown", TUTORIAL_IDOL_BORN, 1.0f, TAB_ROOM, nothing},
    {"the first love", TUTORIAL_LOVE_INCREASED, 2.0f, TAB_ROOM,
     [](GameManager& game) {
         startFromSaved(game, {{"love", 10}});
     }},
    {"love for the power-ups", TUTORIAL_POWERUP, 3.0f, TAB_ROOM,
     [](GameManager& game) {
         startFromSaved(game, {{"love", 160}});
     }},
    {"the power-up screen", TUTORIAL_FAN, 1.0f, TAB_POWERUP, nothing},
    {"fan kind 1 bought", TUTORIAL_POWERUP_VARIETY, 1.0f, TAB_POWERUP,
     [](GameManager& game) { setSavedFlag(game, "hasBoughtFanType", FAN_GIRL_STUDENT, true); }},
    {"the clear screen", TUTORIAL_MONTH_CLEAR, 3.0f, TAB_CLEAR, nothing},
    {"the room in May", TUTORIAL_GAME_FLOW, 1.0f, TAB_ROOM,
     [](GameManager& game) {
         startFromSaved(game, {{"month", MONTH_MAY}});
     }},
    {"love for the mini-lives", TUTORIAL_MINI_LIVE, 3.0f, TAB_ROOM,
     [](GameManager& game) {
         startFromSaved(game, {{"month", MONTH_MAY}, {"love", 150}});
     }},
    {"the live screen", TUTORIAL_MINI_LIVE_COUNT, 1.0f, TAB_LIVE, nothing},
    {"a live's result page", TUTORIAL_MINI_LIVE_RESULT, 2.0f, TAB_LIVE, nothing},
    {"a live run and fan kind 1 bought", TUTORIAL_HELP, 2.0f, TAB_ROOM,
     [](GameManager& game) {
         setSavedFlag(game, "hasBoughtFanType", FAN_GIRL_STUDENT, true);
         startFromSaved(game, {{"totalLiveExecNum", 1}});
     }},
    {"the first live story seen", TUTORIAL_LIVE, 1.0f, TAB_ROOM,
     [](GameManager& game) { game.progress().setStoryShown(30); }},
    {"the year over", TUTORIAL_RESTART_YEAR, 1.0f, TAB_ROOM,
     [](GameManager& game) {
         startFromSaved(game, {{"month", MONTH_YEAR_OVER}});
         game.progress().setStoryShown(13);
     }},
    {"the collection", TUTORIAL_ALBUM, 1.0f, TAB_COLLECTION, nothing},
    {"the profile", TUTORIAL_PROFILE, 1.0f, TAB_PROFILE, nothing},
    {"the nickname list", TUTORIAL_NICKNAME, 1.0f, TAB_NICKNAME, nothing},
    {"a rare fan tapped", TUTORIAL_RARE_FAN, 3.0f, TAB_ROOM,
     [](GameManager& game) {
         // The saved key is put together from the name and a number; this row uses FAN_TYPE_COUNT
         // itself as the rare fan's number.
         startFromSaved(game, {{"totalOtakuTapNum" + std::to_string(FAN_TYPE_COUNT), 1}});
     }},
};

// Runs once per row, on a saved state in which the row's page is the one page not yet shown.
class FirstRunPageDelaysTest : public MainSceneTest, public testing::WithParamInterface<PageDelay> {
  protected:
    void SetUp() override {
        MainSceneTest::SetUp();
        addSearchPath(POMERUNE_GENERATED_ASSETS_DIR);
        markNamedUnit();
        GameManager& game = *gameState();
        for (int page = TUTORIAL_IDOL_BORN; page < TUTORIAL_TYPE_COUNT; ++page) {
            // With the other pages marked as ended, none of them can come first and hold the
            // tested page back or be mistaken for it.
            if (page != GetParam().page) {
                game.progress().tutorialEnded(page);
            }
        }
        game.pauseOtaAppearing();
        // The months' event stories are behind the player, so the room stays calm.
        game.progress().setStoryShown(MONTH_APRIL + 18);
        game.progress().setStoryShown(MONTH_MAY + 18);
        startFromSaved(game, {{"currentLiveType", LIVE_GYMNASIUM}});
        // Runs last, so that a row's own month, love or flags are laid over the common state and
        // not overwritten by it.
        GetParam().arrange(game);
    }

    // Gives null both when no node has that name and when the node found is not a sprite.
    const engine::Sprite* pageOnScreen() const {
        return dynamic_cast<const engine::Sprite*>(findNamed(scene.get(), "tutorialPage"));
    }
};

TEST_P(FirstRunPageDelaysTest, ThePageComesItsDelayAfterItIsCalledFor) {
    const PageDelay& page = GetParam();
    constexpr float FRAME = 1.0f / 60.0f;
    constexpr float MARGIN = 3 * FRAME;
    startMainScene();
    // The main scene opens on the room, so a room page is already due and a change of tab would
    // only add time.
    if (page.tab != TAB_ROOM) {
        changeTabAndWait(page.tab);
    }
    // The result page exists only after a run, so the start button's callback is called here and
    // the loop below waits the run out.
    if (page.page == TUTORIAL_MINI_LIVE_RESULT) {
        static_cast<LiveLayer*>(main->getLayer(TAB_LIVE))->goButtonCallback(nullptr);
    }
    // Finds the instant the page is called for, from which the delay is measured. The limit of 600
    // frames, 10 s, ends the wait when that never happens.
    for (int frame = 0; frame < 600 && !scenes().isTutorialShowing(); ++frame) {
        step(FRAME);
    }
    ASSERT_TRUE(scenes().isTutorialShowing()) << "never called for";
    ASSERT_EQ(pageOnScreen(), nullptr);
    // Stops three frames short of the delay: for 1.0 s that is (1.0 - 0.05) * 60, about 57 frames.
    // The cast drops any fraction, so rounding can only make this stop earlier.
    step(FRAME, static_cast<int>((page.delay - MARGIN) / FRAME));
    EXPECT_EQ(pageOnScreen(), nullptr) << "early";
    // Six more frames lead to about three past the delay, so a page may be some 0.05 s off either
    // way and still pass.
    step(FRAME, static_cast<int>(2 * MARGIN / FRAME));
    ASSERT_NE(pageOnScreen(), nullptr) << "late";
    EXPECT_EQ(pageOnScreen()->getTexture(), texture(getResourceTutorialName(page.page)))
        << "another page came";
}

INSTANTIATE_TEST_SUITE_P(EveryPage, FirstRunPageDelaysTest, testing::ValuesIn(PAGE_DELAYS),
                         [](const testing::TestParamInfo<PageDelay>& info) {
                             // GoogleTest allows only letters, digits and underscores in these
                             // names and wants them unique. The situations contain spaces, so the
                             // page number is used, and no page has two rows.
                             return "Page" + std::to_string(info.param.page);
                         });

}  // namespace
