// The concert in the room: the audience's goods, the stage by live number, the song's end and
// skip, lyrics, shouts and the way back to the clear screen.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/assets/SpriteFrameCache.h"
#include "engine/nodes/Label.h"
#include "scenes/RoomLive.h"
#include "scenes/SceneManager.h"
#include "tests/scenes/room_test_support.h"
#include "ui/Sound.h"

namespace {

// The start and end screens take a tap at this point, away from any particular button.
constexpr engine::Vec2 ANYWHERE{320, 600};

// Runs a concert inside the room. The order is fixed: the stage is set up, a tap starts the fade,
// the song plays until its end or a skip, and a tap on the end screen fades to the clear screen.
class RoomLiveTest : public RoomTest {
  protected:
    void SetUp() override {
        RoomTest::SetUp();
        rebuildRoom(MONTH_MAY, 2, 10);
    }

    RoomLive& live() { return room->getLive(); }

    // The stage of live n, its start tap and the fade before the song.
    void startSong(int liveNumber) {
        // A short step comes between the stage and the tap, and the last step goes just past the
        // fade, so on return the song has been playing for about 0.01 s.
        room->liveEffectStart(liveNumber);
        step(0.1f);
        tap(ANYWHERE);
        step(RoomLive::START_FADE_SECONDS + 0.01f);
    }

    // Counts the end screen's text among the room's direct children: 0 before the end and after
    // the closing tap, 1 while the screen stands, and more if it were built twice.
    int finishTexts() const {
        int count = 0;
        for (const engine::RefPtr<engine::Node>& child : room->getChildren()) {
            count += child->getName() == "live_finish_text.png" ? 1 : 0;
        }
        return count;
    }
};

TEST(RoomLiveGoods, HappiAndUchiwaFollowTheKindAndTheGoodsBought) {
    // The goods are drawn at random, so the rules are checked over 200 fixed seeds; a failure
    // comes back with the same seed.
    for (std::uint32_t seed = 1; seed <= 200; ++seed) {
        seedRandomForTesting(seed);
        // These kinds wear no happi even when all goods are bought.
        for (const int kind : {3, 5, 7, 8, 9}) {
            EXPECT_EQ(RoomLive::drawGoods(kind, true, true, true).happi, 0) << kind;
        }
        // A value of 0 means that the fan has none of that item, so the sum is 0 only if all three
        // are missing.
        const RoomLive::Goods nothing = RoomLive::drawGoods(0, false, false, false);
        EXPECT_EQ(nothing.happi + nothing.light + nothing.uchiwa, 0);

        const RoomLive::Goods happiOnly = RoomLive::drawGoods(4, true, false, false);
        EXPECT_GE(happiOnly.happi, 1);
        EXPECT_LE(happiOnly.happi, 3);
        EXPECT_EQ(happiOnly.light, 0);
        EXPECT_TRUE(happiOnly.uchiwa == 0 || happiOnly.uchiwa == happiOnly.happi)
            << "an uchiwa matches the happi even when none were bought";

        // Kind 8 gets no happi, so its uchiwa cannot follow one and is drawn by itself. Comparing
        // the two tests for zero with != requires exactly one of the light and the uchiwa.
        const RoomLive::Goods all = RoomLive::drawGoods(8, true, true, true);
        EXPECT_TRUE((all.light == 0) != (all.uchiwa == 0)) << "a light or an uchiwa, not both";
        EXPECT_LE(all.light, 6);
        EXPECT_LE(all.uchiwa, 3);
    }
}

TEST_F(RoomLiveTest, TheStageFillsEverySeatAndWaitsForTheTap) {
    room->liveEffectStart(0);
    EXPECT_TRUE(room->isInLive());
    // Setting the stage fills the line up to May's maximum, whatever number was there before.
    EXPECT_EQ(static_cast<int>(seatedFans().size()), gameState()->crowd().getOtakuLineSize());
    EXPECT_EQ(gameState()->crowd().getOtakuLineSize(), gameState()->getOtakuLineSizeMax(MONTH_MAY));
    for (const OtakuCharacter* fan : corridorFans()) {
        EXPECT_FALSE(fan->isVisible());
    }
    for (const OtakuCharacter* fan : seatedFans()) {
        EXPECT_EQ(fan->getHappiSprite(), nullptr) << "no goods bought, no overlays";
        EXPECT_GE(fan->getPosition().y, 15.0f);
    }
    EXPECT_FALSE(room->getStatusHeader().isVisible());
    EXPECT_FALSE(main->getTabItem(TAB_LIVE)->isEnabled());
    ASSERT_NE(live().getTapTextSprite(), nullptr);

    // Five seconds without a tap must not start the song; the skip menu exists only once it has
    // started.
    step(5.0f);
    EXPECT_FALSE(room->getLive().getSkipMenu()) << "nothing starts without the tap";
    tap(ANYWHERE);
    step(RoomLive::START_FADE_SECONDS + 0.01f);
    ASSERT_NE(live().getSkipMenu(), nullptr);
    EXPECT_EQ(room->getAdOffer().getDimLayer()->getOpacity(), 0);
    bool songPlayed = false;
    for (const engine::AudioCall& call : audio->getCalls()) {
        // The operation is checked first, so arguments.front() is read only for music calls, which
        // carry the song's name; other calls may have no arguments.
        songPlayed = songPlayed || (call.operation == "playBackgroundMusic" &&
                                    call.arguments.front() == getLiveBgmName(0));
    }
    EXPECT_TRUE(songPlayed);
}

TEST_F(RoomLiveTest, TintSpotlightsAndLyricsGoByLiveNumber) {
    // Live 0 has a dark tint and no spotlights, live 1 has 4 of them and the others listed have
    // 16; only 5 and 6 have lyrics.
    const struct {
        int liveNumber;
        engine::Color3B tint;
        std::size_t spotlights;
        bool lyrics;
    } cases[] = {
        {0, {100, 100, 100}, 0, false},           {1, engine::Color3B::white(), 4, false},
        {2, engine::Color3B::white(), 16, false}, {4, {100, 100, 100}, 16, false},
        {5, {100, 100, 100}, 16, true},           {6, {100, 100, 100}, 16, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.liveNumber);
        rebuildRoom(MONTH_MAY, 0, 4);
        startSong(c.liveNumber);
        EXPECT_EQ(room->getBgSprite()->getColor(), c.tint);
        std::size_t spotlights = 0;
        for (const engine::RefPtr<engine::Node>& child : live().getLiveBackNode()->getChildren()) {
            // The spotlights are told from the other nodes behind the stage by the start of their
            // name.
            spotlights += child->getName().starts_with("live_bg_spotlight_") ? 1 : 0;
        }
        EXPECT_EQ(spotlights, c.spotlights);
        EXPECT_EQ(live().getLyricSprite() != nullptr, c.lyrics);
        // Calls both halves of the end directly, which leaves the concert without the tap and the
        // fade between them. The tab is then allowed to change before the room is opened for the
        // next round.
        live().liveEffectEnd();
        live().liveEffectEnd_inner();
        step(MainScene::TAB_SHOW_DELAY);
        changeTabAndWait(TAB_ROOM);
    }
}

TEST_F(RoomLiveTest, TheSongsEndAndSkipBuildTheEndScreenOnce) {
    startSong(3);
    // Leaves a little under 0.1 s of the song, so that the skip comes first and the 0.2 s step
    // below runs over the song's own end.
    step(getLiveBgmSeconds(3) - 0.1f);
    EXPECT_EQ(finishTexts(), 0);
    live().skipButtonCallback(nullptr);
    EXPECT_EQ(finishTexts(), 1);
    EXPECT_EQ(countEffects("cheer1.ogg"), 1);
    step(0.2f);
    live().skipButtonCallback(nullptr);
    EXPECT_EQ(finishTexts(), 1) << "neither the song's end nor a second skip builds it again";
    EXPECT_EQ(countEffects("cheer1.ogg"), 1);

    live().liveEffectEnd_inner();
    step(MainScene::TAB_SHOW_DELAY);
    changeTabAndWait(TAB_ROOM);
    // A second concert in the same room shows that the first one's end does not block the next.
    // This one is left to run out: nothing just before its length, the end screen just after.
    startSong(1);
    step(getLiveBgmSeconds(1) - 0.05f);
    EXPECT_EQ(finishTexts(), 0);
    step(0.1f);
    EXPECT_EQ(finishTexts(), 1) << "the song's own end";
    EXPECT_FALSE(live().getSkipMenu()->isVisible());
}

TEST_F(RoomLiveTest, TheEndScreensTapFadesToTheClearScreenAndTheRoomIsItselfAgain) {
    // Set by hand, so that the check for 0 below shows that leaving the concert clears it.
    scenes().setSceneValue(SceneManager::SCENE_FLAG_ROOM_LIVE, 1);
    startSong(0);
    live().skipButtonCallback(nullptr);
    step(0.1f);
    tap(ANYWHERE);
    // The tap removes the text at once, but the room stays in its concert state until the fade is
    // over.
    EXPECT_EQ(finishTexts(), 0);
    step(RoomLive::END_FADE_SECONDS - 0.05f);
    EXPECT_TRUE(room->isInLive());
    step(0.1f);
    EXPECT_FALSE(room->isInLive());
    EXPECT_EQ(main->getCurrentTab(), TAB_CLEAR);
    EXPECT_EQ(scenes().getSceneValue(SceneManager::SCENE_FLAG_ROOM_LIVE), 0);
    // The front node is taken away with the concert, so later code must not rely on it outside
    // one.
    EXPECT_EQ(live().getLiveFrontNode(), nullptr);
    for (const OtakuCharacter* fan : corridorFans()) {
        EXPECT_TRUE(fan->isVisible());
    }
    EXPECT_TRUE(room->getStatusHeader().isVisible());
}

TEST_F(RoomLiveTest, LyricsShowAndHideAtTheSheetsTimes) {
    const float liveFiveShows[] = {0.7f, 3.2f, 12.8f, 19.2f, 25.0f, 30.0f, 34.3f, 39.5f};
    const float liveFiveHides[] = {3.1f, 12.7f, 17.0f, 23.2f, 30.1f, 34.2f, 39.0f, 42.3f};
    const std::vector<RoomLive::LyricCue> five = RoomLive::getLyricCues(5);
    ASSERT_EQ(five.size(), 8u);
    // The times are compared pair by pair. A hide need not come before the next show: the fifth
    // cue hides at 30.1 s, when the sixth has already shown at 30.0 s.
    for (std::size_t i = 0; i < five.size(); ++i) {
        EXPECT_NEAR(five[i].show, liveFiveShows[i], 1e-4) << i;
        EXPECT_NEAR(five[i].hide, liveFiveHides[i], 1e-4) << i;
    }
    EXPECT_EQ(five[3].lyric, 6);
    EXPECT_EQ(five[5].lyric, 0);
    const std::vector<RoomLive::LyricCue> six = RoomLive::getLyricCues(6);
    ASSERT_EQ(six.size(), 24u);
    EXPECT_EQ(six[23].show, 131.6f);
    EXPECT_EQ(six[23].hide, 135.6f);
    // Lives without lyrics return an empty list, which agrees with the lyrics column of the table
    // in the test above.
    for (const int silent : {0, 1, 2, 3, 4}) {
        EXPECT_TRUE(RoomLive::getLyricCues(silent).empty());
    }

    // On stage: lyric 1 of live 6 from 4.8 s to 9.5 s, nothing between 12.8 s and 19.5 s.
    scenes().preloadLive(6);
    startSong(6);
    engine::Sprite* const lyric = live().getLyricSprite();
    // With the 0.01 s from startSong this is 4.91 s into the song, just inside lyric 1's time.
    step(4.9f);
    EXPECT_TRUE(lyric->isVisible());
    // Cues count lyrics from 0 and the pictures from 1, so lyric 1 is shown by live_lyric_2.png.
    EXPECT_EQ(lyric->getSpriteFrame(),
              engine::SpriteFrameCache::getInstance().getSpriteFrameByName("live_lyric_2.png"));
    // Now at 12.91 s, just after the hide at 12.8 s.
    step(8.0f);
    EXPECT_FALSE(lyric->isVisible());
    live().skipButtonCallback(nullptr);
    EXPECT_FALSE(lyric->isVisible());
    // The action that shows and hides the lyrics has to be gone as well, or a later cue would
    // bring the sprite back over the end screen.
    EXPECT_EQ(live().getLiveFrontNode()->getActionByTag(RoomLive::ACTION_TAG_LYRICS), nullptr);
}

TEST_F(RoomLiveTest, FansShoutAtGapsByLiveNumberAndTheLinesStayOnScreen) {
    EXPECT_FLOAT_EQ(RoomLive::getShoutGap(0), 2.0f);
    EXPECT_FLOAT_EQ(RoomLive::getShoutGap(6), 0.8f);
    startSong(6);
    int shouts = 0;
    for (int frame = 0; frame < 600; ++frame) {
        // The timer runs down and is set again at each shout, so a step after which it is higher
        // than before contains one.
        const float before = live().getShoutTimer();
        step(0.01f);
        const float after = live().getShoutTimer();
        if (after > before) {
            ++shouts;
            // The step took 0.01 s off before the new gap was added, so that is put back: from
            // 0.004 to 0.594 the gap drawn was 0.6. Gaps lie between half of getShoutGap and all
            // of it, for live 6 between 0.4 and 0.8 s.
            EXPECT_GE(after - before + 0.01f, 0.4f - 1e-4f);
            EXPECT_LE(after - before + 0.01f, 0.8f + 1e-4f);
        }
    }
    // Gaps of at most 0.8 s give at least seven shouts in 6 s; asking for six leaves room at the
    // ends.
    EXPECT_GE(shouts, 6) << "6 s of live 6";
    for (const engine::RefPtr<engine::Node>& child : live().getLiveFrontNode()->getChildren()) {
        if (auto* const line = dynamic_cast<engine::Label*>(child.get())) {
            // The position is the middle of the line, so half the width is taken off and added to
            // find its two ends.
            const float half = line->getContentSize().width * 0.5f;
            EXPECT_GE(line->getPositionX() - half, 30.0f - 1e-3f);
            EXPECT_LE(line->getPositionX() + half, 610.0f + 1e-3f);
        }
    }
}

// A shout rises the room's height in 5 s but is faded out before its top reaches the header at
// the room's top edge, and is gone after its rise.
TEST_F(RoomLiveTest, ShoutsFadeOutBeforeTheyReachTheHeader) {
    startSong(6);
    const float top = live().getLiveFrontNode()->getContentSize().height;
    int seenAtTheHeader = 0;
    // These 7 s outlast the 5 s rise, so the first shouts are followed to the top and beyond.
    for (int frame = 0; frame < 700; ++frame) {
        step(0.01f);
        for (const engine::RefPtr<engine::Node>& child : live().getLiveFrontNode()->getChildren()) {
            auto* const line = dynamic_cast<engine::Label*>(child.get());
            // Children that are not labels give null and are passed over. A line counts as at the
            // header once its position plus its whole height reaches the front node's height.
            if (line && line->getPositionY() + line->getContentSize().height >= top) {
                ++seenAtTheHeader;
                EXPECT_EQ(line->getOpacity(), 0) << line->getString();
            }
        }
    }
    // Without this count the test would also pass if no shout ever came that far, since the
    // opacity would never be checked.
    EXPECT_GT(seenAtTheHeader, 0) << "7 s of live 6 carry a shout up to the header";
}

}  // namespace
