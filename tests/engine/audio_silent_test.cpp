/*
 * Checks SilentAudio, an engine that makes no sound but keeps the state a real one would have and
 * records its calls. The tests act through the AudioEngine interface and read the outcome from the
 * interface or from SilentAudio's own accessors. The last test covers the process-wide engine and
 * how it is replaced.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/audio/AudioEngine.h"
#include "engine/audio/SilentAudio.h"

namespace engine {
namespace {

class SilentAudioTest : public ::testing::Test {
  protected:
    // One object under two names: audio limits calls to the common interface, while silent reaches
    // the recorded state.
    SilentAudio silent;
    AudioEngine& audio = silent;
};

TEST_F(SilentAudioTest, MusicIsNotPlayingWhilePausedOrStopped) {
    EXPECT_FALSE(audio.isBackgroundMusicPlaying());
    audio.pauseBackgroundMusic();
    audio.resumeBackgroundMusic();
    EXPECT_FALSE(audio.isBackgroundMusicPlaying()) << "resume must not start stopped music";

    audio.playBackgroundMusic("bgm_main_01.ogg", true);
    EXPECT_TRUE(audio.isBackgroundMusicPlaying());
    audio.pauseBackgroundMusic();
    EXPECT_FALSE(audio.isBackgroundMusicPlaying());
    // Paused and stopped music both report "not playing", so the phase is needed to tell them
    // apart.
    EXPECT_EQ(silent.getMusic().getPhase(), MusicChannelState::Phase::Paused);
    audio.resumeBackgroundMusic();
    EXPECT_TRUE(audio.isBackgroundMusicPlaying());

    audio.stopBackgroundMusic();
    EXPECT_FALSE(audio.isBackgroundMusicPlaying());
    audio.resumeBackgroundMusic();
    EXPECT_FALSE(audio.isBackgroundMusicPlaying()) << "resume must not restart stopped music";
    EXPECT_EQ(silent.getMusic().getCurrentPath(), "bgm_main_01.ogg") << "stop keeps the data";

    audio.stopBackgroundMusic(true);
    // Passing true also drops the path, which a plain stop keeps.
    EXPECT_EQ(silent.getMusic().getCurrentPath(), "");
}

TEST_F(SilentAudioTest, PlayingNewMusicReplacesPausedMusic) {
    audio.playBackgroundMusic("bgm_main_01.ogg", true);
    audio.pauseBackgroundMusic();
    audio.playBackgroundMusic("bgm_main_02_short.ogg");
    EXPECT_TRUE(audio.isBackgroundMusicPlaying());
    EXPECT_EQ(silent.getMusic().getCurrentPath(), "bgm_main_02_short.ogg");
    // The first track looped and the second call leaves the argument out, so looping must come
    // from the new call and not carry over.
    EXPECT_FALSE(silent.getMusic().isLooping());
}

TEST_F(SilentAudioTest, VolumesAreClampedToTheUnitRange) {
    struct Case {
        float requested;
        float kept;
    };
    // NaN fails every ordered comparison, so a plain std::clamp would hand it back unchanged. It
    // has to end as 0, while infinity clamps to 1 like other large values.
    const std::vector<Case> cases = {
        {0.25f, 0.25f},
        {-0.5f, 0.0f},
        {1.5f, 1.0f},
        {std::numeric_limits<float>::infinity(), 1.0f},
        {std::numeric_limits<float>::quiet_NaN(), 0.0f},
    };
    for (const Case& c : cases) {
        // The cases share one engine. NaN arrives when the volume is 1 and leaves it at 0, so it
        // is stored as 0 rather than ignored.
        audio.setBackgroundMusicVolume(c.requested);
        audio.setEffectsVolume(c.requested);
        EXPECT_EQ(audio.getBackgroundMusicVolume(), c.kept) << c.requested;
        EXPECT_EQ(audio.getEffectsVolume(), c.kept) << c.requested;
    }
}

TEST_F(SilentAudioTest, EffectIdsAreUniqueAndLoopsLastUntilStopped) {
    std::set<unsigned> ids;
    for (int i = 0; i < 100; ++i) {
        // One-shot effects end at once, yet their ids are not handed out again. Zero is left out
        // because it stands for "nothing played".
        ids.insert(audio.playEffect("se_tap.ogg"));
    }
    EXPECT_EQ(ids.size(), 100u);
    EXPECT_FALSE(ids.contains(0u));
    EXPECT_FALSE(silent.isEffectActive(*ids.begin())) << "a one-shot effect ends at once";

    const unsigned cheer = audio.playEffect("cheer1.ogg", true);
    const unsigned fever = audio.playEffect("Fever.ogg", true);
    EXPECT_TRUE(silent.isEffectActive(cheer));

    audio.pauseAllEffects();
    EXPECT_TRUE(silent.isEffectPaused(cheer));
    EXPECT_TRUE(silent.isEffectPaused(fever));
    audio.resumeEffect(fever);
    EXPECT_FALSE(silent.isEffectPaused(fever));
    // Only cheer is still paused here; fever was resumed by its own id before.
    audio.resumeAllEffects();
    EXPECT_FALSE(silent.isEffectPaused(cheer));

    audio.stopEffect(cheer);
    EXPECT_FALSE(silent.isEffectActive(cheer));
    EXPECT_TRUE(silent.isEffectActive(fever));
    // Unloading works by path, not by id, and ends a loop that still plays that sound.
    audio.unloadEffect("Fever.ogg");
    EXPECT_FALSE(silent.isEffectActive(fever));
}

TEST_F(SilentAudioTest, RecordsEveryCallWithItsArguments) {
    audio.preloadBackgroundMusic("bgm_main_01_short.ogg");
    audio.playBackgroundMusic("bgm_main_01.ogg", true);
    audio.setBackgroundMusicVolume(0.5f);
    const unsigned id = audio.playEffect("se_tap.ogg");
    audio.stopEffect(id);
    audio.stopBackgroundMusic();

    // Arguments are recorded as text, with defaults filled in: playEffect was given a path alone,
    // yet four more values appear. Numbers lose trailing zeros, so 1.0 reads "1".
    const std::vector<AudioCall> expected = {
        {"preloadBackgroundMusic", {"bgm_main_01_short.ogg"}},
        {"playBackgroundMusic", {"bgm_main_01.ogg", "true"}},
        {"setBackgroundMusicVolume", {"0.5"}},
        {"playEffect", {"se_tap.ogg", "false", "1", "0", "1"}},
        {"stopEffect", {std::to_string(id)}},
        {"stopBackgroundMusic", {"false"}},
    };
    // A fatal check, because the loop below would otherwise index past the end of a shorter list.
    ASSERT_EQ(silent.getCalls().size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(silent.getCalls()[i].operation, expected[i].operation);
        EXPECT_EQ(silent.getCalls()[i].arguments, expected[i].arguments) << expected[i].operation;
    }
    silent.clearCalls();
    EXPECT_TRUE(silent.getCalls().empty());
}

TEST(AudioEngineTest, ProcessWideEngineIsSilentUntilReplaced) {
    EXPECT_NE(dynamic_cast<SilentAudio*>(&getAudioEngine()), nullptr);

    auto installed = std::make_unique<SilentAudio>();
    // The address is taken before the move, since the unique_ptr is empty afterwards.
    const AudioEngine* const expected = installed.get();
    setAudioEngine(std::move(installed));
    EXPECT_EQ(&getAudioEngine(), expected);

    // Null brings a silent engine back, so getAudioEngine can go on returning a reference. It also
    // leaves the process as later tests expect it.
    setAudioEngine(nullptr);
    EXPECT_NE(&getAudioEngine(), expected);
    EXPECT_NE(dynamic_cast<SilentAudio*>(&getAudioEngine()), nullptr);
}

}  // namespace
}  // namespace engine
