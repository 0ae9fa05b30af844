#pragma once

#include <string>
#include <vector>

#include "tools/assetgen/sound/Instrument.h"
#include "tools/assetgen/sound/PcmBuffer.h"

namespace assetgen {

enum class Scale { Major, Minor };
enum class ChordStyle { Arpeggio, Stabs, Pad };

// Drum steps of one bar, sixteen sixteenths each: 'x' a hit, 'X' an accented hit, '.' silence.
// The patterns repeat every bar.
struct DrumPattern {
    std::string kick;
    std::string snare;
    std::string closedHat;
    std::string openHat;
};

// A short tune in 4/4. The melody is a line of eighth notes written as scale degrees counted from
// the tonic (0 the tonic, 7 the octave above, -1 the step below); "-" after a note holds it one
// eighth longer, "r" is an eighth of rest and "|" marks a bar for the reader. Each bar has one
// chord, named by the scale degree of its root; the bass plays eight steps per bar: 'x' the root,
// 'o' the root an octave up, 'f' the fifth, '.' silence.
struct Tune {
    double beatsPerMinute = 120.0;
    int tonicMidiNote = 60;
    Scale scale = Scale::Major;
    std::string melody;
    std::vector<int> chordRoots;
    std::string bassSteps;
    ChordStyle chordStyle = ChordStyle::Arpeggio;
    DrumPattern drums;
    Instrument lead;
    Instrument chords;
    Instrument bass;
};

// A note of a parsed melody: its scale degree (none for a rest) and its length in eighths.
struct MelodyNote {
    bool rest = false;
    int degree = 0;
    int eighths = 1;

    bool operator==(const MelodyNote&) const = default;
};

// The notes of a melody line; characters outside the notation are skipped.
std::vector<MelodyNote> parseMelody(const std::string& melody);

// The whole tune once, as a seamless loop.
PcmBuffer renderLoop(const Tune& tune);

// The tune's loop played again and again, then a closing bar on the tonic chord with a crash,
// ringing out to the very end: a concert song exactly `seconds` long, which ends rather than
// loops. Only one pass is synthesized, so a long song costs
// little more than its loop.
PcmBuffer renderConcertSong(const Tune& tune, double seconds);

}  // namespace assetgen
