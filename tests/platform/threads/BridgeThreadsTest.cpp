/*
 * Puts the bridge under load from several threads: host threads report events while the game
 * thread starts operations and polls for their callbacks. Each round starts a video, an alert and
 * a post, then publishes its number in startedRound, which releases the host threads to report.
 * The game thread polls until the round has all its callbacks or the deadline passes. The results
 * are plain ints without a lock, which holds only while callbacks run inside the poll on the game
 * thread.
 */
#include <gtest/gtest.h>

#include <array>
#include <atomic>
#include <chrono>
#include <functional>
#include <memory>
#include <thread>
#include <vector>

#include "platform/Native.h"
#include "platform/NativeExports.h"
#include "platform/RecordingHost.h"
#include "tests/platform/BridgeReset.h"

namespace {

constexpr int ROUNDS = 300;
// Three callbacks for the video (reward, closed, failure), one for the alert and four for the
// post.
constexpr int CALLBACKS_PER_ROUND = 8;
// Each round has its own reward, so one delivered to the wrong round shows: round 7 expects 1007.
constexpr int FIRST_REWARD = 1000;
constexpr auto DEADLINE = std::chrono::seconds(60);

// Odd rounds show a two-button alert, even rounds a single-button one.
bool isTwoButtonRound(int round) {
    return round % 2 == 1;
}

// What the game thread saw in one round.
struct RoundResult {
    int callbacks = 0;
    int rewardAmount = 0;
    // Rounds count from 0, so -1 can only mean that no button index arrived.
    int pressedButton = -1;
};

class BridgeThreadsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        resetBridge();
        const auto host = std::make_shared<platform::RecordingHost>();
        // Only the alert methods need an answer. An alert callback is kept only if the host has
        // the method, while video and post callbacks are kept without one.
        host->answer("varnek/lomat/util/AlertUtils", "Native_AlertView",
                     "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V", std::monostate());
        host->answer("varnek/lomat/util/AlertUtils", "Native_AlertView",
                     "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V",
                     std::monostate());
        platform::setHost(host);
    }
    void TearDown() override { platform::setHost(nullptr); }

    // Starts a video, an alert and a post whose callbacks count into the round's result.
    void startRound(int round) {
        // The callbacks keep this reference after the method returns. It stays valid because
        // results is an array inside the fixture and its elements do not move.
        RoundResult& result = results[static_cast<std::size_t>(round)];
        const NativeCallback count = [&result] { ++result.callbacks; };
        Native_AdInsentiveShow(
            [&result](int amount) {
                result.rewardAmount = amount;
                ++result.callbacks;
            },
            count, count);
        if (isTwoButtonRound(round)) {
            Native_AlertView("", "つづけますか?", "いいえ", "はい", [&result](int index) {
                result.pressedButton = index;
                ++result.callbacks;
            });
        } else {
            Native_AlertView("", "OK?", "OK", count);
        }
        Native_TwitterPost("text", "screenshot_1.png", "", count, count, count, count);
    }

    std::array<RoundResult, ROUNDS> results{};
};

// One host thread per entry point; each reports its event once per round, as soon as the game
// thread has started the round's operations, while the game thread polls.
TEST_F(BridgeThreadsTest, EveryEventOfEveryHostThreadReachesTheGameThread) {
    // Starts below 0, so that the host threads hold back until round 0 has its callbacks in place.
    std::atomic<int> startedRound{-1};
    const std::vector<std::function<void(int)>> reporters = {
        [](int round) {
            Java_varnek_lomat_pomerune_MainActivity_incentiveCallbackJni(nullptr, nullptr,
                                                                         FIRST_REWARD + round);
        },
        [](int) {
            Java_varnek_lomat_pomerune_MainActivity_incentiveClosedCallbackJni(nullptr, nullptr);
        },
        [](int) {
            Java_varnek_lomat_pomerune_MainActivity_incentiveFailureCallbackJni(nullptr, nullptr);
        },
        [](int round) {
            if (!isTwoButtonRound(round)) {
                Java_varnek_lomat_util_AlertUtils_alert0CallbackJni(nullptr, nullptr);
            }
        },
        [](int round) {
            if (isTwoButtonRound(round)) {
                // The round serves as the button index, so round 5 must see button 5 and not one
                // from another round.
                Java_varnek_lomat_util_AlertUtils_alertCallbackJni(nullptr, nullptr, round);
            }
        },
        [](int) { Java_varnek_lomat_util_TwitterUtils_shareSuccessCallbackJni(nullptr, nullptr); },
        [](int) { Java_varnek_lomat_util_TwitterUtils_shareFailureCallbackJni(nullptr, nullptr); },
        [](int) { Java_varnek_lomat_util_TwitterUtils_shareCancelCallbackJni(nullptr, nullptr); },
        [](int) { Java_varnek_lomat_util_TwitterUtils_shareAlwaysCallbackJni(nullptr, nullptr); },
    };
    std::vector<std::thread> hostThreads;
    for (const auto& report : reporters) {
        hostThreads.emplace_back([&startedRound, report] {
            for (int round = 0; round < ROUNDS; ++round) {
                // Waits for at least this round, not for exactly this one: an alert thread with
                // nothing to report may fall behind, and the final store jumps past the last
                // round.
                while (startedRound.load(std::memory_order_acquire) < round) {
                    std::this_thread::yield();
                }
                report(round);
            }
        });
    }

    const auto deadline = std::chrono::steady_clock::now() + DEADLINE;
    int round = 0;
    for (; round < ROUNDS; ++round) {
        startRound(round);
        // Must follow startRound. The release pairs with the acquire in the host threads, so a
        // thread that sees the number also sees the callbacks kept for it. An alert event sent
        // earlier could find no callback.
        startedRound.store(round, std::memory_order_release);
        const RoundResult& result = results[static_cast<std::size_t>(round)];
        // The deadline covers the whole test, not one round, so a lost event ends the loop instead
        // of hanging it.
        while (result.callbacks < CALLBACKS_PER_ROUND &&
               std::chrono::steady_clock::now() < deadline) {
            Native_CheckPollingAll();
            std::this_thread::yield();
        }
        if (result.callbacks != CALLBACKS_PER_ROUND) {
            // Leaves round at the one that failed, for the message below.
            break;
        }
    }
    // Lets the host threads run out, even when a round never completed.
    startedRound.store(ROUNDS, std::memory_order_release);
    // Joined before the first assertion: ASSERT_EQ returns on failure, and destroying a thread
    // that is still joinable terminates the program.
    for (std::thread& thread : hostThreads) {
        thread.join();
    }

    // The message is built only on failure, when round is below ROUNDS and a valid index.
    ASSERT_EQ(round, ROUNDS) << "round " << round << " saw "
                             << results[static_cast<std::size_t>(round)].callbacks << " of "
                             << CALLBACKS_PER_ROUND << " callbacks";
    // Checks the counts once more, since a duplicate callback may have reached a round after its
    // own loop had ended.
    for (int checked = 0; checked < ROUNDS; ++checked) {
        const RoundResult& result = results[static_cast<std::size_t>(checked)];
        EXPECT_EQ(result.callbacks, CALLBACKS_PER_ROUND) << "round " << checked;
        EXPECT_EQ(result.rewardAmount, FIRST_REWARD + checked) << "round " << checked;
        EXPECT_EQ(result.pressedButton, isTwoButtonRound(checked) ? checked : -1)
            << "round " << checked;
    }
}

}  // namespace
