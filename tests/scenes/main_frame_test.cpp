#include <gtest/gtest.h>

#include <optional>

#include "main_scene_test_support.h"
#include "platform/HostCalls.h"
#include "platform/Native.h"
#include "platform/NativeExports.h"
#include "tests/support/SavedState.h"

namespace {

// An answer the host delivered before the frame reaches its callback in that frame, and before
// the model moves on: the fan due in this frame has not yet appeared when the callback runs.
TEST_F(MainSceneTest, TheFrameRunsTheHostsAnswersBeforeTheGameModel) {
    markNamedUnit();
    startMainScene();
    GameManager* gameManager = gameState();
    gameManager->clearOtaku();
    gameManager->resumeOtaAppearing();
    startFromSaved(*gameManager, {{"lastOtaAppearedTime", std::to_string(NOW - 1000)}});
    host->answer(platform::ALERT_UTILS_CLASS, "Native_AlertView",
                 "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V", std::monostate{});
    std::optional<int> fansSeenByCallback;
    Native_AlertView("", "message", "OK",
                     [&] { fansSeenByCallback = gameManager->crowd().getAppearingOtaNum(); });
    Java_varnek_lomat_util_AlertUtils_alert0CallbackJni(nullptr, nullptr);
    const float elapsedBefore = main->getElapsedTime();

    step(0.5f);

    ASSERT_TRUE(fansSeenByCallback.has_value());
    EXPECT_EQ(*fansSeenByCallback, 0);
    EXPECT_EQ(gameManager->crowd().getAppearingOtaNum(), 1);
    EXPECT_FLOAT_EQ(main->getElapsedTime() - elapsedBefore, 0.5f);
}

}  // namespace
