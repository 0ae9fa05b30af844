/*
 * Plays the game the way a player would, finding buttons by node name and tapping them through the
 * script driver. The small steps wait for their screen, act, and fail the test when the screen
 * does not come in time. playRoomUntil() and playUntil() build on them: each round looks at what
 * is on screen, takes one action and lets some time pass until done() holds or the limit is used
 * up. The play methods need main to be the running main scene; room() and isOnTab() also accept
 * null.
 */
#include "tests/e2e/JourneyGame.h"

#include "app/ScriptDriver.h"
#include "characters/OtakuCharacter.h"
#include "engine/nodes/Sprite.h"
#include "scenes/MainScene.h"
#include "scenes/PowerupLayer.h"
#include "scenes/RoomLayer.h"
#include "scenes/SceneManager.h"
#include "ui/catalogue/ResourceNames.h"

namespace {

// A player's pause between two taps on fans.
constexpr float BETWEEN_FAN_TAPS = 0.5f;
// How long the room is left to itself while no fan can be tapped.
constexpr float IDLE_STEP = 1.0f;

// Names looked up among the visible nodes. If a node is renamed in the game, the lookup finds
// nothing and the wait for it runs to its limit.
constexpr char LIVE_START_BUTTON[] = "live_tour_button.png";
constexpr char LIVE_BACK_BUTTON[] = "live_back_button.png";
constexpr char CONCERT_START_TEXT[] = "live_tap_text.png";
constexpr char CONCERT_SKIP_BUTTON[] = "status_live_skip_button.png";
constexpr char CONCERT_END_TEXT[] = "live_finish_text.png";

bool shows(const std::string& node) {
    return ScriptDriver::findVisibleNode(node) != nullptr;
}

}  // namespace

void JourneyGame::SetUp() {
    E2eGame::SetUp();
    // Made before launch(), so the clock follows the frames from the first one on.
    useFrameClock();
}

RoomLayer* JourneyGame::room() const {
    return main ? dynamic_cast<RoomLayer*>(main->getLayer(TAB_ROOM)) : nullptr;
}

// The current tab alone is not enough: its layer must also be visible and the change finished
// before touches are worth sending.
bool JourneyGame::isOnTab(TabType tab) const {
    return main && main->getCurrentTab() == tab && main->getLayer(tab) &&
           main->getLayer(tab)->isVisible() && !main->isTabChanging();
}

// A page counts only at full scale and with a visible next or yes button; before that it is
// treated as not there, so that it is not tapped too early.
const engine::Node* JourneyGame::tutorialPageOnScreen() {
    const engine::Node* const page = ScriptDriver::findVisibleNode("tutorialPage");
    if (!page) {
        return nullptr;
    }
    for (const char* button : {"tutorialNextButton", "tutorialYesButton"}) {
        const engine::Node* const shown = page->getChildByName(button);
        if (shown && shown->isVisible() && page->getScale() == 1.0f) {
            return page;
        }
    }
    return nullptr;
}

// Tries the types from TUTORIAL_IDOL_BORN upwards and keeps the first match, so type 7 is saved as
// page_7.png. Without a page nothing is saved.
void JourneyGame::keepPageScreenshot() const {
    for (int type = TUTORIAL_IDOL_BORN; type < TUTORIAL_TYPE_COUNT; ++type) {
        if (showsTutorialPage(static_cast<TutorialType>(type))) {
            keepScreenshot("page_" + std::to_string(type) + ".png");
            return;
        }
    }
}

// By the name of the page's picture: loading every page's picture to compare would hold them all
// in the picture cache for the rest of the screen, far more than the game itself holds.
bool JourneyGame::showsTutorialPage(TutorialType type) {
    // With no page the cast gets null and returns null, so the answer is false.
    const auto* const page = dynamic_cast<const engine::Sprite*>(tutorialPageOnScreen());
    return page && page->getTexture() &&
           page->getTexture()->getSourceName() == getResourceTutorialName(type);
}

void JourneyGame::answerTutorialPage(TutorialType type, const std::string& button) {
    ASSERT_TRUE(runUntil([type] { return showsTutorialPage(type); }, SCREEN_LIMIT_SECONDS))
        << "page " << type;
    keepPageScreenshot();
    ASSERT_EQ(drive({ScriptStep::tapNode(button), ScriptStep::wait(0.3f)}), "") << "page " << type;
}

void JourneyGame::readTutorialRun(const std::vector<TutorialType>& run) {
    for (const TutorialType type : run) {
        answerTutorialPage(type);
    }
    // Looks for the bare node, not tutorialPageOnScreen(), so a page that is still closing counts
    // as present.
    ASSERT_TRUE(runUntil([] { return !ScriptDriver::findVisibleNode("tutorialPage"); }, 1.0f));
}

void JourneyGame::readStoryTo(TabType tab) {
    ASSERT_TRUE(readStoryUntil([this, tab] { return isOnTab(tab); }, READING_LIMIT_SECONDS))
        << "tab " << tab;
}

// Takes a random name, accepts it and confirms the alert with its button 1, since button 0 is the
// refusal where an alert offers a choice. The room must follow.
void JourneyGame::nameUnit() {
    ASSERT_TRUE(runUntil([] { return ScriptDriver::findVisibleNode("unit_random_button.png"); },
                         SCREEN_LIMIT_SECONDS));
    ASSERT_EQ(drive({ScriptStep::tapNode("unit_random_button.png"), ScriptStep::wait(0.3f),
                     ScriptStep::tapNode("unit_ok_button.png"), ScriptStep::wait(0.3f),
                     ScriptStep::alert(1), ScriptStep::wait(0.3f)}),
              "");
    ASSERT_TRUE(runUntil([this] { return isOnTab(TAB_ROOM); }, SCREEN_LIMIT_SECONDS));
}

// Only sends the tap. The tab change takes further frames, which the caller has to wait for.
void JourneyGame::tapFooter(TabType tab) {
    ASSERT_EQ(drive({ScriptStep::tapNode(getResourceFooterName(tab)), ScriptStep::wait(0.1f)}), "")
        << "tab " << tab;
}

// True means a tap was sent, not that it earned anything. Unlike roamingCorridorFan(), it first
// checks that the room takes touches.
bool JourneyGame::tapCorridorFan() {
    const RoomLayer* const shown = room();
    if (!shown || !isOnTab(TAB_ROOM) || !shown->isOtakuTouchEnabled()) {
        return false;
    }
    // The advertising character is left alone: its offer is not part of the journey.
    for (const engine::RefPtr<engine::Node>& child : shown->getFanContainer()->getChildren()) {
        const auto* const fan = dynamic_cast<const OtakuCharacter*>(child.get());
        if (fan && child->getTag() == RoomLayer::TAG_CORRIDOR_FAN &&
            fan->getState() == OtakuCharacter::OtakuState::Roaming &&
            fan->getOtakuType() != AD_CHARACTER_OTAKU_KIND) {
            loop->tap(ScriptDriver::worldCentre(*fan));
            return true;
        }
    }
    return false;
}

bool JourneyGame::playRoomUntil(const std::function<bool()>& done, float limit) {
    // The limit counts time in the room only; time spent reading a story is not added.
    for (float played = 0.0f; played < limit;) {
        if (done()) {
            return true;
        }
        // Half-way through a month its story event starts by itself.
        if (main->getCurrentTab() == TAB_STORY) {
            // Reading ends at the room or as soon as done() holds, which the next round then sees.
            if (!readStoryUntil([this, &done] { return isOnTab(TAB_ROOM) || done(); },
                                READING_LIMIT_SECONDS)) {
                return false;
            }
            continue;
        }
        const bool tapped = tapCorridorFan();
        // The rest passes as one single frame. With a fan to tap in each round, a limit of 60
        // seconds allows 120 taps.
        const float rest = tapped ? BETWEEN_FAN_TAPS : IDLE_STEP;
        loop->stepFrames(1, rest);
        played += rest;
    }
    return done();
}

void JourneyGame::closeMonthToRoom(TutorialType page) {
    ASSERT_TRUE(runUntil([this] { return isOnTab(TAB_CLEAR); }, SCREEN_LIMIT_SECONDS))
        << "the level-up leads to the clear screen";
    // TUTORIAL_OPENING_STORY stands here for no page at all.
    if (page != TUTORIAL_OPENING_STORY) {
        answerTutorialPage(page);
    }
    // The go button of the rewards, then of the rank popup when one comes.
    ASSERT_TRUE(runUntil(
        [this] {
            // This condition also acts: each look taps the go button if it shows, which serves the
            // rewards and the rank popup alike, until the clear screen is left. It uses EXPECT
            // because ASSERT cannot be used in a function that returns a value.
            if (!isOnTab(TAB_CLEAR)) {
                return true;
            }
            if (ScriptDriver::findVisibleNode("clear_go_button.png") && !tutorialPageOnScreen()) {
                EXPECT_EQ(drive({ScriptStep::tapNode("clear_go_button.png")}), "");
            }
            return false;
        },
        SCREEN_LIMIT_SECONDS));
    readStoryTo(TAB_ROOM);
}

void JourneyGame::expectSavedAsPlayed() {
    // The month's close is stored by the room's next save; leaving the game makes one.
    loop->enterBackground();
    EXPECT_EQ(savedInt("month"), game->calendar().getCurrentMonth());
    EXPECT_EQ(savedInt("love"), game->calendar().getLove());
    EXPECT_EQ(savedInt("money"), game->wallet().getMoney());
    EXPECT_EQ(savedInt("fame"), game->fame().getFame());
    EXPECT_EQ(savedInt("unitGenerationNum"), game->calendar().getUnitGenerationNum());
    // Back to the foreground, so that the journey can go on after the check.
    loop->enterForeground();
}

void JourneyGame::buyFanKind(int kind) {
    tapFooter(TAB_POWERUP);
    ASSERT_TRUE(runUntil([this] { return isOnTab(TAB_POWERUP); }, SCREEN_LIMIT_SECONDS));
    ASSERT_EQ(drive({ScriptStep::tapNode(getResourcePowerupTabName(POWERUP_PAGE_FAN)),
                     ScriptStep::wait(0.2f)}),
              "");
    const std::string row = getResourcePowerupOtakuListName(kind);
    // Later kinds are further down the list.
    for (int drag = 0; drag < 8 && !shows(row); ++drag) {
        ASSERT_EQ(drive({ScriptStep::drag({320, 400}, {320, 560}, 0.3f), ScriptStep::wait(1.0f)}),
                  "");
    }
    // The purchase raises two alerts: the first asks for confirmation, the second is closed with
    // its first button.
    ASSERT_EQ(drive({ScriptStep::tapNode(row), ScriptStep::wait(0.2f),
                     ScriptStep::alert(PowerupLayer::CONFIRM_BUTTON_OK), ScriptStep::wait(0.3f),
                     ScriptStep::alert(0), ScriptStep::wait(0.2f)}),
              "")
        << "fan kind " << kind;
    // Taps that went through do not prove a purchase, so the shop itself is asked.
    EXPECT_TRUE(game->getShop().isBought(SHOP_FAN, kind)) << "fan kind " << kind;
}

void JourneyGame::runMiniLive() {
    // Back from a result, the selection page takes touches once the screen is uncovered.
    ASSERT_TRUE(runUntil(
        [this] {
            // The start button can be visible while the fade layer still covers it, hence the
            // check of the opacity.
            return shows(LIVE_START_BUTTON) && main->getScenes().getFadeLayer()->getOpacity() == 0;
        },
        SCREEN_LIMIT_SECONDS));
    // Returns with a result or an alert on screen; playUntil() clears either one in its next
    // rounds.
    ASSERT_EQ(drive({ScriptStep::tapNode(LIVE_START_BUTTON)}), "");
    // A failed live tells why in an alert first.
    ASSERT_TRUE(runUntil([] { return shows(LIVE_BACK_BUTTON) || shows("alert_button_0"); },
                         SCREEN_LIMIT_SECONDS));
}

bool JourneyGame::playUntil(const std::function<bool()>& done, float limit) {
    for (float played = 0.0f; played < limit;) {
        // An ASSERT that fails in a helper leaves only that helper, so the loop has to look for
        // the failure itself to stop.
        if (done() || ::testing::Test::HasFatalFailure()) {
            return done();
        }
        float rest = IDLE_STEP;
        const TabType tab = main->getCurrentTab();
        // An alert of the host (a failed live, an offer): its first button, OK or the refusal.
        if (shows("alert_button_0")) {
            // Alerts come first, ahead of pages and tabs. Rounds that end in continue step frames
            // of their own, which do not count towards the limit.
            drive({ScriptStep::alert(0), ScriptStep::wait(0.3f)});
            continue;
        }
        if (const engine::Node* page = tutorialPageOnScreen()) {
            // A page with only a yes button is a question for the test to answer, so this returns
            // before the limit, with false if done() does not hold yet.
            if (!page->getChildByName("tutorialNextButton")) {
                return done();
            }
            keepPageScreenshot();
            drive({ScriptStep::tapNode("tutorialNextButton"), ScriptStep::wait(0.3f)});
            continue;
        }
        if (main->isTabChanging()) {
            // One short frame at a time, so that the end of the change is noticed at once.
            rest = FRAME;
        } else if (tab == TAB_STORY) {
            readStoryUntil([this, &done] { return main->getCurrentTab() != TAB_STORY || done(); },
                           READING_LIMIT_SECONDS);
            // Gives the tab that follows the story a second before the next action.
            runSeconds(1.0f);
            continue;
        } else if (tab == TAB_CLEAR) {
            if (shows("clear_go_button.png")) {
                drive({ScriptStep::tapNode("clear_go_button.png")});
            }
            rest = 0.5f;
        } else if (tab == TAB_LIVE) {
            // The order matters: a result is closed first, then another live is played while
            // points remain, and only then does the journey return to the room.
            if (shows(LIVE_BACK_BUTTON)) {
                drive({ScriptStep::tapNode(LIVE_BACK_BUTTON), ScriptStep::wait(0.3f)});
            } else if (game->lives().getLivePoint() > 0 && shows(LIVE_START_BUTTON)) {
                runMiniLive();
            } else if (shows(getResourceFooterName(TAB_ROOM))) {
                tapFooter(TAB_ROOM);
            }
            rest = 0.5f;
        } else if (tab == TAB_POWERUP) {
            // Buying leaves the game on this tab, and fans can be tapped only in the room.
            tapFooter(TAB_ROOM);
            rest = 0.5f;
        } else if (tab == TAB_ROOM && isOnTab(TAB_ROOM) && room()->isInLive()) {
            // Skips the concert when that is offered; otherwise a tap anywhere moves its start or
            // end text on.
            if (shows(CONCERT_SKIP_BUTTON)) {
                drive({ScriptStep::tapNode(CONCERT_SKIP_BUTTON)});
            } else if (shows(CONCERT_START_TEXT) || shows(CONCERT_END_TEXT)) {
                loop->tap(SCREEN_CENTRE);
            }
            rest = 0.5f;
        } else if (tab == TAB_ROOM && isOnTab(TAB_ROOM) && room()->isOtakuTouchEnabled()) {
            // Kinds are bought in order: with 4 as the highest bought, 5 is next. The range is
            // checked before canBuyNow() is asked about the kind.
            const int nextKind = game->getShop().getMaxBought(SHOP_FAN) + 1;
            if (game->progress().hasTutorialShown(TUTORIAL_FAN) && nextKind < FAN_TYPE_COUNT &&
                game->canBuyNow(SHOP_FAN, nextKind)) {
                buyFanKind(nextKind);
                continue;
            }
            // Comes after buying and before tapping fans. The tab must be enabled, or the footer
            // tap would lead nowhere.
            if (game->progress().hasTutorialShown(TUTORIAL_MINI_LIVE) &&
                game->lives().getLivePoint() > 0 && main->getTabItem(TAB_LIVE)->isEnabled()) {
                tapFooter(TAB_LIVE);
                continue;
            }
            if (tapCorridorFan()) {
                rest = BETWEEN_FAN_TAPS;
            }
        }
        // Rounds that found nothing to do wait the full idle step.
        loop->stepFrames(1, rest);
        played += rest;
    }
    return done();
}
