/*
 * Checks the timing and outcome of the desktop host's video. showVideo records its three callbacks
 * as text in `events`, and runFrames moves time on, so both the order and the moment of delivery
 * can be compared. Settings that change the outcome or length are written before startHost.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/Native.h"
#include "tests/desktop/DesktopHostFixture.h"

namespace {

class VideoTest : public DesktopHostTest {
  protected:
    void showVideo() {
        Native_AdInsentiveShow(
            [this](int amount) { events.push_back("reward " + std::to_string(amount)); },
            [this] { events.push_back("closed"); }, [this] { events.push_back("failure"); });
    }

    std::vector<std::string> events;
};

TEST_F(VideoTest, TheStandInRewardsThenClosesAfterItsTimeAndNeverBefore) {
    startHost();
    EXPECT_TRUE(Native_AdCanGetInsentive());
    showVideo();
    EXPECT_TRUE(host->isVideoPlaying());
    // The stand-in runs in the game's own frame loop, which must never wait for it.
    EXPECT_FALSE(Native_AdMovieIsPlaying());
    EXPECT_EQ(host->getVideoSecondsLeft(), 3);

    // 179 frames of 1/60 s make about 2.98 s, so nothing may have arrived, and the remaining
    // fraction is shown rounded up as 1. Frame 180 completes the three seconds.
    runFrames(179, 1.0f / 60.0f);
    EXPECT_TRUE(events.empty());
    EXPECT_TRUE(host->isVideoPlaying());
    EXPECT_EQ(host->getVideoSecondsLeft(), 1);

    runFrames(1, 1.0f / 60.0f);
    EXPECT_EQ(events, (std::vector<std::string>{"reward 1", "closed"}));
    EXPECT_FALSE(host->isVideoPlaying());
    runFrames(10, 1.0f);
    EXPECT_EQ(events.size(), 2u);
}

TEST_F(VideoTest, TheSettingsCanMakeItFailOrLastLonger) {
    writeSettings(R"({"desktop.video": "failure", "desktop.video_seconds": 5})");
    startHost();
    showVideo();
    // 4 x 1.2 s = 4.8 s stays under the configured five; another 0.3 s passes it.
    runFrames(4, 1.2f);
    EXPECT_TRUE(events.empty());
    runFrames(1, 0.3f);
    EXPECT_EQ(events, std::vector<std::string>{"failure"});
}

TEST_F(VideoTest, AnEndlessDurationFromTheSettingsEndsAfterAMinute) {
    writeSettings(R"({"desktop.video_seconds": 1e308})");
    startHost();
    showVideo();
    EXPECT_EQ(host->getVideoSecondsLeft(), 60);
    runFrames(59, 1.0f);
    EXPECT_TRUE(events.empty());
    runFrames(1, 1.0f);
    EXPECT_EQ(events, (std::vector<std::string>{"reward 1", "closed"}));
}

TEST_F(VideoTest, ASecondVideoStartedWhileOnePlaysDeliversOnlyOnce) {
    startHost();
    showVideo();
    runFrames(2, 1.0f);
    showVideo();
    runFrames(2, 1.0f);
    // Four seconds after the first start, yet nothing has come: the second start at 2 s began the
    // three seconds anew, so delivery falls at 5 s.
    EXPECT_TRUE(events.empty());
    runFrames(1, 1.0f);
    EXPECT_EQ(events, (std::vector<std::string>{"reward 1", "closed"}));
}

}  // namespace
