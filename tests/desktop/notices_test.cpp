#include <gtest/gtest.h>

#include <string>

#include "platform/Native.h"
#include "tests/desktop/DesktopHostFixture.h"

namespace {

using NoticesTest = DesktopHostTest;

TEST_F(NoticesTest, NoticesShowWhatThePhoneWouldShowAndGoAfterAFewSeconds) {
    startHost();
    Native_OpenWebPage("https://example.com/");
    Native_OpenStore("varnek.lomat.drovek");
    ASSERT_EQ(host->getNotices().size(), 2u);
    EXPECT_NE(host->getNotices()[1].text.find("varnek.lomat.drovek"), std::string::npos);
    runFrames(1, 2.5f);
    EXPECT_EQ(host->getNotices().size(), 2u);
    runFrames(1, 1.0f);
    EXPECT_TRUE(host->getNotices().empty());
}

// The game asks for one at every change of tab: a notice there would cover the screen just
// opened, so by default the call is only logged.
TEST_F(NoticesTest, AFullScreenAdvertisementIsLoggedAndShownOnlyWhenTheSettingAsks) {
    for (const bool asked : {false, true}) {
        SCOPED_TRACE(asked);
        writeSettings(asked ? R"({"desktop.interstitial_notice": true})" : "{}");
        startHost();
        logLines.clear();
        Native_AdInterstitialShow();
        EXPECT_EQ(host->getNotices().size(), asked ? 1u : 0u);
        ASSERT_EQ(logLines.size(), 1u);
        EXPECT_NE(logLines[0].find("全画面広告"), std::string::npos);
    }
}

}  // namespace
