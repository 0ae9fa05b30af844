/*
 * Runs SdlMixerAudio on SDL's dummy output and checks effects, music, failure reports and channel
 * handling. The fixture writes generated WAV files to a temporary folder, points the shared
 * FileUtils at that folder and opens one device per test. The tests drive the device through the
 * AudioEngine interface, then judge the result by returned ids, the missing-sound reports, the
 * log, and SDL_mixer's own counters. Search paths, log sink and reports outlive a test, so
 * TearDown has to put them back.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include <SDL_mixer.h>

#include "engine/assets/FileUtils.h"
#include "engine/audio/SdlMixerAudio.h"
#include "engine/core/Log.h"
#include "files_temporary_folder.h"

namespace engine {
namespace {

// Lowest byte first, as WAV headers and samples need: 22050 (0x5622) in four bytes gives 22 56 00
// 00.
void appendLittleEndian(std::string& out, std::uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) {
        out.push_back(static_cast<char>((value >> (8 * i)) & 0xff));
    }
}

// A mono 16-bit PCM WAV of a 440 Hz tone.
std::string toneWav(double seconds) {
    constexpr std::uint32_t rate = 22050;
    const auto samples = static_cast<std::uint32_t>(seconds * rate);
    std::string wav = "RIFF";
    // The RIFF size counts what follows this field: 36 more header bytes and two per sample. A 0.2
    // s tone has 4410 samples, so 8856.
    appendLittleEndian(wav, 36 + samples * 2, 4);
    wav += "WAVEfmt ";
    appendLittleEndian(wav, 16, 4);
    appendLittleEndian(wav, 1, 2);  // PCM
    appendLittleEndian(wav, 1, 2);  // mono
    appendLittleEndian(wav, rate, 4);
    // Bytes per second, then bytes per frame, then bits per sample; all three must agree with
    // 16-bit mono.
    appendLittleEndian(wav, rate * 2, 4);
    appendLittleEndian(wav, 2, 2);
    appendLittleEndian(wav, 16, 2);
    wav += "data";
    appendLittleEndian(wav, samples * 2, 4);
    for (std::uint32_t i = 0; i < samples; ++i) {
        const double wave = std::sin(2.0 * M_PI * 440.0 * i / rate);
        // Through int16 first, because converting a negative double straight to an unsigned type
        // is undefined. -8000 becomes 0xE0C0 and is stored as C0 E0.
        appendLittleEndian(wav, static_cast<std::uint16_t>(static_cast<std::int16_t>(8000 * wave)),
                           2);
    }
    return wav;
}

// SDL's dummy driver consumes sound without hardware, so these run headless.
class SdlMixerAudioTest : public ::testing::Test {
  protected:
    // The order matters: the driver is chosen before the device opens, and the log sink is set
    // before create() so that a failure can show its last line.
    void SetUp() override {
        ::setenv("SDL_AUDIODRIVER", "dummy", 1);
        savedSearchPaths = files.getSearchPaths();
        files.setSearchPaths({assets.path().string()});
        assets.write("tap.wav", toneWav(0.2));
        assets.write("long.wav", toneWav(5.0));
        // Exists and starts like a WAV, so it fails at decoding and not at the search for the
        // file.
        assets.write("broken.wav", "RIFF but not really a sound");
        // A sound of that size costs no disk: a sparse file, its header all it holds.
        std::filesystem::resize_file(assets.write("huge.wav", toneWav(0.1)),
                                     SdlMixerAudio::MAX_EFFECT_FILE_BYTES + 1);
        resetReportedMissing();
        setLogSink([this](std::string_view line) { logged.emplace_back(line); });
        device = SdlMixerAudio::create();
        ASSERT_TRUE(device) << (logged.empty() ? "" : logged.back());
    }
    // The device closes while the sink can still take its lines. The sink captures this fixture,
    // so it must be gone before the fixture is.
    void TearDown() override {
        device.reset();
        setLogSink({});
        resetReportedMissing();
        files.setSearchPaths(savedSearchPaths);
    }

    FileUtils& files = FileUtils::getInstance();
    TemporaryFolder assets;
    std::vector<std::string> savedSearchPaths;
    std::vector<std::string> logged;
    std::unique_ptr<SdlMixerAudio> device;
};

TEST_F(SdlMixerAudioTest, PlaysGeneratedEffects) {
    AudioEngine& audio = *device;
    audio.preloadEffect("tap.wav");
    // One sound played twice needs two ids, so that either can be stopped alone; 0 is kept for
    // "nothing plays".
    const unsigned first = audio.playEffect("tap.wav");
    const unsigned second = audio.playEffect("tap.wav", false, 1.0f, -1.0f, 0.5f);
    EXPECT_NE(first, 0u);
    EXPECT_NE(second, 0u);
    EXPECT_NE(first, second);
    audio.setEffectsVolume(0.5f);
    audio.stopEffect(first);
    // Stopping an effect that has already ended must be a harmless no-op.
    audio.stopEffect(first);
    audio.stopAllEffects();
    EXPECT_TRUE(reportedMissing().empty());
}

TEST_F(SdlMixerAudioTest, MissingOrUnreadableSoundIsReportedOnceAndPlaysNothing) {
    AudioEngine& audio = *device;
    // Eight failed plays in two rounds must leave four reports, in the order of the first
    // failures.
    for (int attempt = 0; attempt < 2; ++attempt) {
        audio.playBackgroundMusic("bgm_main_01.ogg", true);
        EXPECT_FALSE(audio.isBackgroundMusicPlaying());
        EXPECT_EQ(audio.playEffect("se_tap.ogg"), 0u);
        EXPECT_EQ(audio.playEffect("broken.wav"), 0u);
        EXPECT_EQ(audio.playEffect("huge.wav"), 0u);
    }
    const std::vector<std::string> reported = reportedMissing();
    ASSERT_EQ(reported.size(), 4u);
    EXPECT_EQ(reported[0], "missing sound: bgm_main_01.ogg");
    EXPECT_EQ(reported[1], "missing sound: se_tap.ogg");
    // Only the start is compared, since the reason after it is the decoder's wording.
    EXPECT_EQ(reported[2].rfind("missing sound: broken.wav (unreadable: ", 0), 0u) << reported[2];
    EXPECT_EQ(reported[3], "missing sound: huge.wav (larger than " +
                               std::to_string(SdlMixerAudio::MAX_EFFECT_FILE_BYTES) + " bytes)");
}

TEST_F(SdlMixerAudioTest, MusicIsNotPlayingWhilePausedOrStopped) {
    AudioEngine& audio = *device;
    audio.playBackgroundMusic("long.wav", true);
    EXPECT_TRUE(audio.isBackgroundMusicPlaying());
    audio.pauseBackgroundMusic();
    EXPECT_FALSE(audio.isBackgroundMusicPlaying());
    // Rewinding paused music must not start it again.
    audio.rewindBackgroundMusic();
    EXPECT_FALSE(audio.isBackgroundMusicPlaying());
    audio.resumeBackgroundMusic();
    EXPECT_TRUE(audio.isBackgroundMusicPlaying());

    audio.pauseBackgroundMusic();
    audio.playBackgroundMusic("long.wav", false);
    EXPECT_TRUE(audio.isBackgroundMusicPlaying());
    // SDL_mixer keeps the paused flag apart from whether music is loaded and playing, so it is
    // checked by itself.
    EXPECT_EQ(Mix_PausedMusic(), 0) << "a new play must not stay paused";

    audio.stopBackgroundMusic();
    EXPECT_FALSE(audio.isBackgroundMusicPlaying());
    audio.setBackgroundMusicVolume(2.0f);
    EXPECT_EQ(audio.getBackgroundMusicVolume(), 1.0f);
    audio.playBackgroundMusic("long.wav", true);
    EXPECT_TRUE(audio.isBackgroundMusicPlaying()) << "stop keeps the data for the next play";
    audio.stopBackgroundMusic(true);
    EXPECT_FALSE(audio.isBackgroundMusicPlaying());
}

TEST_F(SdlMixerAudioTest, ChannelsGrowForManyLoopsAndIdsStayTheirs) {
    AudioEngine& audio = *device;
    std::set<unsigned> ids;
    // Looped sounds never free their channel by ending, and forty exceed the eight channels
    // SDL_mixer starts with.
    for (int i = 0; i < 40; ++i) {
        ids.insert(audio.playEffect("long.wav", true));
    }
    EXPECT_EQ(ids.size(), 40u);
    EXPECT_FALSE(ids.contains(0u));

    audio.pauseAllEffects();
    audio.resumeEffect(*ids.begin());
    audio.resumeAllEffects();
    audio.stopAllEffects();
    // An old id must not reach the effect that now uses its channel.
    const unsigned fresh = audio.playEffect("long.wav", true);
    for (const unsigned old : ids) {
        audio.stopEffect(old);
        audio.pauseEffect(old);
    }
    // With -1 SDL_mixer counts over all channels. A paused channel still counts as playing, so
    // both numbers are needed to show that the old ids touched nothing.
    EXPECT_EQ(Mix_Playing(-1), 1);
    EXPECT_EQ(Mix_Paused(-1), 0);
    audio.pauseEffect(fresh);
    EXPECT_EQ(Mix_Paused(-1), 1);
    audio.resumeEffect(fresh);
    EXPECT_EQ(Mix_Paused(-1), 0);

    audio.unloadEffect("long.wav");
    EXPECT_EQ(Mix_Playing(-1), 0) << "unloading stops what still plays the sound";
    EXPECT_NE(audio.playEffect("long.wav"), 0u) << "an unloaded effect loads again";
    EXPECT_TRUE(logged.empty());
}

// The fixture already holds the device, so a second create() gives null until that one is
// released.
TEST_F(SdlMixerAudioTest, OnlyOneDeviceIsOpenAtATime) {
    EXPECT_FALSE(SdlMixerAudio::create());
    device.reset();
    EXPECT_TRUE(SdlMixerAudio::create());
}

}  // namespace
}  // namespace engine
