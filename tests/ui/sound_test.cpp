/*
 * Checks which music file a level or song index selects, and how the playing and fading helpers
 * drive the audio engine. The fixture installs a silent engine that records its calls, so tests
 * can read the calls, the volume and the music's phase instead of listening. Fades run as actions
 * on a node in the running scene, which means time passes only when a test calls step.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/SilentAudio.h"
#include "game/GameManager.h"
#include "toolkit_test_support.h"
#include "ui/BgmFade.h"
#include "ui/NodeCreation.h"
#include "ui/Sound.h"

namespace {

using engine::AudioCall;
using engine::Vec2;

class SoundTest : public ToolkitTest {
  protected:
    void SetUp() override {
        ToolkitTest::SetUp();
        auto silent = std::make_unique<engine::SilentAudio>();
        audio = silent.get();
        engine::setAudioEngine(std::move(silent));
    }
    // The scene is released first, while the audio engine its actions may use is still there.
    void TearDown() override {
        ToolkitTest::TearDown();
        engine::setAudioEngine(nullptr);
    }

    // Borrowed from the engine set in SetUp. It hides the base fixture's field of the same name,
    // which stays null, so the base TearDown leaves the audio engine alone and this class must
    // remove it.
    engine::SilentAudio* audio = nullptr;
};

TEST_F(SoundTest, MainMusicFollowsTheClampedLoveLevel) {
    struct Case {
        int level;
        const char* name;
    };
    for (const Case& c : {Case{-1, "bgm_main_01.ogg"}, Case{0, "bgm_main_01.ogg"},
                          Case{8, "bgm_main_04.ogg"}, Case{11, "bgm_main_05.ogg"},
                          Case{12, "bgm_main_01_short.ogg"}, Case{13, "bgm_main_01_short.ogg"}}) {
        EXPECT_EQ(getMainBgmName(c.level), c.name) << c.level;
    }
}

// Indexes 0 to 5 give the short songs 01 to 06, and 6 gives the full version of 06.
TEST_F(SoundTest, LiveSongsFallBackToTheFirstOutsideTheirRange) {
    struct Case {
        int index;
        const char* name;
    };
    for (const Case& c : {Case{0, "bgm_main_01_short.ogg"}, Case{5, "bgm_main_06_short.ogg"},
                          Case{6, "bgm_main_06.ogg"}, Case{7, "bgm_main_01_short.ogg"},
                          Case{-1, "bgm_main_01_short.ogg"}}) {
        EXPECT_EQ(getLiveBgmName(c.index), c.name) << c.index;
    }
}

TEST_F(SoundTest, PlayingMusicStopsWhatPlaysFirstKeepingItsData) {
    EXPECT_TRUE(playBgm("bgm_main_01.ogg", true));
    EXPECT_TRUE(playBgm("bgm_main_02.ogg", false));
    // The first call has no stop before it, because nothing was playing yet.
    EXPECT_EQ(audio->getCalls(),
              (std::vector<AudioCall>{{"playBackgroundMusic", {"bgm_main_01.ogg", "true"}},
                                      {"stopBackgroundMusic", {"false"}},
                                      {"playBackgroundMusic", {"bgm_main_02.ogg", "false"}}}));
    EXPECT_TRUE(isBgmPlaying());
    stopBgm();
    EXPECT_FALSE(isBgmPlaying());
}

TEST_F(SoundTest, EffectsPlayOnceAtNormalPitchCentredAtFullGain) {
    const unsigned id = playEffect("se_tap.ogg");
    EXPECT_NE(id, 0u);
    EXPECT_EQ(audio->getCalls().back(),
              (AudioCall{"playEffect", {"se_tap.ogg", "false", "1", "0", "1"}}));
}

TEST_F(SoundTest, FadeOutLeavesTheMusicPausedAtFullVolume) {
    engine::Node* room = createNode(scene, 0, Vec2(), {});
    playBgm("bgm_main_01.ogg", true);
    // Set low on purpose: halfway through, a fade from 1.0 is at 0.5, while one from 0.3 would be
    // at 0.15.
    setBgmVolume(0.3f);
    EXPECT_TRUE(fadeOutBgm(room, 0.5f));

    step(0.25f);
    EXPECT_TRUE(isBgmPlaying());
    EXPECT_NEAR(audio->getBackgroundMusicVolume(), 0.5f, 1e-4f) << "fades from full volume";

    step(0.3f);
    EXPECT_FALSE(isBgmPlaying());
    EXPECT_EQ(audio->getMusic().getPhase(), engine::MusicChannelState::Phase::Paused);
    EXPECT_FLOAT_EQ(audio->getBackgroundMusicVolume(), 1.0f);
}

TEST_F(SoundTest, ReversedFadePausesWhereTheOriginalDoesNot) {
    engine::Node* node = createNode(scene, 0, Vec2(), {});
    const auto fade = BgmFade::create(0.2f, 0.5f, false);

    playBgm("bgm_main_01.ogg", true);
    // A clone runs, so `fade` itself stays unstarted and can be reversed below.
    node->runAction(engine::cloneAction(*fade));
    step(0.3f);
    EXPECT_TRUE(isBgmPlaying());
    EXPECT_FLOAT_EQ(audio->getBackgroundMusicVolume(), 0.5f);

    // Back to full, so that reaching 0.5 again shows the reversed fade ran too.
    setBgmVolume(1.0f);
    node->runAction(fade->reverse());
    step(0.3f);
    EXPECT_FALSE(isBgmPlaying());
    EXPECT_FLOAT_EQ(audio->getBackgroundMusicVolume(), 0.5f);
}

}  // namespace
