/*
 * Turns a written tune into stereo samples by placing notes and drum hits at times worked out from
 * its tempo. For a loop, melody, chords, bass and drums are laid one after another over the same
 * bars, each mixed into one shared buffer. The number of chord roots sets the loop's length, and
 * the other parts are fitted to it. A concert song copies that finished loop for as many whole
 * bars as fit, then renders a closing bar where the copying stops.
 */
#include "tools/assetgen/sound/Tune.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstddef>

#include "tools/assetgen/sound/Drums.h"
#include "tools/assetgen/sound/Synthesizer.h"

namespace assetgen {

namespace {

constexpr int EIGHTHS_PER_BAR = 8;
constexpr int SIXTEENTHS_PER_BAR = 16;
// Notes are held for this share of their written length, so repeated notes stay distinct.
constexpr double ARTICULATION = 0.85;
// The bass sits in this MIDI range whatever the key of the tune.
constexpr int HIGHEST_BASS_NOTE = 52;
// Extra time after a concert ending for the last notes and the crash to ring out.
constexpr double RING_OUT_SECONDS = 1.0;

constexpr std::array<int, 7> MAJOR_STEPS = {0, 2, 4, 5, 7, 9, 11};
constexpr std::array<int, 7> MINOR_STEPS = {0, 2, 3, 5, 7, 8, 10};

// Splits a degree into an octave and an index from 0 to 6. C++ division rounds toward zero, so
// negative degrees are rounded down by hand to keep the index inside the table: -1 gives octave -1
// and index 6, in major -12 + 11 = -1 semitone, and -7 gives exactly -12.
int semitonesOfDegree(Scale scale, int degree) {
    const auto& steps = scale == Scale::Major ? MAJOR_STEPS : MINOR_STEPS;
    const int octave = degree >= 0 ? degree / 7 : -((-degree + 6) / 7);
    const int index = degree - octave * 7;
    return octave * 12 + steps[static_cast<std::size_t>(index)];
}

double frequencyOfDegree(const Tune& tune, int degree, int octaveShift) {
    return midiFrequency(tune.tonicMidiNote + octaveShift * 12 +
                         semitonesOfDegree(tune.scale, degree));
}

// Lowers the note by whole octaves until it fits: with tonic 60 in major, degree 4 is 67, then 55,
// then 43. A note that is already low is never raised.
int bassMidiNote(const Tune& tune, int degree) {
    int note = tune.tonicMidiNote + semitonesOfDegree(tune.scale, degree);
    while (note > HIGHEST_BASS_NOTE) {
        note -= 12;
    }
    return note;
}

// Writes the parts of a tune into a buffer, bar 0 at the buffer's start.
class TuneRenderer {
  public:
    // An eighth is half a beat, 0.25 seconds at 120 beats per minute. The tune and the buffer are
    // held by reference and must outlive the renderer.
    TuneRenderer(const Tune& tune, PcmBuffer& out)
        : tune_(tune), out_(out), eighth_(30.0 / tune.beatsPerMinute) {}

    double barSeconds() const { return eighth_ * EIGHTHS_PER_BAR; }

    void melody(int bars) {
        const double end = bars * barSeconds();
        double time = 0.0;
        for (const MelodyNote& note : parseMelody(tune_.melody)) {
            // Start times are summed note by note, so rounding can leave one a hair before the
            // end; the tolerance keeps that note from starting.
            if (time >= end - 1e-9) {
                return;
            }
            const double length = note.eighths * eighth_;
            if (!note.rest) {
                renderNote(out_, tune_.lead,
                           NoteEvent{time, length * ARTICULATION,
                                     frequencyOfDegree(tune_, note.degree, 0), 0.0, 0.5f});
            }
            // Advances by the written length, not the shortened sounding one, so the melody keeps
            // time with the other parts.
            time += length;
        }
    }

    void chords(int firstBar, int bars) {
        for (int bar = 0; bar < bars; ++bar) {
            chordBar(bar * barSeconds(), rootOfBar(firstBar + bar));
        }
    }

    void bass(int firstBar, int bars) {
        for (int bar = 0; bar < bars; ++bar) {
            const int root = rootOfBar(firstBar + bar);
            for (int step = 0; step < EIGHTHS_PER_BAR; ++step) {
                const char kind = stepOf(tune_.bassSteps, step);
                if (kind == '.') {
                    continue;
                }
                // The fifth is measured inside the scale, four degrees above the root: in major it
                // is 7 semitones over degree 0 but 17 - 11 = 6 over degree 6. It is added after
                // the root was lowered, so 'f' and 'o' may rise above the bass limit.
                const int note = bassMidiNote(tune_, root) + (kind == 'o' ? 12 : 0) +
                                 (kind == 'f' ? semitonesOfDegree(tune_.scale, root + 4) -
                                                    semitonesOfDegree(tune_.scale, root)
                                              : 0);
                renderNote(out_, tune_.bass,
                           NoteEvent{bar * barSeconds() + step * eighth_, eighth_ * ARTICULATION,
                                     midiFrequency(note), 0.0, 0.55f});
            }
        }
    }

    void drums(int bars) {
        const double sixteenth = eighth_ / 2.0;
        for (int bar = 0; bar < bars; ++bar) {
            for (int step = 0; step < SIXTEENTHS_PER_BAR; ++step) {
                const double time = bar * barSeconds() + step * sixteenth;
                hit(tune_.drums.kick, step, Drum::Kick, time, 0.8f);
                hit(tune_.drums.snare, step, Drum::Snare, time, 0.45f);
                hit(tune_.drums.closedHat, step, Drum::ClosedHat, time, 0.3f);
                hit(tune_.drums.openHat, step, Drum::OpenHat, time, 0.3f);
            }
        }
    }

    void ending(int bar) {
        const double start = bar * barSeconds();
        const double hold = barSeconds();
        for (const int degree : {0, 2, 4}) {
            renderNote(out_, tune_.chords,
                       NoteEvent{start, hold, frequencyOfDegree(tune_, degree, -1), 0.0, 0.3f});
        }
        renderNote(out_, tune_.lead,
                   NoteEvent{start, hold, frequencyOfDegree(tune_, 7, 0), 0.0, 0.5f});
        renderNote(out_, tune_.bass,
                   NoteEvent{start, hold, midiFrequency(bassMidiNote(tune_, 0)), 0.0, 0.6f});
        renderDrum(out_, Drum::Kick, start, 0.9f);
        renderDrum(out_, Drum::Crash, start, 0.8f);
    }

  private:
    // Starts the sequence again when the bar runs past it: with four roots, bar 5 takes the
    // second. Without roots, the tonic is used.
    int rootOfBar(int bar) const {
        if (tune_.chordRoots.empty()) {
            return 0;
        }
        return tune_.chordRoots[static_cast<std::size_t>(bar) % tune_.chordRoots.size()];
    }

    // A short pattern repeats within the bar, so "x..." sounds on sixteenths 0, 4, 8 and 12. The
    // empty case must come first, as the remainder would divide by zero.
    static char stepOf(const std::string& pattern, int step) {
        if (pattern.empty()) {
            return '.';
        }
        return pattern[static_cast<std::size_t>(step) % pattern.size()];
    }

    void hit(const std::string& pattern, int step, Drum drum, double time, float gain) {
        const char kind = stepOf(pattern, step);
        if (kind == 'x' || kind == 'X') {
            renderDrum(out_, drum, time, kind == 'X' ? gain * 1.4f : gain);
        }
    }

    void chordBar(double start, int root) {
        const std::array<int, 3> tones = {root, root + 2, root + 4};
        switch (tune_.chordStyle) {
            case ChordStyle::Pad:
                for (const int degree : tones) {
                    renderNote(out_, tune_.chords,
                               NoteEvent{start, barSeconds() * 0.95,
                                         frequencyOfDegree(tune_, degree, -1), 0.0, 0.22f});
                }
                return;
            case ChordStyle::Stabs:
                for (const int step : {0, 3, 6}) {
                    for (const int degree : tones) {
                        renderNote(out_, tune_.chords,
                                   NoteEvent{start + step * eighth_, eighth_ * 0.6,
                                             frequencyOfDegree(tune_, degree, -1), 0.0, 0.2f});
                    }
                }
                return;
            case ChordStyle::Arpeggio: {
                // Index 3 stands for the root an octave up, so root 0 plays degrees 0, 2, 4, 7, 4,
                // 2, 4, 2. Each note overlaps the next by half an eighth.
                const std::array<int, EIGHTHS_PER_BAR> order = {0, 1, 2, 3, 2, 1, 2, 1};
                for (int step = 0; step < EIGHTHS_PER_BAR; ++step) {
                    const int pick = order[static_cast<std::size_t>(step)];
                    const int degree = pick == 3 ? root + 7 : tones[static_cast<std::size_t>(pick)];
                    renderNote(out_, tune_.chords,
                               NoteEvent{start + step * eighth_, eighth_ * 1.5,
                                         frequencyOfDegree(tune_, degree, -1), 0.0, 0.25f});
                }
                return;
            }
        }
    }

    const Tune& tune_;
    PcmBuffer& out_;
    double eighth_;
};

// One bar is the least, so a tune without chords still has a length.
int barCount(const Tune& tune) {
    return std::max(1, static_cast<int>(tune.chordRoots.size()));
}

}  // namespace

std::vector<MelodyNote> parseMelody(const std::string& melody) {
    std::vector<MelodyNote> notes;
    const char* const last = melody.data() + melody.size();
    const char* cursor = melody.data();
    // A "-" right after a note holds it; after a space it is the sign of a degree below the tonic.
    bool afterNote = false;
    while (cursor < last) {
        int degree = 0;
        // The flag is set only once a note or rest is stored, so back() is valid. It stays set
        // after a hold: "0--" is one note of three eighths, and "0-1" is degree 0 for two eighths,
        // then degree 1.
        if (*cursor == '-' && afterNote) {
            ++notes.back().eighths;
            ++cursor;
        } else if (*cursor == 'r') {
            notes.push_back(MelodyNote{true, 0, 1});
            afterNote = true;
            ++cursor;
        } else if (const auto [end, error] = std::from_chars(cursor, last, degree);
                   error == std::errc()) {
            notes.push_back(MelodyNote{false, degree, 1});
            afterNote = true;
            cursor = end;
        } else {
            // A space or bar line ends the note, so the minus in "0 -1" is read as part of the
            // number.
            afterNote = false;
            ++cursor;
        }
    }
    return notes;
}

PcmBuffer renderLoop(const Tune& tune) {
    const int bars = barCount(tune);
    PcmBuffer out(bars * 240.0 / tune.beatsPerMinute, true);
    TuneRenderer renderer(tune, out);
    renderer.melody(bars);
    renderer.chords(0, bars);
    renderer.bass(0, bars);
    renderer.drums(bars);
    return out;
}

// At 120 beats per minute a bar is 2 seconds, so for 30 seconds 29 / 2 is cut to 14, and one less
// gives 13 played bars; the closing bar starts at 26 seconds. A song too short for a played bar is
// the ending alone.
PcmBuffer renderConcertSong(const Tune& tune, double seconds) {
    const PcmBuffer loop = renderLoop(tune);
    PcmBuffer out(seconds, false);
    TuneRenderer renderer(tune, out);
    // Whole bars up to the closing one, which leaves itself a bar and the ring-out.
    const int played =
        std::max(0, static_cast<int>((seconds - RING_OUT_SECONDS) / renderer.barSeconds()) - 1);
    // Rounded from the same product that times the ending, so the copy stops where the closing bar
    // starts, even in the middle of a pass through the loop.
    const std::size_t playedFrames =
        std::min(out.frames(), static_cast<std::size_t>(std::lround(played * renderer.barSeconds() *
                                                                    PcmBuffer::SAMPLE_RATE)));
    for (std::size_t frame = 0; frame < playedFrames && loop.frames() > 0; ++frame) {
        const std::size_t source = frame % loop.frames();
        out.add(frame, loop.left()[source], loop.right()[source]);
    }
    renderer.ending(played);
    return out;
}

}  // namespace assetgen
