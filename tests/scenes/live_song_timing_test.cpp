// The songs of the concerts on stage: each begins a second after the tap that starts it and ends
// at its own length, the end screen's tap leads to the clear screen two seconds later, and the
// lyrics of the last two songs, every one of them, show from their instant to their end with
// their own picture, with nothing between two lyrics that leave a gap.
#include <gtest/gtest.h>

#include <ostream>
#include <vector>

#include "engine/assets/SpriteFrameCache.h"
#include "scenes/RoomLive.h"
#include "scenes/SceneManager.h"
#include "tests/scenes/room_test_support.h"
#include "tests/support/FrameSteps.h"

namespace {

struct Lyric {
    int lyric;
    float show;
    float hide;
};

// The lyric table, every entry in order: live 6 sings them all at these seconds of the song.
const std::vector<Lyric> LIVE_SIX = {
    {0, 0.5f, 4.7f},      {1, 4.8f, 9.5f},      {2, 10.0f, 12.8f},    {3, 19.5f, 21.9f},
    {4, 22.0f, 31.5f},    {5, 31.6f, 35.8f},    {6, 38.0f, 42.0f},    {7, 43.8f, 48.9f},
    {8, 49.0f, 53.4f},    {9, 53.5f, 58.4f},    {10, 58.5f, 61.6f},   {11, 61.7f, 70.8f},
    {12, 70.9f, 76.0f},   {13, 77.0f, 81.5f},   {14, 81.6f, 86.5f},   {15, 86.6f, 89.8f},
    {16, 89.9f, 94.2f},   {17, 94.3f, 99.1f},   {18, 99.2f, 102.3f},  {19, 102.4f, 109.7f},
    {20, 115.0f, 119.2f}, {21, 119.3f, 122.7f}, {22, 127.5f, 130.5f}, {23, 131.6f, 135.6f},
};
// Live 5 sings lyrics 3 to 7 18.8 s early, then 0 to 2 29.5 s late. Lyric 0 is due before
// lyric 7 has gone, so it follows at once and the last three come a tenth later than listed.
const std::vector<Lyric> LIVE_FIVE = {
    {3, 0.7f, 3.1f},   {4, 3.2f, 12.7f},  {5, 12.8f, 17.0f}, {6, 19.2f, 23.2f},
    {7, 25.0f, 30.1f}, {0, 30.1f, 34.3f}, {1, 34.4f, 39.1f}, {2, 39.6f, 42.4f},
};

constexpr float FRAME = FRAME_SECONDS;
// Samples stay this far from an instant.
constexpr float MARGIN = 0.03f;

class LiveSongTimingTest : public RoomTest {
  protected:
    void SetUp() override {
        RoomTest::SetUp();
        rebuildRoom(MONTH_MAY, 2, 10);
    }

    // Sets the stage, taps it and runs until the song begins.
    void startSong(int liveNumber) {
        scenes().preloadLive(liveNumber);
        room->liveEffectStart(liveNumber);
        step(FRAME);
        tap({320, 600});
        for (int frame = 0; frame < 600 && !room->getLive().getSkipMenu(); ++frame) {
            step(FRAME);
        }
        ASSERT_NE(room->getLive().getSkipMenu(), nullptr);
    }

    // The lyric on screen (0-based), or -1 for none.
    int lyricShown() const {
        const engine::Sprite* const sprite = room->getLive().getLyricSprite();
        for (int lyric = 0; sprite->isVisible() && lyric < RESOURCE_LYRIC_COUNT; ++lyric) {
            if (sprite->getSpriteFrame() ==
                engine::SpriteFrameCache::getInstance().getSpriteFrameByName(
                    getResourceLyricName(lyric))) {
                return lyric;
            }
        }
        return -1;
    }

    void expectLyric(float at, int lyric) {
        runFramesTo(songTime, at);
        EXPECT_EQ(lyricShown(), lyric) << "at " << at << " s of the song";
    }

    void expectSung(const std::vector<Lyric>& lyrics) {
        expectLyric(lyrics.front().show - MARGIN, -1);
        for (std::size_t i = 0; i < lyrics.size(); ++i) {
            const Lyric& lyric = lyrics[i];
            expectLyric(lyric.show + MARGIN, lyric.lyric);
            expectLyric(lyric.hide - MARGIN, lyric.lyric);
            const bool last = i + 1 == lyrics.size();
            if (last || lyrics[i + 1].show > lyric.hide + 2 * MARGIN) {
                expectLyric(lyric.hide + MARGIN, -1);
            }
        }
    }

    float songTime = 0;
};

TEST_F(LiveSongTimingTest, LiveSixSingsTheWholeTableAtItsTimes) {
    startSong(6);
    expectSung(LIVE_SIX);
}

TEST_F(LiveSongTimingTest, LiveFiveSingsItsShiftedPartOfTheTable) {
    startSong(5);
    expectSung(LIVE_FIVE);
}

TEST_F(LiveSongTimingTest, TheSongBeginsASecondAfterTheTapAndTheClearScreenComesTwoAfterTheEnd) {
    scenes().setSceneValue(SceneManager::SCENE_FLAG_ROOM_LIVE, 1);
    room->liveEffectStart(0);
    step(FRAME);
    tap({320, 600});
    float elapsed = 0;
    runFramesTo(elapsed, 1.0f - MARGIN);
    EXPECT_EQ(room->getLive().getSkipMenu(), nullptr) << "the song before 1 s";
    runFramesTo(elapsed, 1.0f + MARGIN);
    EXPECT_NE(room->getLive().getSkipMenu(), nullptr) << "the song after 1 s";

    room->getLive().skipButtonCallback(nullptr);
    step(FRAME);
    tap({320, 600});
    elapsed = 0;
    runFramesTo(elapsed, 2.0f - MARGIN);
    EXPECT_TRUE(room->isInLive()) << "the stage before 2 s";
    runFramesTo(elapsed, 2.0f + MARGIN);
    EXPECT_FALSE(room->isInLive()) << "the room after 2 s";
    EXPECT_EQ(main->getCurrentTab(), TAB_CLEAR);
}

struct Song {
    int live;
    float seconds;
};

// The parameter as a test's output names it.
void PrintTo(const Song& song, std::ostream* out) {
    *out << "live " << song.live << ", " << song.seconds << " s";
}

class SongLengthTest : public LiveSongTimingTest, public testing::WithParamInterface<Song> {};

TEST_P(SongLengthTest, TheSongEndsAtItsLength) {
    startSong(GetParam().live);
    runFramesTo(songTime, GetParam().seconds - MARGIN);
    EXPECT_TRUE(room->getLive().getSkipMenu()->isVisible()) << "the song still plays";
    runFramesTo(songTime, GetParam().seconds + MARGIN);
    EXPECT_FALSE(room->getLive().getSkipMenu()->isVisible()) << "the song is over";
}

// The songs' lengths in seconds, by live number.
INSTANTIATE_TEST_SUITE_P(EveryLive, SongLengthTest,
                         testing::Values(Song{0, 50}, Song{1, 50}, Song{2, 49}, Song{3, 49},
                                         Song{4, 50}, Song{5, 50}, Song{6, 146}));

}  // namespace
