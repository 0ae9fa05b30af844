/*
 * Generates the sound files into a temporary folder and checks their names, format, length,
 * loudness and content. Tests get a file through written(), which encodes it on first use and
 * remembers its name for the rest of the run, and most then pass the path to decode() to examine
 * the samples. The folder and the list of names are static, so they are shared by the tests of the
 * suite, and no test depends on another having run first. Tests that check the writing itself call
 * writeSoundFile directly with paths of their own.
 */
#include <gtest/gtest.h>
#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <unistd.h>

#include "tools/assetgen/sound/SoundSet.h"
#include "ui/Sound.h"

namespace {

namespace fs = std::filesystem;

struct DecodedSound {
    int channels = 0;
    long sampleRate = 0;
    double seconds = 0.0;
    // The largest absolute sample over all channels, where 1.0 is full scale.
    float peak = 0.0f;
    // Only the left channel is kept, for the tests that compare or measure samples.
    std::vector<float> left;
};

// Decodes a whole file with libvorbisfile; channels stays 0 when it cannot be opened.
DecodedSound decode(const fs::path& path) {
    DecodedSound sound;
    OggVorbis_File file;
    if (ov_fopen(path.c_str(), &file) != 0) {
        return sound;
    }
    const vorbis_info* const info = ov_info(&file, -1);
    sound.channels = info->channels;
    sound.sampleRate = info->rate;
    sound.seconds = ov_time_total(&file, -1);
    float** pcm = nullptr;
    int section = 0;
    long frames = 0;
    // The count is in frames per channel. Zero marks the end and a negative value an error, and
    // both end the loop. The buffers belong to the library and last only until the next read, so
    // the samples are copied out.
    while ((frames = ov_read_float(&file, &pcm, 1024, &section)) > 0) {
        for (long i = 0; i < frames; ++i) {
            for (int channel = 0; channel < sound.channels; ++channel) {
                sound.peak = std::max(sound.peak, std::fabs(pcm[channel][i]));
            }
            sound.left.push_back(pcm[0][i]);
        }
    }
    ov_clear(&file);
    return sound;
}

// A file that cannot be opened gives an empty string.
std::string readBytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

struct DurationRange {
    double shortest;
    double longest;
};

// The live whose song the file is; -1 for any other sound.
int liveOfSong(const std::string& name) {
    for (int index = 0; index < 7; ++index) {
        if (getLiveBgmName(index) == name) {
            return index;
        }
    }
    return -1;
}

// A live's song lasts exactly as long as its concert; room tracks loop for a while; the fever
// loop covers a short fever in a few passes; effects are blips and jingles.
DurationRange intendedDuration(const std::string& name) {
    // Live songs are looked up first, so that one whose name starts with bgm_ is held to its
    // concert's length and not to the wider range below.
    if (const int live = liveOfSong(name); live >= 0) {
        const double seconds = getLiveBgmSeconds(live);
        // One millisecond either way is about 44 frames at 44100 Hz.
        return {seconds - 0.001, seconds + 0.001};
    }
    if (name.starts_with("bgm_")) {
        return {8.0, 16.0};
    }
    if (name == "Fever.ogg") {
        return {3.0, 16.0};
    }
    return {0.05, 3.5};
}

// Encoding is the slow part, so each sound is written once per run, when a test first needs it.
class SoundSet : public testing::Test {
  protected:
    static void SetUpTestSuite() {
        folder_ = fs::temp_directory_path() / ("pomerune_sound_test_" + std::to_string(::getpid()));
        fs::create_directories(folder_);
    }

    static void TearDownTestSuite() {
        // With an error code remove_all does not throw, so a failed clean-up cannot fail the
        // suite.
        std::error_code ignored;
        fs::remove_all(folder_, ignored);
    }

    static fs::path written(const std::string& name) {
        const fs::path path = folder_ / name;
        if (std::find(written_.begin(), written_.end(), name) == written_.end()) {
            std::string error;
            EXPECT_TRUE(assetgen::writeSoundFile(name, path, error)) << name << ": " << error;
            // The name is noted even when writing failed, so the failure is reported once and not
            // retried by each later test.
            written_.push_back(name);
        }
        return path;
    }

    static inline fs::path folder_;
    static inline std::vector<std::string> written_;
};

TEST_F(SoundSet, NamesEveryTrackTheGameAsksForAndEveryScreenEffect) {
    const std::vector<std::string> names = assetgen::soundFileNames();
    std::vector<std::string> expected = {"se_tap.ogg",      "se_ok.ogg",      "se_cancel.ogg",
                                         "se_unlock.ogg",   "se_chosing.ogg", "se_door_open.ogg",
                                         "se_eyecatch.ogg", "se_success.ogg", "se_failure.ogg",
                                         "cheer1.ogg",      "Fever.ogg"};
    for (int level = -1; level <= 13; ++level) {
        expected.push_back(getMainBgmName(level));
    }
    // Indices -1 and 7 lie just outside lives 0 to 6, so the names returned for them must be
    // generated as well.
    for (int index = -1; index <= 7; ++index) {
        expected.push_back(getLiveBgmName(index));
    }
    for (const std::string& name : expected) {
        EXPECT_NE(std::find(names.begin(), names.end(), name), names.end()) << name;
    }
    std::vector<std::string> sorted = names;
    // Sorting a copy puts equal names side by side, which adjacent_find relies on.
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(std::adjacent_find(sorted.begin(), sorted.end()), sorted.end()) << "a name twice";
}

TEST_F(SoundSet, EveryFileDecodesAsStereoVorbisOfItsIntendedLengthWithoutClipping) {
    for (const std::string& name : assetgen::soundFileNames()) {
        SCOPED_TRACE(name);
        const DecodedSound sound = decode(written(name));
        // A file that cannot be opened has 0 channels. That ends the test here, since the checks
        // below would mean nothing.
        ASSERT_EQ(sound.channels, 2);
        EXPECT_EQ(sound.sampleRate, 44100);
        const DurationRange range = intendedDuration(name);
        EXPECT_GE(sound.seconds, range.shortest);
        EXPECT_LE(sound.seconds, range.longest);
        EXPECT_LT(sound.peak, 0.99f);
        EXPECT_GT(sound.peak, 0.5f) << "normalised to a clear level";
        // No partial file may remain once the sound is in place.
        EXPECT_FALSE(fs::exists(folder_ / (name + ".part")));
    }
}

TEST_F(SoundSet, LiveSongsPlayWithoutAPauseUntilTheirClosingChordRingsOut) {
    // The concert waits for the song's end: padding or a gap would read as the song being over.
    constexpr double CLOSING_SECONDS = 3.0;
    for (const int live : {0, 3, 6}) {
        SCOPED_TRACE(live);
        const DecodedSound song = decode(written(getLiveBgmName(live)));
        const auto second = static_cast<std::size_t>(song.sampleRate);
        // Frames before the closing chord: a song of 30 s gives 27 × 44100 = 1190700, checked as
        // 27 windows of one second.
        const auto playing = static_cast<std::size_t>((song.seconds - CLOSING_SECONDS) * 44100);
        for (std::size_t start = 0; start + second <= playing; start += second) {
            double energy = 0.0;
            for (std::size_t i = start; i < start + second; ++i) {
                energy += song.left[i] * song.left[i];
            }
            // This is the root mean square of the window, so a second of silence gives 0 and
            // fails.
            EXPECT_GT(std::sqrt(energy / second), 0.02) << "second " << start / second;
        }
    }
}

TEST_F(SoundSet, MonthTracksSoundDifferent) {
    constexpr std::size_t COMPARED_FRAMES = 44100 * 4;
    std::vector<std::vector<float>> openings;
    for (int month = 1; month <= 6; ++month) {
        std::vector<float> left =
            decode(written("bgm_main_0" + std::to_string(month) + ".ogg")).left;
        // All openings are cut to 4 s, or 176400 frames, so that any two can be compared index by
        // index.
        left.resize(COMPARED_FRAMES);
        openings.push_back(std::move(left));
    }
    for (std::size_t a = 0; a < openings.size(); ++a) {
        // Starting at a + 1 compares each pair once, which makes 15 pairs for six tracks.
        for (std::size_t b = a + 1; b < openings.size(); ++b) {
            double difference = 0.0;
            for (std::size_t i = 0; i < COMPARED_FRAMES; ++i) {
                difference += std::fabs(openings[a][i] - openings[b][i]);
            }
            EXPECT_GT(difference / COMPARED_FRAMES, 0.01) << "tracks " << a + 1 << " and " << b + 1;
        }
    }
}

TEST_F(SoundSet, WritingTwiceGivesTheSameBytes) {
    // The second copy goes into a subfolder so that it does not overwrite the one written()
    // returns.
    const fs::path again = folder_ / "again";
    fs::create_directories(again);
    for (const std::string name : {"cheer1.ogg", "bgm_main_02_short.ogg"}) {
        std::string error;
        ASSERT_TRUE(assetgen::writeSoundFile(name, again / name, error)) << error;
        // Comparing whole files also catches differences outside the audio, such as a changing Ogg
        // stream serial number.
        EXPECT_EQ(readBytes(again / name), readBytes(written(name))) << name;
    }
}

TEST_F(SoundSet, AFolderAsTargetReceivesTheFileUnderItsName) {
    const fs::path into = folder_ / "into";
    fs::create_directories(into);
    std::string error;
    ASSERT_TRUE(assetgen::writeSoundFile("se_ok.ogg", into, error)) << error;
    EXPECT_EQ(decode(into / "se_ok.ogg").channels, 2);
}

TEST_F(SoundSet, FailuresAreReportedAndLeaveNothingBehind) {
    // The temporary stream closes at the end of this statement, so the file exists before the
    // cases use it.
    std::ofstream(folder_ / "plain_file") << "not a folder";
    const struct {
        const char* what;
        std::string fileName;
        fs::path path;
    } cases[] = {
        {"missing folder", "se_tap.ogg", folder_ / "no_such_folder" / "se_tap.ogg"},
        {"a file where a folder should be", "se_tap.ogg", folder_ / "plain_file" / "se_tap.ogg"},
        {"unknown name", "se_no_such_sound.ogg", folder_ / "se_no_such_sound.ogg"},
    };
    for (const auto& failing : cases) {
        SCOPED_TRACE(failing.what);
        std::string error;
        EXPECT_FALSE(assetgen::writeSoundFile(failing.fileName, failing.path, error));
        EXPECT_FALSE(error.empty());
        // For the missing folder this also shows that the writer does not create parent folders.
        EXPECT_FALSE(fs::exists(failing.path));
    }
    EXPECT_FALSE(fs::exists(folder_ / "se_no_such_sound.ogg.part"));
}

}  // namespace
