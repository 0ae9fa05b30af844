/*
 * Checks the desktop host's alerts, from the bridge call that opens one to the callback that
 * reports the pressed button. A press closes the alert at once but only queues the answer; the
 * callback runs when a later frame polls the bridge, which is why the tests run frames before
 * looking at results. The game has one open alert at a time, with a newer one replacing it, while
 * the host's own alerts queue up behind it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/Native.h"
#include "tests/desktop/DesktopHostFixture.h"

namespace {

using AlertsTest = DesktopHostTest;

TEST_F(AlertsTest, ThePressedButtonOfAThreeButtonAlertReachesTheCallback) {
    // The host must exist before any Native call, since the bridge passes those on to the host
    // that was set.
    startHost();
    std::vector<int> pressed;
    Native_AlertView("", "どれにする？", "A", "B", "C",
                     [&](int index) { pressed.push_back(index); });
    ASSERT_TRUE(host->isAlertOpen());
    EXPECT_EQ(host->getOpenAlert()->message, "どれにする？");
    EXPECT_EQ(host->getOpenAlert()->buttons, (std::vector<std::string>{"A", "B", "C"}));
    EXPECT_TRUE(Native_IsAlertOn());

    runFrames(1, 0.1f);
    EXPECT_TRUE(pressed.empty());
    EXPECT_TRUE(host->pressAlertButton(2));
    EXPECT_FALSE(host->isAlertOpen());
    EXPECT_TRUE(pressed.empty()) << "callbacks run at the poll, not inside the press";
    // The second frame shows that an answer is delivered once and not again at the next poll.
    runFrames(2, 0.1f);
    EXPECT_EQ(pressed, std::vector<int>{2});
    EXPECT_FALSE(Native_IsAlertOn());
}

TEST_F(AlertsTest, ASingleButtonAlertCallsItsCallbackOnce) {
    startHost();
    int calls = 0;
    Native_AlertView("", "保存しました", "OK", [&] { ++calls; });
    EXPECT_TRUE(host->pressAlertButton(0));
    runFrames(2, 0.1f);
    EXPECT_EQ(calls, 1);
}

TEST_F(AlertsTest, PressesThatCannotBeDoneAreRefusedAndLeaveTheAlertOpen) {
    startHost();
    // With no alert open, even index 0 is refused.
    EXPECT_FALSE(host->pressAlertButton(0));
    int pressed = -1;
    Native_AlertView("", "m", "キャンセル", "OK", [&](int index) { pressed = index; });
    // Two buttons allow the indexes 0 and 1, so 2 and -1 are refused and the alert stays open for
    // the valid press.
    EXPECT_FALSE(host->pressAlertButton(2));
    EXPECT_FALSE(host->pressAlertButton(-1));
    EXPECT_TRUE(host->isAlertOpen());
    EXPECT_TRUE(host->pressAlertButton(1));
    runFrames(1, 0.1f);
    EXPECT_EQ(pressed, 1);
}

TEST_F(AlertsTest, ANewAlertReplacesTheOpenOneAndOnlyItsCallbackRuns) {
    startHost();
    std::vector<std::string> log;
    Native_AlertView("", "first", "OK", [&] { log.push_back("first"); });
    Native_AlertView("", "second", "いいえ", "はい",
                     [&](int index) { log.push_back("second " + std::to_string(index)); });
    EXPECT_EQ(host->getOpenAlert()->message, "second");
    // This press belongs to the second alert. The first is dropped without an answer, so the log
    // holds one entry.
    EXPECT_TRUE(host->pressAlertButton(0));
    EXPECT_FALSE(host->isAlertOpen());
    runFrames(1, 0.1f);
    EXPECT_EQ(log, std::vector<std::string>{"second 0"});
}

TEST_F(AlertsTest, TheHostsOwnAlertsWaitBehindTheGamesAlert) {
    startHost();
    int pressed = -1;
    Native_AlertView("", "投稿する？", "キャンセル", "OK", [&](int index) { pressed = index; });
    // Both calls come while the game's alert is open, so their alerts wait, and each press brings
    // up the next: the game's question, the post's confirmation, then the review prompt.
    Native_TwitterPost("text", "", "", {}, {}, {}, {});
    Native_ReviewPromptShow("レビュー", "お願い", "レビューする", "あとで", "しない");
    EXPECT_EQ(host->getOpenAlert()->message, "投稿する？");
    EXPECT_TRUE(host->pressAlertButton(1));
    runFrames(1, 0.1f);
    EXPECT_EQ(pressed, 1);
    ASSERT_TRUE(host->isAlertOpen()) << "the post's confirmation";
    EXPECT_TRUE(host->pressAlertButton(0));
    ASSERT_TRUE(host->isAlertOpen()) << "the review prompt";
    EXPECT_EQ(host->getOpenAlert()->buttons.size(), 3u);
}

TEST_F(AlertsTest, TheReviewPromptAnswersFromThePressedButton) {
    startHost();
    EXPECT_TRUE(Native_ReviewHasNotYet());
    Native_ReviewPromptShow("t", "m", "レビューする", "あとで", "しない");
    Native_ReviewPromptShow("t", "m", "レビューする", "あとで", "しない");
    // Button 1 puts the review off and leaves the answer at not yet, so the prompt can be shown
    // again; button 2 rejects it for good.
    EXPECT_TRUE(host->pressAlertButton(1));
    EXPECT_FALSE(host->isAlertOpen()) << "a prompt already waiting is not shown twice";
    EXPECT_TRUE(Native_ReviewHasNotYet());

    Native_ReviewPromptShow("t", "m", "レビューする", "あとで", "しない");
    EXPECT_TRUE(host->pressAlertButton(2));
    EXPECT_TRUE(Native_ReviewHasRejected());
    EXPECT_FALSE(Native_ReviewHasNotYet());
    EXPECT_FALSE(Native_ReviewHasDone());
}

TEST_F(AlertsTest, AnUnknownClassOrMethodIsNotFound) {
    startHost();
    // Native_Print is found under MainActivity below but not under this class, so the class name
    // takes part in the lookup along with the method.
    EXPECT_FALSE(host->callStatic("varnek/lomat/util/Nothing", "Native_Print",
                                  "(Ljava/lang/String;)V", {std::string("x")}));
    EXPECT_FALSE(host->callStatic("varnek/lomat/util/AlertUtils", "Native_AlertView", "()V", {}));
    EXPECT_TRUE(host->callStatic("varnek/lomat/pomerune/MainActivity", "Native_Print",
                                 "(Ljava/lang/String;)V", {std::string("x")}));
}

}  // namespace
