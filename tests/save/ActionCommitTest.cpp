// Every player action commits once, with all of its changes: a store killed just before the
// action's commit leaves the game as it was before the action, one killed just after it the game
// as it is after the action, and never a mix. The purchase of a fan kind is one of them: its money,
// its bought state, its seat in the waiting line and the album's news go together.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "game/Clock.h"
#include "game/Game.h"
#include "game/GameTables.h"
#include "game/Random.h"
#include "storage/KeyValueStore.h"
#include "storage/StoreValue.h"
#include "tests/support/SavedState.h"

namespace {

constexpr long NOW = 1700000000;
// First-run steps and pages, as the screens number them.
constexpr int TUTORIAL_UNIT_NAMED = 2;
constexpr int TUTORIAL_PROFILE = 23;
constexpr int TUTORIAL_TOTAL_LOVE = 25;

// Thrown where the program would have died.
struct Killed {};

// A store whose writes wait for the flush, as a store on disk keeps them in a transaction, and
// which can be killed at its next flush: before the flush commits, or just after it.
class KillableStore final : public KeyValueStore {
  public:
    enum class Kill { Never, BeforeCommit, AfterCommit };

    bool flush() override {
        if (kill == Kill::BeforeCommit) {
            throw Killed{};
        }
        for (auto& [key, value] : pending) {
            committed.insert_or_assign(key, std::move(value));
        }
        pending.clear();
        ++flushes;
        if (kill == Kill::AfterCommit) {
            throw Killed{};
        }
        return true;
    }

    Kill kill = Kill::Never;
    int flushes = 0;
    // What outlives the process.
    std::map<std::string, StoreValue> committed;

  protected:
    const StoreValue* find(const std::string& key) const override {
        const auto waiting = pending.find(key);
        if (waiting != pending.end()) {
            return &waiting->second;
        }
        const auto found = committed.find(key);
        return found != committed.end() ? &found->second : nullptr;
    }
    void put(const std::string& key, StoreValue value) override {
        pending.insert_or_assign(key, std::move(value));
    }

  private:
    std::map<std::string, StoreValue> pending;
};

// A store that only collects what is written, to compare whole saves.
class SnapshotStore final : public KeyValueStore {
  public:
    bool flush() override { return true; }
    std::map<std::string, StoreValue> values;

  protected:
    const StoreValue* find(const std::string& key) const override {
        const auto found = values.find(key);
        return found != values.end() ? &found->second : nullptr;
    }
    void put(const std::string& key, StoreValue value) override {
        values.insert_or_assign(key, std::move(value));
    }
};

// The whole saved state of a game, key by key.
std::map<std::string, StoreValue> snapshotOf(const std::map<std::string, StoreValue>& committed) {
    Game loaded;
    auto source = std::make_shared<SnapshotStore>();
    source->values = committed;
    loaded.store().setStore(source);
    loaded.store().loadAll();
    auto copy = std::make_shared<SnapshotStore>();
    loaded.store().setStore(copy);
    loaded.store().saveAll();
    return copy->values;
}

std::map<std::string, StoreValue> snapshotOf(Game& game) {
    auto copy = std::make_shared<SnapshotStore>();
    game.store().setStore(copy);
    game.store().saveAll();
    return copy->values;
}

struct ActionCase {
    const char* name;
    // Brings the game to where the action can be taken.
    std::function<void(GameManager&)> arrange;
    std::function<void(Game&)> act;
};

// A game in June with money, live points, a live on offer, fans in the corridor and the month's
// love a tap short: every action below changes something.
void arrangePlayedGame(GameManager& state) {
    state.resetToNewGame();
    for (int tutorial = 0; tutorial < TUTORIAL_TYPE_COUNT; ++tutorial) {
        if (tutorial != TUTORIAL_PROFILE && tutorial != TUTORIAL_TOTAL_LOVE) {
            state.progress().tutorialEnded(tutorial);
        }
    }
    startFromSaved(state, {{"month", MONTH_JUNE}});
    startFromSaved(state, {{"money", 5000}});
    startFromSaved(state, {{"love", state.calendar().getNeedLoveToNextMonth(MONTH_JUNE) - 1}});
    state.crowd().setCorridor({FAN_BOY_STUDENT, FAN_BOY_STUDENT + RARE_OTAKU_OFFSET});
    startFromSaved(state, {{"newBadgeForCollection", false}});
}

void fullMonth(GameManager& state) {
    startFromSaved(
        state,
        {{"love", state.calendar().getNeedLoveToNextMonth(state.calendar().getCurrentMonth())}});
}

const std::vector<ActionCase>& actions() {
    static const std::vector<ActionCase> cases = {
        {"TapAFan", {}, [](Game& game) { game.tapFan(FAN_BOY_STUDENT); }},
        {"TapARareFanFirst",
         {},
         [](Game& game) { game.tapFan(FAN_BOY_STUDENT + RARE_OTAKU_OFFSET); }},
        {"BuyAFanKind", {}, [](Game& game) { game.buyItem(SHOP_FAN, FAN_GIRL_STUDENT); }},
        {"BuyALive", {}, [](Game& game) { game.buyItem(SHOP_LIVE, LIVE_TYPE_COUNT > 1 ? 1 : 0); }},
        {"BuyGoods", {}, [](Game& game) { game.buyItem(SHOP_GOODS, 0); }},
        {"BuyARoom", {}, [](Game& game) { game.buyItem(SHOP_ROOM, 1); }},
        {"RunALive", {}, [](Game& game) { game.runLive(); }},
        {"WatchTheRoomVideoForMoney", {}, [](Game& game) { game.rewardRoomVideo(false, 300); }},
        {"WatchTheRoomVideoForFever", {}, [](Game& game) { game.rewardRoomVideo(true, 0); }},
        {"WatchTheLiveVideo",
         [](GameManager& state) {
             startFromSaved(state, {{"livePoint", 1}});
         },
         [](Game& game) { game.rewardLiveVideo(NOW); }},
        {"EndTheConcert", fullMonth, [](Game& game) { game.endConcert(); }},
        {"CloseTheMonth", fullMonth, [](Game& game) { game.closeMonth(); }},
        {"SeeAStoryEvent", {}, [](Game& game) { game.seeStory(MONTH_JUNE + 18, -1, false, true); }},
        {"SeeTheNewMonthsEpisode",
         [](GameManager& state) { state.calendar().setMonthEndStep(MONTH_END_NEW_MONTH); },
         [](Game& game) { game.seeStory(4, -1, false, false); }},
        {"NameTheUnit",
         [](GameManager& state) {
             setSavedFlag(state, "tutorialHasShown", TUTORIAL_UNIT_NAMED, false);
             startFromSaved(state, {{"unitName", std::string("ぽめるね")}});
         },
         [](Game& game) { game.nameUnit(TUTORIAL_UNIT_NAMED); }},
        {"RestartTheYear",
         [](GameManager& state) {
             startFromSaved(state, {{"month", MONTH_AFTER_YEAR_OVER}});
         },
         [](Game& game) { game.restart(); }},
        {"CloseAPageInARun", {}, [](Game& game) { game.closeTutorialPage(TUTORIAL_PROFILE, -1); }},
        {"CloseTheLastPageOfARun",
         {},
         [](Game& game) { game.closeTutorialPage(TUTORIAL_TOTAL_LOVE, TUTORIAL_PROFILE); }},
    };
    return cases;
}

class ActionCommitTest : public testing::TestWithParam<ActionCase> {
  protected:
    void SetUp() override {
        setNowProvider([] { return NOW; });
    }
    void TearDown() override { resetNowProvider(); }

    // A game arranged for the action and committed, on `store`.
    void arrange(Game& game, const std::shared_ptr<KillableStore>& store) const {
        game.store().setStore(store);
        arrangePlayedGame(game.state());
        if (GetParam().arrange) {
            GetParam().arrange(game.state());
        }
        game.enterBackground();
    }
};

TEST_P(ActionCommitTest, AKillAtTheCommitsEdgesLeavesTheStateBeforeOrAfterTheAction) {
    // The action played through, for the state after it.
    seedRandomForTesting(3);
    const auto played = std::make_shared<KillableStore>();
    Game reference;
    arrange(reference, played);
    const std::map<std::string, StoreValue> before = snapshotOf(played->committed);
    reference.store().setStore(played);
    const int flushesBefore = played->flushes;
    GetParam().act(reference);
    ASSERT_EQ(played->flushes, flushesBefore + 1) << "one commit per action";
    const std::map<std::string, StoreValue> after = snapshotOf(played->committed);
    ASSERT_NE(before, after) << "the action changes the saved game";
    EXPECT_EQ(after, snapshotOf(reference)) << "nothing changes after the commit";

    for (const auto kill : {KillableStore::Kill::BeforeCommit, KillableStore::Kill::AfterCommit}) {
        seedRandomForTesting(3);
        const auto store = std::make_shared<KillableStore>();
        Game game;
        arrange(game, store);
        store->kill = kill;
        EXPECT_THROW(GetParam().act(game), Killed);
        EXPECT_EQ(snapshotOf(store->committed),
                  kill == KillableStore::Kill::BeforeCommit ? before : after);
    }
}

INSTANTIATE_TEST_SUITE_P(PlayerActions, ActionCommitTest, testing::ValuesIn(actions()),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
