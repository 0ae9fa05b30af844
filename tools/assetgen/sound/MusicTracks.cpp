#include "tools/assetgen/sound/MusicTracks.h"

#include <algorithm>
#include <string_view>

#include "tools/assetgen/sound/Tune.h"
#include "ui/Sound.h"

namespace assetgen {

namespace {

// Love levels and live indices whose names the game can ask for; any other value repeats one.
constexpr int HIGHEST_LOVE_LEVEL = 12;
constexpr int LIVE_SONG_COUNT = 7;
constexpr std::string_view SHORT_SUFFIX = "_short.ogg";

Instrument voice(Waveform waveform, Envelope envelope, double lowpassHz, float pan) {
    Instrument instrument;
    instrument.waveform = waveform;
    instrument.envelope = envelope;
    instrument.lowpassHz = lowpassHz;
    instrument.pan = pan;
    return instrument;
}

Instrument withVibrato(Instrument instrument, double semitones) {
    instrument.vibratoSemitones = semitones;
    return instrument;
}

// April and May: a bouncy chiptune in D major.
Tune springTune() {
    Tune tune;
    tune.beatsPerMinute = 128.0;
    tune.tonicMidiNote = 62;
    tune.melody =
        "4 4 5 4 2 0 2- | 1 1 2 1 -1 1 4- | 5 5 7 5 4 2 4- | 3 2 3 5 4--- |"
        "4 4 5 4 7 6 7- | 8 7 6 4 6 4 1- | 5 5 3 5 7 5 3- | 4 2 1 -1 1---";
    tune.chordRoots = {0, 4, 5, 3, 0, 4, 3, 4};
    tune.bassSteps = "x.f.x.f.";
    tune.chordStyle = ChordStyle::Arpeggio;
    tune.drums = {"x.......x.......", "....x.......x...", "..x...x...x...x.", ""};
    tune.lead = voice(Waveform::Pulse, {0.005, 0.15, 0.6f, 0.08}, 5000.0, 0.0f);
    tune.chords = voice(Waveform::Triangle, {0.005, 0.2, 0.3f, 0.1}, 0.0, -0.35f);
    tune.bass = voice(Waveform::Triangle, {0.005, 0.2, 0.7f, 0.05}, 900.0, 0.1f);
    return tune;
}

// Early summer: a fast, syncopated E major with a sawtooth lead.
Tune summerTune() {
    Tune tune;
    tune.beatsPerMinute = 140.0;
    tune.tonicMidiNote = 64;
    tune.melody =
        "0 2 4 r 4 5 4 2 | 3 r 3 5 7- 5 3 | 4 r 4 6 8- 6 4 | 7--- 4 2 0 2 |"
        "5 r 5 7 9- 7 5 | 3 r 3 5 7- 8 7 | 8 7 6 4 6- 4 1 | 4--- 1 2 3 4";
    tune.chordRoots = {0, 3, 4, 0, 5, 3, 4, 4};
    tune.bassSteps = "x.xox.xo";
    tune.chordStyle = ChordStyle::Stabs;
    tune.drums = {"x...x...x...x...", "....x.......x...", "x...x...x...x...", "..x...x...x...x."};
    tune.lead = voice(Waveform::Saw, {0.005, 0.2, 0.7f, 0.06}, 3500.0, 0.1f);
    tune.chords = voice(Waveform::Square, {0.003, 0.08, 0.4f, 0.05}, 2500.0, -0.4f);
    tune.bass = voice(Waveform::Square, {0.003, 0.1, 0.6f, 0.04}, 700.0, 0.0f);
    return tune;
}

// Autumn: a wistful A minor flute over a harp.
Tune autumnTune() {
    Tune tune;
    tune.beatsPerMinute = 100.0;
    tune.tonicMidiNote = 69;
    tune.scale = Scale::Minor;
    tune.melody =
        "4-- 2 0- 2 4 | 5--- 4 2 4- | 2-- 4 7- 6 4 | 6--- 5 4 3- | 3-- 5 7- 5 3 | 4----- r r";
    tune.chordRoots = {0, 5, 2, 6, 3, 4};
    tune.bassSteps = "x...f...";
    tune.chordStyle = ChordStyle::Arpeggio;
    tune.drums = {"x.......x.......", "........x.......", "....x.......x...", ""};
    tune.lead = withVibrato(voice(Waveform::Triangle, {0.04, 0.3, 0.8f, 0.15}, 3000.0, 0.0f), 0.25);
    tune.chords = voice(Waveform::Sine, {0.002, 0.35, 0.0f, 0.3}, 0.0, 0.35f);
    tune.bass = voice(Waveform::Sine, {0.01, 0.4, 0.6f, 0.1}, 0.0, 0.0f);
    return tune;
}

// Winter: slow F major bells over a soft pad, with only a sleigh-bell shimmer for drums.
Tune winterTune() {
    Tune tune;
    tune.beatsPerMinute = 90.0;
    tune.tonicMidiNote = 77;
    tune.melody = "4 7 6 4 2- 0- | 5 7 9 7 5--- | 3 5 7 5 3- 2- | 1 2 4 6 4---";
    tune.chordRoots = {0, 5, 3, 4};
    tune.bassSteps = "x.......";
    tune.chordStyle = ChordStyle::Pad;
    tune.drums = {"", "", "x.x.x.x.x.x.x.x.", ""};
    tune.lead = voice(Waveform::Bell, {0.002, 0.5, 0.0f, 0.6}, 0.0, 0.15f);
    tune.chords = voice(Waveform::Triangle, {0.4, 1.0, 0.8f, 0.5}, 1500.0, -0.2f);
    tune.bass = voice(Waveform::Sine, {0.05, 1.0, 0.7f, 0.3}, 0.0, 0.0f);
    return tune;
}

// March: a slow, singing G major farewell on an organ.
Tune farewellTune() {
    Tune tune;
    tune.beatsPerMinute = 80.0;
    tune.tonicMidiNote = 67;
    tune.melody = "2 3 4 7- 6 5 4 | 4--- 3 2 1 2 | 2 3 4 9- 8 7 6 | 7----- 6 4";
    tune.chordRoots = {3, 4, 2, 5};
    tune.bassSteps = "x...x...";
    tune.chordStyle = ChordStyle::Pad;
    tune.drums = {"x.......x.......", "........x.......", "x...x...x...x...", ""};
    tune.lead = withVibrato(voice(Waveform::Sine, {0.03, 0.5, 0.8f, 0.2}, 0.0, 0.0f), 0.3);
    tune.chords = voice(Waveform::Square, {0.08, 0.6, 0.7f, 0.3}, 1200.0, 0.3f);
    tune.bass = voice(Waveform::Triangle, {0.01, 0.5, 0.7f, 0.15}, 600.0, 0.0f);
    return tune;
}

// The concert finale: a driving C major anthem with four on the floor.
Tune finaleTune() {
    Tune tune;
    tune.beatsPerMinute = 152.0;
    tune.tonicMidiNote = 60;
    tune.melody =
        "7 7 7 8 9- 7- | 8 8 8 9 10- 8- | 9 9 9 10 11- 9 7 | 8--- 4 6 8 11 |"
        "12- 11 9 12- 11 9 | 10- 9 8 10- 9 8 | 8 9 10 11 12- 10- | 11--- 8 9 10 11";
    tune.chordRoots = {5, 3, 0, 4, 5, 3, 1, 4};
    tune.bassSteps = "xoxoxoxo";
    tune.chordStyle = ChordStyle::Stabs;
    tune.drums = {"x...x...x...x...", "....x.......x..x", "x.x.x.x.x.x.x.x.", "..x...x...x...x."};
    tune.lead = voice(Waveform::Saw, {0.01, 0.2, 0.8f, 0.08}, 5000.0, 0.0f);
    tune.chords = voice(Waveform::Square, {0.003, 0.1, 0.5f, 0.06}, 3000.0, 0.35f);
    tune.bass = voice(Waveform::Saw, {0.003, 0.1, 0.7f, 0.04}, 600.0, 0.0f);
    return tune;
}

// The tune of a track name without its "_short" ending; none for an unknown name.
std::optional<Tune> tuneOf(std::string_view track) {
    if (track == "bgm_main_01") {
        return springTune();
    }
    if (track == "bgm_main_02") {
        return summerTune();
    }
    if (track == "bgm_main_03") {
        return autumnTune();
    }
    if (track == "bgm_main_04") {
        return winterTune();
    }
    if (track == "bgm_main_05") {
        return farewellTune();
    }
    if (track == "bgm_main_06") {
        return finaleTune();
    }
    return std::nullopt;
}

// The live whose song the file is, or none for room music.
std::optional<int> liveOfSong(const std::string& fileName) {
    for (int index = 0; index < LIVE_SONG_COUNT; ++index) {
        if (getLiveBgmName(index) == fileName) {
            return index;
        }
    }
    return std::nullopt;
}

// The tune's name of a song file: without ".ogg" and without a "_short" ending.
std::string_view trackOfSong(std::string_view fileName) {
    if (fileName.ends_with(SHORT_SUFFIX)) {
        return fileName.substr(0, fileName.size() - SHORT_SUFFIX.size());
    }
    return fileName.substr(0, fileName.size() - std::string_view(".ogg").size());
}

}  // namespace

std::vector<std::string> musicFileNames() {
    std::vector<std::string> names;
    const auto addOnce = [&names](const std::string& name) {
        if (std::find(names.begin(), names.end(), name) == names.end()) {
            names.push_back(name);
        }
    };
    // The last live's song is by far the longest to make: the run starts with it.
    for (int index = LIVE_SONG_COUNT - 1; index >= 0; --index) {
        addOnce(getLiveBgmName(index));
    }
    for (int level = 0; level <= HIGHEST_LOVE_LEVEL; ++level) {
        addOnce(getMainBgmName(level));
    }
    return names;
}

std::optional<PcmBuffer> synthesizeMusic(const std::string& fileName) {
    const std::vector<std::string> names = musicFileNames();
    if (std::find(names.begin(), names.end(), fileName) == names.end()) {
        return std::nullopt;
    }
    const std::optional<Tune> tune = tuneOf(trackOfSong(fileName));
    if (!tune) {
        return std::nullopt;
    }
    if (const std::optional<int> live = liveOfSong(fileName)) {
        // The in-room concert ends when its song does.
        return renderConcertSong(*tune, getLiveBgmSeconds(*live));
    }
    return renderLoop(*tune);
}

}  // namespace assetgen
