/*
 * Plays the host's side of the bridge's callbacks. A test starts a video, alert or post with
 * callbacks that write to a shared log, reports events through the exported JNI functions, then
 * polls and compares the log. Reporting an event only marks it; the callback runs inside the poll,
 * on the polling thread. Most tests turn on the order of these steps, because starting a new
 * operation discards events left over from the one it replaces.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/BridgeEvents.h"
#include "platform/Host.h"
#include "platform/Native.h"
#include "platform/NativeExports.h"
#include "platform/RecordingHost.h"
#include "tests/platform/BridgeReset.h"

namespace {

using platform::BridgeEvent;
using platform::bridgeEvents;
using platform::RecordingHost;

// The host's answers, as its threads would report them.
void reportReward(int amount) {
    // JNI would pass its environment and the class in the first two places; the tests pass null
    // there and give the amount as a plain int.
    Java_varnek_lomat_pomerune_MainActivity_incentiveCallbackJni(nullptr, nullptr, amount);
}
void reportVideoClosed() {
    Java_varnek_lomat_pomerune_MainActivity_incentiveClosedCallbackJni(nullptr, nullptr);
}
void reportVideoFailed() {
    Java_varnek_lomat_pomerune_MainActivity_incentiveFailureCallbackJni(nullptr, nullptr);
}
void reportAlertClosed() {
    // The single-button alert has its own export without an index. Alerts with two to four buttons
    // share the one below, whose index counts from zero.
    Java_varnek_lomat_util_AlertUtils_alert0CallbackJni(nullptr, nullptr);
}
void reportAlertButton(int index) {
    Java_varnek_lomat_util_AlertUtils_alertCallbackJni(nullptr, nullptr, index);
}
void reportShareSuccess() {
    Java_varnek_lomat_util_TwitterUtils_shareSuccessCallbackJni(nullptr, nullptr);
}
void reportShareFailure() {
    Java_varnek_lomat_util_TwitterUtils_shareFailureCallbackJni(nullptr, nullptr);
}
void reportShareCancel() {
    Java_varnek_lomat_util_TwitterUtils_shareCancelCallbackJni(nullptr, nullptr);
}
void reportShareAlways() {
    // Reported separately from success, failure or cancel, so a test that wants the "always"
    // callback has to raise this event too.
    Java_varnek_lomat_util_TwitterUtils_shareAlwaysCallbackJni(nullptr, nullptr);
}

// A host that has every method the callbacks wait for; the test plays its threads.
class NativePollingTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // Drops callbacks and events left by an earlier test. Those callbacks point to a fixture
        // that no longer exists, so they must be gone before this test polls.
        resetBridge();
        std::string parameters;
        // Registers the alert method for one to four buttons. The parameter text grows by one
        // string a round, so with title and message the signatures hold three to six strings.
        // Without an answer the bridge takes the alert as not shown and does not keep its
        // callback; videos and posts need no such answer.
        for (int buttons = 1; buttons <= 4; ++buttons) {
            parameters += "Ljava/lang/String;";
            host->answer("varnek/lomat/util/AlertUtils", "Native_AlertView",
                         "(Ljava/lang/String;Ljava/lang/String;" + parameters + ")V",
                         std::monostate());
        }
        platform::setHost(host);
    }
    void TearDown() override { platform::setHost(nullptr); }

    NativeCallback record(const std::string& name) {
        // The name is copied into the callback, which runs long after this function has returned.
        // The fixture is held by pointer, so the callback may run only while its test lives.
        return [this, name] { log.push_back(name); };
    }
    NativeIntCallback recordWithValue(const std::string& name) {
        // Adds the number received, so a reward of 20 is logged as "video reward 20" and a button
        // press as "multi 1".
        return [this, name](int value) { log.push_back(name + " " + std::to_string(value)); };
    }
    void showVideo(const std::string& name) {
        Native_AdInsentiveShow(recordWithValue(name + " reward"), record(name + " closed"),
                               record(name + " failure"));
    }
    void post(const std::string& name) {
        Native_TwitterPost("text", "screenshot_1.png", "", record(name + " success"),
                           record(name + " failure"), record(name + " cancel"),
                           record(name + " always"));
    }

    const std::shared_ptr<RecordingHost> host = std::make_shared<RecordingHost>();
    // Holds the names in the order the callbacks ran, so one comparison checks which ran, how
    // often and in what order.
    std::vector<std::string> log;
};

using Log = std::vector<std::string>;

TEST_F(NativePollingTest, ARewardedVideoRunsEachCallbackOnceForItsEvent) {
    showVideo("video");
    reportReward(20);
    reportVideoClosed();
    Native_CheckPollingAll();
    // The second poll must add nothing, since the first used up both the events and their
    // callbacks.
    Native_CheckPollingAll();
    EXPECT_EQ(log, (Log{"video reward 20", "video closed"}));

    // The failure callback is still waiting after the reward and the close: an event uses up its
    // own callback and leaves the video's others in place.
    reportVideoFailed();
    Native_CheckPollingAll();
    EXPECT_EQ(log, (Log{"video reward 20", "video closed", "video failure"}));
}

TEST_F(NativePollingTest, ASecondVideoRunsOnlyForItsOwnEvents) {
    showVideo("first");
    reportReward(5);
    reportVideoClosed();
    // Starting the second video discards the reward and close that were reported but not yet
    // polled, so neither video's callbacks run for them.
    showVideo("second");
    Native_CheckPollingAll();
    EXPECT_TRUE(log.empty());

    reportVideoFailed();
    Native_CheckPollingAll();
    EXPECT_EQ(log, (Log{"second failure"}));
}

TEST_F(NativePollingTest, AVideoStartedFromARewardCallbackIgnoresTheFirstVideosEvents) {
    Native_AdInsentiveShow(
        [this](int amount) {
            log.push_back("first reward " + std::to_string(amount));
            // The second video starts in the middle of a poll, while the first one's close is
            // still waiting. That close is discarded with the replaced callbacks, so it reaches
            // neither "first closed" nor "second closed".
            showVideo("second");
        },
        record("first closed"), record("first failure"));
    reportReward(5);
    reportVideoClosed();
    Native_CheckPollingAll();
    Native_CheckPollingAll();
    EXPECT_EQ(log, (Log{"first reward 5"}));

    reportVideoClosed();
    Native_CheckPollingAll();
    EXPECT_EQ(log, (Log{"first reward 5", "second closed"}));
}

// The host always stores an amount with its reward; the flag alone stands for a reward whose
// amount never arrived.
TEST_F(NativePollingTest, TheRewardAmountGoesBackToOneAfterEachReward) {
    showVideo("first");
    reportReward(30);
    Native_CheckPollingAll();
    showVideo("second");
    // Raises the flag without storing an amount. The 30 was used up by the first reward, so the
    // amount is back at 1.
    bridgeEvents().raise(BridgeEvent::AdReward);
    Native_CheckPollingAll();
    EXPECT_EQ(log, (Log{"first reward 30", "second reward 1"}));
}

TEST_F(NativePollingTest, AnAmountLeftFromAReplacedVideoIsNotPaidToTheNextOne) {
    showVideo("first");
    reportReward(30);
    // Here the 30 was never polled. Showing the next video has to reset the amount as well as the
    // flag, or the second reward would be 30.
    showVideo("second");
    bridgeEvents().raise(BridgeEvent::AdReward);
    Native_CheckPollingAll();
    EXPECT_EQ(log, (Log{"second reward 1"}));
}

TEST_F(NativePollingTest, AlertCallbacksRunWithThePressedButton) {
    Native_AlertView("", "セーブしました", "OK", record("single"));
    EXPECT_TRUE(Native_IsAlertOn());
    reportAlertClosed();
    Native_CheckPollingAll();
    EXPECT_FALSE(Native_IsAlertOn());

    Native_AlertView("", "はじめからにしますか?", "いいえ", "はい", recordWithValue("multi"));
    reportAlertButton(1);
    Native_CheckPollingAll();
    Native_AlertView("", "m", "a", "b", "c", recordWithValue("three"));
    reportAlertButton(2);
    Native_CheckPollingAll();
    Native_AlertView("", "m", "a", "b", "c", "d", recordWithValue("four"));
    reportAlertButton(3);
    Native_CheckPollingAll();

    EXPECT_EQ(log, (Log{"single", "multi 1", "three 2", "four 3"}));
    EXPECT_FALSE(Native_IsAlertOn());
}

TEST_F(NativePollingTest, ATwoButtonAlertDropsAPendingSingleButtonCallback) {
    Native_AlertView("", "first", "OK", record("single"));
    Native_AlertView("", "second", "キャンセル", "OK", recordWithValue("multi"));
    // The close belongs to the single-button alert, which the second alert replaced, so it runs
    // nothing and the newer alert still counts as open.
    reportAlertClosed();
    Native_CheckPollingAll();
    EXPECT_TRUE(log.empty());
    EXPECT_TRUE(Native_IsAlertOn());

    // Index 0 is a real press of the first button and must run the callback like any other index.
    reportAlertButton(0);
    Native_CheckPollingAll();
    EXPECT_EQ(log, (Log{"multi 0"}));
}

TEST_F(NativePollingTest, AnAlertTheHostCannotShowKeepsThePendingOne) {
    Native_AlertView("", "first", "いいえ", "はい", recordWithValue("shown"));
    // A fresh host has no answers, so the alert that follows cannot be shown and its callback is
    // not kept; the first alert stays open.
    platform::setHost(std::make_shared<RecordingHost>());
    Native_AlertView("", "second", "OK", record("not shown"));
    EXPECT_TRUE(Native_IsAlertOn());

    reportAlertButton(1);
    reportAlertClosed();
    Native_CheckPollingAll();
    EXPECT_EQ(log, (Log{"shown 1"}));
}

// A host whose player answers the alert before the call that shows it returns, as a host may on
// its own thread.
class AnsweringHost final : public platform::Host {
  public:
    explicit AnsweringHost(std::function<void()> answer) : answer_(std::move(answer)) {}

    std::optional<platform::HostValue> callStatic(
        const std::string&, const std::string&, const std::string&,
        const std::vector<platform::HostValue>&) override {
        // The answer arrives while Native_AlertView is still running. The bridge must therefore
        // have stored the callback and cleared old events before it calls the host; clearing
        // afterwards would lose this answer.
        answer_();
        // A value that is present but empty is how a void method reports that it exists and was
        // called.
        return std::monostate();
    }

  private:
    std::function<void()> answer_;
};

TEST_F(NativePollingTest, AnAlertAnsweredWhileTheHostShowsItRunsItsCallbackOnce) {
    struct AnswerCase {
        const char* name;
        std::function<void()> answer;
        std::function<void()> show;
        Log expected;
    };
    const std::vector<AnswerCase> cases = {
        {"single button", reportAlertClosed,
         [this] { Native_AlertView("", "new", "OK", record("new")); }, Log{"new"}},
        {"three buttons", [] { reportAlertButton(2); },
         [this] { Native_AlertView("", "new", "a", "b", "c", recordWithValue("new")); },
         Log{"new 2"}},
    };
    for (const AnswerCase& answerCase : cases) {
        SCOPED_TRACE(answerCase.name);
        log.clear();
        // The previous round left the answering host installed. The old alert needs the recording
        // host, or it would be answered while being shown.
        platform::setHost(host);
        Native_AlertView("", "old", "OK", record("old"));
        // Leaves both kinds of answer unpolled, so the new alert has to discard them whichever
        // kind it is.
        reportAlertClosed();
        reportAlertButton(0);

        platform::setHost(std::make_shared<AnsweringHost>(answerCase.answer));
        answerCase.show();
        Native_CheckPollingAll();
        Native_CheckPollingAll();
        EXPECT_EQ(log, answerCase.expected);
        EXPECT_FALSE(Native_IsAlertOn());
    }
}

TEST_F(NativePollingTest, AnAlertTheHostCannotShowLeavesTheOlderAnswerPending) {
    Native_AlertView("", "first", "a", "b", "c", recordWithValue("shown"));
    reportAlertButton(2);
    platform::setHost(std::make_shared<RecordingHost>());
    // Neither failed alert may touch the pending press, whether it has one button or two: index 2
    // still reaches the first alert's callback.
    Native_AlertView("", "second", "OK", record("not shown"));
    Native_AlertView("", "third", "いいえ", "はい", recordWithValue("not shown"));
    Native_CheckPollingAll();
    EXPECT_EQ(log, (Log{"shown 2"}));
    EXPECT_FALSE(Native_IsAlertOn());
}

TEST_F(NativePollingTest, ACallbackThatShowsANewAlertLeavesItForTheNextPoll) {
    Native_AlertView("", "first", "OK", [this] {
        log.push_back("first");
        Native_AlertView("", "second", "いいえ", "はい", recordWithValue("second"));
    });
    reportAlertClosed();
    // Reported before the second alert exists. The first callback shows that alert during the
    // poll, which discards this press, so "second" waits for the 0 reported later.
    reportAlertButton(1);
    Native_CheckPollingAll();
    Native_CheckPollingAll();
    EXPECT_EQ(log, (Log{"first"}));
    EXPECT_TRUE(Native_IsAlertOn());

    reportAlertButton(0);
    Native_CheckPollingAll();
    EXPECT_EQ(log, (Log{"first", "second 0"}));
}

TEST_F(NativePollingTest, SuccessThenAlwaysRunInOnePollAndNeverAgain) {
    post("post");
    // Reported before the success on purpose: the poll runs the outcome first and "always" after
    // it, whatever order the events came in.
    reportShareAlways();
    reportShareSuccess();
    Native_CheckPollingAll();
    Native_CheckPollingAll();
    EXPECT_EQ(log, (Log{"post success", "post always"}));
}

TEST_F(NativePollingTest, EachSocialEventRunsItsOwnCallback) {
    post("a");
    reportShareCancel();
    Native_CheckPollingAll();
    // The new post replaces the callbacks that the cancel of "a" left unused, so the failure
    // reaches "b".
    post("b");
    reportShareFailure();
    Native_CheckPollingAll();
    EXPECT_EQ(log, (Log{"a cancel", "b failure"}));
}

TEST_F(NativePollingTest, APollRunsPostsThenAlertsThenVideos) {
    showVideo("video");
    Native_AlertView("", "m", "OK", record("alert"));
    post("post");
    reportReward(2);
    reportAlertClosed();
    reportShareSuccess();
    Native_CheckPollingAll();
    // Started and reported as video, alert, post, but run the other way round: the order is fixed
    // by the poll.
    EXPECT_EQ(log, (Log{"post success", "alert", "video reward 2"}));
}

TEST_F(NativePollingTest, EventsWaitForTheFirstPoll) {
    showVideo("video");
    post("post");
    reportVideoClosed();
    reportShareSuccess();
    EXPECT_TRUE(log.empty());

    Native_CheckPollingAll();
    EXPECT_EQ(log, (Log{"post success", "video closed"}));
}

TEST_F(NativePollingTest, EachFamilyIsPolledOnItsOwn) {
    showVideo("video");
    Native_AlertView("", "m", "OK", record("alert"));
    post("post");
    reportVideoFailed();
    reportAlertClosed();
    reportShareFailure();

    // Polling one family must leave the events of the other two waiting, so the log grows by a
    // single entry at each step.
    Native_CheckAdCallback();
    EXPECT_EQ(log, (Log{"video failure"}));
    Native_CheckAlertViewCallback();
    EXPECT_EQ(log, (Log{"video failure", "alert"}));
    Native_CheckSNSCallback();
    EXPECT_EQ(log, (Log{"video failure", "alert", "post failure"}));
}

}  // namespace
