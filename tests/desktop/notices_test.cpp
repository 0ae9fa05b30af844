/*
 * Checks that notices raised by bridge calls stay on the desktop host for a few seconds.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/Native.h"
#include "tests/desktop/DesktopHostFixture.h"

namespace {

using NoticesTest = DesktopHostTest;

TEST_F(NoticesTest, NoticesShowWhatThePhoneWouldShowAndGoAfterAFewSeconds) {
    startHost();
    Native_AdInterstitialShow();
    Native_OpenStore("varnek.lomat.drovek");
    ASSERT_EQ(host->getNotices().size(), 2u);
    EXPECT_NE(host->getNotices()[1].text.find("varnek.lomat.drovek"), std::string::npos);
    // Both remain after 2.5 s and are gone after 3.5 s, so the lifetime lies between.
    runFrames(1, 2.5f);
    EXPECT_EQ(host->getNotices().size(), 2u);
    runFrames(1, 1.0f);
    EXPECT_TRUE(host->getNotices().empty());
}

}  // namespace
